// The language switch on the real window: a start in each language shows
// that language's texts, an index outside 1..9 keeps the design texts, and
// the about page follows the language.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "home/home_rows.h"
#include "languages/about_page.h"
#include "languages/text_table.h"
#include "platform/controls.h"
#include "platform/page_control.h"
#include "window_fixture.h"

namespace {

// What a control shows of a row, read through the standard accessors.
QString shown(const QWidget* control, const TextRow& row) {
  // Captions are read from a label's text, or from the title property for other controls such as
  // group boxes.
  switch (row.kind) {
    case TextKind::Caption:
      if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
      return control->property("title").toString();
    case TextKind::Hint: return control->toolTip();
    case TextKind::Item: return qobject_cast<const QListWidget*>(control)->item(row.item)->text();
    case TextKind::Memo: return qobject_cast<const QPlainTextEdit*>(control)->toPlainText();
  }
  // Reached only for a kind value outside the four cases.
  return {};
}

QString expected(const char* text, const TextRow& row) {
  QString value = QString::fromUtf8(text);
  // A memo gives its line breaks back as line feeds.
  if (row.kind == TextKind::Memo) value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return value;
}

class LanguageTest : public WindowFixture {
 protected:
  // A start with the screen data saved once, so the file's language holds.
  void startIn(int language) { start(savedLanguageFile(language)); }
  QString text(const char* name, TextKind kind = TextKind::Caption) {
    // Only the kind matters to shown here; item 0 and the empty texts just fill the row.
    return shown(control(name), TextRow{name, kind, 0, {}});
  }
  // Every row shows its text of `language` (1..9), or its design text (0).
  void expectEveryRow(int language) {
    for (const TextRow& row : textTable()) {
      const QWidget* c = control(row.target);
      // A row whose control is missing stops this check at once.
      ASSERT_NE(c, nullptr) << row.target;
      // Language 0 takes the design text where there is one and the first language's text where
      // not; language n takes texts[n - 1].
      const char* want = language == 0 ? (row.design ? row.design : row.texts[0]) : row.texts[language - 1];
      EXPECT_EQ(shown(c, row), expected(want, row)) << row.target << " in language " << language;
    }
  }
};

// Every language from 1 to kLanguageCount is started in turn, each start reading that language
// from the saved file.
TEST_F(LanguageTest, AStartInEachLanguageShowsItsTexts) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    startIn(language);
    expectEveryRow(language);
    // The saved-data message and the about page follow too: language n shows notebook page n - 1.
    EXPECT_EQ(window->GLO_Mensaje_Salvado, QString::fromUtf8(savedDataMessage(language)));
    EXPECT_EQ(window->about().Notebook_Autor->pageIndex(), language - 1);
  }
}

TEST_F(LanguageTest, LiteralTextsOfTheirLanguage) {
  const struct {
    int language;
    const char* control;
    TextKind kind;
    const char* text;
  } cases[] = {
      {1, "LBL_INICIO_Tamano", TextKind::Caption, "Tamaño Optotipos"},
      {2, "BTN_Tamano_08", TextKind::Hint, "Size (Logmar)  0.8"},
      {5, "BTN_Tamano_09", TextKind::Hint, "Dimensioni (LogMAR) 0,9"},
      {5, "BTN_Tamano__01", TextKind::Hint, "Dimensioni (LogMAR) -0.1"},
      {6, "BTN_Tamano_05", TextKind::Hint, "Tamanho (Logmar) 0,5"},
      {6, "LBL_Tamano_05", TextKind::Caption, "0.5"},
      {7, "BTN_Optotipo_Marquez", TextKind::Hint, "оптотип Маркеса"},
      {7, "LBL_Accesorios_Astigmatismo_Raubitscheck", TextKind::Caption, "Raubi ..."},
      {8, "BTN_Tamano_07", TextKind::Hint, "大小 (对数)  0.7"},
      {9, "LBL_Optotipos_Figuras", TextKind::Caption, "الأشكال الهندسي"},
      {9, "BTN_Salir", TextKind::Hint, "انهيار التطبيق"},
      {3, "LBL_Derechos_02", TextKind::Caption, ""},
      {2, "LBL_Autor", TextKind::Caption, "Author"},
  };
  // Each case starts the window afresh in its own language.
  for (const auto& c : cases) {
    startIn(c.language);
    EXPECT_EQ(text(c.control, c.kind), QString::fromUtf8(c.text)) << c.control << " in " << c.language;
  }
}

TEST_F(LanguageTest, ArabicThenSpanishLeavesNoArabic) {
  startIn(9);
  // Switching back happens on the running window, without a fresh start.
  window->GLO.GLO_Idioma_Activo = 1;
  window->Inicializar_Idioma();
  expectEveryRow(1);
  // No Arabic-script character may remain in any label after the switch.
  for (const QLabel* label : window->findChildren<QLabel*>())
    for (QChar c : label->text()) EXPECT_FALSE(c.script() == QChar::Script_Arabic) << label->objectName().toStdString();
  // The notebook returns to its first page, the Spanish profile.
  EXPECT_EQ(window->about().Notebook_Autor->pageIndex(), 0);
  EXPECT_EQ(window->GLO_Mensaje_Salvado, QStringLiteral("Datos Salvados correctamente"));
}

TEST_F(LanguageTest, TheSameLanguageTwiceChangesNothing) {
  startIn(4);
  // A second switch to the active language leaves every text and the about page as they were.
  window->Inicializar_Idioma();
  expectEveryRow(4);
  EXPECT_EQ(window->about().Notebook_Autor->pageIndex(), 3);
}

TEST_F(LanguageTest, AnIndexOutsideTheLanguagesKeepsTheDesignTexts) {
  // 0 hides every profile; 10 leaves the notebook on the Spanish one.
  for (const auto& [language, page] : {std::pair{0, -1}, std::pair{10, 0}}) {
    // The out-of-range index is the one saved in the file the window starts from.
    startIn(language);
    expectEveryRow(0);
    EXPECT_EQ(text("LBL_INICIO_Tamano"), QStringLiteral("Tamaños de Optotipo"));
    EXPECT_EQ(text("LBL_Optotipos_Marquez"), QStringLiteral("Marquez"));
    EXPECT_EQ(text("BTN_Amsler_Fondo_Blanco", TextKind::Hint), QStringLiteral("Regilla de Amsler"));
    EXPECT_EQ(text("BTN_Amsler_Escotoma", TextKind::Hint), QStringLiteral("Regilla de Amsler, Escotomas"));
    EXPECT_EQ(window->about().Notebook_Autor->pageIndex(), page) << language;
    // Neither index gives a saved-data message.
    EXPECT_TRUE(window->GLO_Mensaje_Salvado.isEmpty());
  }
}

TEST_F(LanguageTest, AChosenFamilyStaysMarkedAcrossASwitch) {
  startIn(1);
  // Family 6 is marked through its label at index 5, counting from zero.
  window->chooseFamily(6);
  window->GLO.GLO_Idioma_Activo = 7;
  window->Inicializar_Idioma();
  EXPECT_EQ(window->homeRows().familyLabels[5]->color(), QColor(Qt::yellow));
  // The family's name is the same in Russian.
  EXPECT_EQ(text("LBL_Optotipos_Snellen"), QStringLiteral("Snellen"));
}

TEST_F(LanguageTest, TheAboutPageShowsTheActiveLanguagesProfile) {
  const struct {
    int language;
    const char* word;  // a word the profile of that language holds
  } cases[] = {{1, "desarrollado"}, {3, "Développé"}, {7, "разработана"}, {9, "تطوير"}};
  for (const auto& c : cases) {
    startIn(c.language);
    const PageControl* notebook = window->about().Notebook_Autor;
    // The profile is the text browser on the notebook's active page.
    const auto* profile = notebook->activePage()->findChild<QTextBrowser*>();
    ASSERT_NE(profile, nullptr);
    // Each language's profile is recognised by one word it holds.
    EXPECT_TRUE(profile->toPlainText().contains(QString::fromUtf8(c.word))) << c.language;
  }
}

}  // namespace
