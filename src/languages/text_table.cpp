/*
 * Joins the seven area pieces into one text table, in the switch's order, and keeps the saved-data
 * message of each language.
 */
#include "languages/text_table.h"

namespace {

constexpr const char* kSavedDataMessages[kLanguageCount] = {
    "Datos Salvados correctamente",
    "Data Saved correctly",
    "Les données sauvegardées correctement",
    "Gespeicherte Daten korrekt",
    "Dati salvati correttamente",
    "Os dados guardados corretamente",
    "Сохраненные данные правильно",
    "正确保存数据",
    "البيانات المحفوظة بشكل صحيح",
};

}  // namespace

const std::vector<TextRow>& textTable() {
  // The table is built on the first call only. Later calls return the same vector, so pointers
  // into it stay valid.
  static const std::vector<TextRow> table = [] {
    std::vector<TextRow> rows;
    for (std::span<const TextRow> piece :
         {homePageTexts(), configurationPageTexts(), helpBookTexts(), navigationBarTexts(), amslerIconTexts(),
          aboutTitleTexts(), readingCardTexts()})
      rows.insert(rows.end(), piece.begin(), piece.end());
    return rows;
  }();
  return table;
}

const char* savedDataMessage(int language) {
  // Language n maps to kSavedDataMessages[n − 1]. Any index outside 1 to 9 gives "".
  return language >= 1 && language <= kLanguageCount ? kSavedDataMessages[language - 1] : "";
}
