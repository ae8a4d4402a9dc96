#pragma once
// The about page: a portrait emblem and, beside it, a notebook with the
// program's profile in each interface language, one page per language.
#include <array>

#include "languages/text_rows.h"

class FocusHold;
class GroupBox;
class Label;
class PageControl;
class Picture;
class QTextBrowser;
class QWidget;

struct AboutPage {
  // `hold` is the focus hold of the page's window.
  AboutPage(QWidget* page, FocusHold& hold);

  GroupBox* GRP_Ayuda;
  Label* LBL_Autor;
  Picture* IMG_Autor;
  PageControl* Notebook_Autor;
  std::array<QTextBrowser*, kLanguageCount> profiles{};
};
