/*
 * Holds one fixed HTML profile per interface language in a constant table and hands it out by
 * one-based language index. Each entry is a run of adjacent string literals that the compiler
 * joins into a single string: a heading, two paragraphs, a six-item feature list and a contact
 * line with a mailto link. Entries are ordered Spanish, English, French, German, Italian,
 * Portuguese, Russian, Chinese, Arabic, the same order in which paintField in flags.cpp draws the
 * flags. The Arabic entry is wrapped in a right-to-left, right-aligned div, so a text browser lays
 * it out from the right. The literals have static storage, so returned pointers stay valid for the
 * whole run and callers must not free them.
 */
#include "languages/about_profiles.h"

#include "languages/text_rows.h"

namespace {

// In language-index order. The Arabic text runs right to left.
constexpr const char* kProfiles[kLanguageCount] = {
    // Spanish
    "<h2>Corvalunda Visión</h2>"
    "<p>Programa desarrollado por el equipo de desarrollo de Corvalunda Visión, en Valencia.</p>"
    "<p>Es una carta de agudeza visual calibrada para la sala de exploración: cada optotipo se dibuja al tamaño "
    "exacto que piden la distancia de examen y la pantalla.</p>"
    "<ul>"
    "<li>once familias de optotipos</li>"
    "<li>catorce líneas LogMAR, de 1.3 a -0.2</li>"
    "<li>test duocromo</li>"
    "<li>figuras de astigmatismo</li>"
    "<li>cartas de visión cercana</li>"
    "<li>rejillas de Amsler</li>"
    "</ul>"
    "<p>Contacto: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // English
    "<h2>Corvalunda Visión</h2>"
    "<p>Developed by the Corvalunda Visión developers in Valencia.</p>"
    "<p>A calibrated visual-acuity chart for the eye examination room: every optotype is drawn at "
    "the exact size that the examination distance and the screen call for.</p>"
    "<ul>"
    "<li>eleven optotype families</li>"
    "<li>fourteen LogMAR lines, from 1.3 to -0.2</li>"
    "<li>duochrome test</li>"
    "<li>astigmatism figures</li>"
    "<li>near-vision cards</li>"
    "<li>Amsler grids</li>"
    "</ul>"
    "<p>Contact: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // French
    "<h2>Corvalunda Visión</h2>"
    "<p>Développé par l'équipe de développement de Corvalunda Visión, à Valence.</p>"
    "<p>Un test d'acuité visuelle calibré pour la salle d'examen de la vue&nbsp;: chaque optotype est "
    "dessiné à la taille exacte qu'exigent la distance d'examen et l'écran.</p>"
    "<ul>"
    "<li>onze familles d'optotypes</li>"
    "<li>quatorze lignes LogMAR, de 1.3 à -0.2</li>"
    "<li>test duochrome</li>"
    "<li>figures d'astigmatisme</li>"
    "<li>cartes de vision de près</li>"
    "<li>grilles d'Amsler</li>"
    "</ul>"
    "<p>Contact&nbsp;: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // German
    "<h2>Corvalunda Visión</h2>"
    "<p>Entwickelt vom Entwicklerteam von Corvalunda Visión in Valencia.</p>"
    "<p>Eine kalibrierte Sehschärfentafel für den augenärztlichen Untersuchungsraum: Jedes "
    "Sehzeichen wird genau in der Größe gezeichnet, die Prüfabstand und Bildschirm verlangen.</p>"
    "<ul>"
    "<li>elf Sehzeichenfamilien</li>"
    "<li>vierzehn LogMAR-Zeilen, von 1.3 bis -0.2</li>"
    "<li>Duochrom-Test</li>"
    "<li>Figuren zur Astigmatismusprüfung</li>"
    "<li>Nahsehtafeln</li>"
    "<li>Amsler-Gitter</li>"
    "</ul>"
    "<p>Kontakt: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // Italian
    "<h2>Corvalunda Visión</h2>"
    "<p>Sviluppato dal gruppo di sviluppo di Corvalunda Visión, a Valencia.</p>"
    "<p>Un ottotipo calibrato per misurare l'acutezza visiva nella sala visite oculistica: ogni "
    "ottotipo è disegnato alla dimensione esatta richiesta dalla distanza d'esame e dallo schermo.</p>"
    "<ul>"
    "<li>undici famiglie di ottotipi</li>"
    "<li>quattordici righe LogMAR, da 1.3 a -0.2</li>"
    "<li>test bicromatico</li>"
    "<li>figure per l'astigmatismo</li>"
    "<li>tavole per la visione da vicino</li>"
    "<li>griglie di Amsler</li>"
    "</ul>"
    "<p>Contatti: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // Portuguese
    "<h2>Corvalunda Visión</h2>"
    "<p>Desenvolvido pela equipe de desenvolvimento da Corvalunda Visión, em Valência.</p>"
    "<p>Uma tabela de acuidade visual calibrada para a sala de exame oftalmológico: cada optótipo é "
    "desenhado no tamanho exato que a distância de exame e a tela exigem.</p>"
    "<ul>"
    "<li>onze famílias de optótipos</li>"
    "<li>catorze linhas LogMAR, de 1.3 a -0.2</li>"
    "<li>teste duocromático</li>"
    "<li>figuras de astigmatismo</li>"
    "<li>cartões de visão de perto</li>"
    "<li>telas de Amsler</li>"
    "</ul>"
    "<p>Contato: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // Russian
    "<h2>Corvalunda Visión</h2>"
    "<p>Программа разработана командой разработчиков Corvalunda Visión в Валенсии.</p>"
    "<p>Калиброванная таблица для проверки остроты зрения в кабинете офтальмолога: каждый оптотип "
    "рисуется точно того размера, которого требуют расстояние обследования и экран.</p>"
    "<ul>"
    "<li>одиннадцать семейств оптотипов</li>"
    "<li>четырнадцать строк LogMAR, от 1.3 до -0.2</li>"
    "<li>дуохромный тест</li>"
    "<li>фигуры для выявления астигматизма</li>"
    "<li>таблицы для проверки зрения вблизи</li>"
    "<li>сетки Амслера</li>"
    "</ul>"
    "<p>Контакты: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // Chinese
    "<h2>Corvalunda Visión</h2>"
    "<p>本程序由瓦伦西亚的 Corvalunda Visión 开发团队开发。</p>"
    "<p>这是一款用于眼科检查室的校准视力表：每个视标都按检查距离和屏幕所要求的精确尺寸绘制。</p>"
    "<ul>"
    "<li>十一种视标</li>"
    "<li>十四行 LogMAR 视力，从 1.3 到 -0.2</li>"
    "<li>红绿双色测试</li>"
    "<li>散光检查图形</li>"
    "<li>近视力卡</li>"
    "<li>阿姆斯勒方格表</li>"
    "</ul>"
    "<p>联系方式：<a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>",

    // Arabic
    "<div dir=\"rtl\" align=\"right\">"
    "<h2>Corvalunda Visión</h2>"
    "<p>هذا البرنامج من تطوير فريق مطوري Corvalunda Visión في فالنسيا.</p>"
    "<p>لوحة معايرة لقياس حدة البصر في غرفة فحص العيون: يرسم كل رمز اختبار بالحجم الدقيق الذي "
    "تتطلبه مسافة الفحص والشاشة.</p>"
    "<ul>"
    "<li>إحدى عشرة عائلة من رموز الاختبار</li>"
    "<li>أربعة عشر سطرا بمقياس LogMAR، من 1.3 إلى -0.2</li>"
    "<li>اختبار اللونين</li>"
    "<li>أشكال لفحص اللابؤرية</li>"
    "<li>بطاقات للرؤية القريبة</li>"
    "<li>شبكات آمسلر</li>"
    "</ul>"
    "<p>للتواصل: <a href=\"mailto:corvalunda-vision@example.org\">corvalunda-vision@example.org</a></p>"
    "</div>",
};

}  // namespace

// Maps the one-based index used throughout the language code to the zero-based table slot. The
// range check comes first, so no index outside 1..kLanguageCount ever reads the array. The about
// page calls this only with indices from its own 1..kLanguageCount loop, so it always gets a
// profile back.
const char* aboutProfile(int languageIndex) {
  // Zero, negatives and anything past the last language all give nullptr rather than a profile: 0
  // and kLanguageCount + 1 both return nullptr.
  if (languageIndex < 1 || languageIndex > kLanguageCount) return nullptr;
  // Index 1 reads kProfiles[0], the Spanish text, and index kLanguageCount reads the last entry,
  // the Arabic text.
  return kProfiles[languageIndex - 1];
}
