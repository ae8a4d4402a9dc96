#pragma once
// The interface texts of the nine languages, as plain data. A row is one
// assignment of the language switch: a control by its name, what of it the
// text sets, and the text in each language, in language-index order
// (1 Spanish, 2 English, 3 French, 4 German, 5 Italian, 6 Portuguese,
// 7 Russian, 8 Chinese, 9 Arabic). Texts are UTF-8 and kept exactly as the
// program shows them, blanks and misspellings included; a line break is CR LF.
#include <array>
#include <span>

inline constexpr int kLanguageCount = 9;

enum class TextKind {
  Caption,  // a label's or a group's caption
  Hint,     // the tooltip of a picture, button or edit
  Item,     // the caption of one item of a list
  Memo,     // the whole text of a memo
};

struct TextRow {
  const char* target;  // the control's name
  TextKind kind;
  int item;  // the list item, for TextKind::Item; 0 otherwise
  std::array<const char*, kLanguageCount> texts;
  // What the control shows before any switch, where that is not the Spanish
  // text; nullptr means the Spanish text.
  const char* design = nullptr;
};

// The pieces of the table, in the order the switch applies them.
std::span<const TextRow> homePageTexts();           // 79 rows
std::span<const TextRow> configurationPageTexts();  // 51 rows
std::span<const TextRow> helpBookTexts();           // 89 rows
std::span<const TextRow> navigationBarTexts();      // 26 rows
std::span<const TextRow> amslerIconTexts();         // 9 rows
std::span<const TextRow> aboutTitleTexts();         // 1 row
std::span<const TextRow> readingCardTexts();        // 10 rows
