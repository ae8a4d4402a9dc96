// The help book's texts in the nine languages.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "languages/text_rows.h"

namespace {

// Finds the row by target with a linear scan. An unknown target throws invalid_argument carrying
// the name, so gtest reports it as an unexpected exception and the test fails rather than reading
// a missing row.
const TextRow& row(const std::string& target) {
  for (const TextRow& r : helpBookTexts())
    if (target == r.target) return r;
  throw std::invalid_argument(target);
}

// Languages are numbered from 1, so language 1 reads texts[0]. A number outside the row's range is
// not checked here.
std::string text(const std::string& target, int language) {
  return row(target).texts[language - 1];
}

// Fixes the layout of the help book texts: 89 rows in all. The hint and nine tab labels come
// first, then the sheet labels, starting with the first title and ending with the last Amsler
// label.
TEST(HelpBookTexts, HintAndTabLabelsComeFirst) {
  const char* first[] = {
      "BTN_VolverInicio_Ayuda", "LBL_Ayuda_Inicio",        "LBL_Ayuda_Pasos",
      "LBL_Ayuda_Navegacion",   "LBL_Ayuda_Configuracion", "LBL_Ayuda_Lejos",
      "LBL_Ayuda_Cerca",        "LBL_Ayuda_Maddox",        "LBL_Ayuda_Raubitscheck",
      "LBL_Ayuda_Amsler",       "LBL_AYUDA_INICIO_Titulo"};
  const std::span<const TextRow> rows = helpBookTexts();
  ASSERT_EQ(rows.size(), 89u);
  for (size_t i = 0; i < std::size(first); ++i) EXPECT_STREQ(rows[i].target, first[i]);
  EXPECT_STREQ(rows.back().target, "LBL_AYUDA_AMSLER_ZonaAmsler");
  for (const TextRow& r : rows) {
    // Only the very first row is a hint; every other row is a caption. Every row has item 0 and a
    // non-empty text in each language.
    EXPECT_EQ(r.kind, &r == &rows[0] ? TextKind::Hint : TextKind::Caption) << r.target;
    EXPECT_EQ(r.item, 0) << r.target;
    for (const char* t : r.texts) EXPECT_NE(std::string(t), "") << r.target;
  }
}

// Each text is compared exactly for one language, including its spaces, punctuation and letters as
// they are written.
TEST(HelpBookTexts, TextsKeptAsTheyStand) {
  const struct Case {
    const char* target;
    int language;
    const char* text;
  } cases[] = {
      {"BTN_VolverInicio_Ayuda", 1, "Volver a Pantalla Inicio"},
      {"BTN_VolverInicio_Ayuda", 2, "Home Screen"},
      {"LBL_AYUDA_INICIO_TamanoOptotipo2", 1, "(Al pulsarlo se accede a la página )"},
      {"LBL_AYUDA_INICIO_TamanoOptotipo2", 2, "(You access to the page)"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 1, "Test Astigmatismo"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 2, "Astigmatic Test"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 3, "Test Astigmatisme"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Astigmatismo", 3, "Test de Astigmatisme"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Astigmatismo", 4, "Astigmatismus"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 4, "Astigmatismus Test"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 1, "Lejos: 1.3... 0.2"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 3, "Loin: 1.3... 0.2"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 4, "Weit: 1,3 ... 0,2"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 8, "远：1.3 ... 0.2"},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 9, "الأقصى: 1.3 ... 0"},
      {"LBL_AYUDA_NAVEGACION_02_Teclado_ESC", 3, "ESC =  Afficher le DÉBUT"},
      {"LBL_AYUDA_NAVEGACION_02_Teclado_ESC", 8, "逃生=屏幕家庭"},
      {"LBL_AYUDA_INICIO_AyudaAutorConfiguracion", 7, "Помощь, Author, Настройки "},
      {"LBL_AYUDA_INICIO_AyudaAutorConfiguracion", 8, "说明，作者，设置"},
      {"LBL_AYUDA_AMSLER_Titulo", 9, "شبكات "},
      {"LBL_Ayuda_Cerca", 4, "schließen"},
      {"LBL_AYUDA_INICIO_Cerca", 4, "Schließen"},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda1", 1, "Introduce el tamaño de la pantalla en MILÍMETROS"},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda3", 3, "Entrez la distance d´Exploration en MILLIMÈTRES"},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda5", 2, "Choose the Default FAR optotype you want to usE"},
      {"LBL_AYUDA_V_MADDOX_Grados", 2, "Degress Indicator"},
      {"LBL_AYUDA_RAUBITSCHECK_Grados", 8, "指标DEGREES"},
  };
  // EXPECT_EQ compares a std::string with a const char*, so this compares contents, not pointers.
  for (const Case& c : cases) EXPECT_EQ(text(c.target, c.language), c.text) << c.target;
}

// Raubitscheck is the same word in every language. Maddox reads "V - Maddox" in languages 1 to 6.
// From language 7 on, it keeps the "V - " prefix but has something else after it.
TEST(HelpBookTexts, NamesTheSameInEveryLanguage) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    EXPECT_EQ(text("LBL_Ayuda_Raubitscheck", language), "Raubitscheck");
    const std::string maddox = text("LBL_Ayuda_Maddox", language);
    if (language <= 6) {
      EXPECT_EQ(maddox, "V - Maddox");
    } else {
      EXPECT_TRUE(maddox.starts_with("V - ")) << language;
      EXPECT_NE(maddox, "V - Maddox") << language;
    }
  }
}

// For each pair, the texts must be equal in every language except onlyDifferingLanguage, where
// they must differ. With 0, which no language number takes, the pair is equal everywhere. Example:
// the Cerca pair marked 4 differs only in language 4, where the cases above give "schließen"
// against "Schließen".
TEST(HelpBookTexts, LabelPairsAgreeOrDifferWhereTheyShould) {
  const struct Pair {
    const char* first;
    const char* second;
    int onlyDifferingLanguage;  // 0: equal in every language
  } pairs[] = {
      {"LBL_AYUDA_INICIO_Cerca", "LBL_AYUDA_NAVEGACION_03_Barra_Cerca", 0},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda6", "LBL_AYUDA_CONFIGURACION_VerAyuda8", 0},
      {"LBL_AYUDA_LEJOS_Logmar", "LBL_AYUDA_CERCA_Logmar", 0},
      {"LBL_AYUDA_V_MADDOX_GirarIzquierda", "LBL_AYUDA_RAUBITSCHECK_GirarIzquierda", 0},
      {"LBL_AYUDA_V_MADDOX_GirarDerecha", "LBL_AYUDA_RAUBITSCHECK_GirarDerecha", 0},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda4", "LBL_AYUDA_CONFIGURACION_VerAyuda6", 8},
      {"LBL_AYUDA_V_MADDOX_Grados", "LBL_AYUDA_RAUBITSCHECK_Grados", 8},
      {"LBL_Ayuda_Cerca", "LBL_AYUDA_INICIO_Cerca", 4},
  };
  for (const Pair& p : pairs)
    for (int language = 1; language <= kLanguageCount; ++language)
      EXPECT_EQ(text(p.first, language) == text(p.second, language),
                language != p.onlyDifferingLanguage)
          << p.first << " / " << p.second << " in language " << language;
}

// The design field is null on most rows. Exactly three rows carry a design text, and these three
// are checked exactly as they stand.
TEST(HelpBookTexts, DesignTextsWhereTheyDifferFromSpanish) {
  EXPECT_STREQ(row("LBL_AYUDA_PASOS_TamanoOptotipo").design, "Elije el Tamañodel Optotipo");
  EXPECT_STREQ(row("LBL_AYUDA_NAVEGACION_03_BarraNavegacion").design,
               "Botones de la Barra de Navegaciój");
  EXPECT_STREQ(row("LBL_Ayuda_Amsler").design, "Ayuda_Amsler");
  int withDesign = 0;
  // Adding a bool to an int counts the non-null design pointers.
  for (const TextRow& r : helpBookTexts()) withDesign += r.design != nullptr;
  EXPECT_EQ(withDesign, 3);
}

}  // namespace
