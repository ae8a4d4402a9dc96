// The bottom bar's, Amsler icons', about title's and reading card's text rows.
#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "languages/text_rows.h"

namespace {

// Searches the four slices in order and returns the first row whose target matches, or nullptr.
// Each caller asserts non-null before using the row.
const TextRow* findRow(std::string_view target) {
  for (auto rows : {navigationBarTexts(), amslerIconTexts(), aboutTitleTexts(), readingCardTexts()})
    for (const TextRow& row : rows)
      if (target == row.target) return &row;
  return nullptr;
}

// Each slice has a fixed size, a single kind and item 0 in every row. Its first and last targets
// fix its order at both ends.
TEST(TextsNavigation, EachSliceHoldsItsRowsInOrder) {
  struct Slice {
    std::span<const TextRow> rows;
    std::size_t count;
    TextKind kind;
    const char* first;
    const char* last;
  };
  // The counts 26, 9, 1 and 10 match the same areas in text_table_test, so both tests must change
  // together.
  const Slice slices[] = {
      {navigationBarTexts(), 26, TextKind::Hint, "BTN_Navegacion_Inicio", "BTN_Navegacion_Amsler_Escotoma"},
      {amslerIconTexts(), 9, TextKind::Hint, "ICO_Amsler_Normal_FB_01", "ICO_Amsler_Escotoma_03"},
      {aboutTitleTexts(), 1, TextKind::Caption, "LBL_Autor", "LBL_Autor"},
      {readingCardTexts(), 10, TextKind::Memo, "TXT_Cerca_01", "TXT_Cerca_10"},
  };
  for (const Slice& slice : slices) {
    ASSERT_EQ(slice.rows.size(), slice.count) << slice.first;
    EXPECT_STREQ(slice.rows.front().target, slice.first);
    EXPECT_STREQ(slice.rows.back().target, slice.last);
    for (const TextRow& row : slice.rows) {
      EXPECT_EQ(row.kind, slice.kind) << row.target;
      EXPECT_EQ(row.item, 0) << row.target;
      for (const char* text : row.texts) EXPECT_NE(text, nullptr) << row.target;
    }
  }
}

// Language numbers are 1-based, hence texts[language - 1]. The expected texts keep trailing
// blanks, runs of spaces and "\r\n" exactly, so any trimming or line-ending change in the table
// breaks these cases.
TEST(TextsNavigation, TextsKeepTheirBlanksAndLineBreaks) {
  struct Case {
    const char* target;
    int language;
    const char* text;
  };
  const Case cases[] = {
      {"BTN_Navegacion_Cerca_Texto", 7, "Рядом с: Текст "},
      {"BTN_Navegacion_Cerca_Iletrado", 7, "Рядом с: Неграмотный "},
      {"ICO_Amsler_Normal_R_02", 6, "Tela de Amsler, fundo preto, linhas vermelhas, linhas oblíquas "},
      {"BTN_Navegacion_Logmar09", 5, "LogMAR - 0,9"},
      {"BTN_Navegacion_Logmar_02", 6, "Logmar - -0,2"},
      {"BTN_Navegacion_Logmar03", 6, "Logmar - 0.3"},
      {"TXT_Cerca_01", 1, "\r\nEL MEDICO   OFTALMOLOGO   ES   EL   ENCARGADO\r\n"},
      {"TXT_Cerca_03", 3, "\r\nDE  TOUTES  LES MALADIES  OCULAIRES\r\n"},
      {"TXT_Cerca_08", 4, "AUGENÄRZTEN\r\n"},
      {"TXT_Cerca_09", 8, "\r\n罐\r\n"},
      {"TXT_Cerca_10", 9, "\r\nتقييم\r\n"},
  };
  for (const Case& c : cases) {
    const TextRow* row = findRow(c.target);
    ASSERT_NE(row, nullptr) << c.target;
    EXPECT_STREQ(row->texts[c.language - 1], c.text) << c.target << " in language " << c.language;
  }
}

// design is a separate text per row. It is nullptr where the design text is the Spanish one, and
// non-null only where they differ (for example "VALORAR" for TXT_Cerca_10).
TEST(TextsNavigation, DesignTextsWhereTheyDifferFromSpanish) {
  struct Case {
    const char* target;
    const char* design;  // nullptr: the Spanish text
  };
  const Case cases[] = {
      {"BTN_Navegacion_Logmar13", "1.3"},
      {"BTN_Navegacion_Logmar00", "0"},
      {"BTN_Navegacion_Logmar_01", "-0.1"},
      {"BTN_Navegacion_Amsler_Normal", "Regilla Amsler, Metamorfopsia"},
      {"ICO_Amsler_Escotoma_01", "Regilla Amsler, Escotoma-Metamorfopsia"},
      {"ICO_Amsler_Escotoma_02", nullptr},
      {"ICO_Amsler_Escotoma_03", "Regilla Amsler, Escotoma-Metamorfopsia"},
      {"TXT_Cerca_03", "\r\nDE   TODAS   LAS   ENFERMEDADES   OCULARES.   "},
      {"TXT_Cerca_10", "VALORAR"},
      {"BTN_Navegacion_Inicio", nullptr},
      {"LBL_Autor", nullptr},
  };
  for (const Case& c : cases) {
    const TextRow* row = findRow(c.target);
    ASSERT_NE(row, nullptr) << c.target;
    if (c.design)
      EXPECT_STREQ(row->design, c.design) << c.target;
    else
      EXPECT_EQ(row->design, nullptr) << c.target;
  }
}

// Both icons must carry identical texts in every language. The message prints the 1-based language
// number.
TEST(TextsNavigation, ScotomaIconsShareTheirHint) {
  const TextRow* first = findRow("ICO_Amsler_Escotoma_01");
  const TextRow* second = findRow("ICO_Amsler_Escotoma_02");
  ASSERT_TRUE(first && second);
  for (int i = 0; i < kLanguageCount; ++i) EXPECT_STREQ(first->texts[i], second->texts[i]) << i + 1;
}

TEST(TextsNavigation, ReadingCardLinesStandBetweenLineBreaks) {
  // The three large words start on the memo's first line, except in Russian,
  // Chinese and Arabic; every line ends with a break.
  for (const TextRow& row : readingCardTexts()) {
    // This is a string comparison, not a numeric one. Only TXT_Cerca_08, _09 and _10 compare >=
    // "TXT_Cerca_08", and the two-digit suffixes make string order match row order.
    const bool largeWord = std::string_view(row.target) >= "TXT_Cerca_08";
    for (int language = 1; language <= kLanguageCount; ++language) {
      const std::string_view text = row.texts[language - 1];
      const bool opensWithBreak = text.starts_with("\r\n");
      // A line opens with a break unless it is a large word in a language below 7. For example,
      // TXT_Cerca_08 in language 4 is "AUGENÄRZTEN\r\n" with no leading break, while TXT_Cerca_09
      // in language 8 opens with one.
      EXPECT_EQ(opensWithBreak, !largeWord || language >= 7) << row.target << " " << language;
      EXPECT_TRUE(text.ends_with("\r\n")) << row.target << " " << language;
    }
  }
}

}  // namespace
