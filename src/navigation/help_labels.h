#pragma once
// The labels laid over the help book's sheets, as plain data: the look of
// each and where it stands. Their texts are rows of the text table; these
// rows follow the sheet labels' text rows, sheet 1 to 9, top to bottom.
#include <span>

enum class HelpLabelKind {
  SheetTitle,  // fixed size at the sheet's top left, no fill, highlight shadow
  Step,        // a numbered step of sheets 2 and 4: fixed size, light yellow, framed
  Plain,       // sizes itself to its text and lets the picture show around it
};

enum class HelpTextColour { Black, White };

enum class HelpLabelAlign { Left, Right };

struct HelpLabel {
  const char* name;  // the label's control name
  int sheet;         // 1..9
  HelpLabelKind kind;
  int charHeight;  // pixels
  HelpTextColour colour;
  HelpLabelAlign align;
  int left;  // in pixels of the sheet
  int top;
  int width;  // titles and steps; 0 for plain labels, whose width is their text's
};

// What every title, or every step, shares.
inline constexpr int kHelpTitleLeft = 16;
inline constexpr int kHelpTitleTop = 8;
inline constexpr int kHelpTitleHeight = 41;
inline constexpr int kHelpTitleCharHeight = 20;
inline constexpr int kHelpStepHeight = 30;
inline constexpr int kHelpStepCharHeight = 11;
inline constexpr int kHelpStepBorderWidth = 2;
inline constexpr int kHelpStepFill = 8454143;  // 0x00BBGGRR: red 255, green 255, blue 128

std::span<const HelpLabel> helpLabels();  // 79 rows
