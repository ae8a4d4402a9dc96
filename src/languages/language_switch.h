#pragma once
// Puts the texts of the text table on the window's controls.
#include <QString>
#include <vector>

#include "languages/text_rows.h"

class ControlIndex;
class QWidget;

class LanguageSwitch {
 public:
  // Finds every row's control once. A row naming a control the window does
  // not have, a control of the wrong kind, or a (control, kind, item) that
  // stands twice is a programming error: std::logic_error.
  LanguageSwitch(const std::vector<TextRow>& rows, const ControlIndex& controls);

  // What the controls show before any switch.
  void applyDesignTexts() const;
  // Language 1..9; any other index applies nothing.
  void apply(int language) const;

 private:
  struct Target {
    QWidget* control;
    const TextRow* row;
  };
  static void set(const Target& target, const char* text);

  std::vector<Target> targets_;
};
