// The interface text table: its pieces, their sizes, their kinds, and the
// saved-data messages.
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "languages/text_table.h"

namespace {

// One area of the interface table: the rows its accessor returns and how many rows it must have.
struct Piece {
  const char* area;
  std::span<const TextRow> rows;
  size_t count;
};

// The counts add up to 265 rows. The four kind totals in KindsAcrossTheWholeTable (152 + 94 + 9 +
// 10) also add up to 265, so every row has one of those kinds.
std::vector<Piece> pieces() {
  return {{"home page", homePageTexts(), 79},       {"configuration page", configurationPageTexts(), 51},
          {"help book", helpBookTexts(), 89},       {"bottom bar", navigationBarTexts(), 26},
          {"Amsler icons", amslerIconTexts(), 9},   {"about title", aboutTitleTexts(), 1},
          {"reading card", readingCardTexts(), 10}};
}

TEST(TextTable, EachAreaHasItsRows) {
  for (const Piece& p : pieces()) EXPECT_EQ(p.rows.size(), p.count) << p.area;
}

TEST(TextTable, KindsAcrossTheWholeTable) {
  std::map<TextKind, int> kinds;
  for (const Piece& p : pieces())
    for (const TextRow& row : p.rows) ++kinds[row.kind];
  EXPECT_EQ(kinds[TextKind::Caption], 152);
  EXPECT_EQ(kinds[TextKind::Hint], 94);
  EXPECT_EQ(kinds[TextKind::Item], 9);
  EXPECT_EQ(kinds[TextKind::Memo], 10);
}

TEST(TextTable, EveryAssignmentStandsOnceAndHasNineTexts) {
  QSet<QString> seen;
  QSet<QString> targets;
  for (const Piece& p : pieces())
    for (const TextRow& row : p.rows) {
      // The key joins target, kind number and item index. The nine language-list rows share one
      // target but differ by item, so they are not counted as duplicates.
      const QString key = QStringLiteral("%1/%2/%3").arg(row.target).arg(int(row.kind)).arg(row.item);
      EXPECT_FALSE(seen.contains(key)) << key.toStdString();
      seen.insert(key);
      targets.insert(QString::fromLatin1(row.target));
      // Every row must have a non-null text for each language. An empty text is allowed; a null
      // one is not.
      for (const char* text : row.texts) EXPECT_NE(text, nullptr) << row.target;
    }
  // 256 controls and the language list, whose nine items are assigned one by one.
  EXPECT_EQ(targets.size(), 257);
}

// Item rows belong only to the language list. Their indices run 0 to 8, in table order, with no
// gap.
TEST(TextTable, ListItemsNameTheNineLanguagesInOrder) {
  int expected = 0;
  for (const TextRow& row : configurationPageTexts())
    if (row.kind == TextKind::Item) {
      EXPECT_STREQ(row.target, "LST_Configuracion_Idioma");
      EXPECT_EQ(row.item, expected++);
    }
  EXPECT_EQ(expected, 9);
}

// textTable joins the pieces in assignment order. The home page has 79 rows, so index 78 is its
// last row.
TEST(TextTable, PiecesComeInTheOrderOfAssignment) {
  const std::vector<TextRow>& table = textTable();
  ASSERT_FALSE(table.empty());
  EXPECT_STREQ(table.front().target, "LBL_INICIO_Optotipos");
  // The home page opens the table, the reading card closes it once built.
  EXPECT_STREQ(table[78].target, "LBL_Derechos_02");
}

// savedDataMessage takes a 1-based language index from 1 to 9. Any index outside that range (0,
// 10, -1) gives an empty string, not null, since EXPECT_STREQ treats null and "" as different.
TEST(SavedDataMessage, EachLanguageHasItsOwnAndOtherIndicesNone) {
  const struct {
    int language;
    const char* message;
  } cases[] = {
      {1, "Datos Salvados correctamente"}, {2, "Data Saved correctly"},
      {3, "Les données sauvegardées correctement"}, {4, "Gespeicherte Daten korrekt"},
      {5, "Dati salvati correttamente"}, {6, "Os dados guardados corretamente"},
      {7, "Сохраненные данные правильно"}, {8, "正确保存数据"},
      {9, "البيانات المحفوظة بشكل صحيح"}, {0, ""}, {10, ""}, {-1, ""},
  };
  for (const auto& c : cases) EXPECT_STREQ(savedDataMessage(c.language), c.message) << c.language;
}

}  // namespace
