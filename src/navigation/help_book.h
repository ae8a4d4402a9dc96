#pragma once
// The help page: a strip of nine tab labels over a book of nine sheets, each
// a screenshot of the program with labels laid over it. The screenshots are
// read at their sheet's first paint, not when the window is built.
#include <array>
#include <vector>

#include "navigation/help_sheets.h"

class FocusHold;
class HandlerRegistry;
class Label;
class PageControl;
class Panel;
class Picture;
class QAction;
class QWidget;

class HelpBook {
 public:
  // `hold` is the focus hold of the page's window.
  HelpBook(QWidget* helpPage, FocusHold& hold);

  // The nine actions' execute handlers and the two side zones' clicks.
  void registerHandlers(HandlerRegistry& registry);

  // After every change of language: the sheet labels that size themselves
  // to their text take the size of the text they show now, at once while
  // the help page shows, else when it is next shown (measuring the texts
  // of a page nobody sees would only slow the start).
  void textsChanged();

  // The help button opens the book at its first sheet.
  void showFirstSheet();

  // Whether sheet i's screenshot has been read.
  bool pictureLoaded(int sheet) const { return loaded_[sheet]; }

  Panel* PAN_Ayuda;
  Panel* PAN_Ayuda_Navegador;
  PageControl* BOOK_Ayuda;
  Panel* PAN_Ayuda_Navegacion_Izquierda;
  Panel* PAN_Ayuda_Navegacion_Derecha;
  // In the order of the sheet table.
  std::array<Label*, kHelpSheetCount> tabLabels{};
  std::array<QWidget*, kHelpSheetCount> sheets{};
  std::array<Picture*, kHelpSheetCount> pictures{};
  std::array<QAction*, kHelpSheetCount> actions{};
  // The labels laid over the sheets, in the order of helpLabels().
  std::vector<Label*> sheetLabels;

 private:
  void fitLabelsToText();

  QWidget* page_;
  bool fitted_ = false;
  std::array<bool, kHelpSheetCount> loaded_{};
};
