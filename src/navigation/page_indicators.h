#pragma once
// The row of 26 page indicators under the bottom bar: the one of the page
// showing is yellow, the others have no colour.
#include <array>

#include "navigation/page_table.h"

class RectShape;
class QWidget;

class PageIndicators {
 public:
  explicit PageIndicators(QWidget* row);

  // Indicator n (1..26) belongs to page n − 1 (indicatorOfPage).
  RectShape* indicator(int n) const { return shapes_[n - 1]; }
  void clearAll();
  void light(int n);
  // Lights the indicator of `pageIndex`; an index outside the pages lights nothing.
  void lightPage(int pageIndex);

 private:
  std::array<RectShape*, kPageCount> shapes_{};
};
