// The side strips of the Amsler pages on every screen: wherever the panel or
// its grid reaches over a strip, a click there still moves the page, unless
// an icon stands there, which then picks its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "accessories/amsler_pages.h"
#include "navigation/page_indicators.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "window_fixture.h"

namespace {

// 1920 px across 550 mm, 3840 px across 550 mm, and the dense laptop screens
// of 9 and 11 px/mm, on the 1272 × 728 page of the window as it opens.
struct Density {
  const char* name;
  const char* ratio;
  // The left edge, in the page, of the column of icons beside the grid
  // where it reaches the right strip (at 1094): the panel of 900 + 134 px
  // centred at 119, the icons 64 px from its right edge; of 1100 + 134 px at
  // 19. None where the panel stays between the strips.
  int iconColumnLeft;
};
constexpr Density kDensities[] = {{"At3_49", "3.49090909957886", -1},
                                  {"At6_98", "6.98181819915771", -1},
                                  {"At9", "9", 1089},
                                  {"At11", "11", 1189}};

void PrintTo(const Density& density, std::ostream* out) { *out << density.ratio << " px/mm"; }

struct Strip {
  int left, width;
};
constexpr Strip kLeftStrip{0, 170};
constexpr Strip kRightStrip{1094, 178};
constexpr int kPageHeight = 728;

struct AmslerCase {
  int page;
  const AmslerPage& (AmslerPages::*amsler)() const;
  int leftLeadsTo, rightLeadsTo;  // the last page's right strip leads nowhere
  std::vector<bool> iconEnabled;
};

const AmslerCase kPages[] = {
    {24, &AmslerPages::grid, 23, 25, {true, false, false, false, false, true}},
    {25, &AmslerPages::scotoma, 24, 25, {true, true, true}},
};

// The icons stand 67 px apart from the panel's top, which is the page's at
// these densities: 64 px of icon, then 3 px of strip.
int iconAt(const Density& density, int iconCount, QPoint point) {
  if (density.iconColumnLeft < 0) return -1;
  if (point.x() < density.iconColumnLeft || point.x() > density.iconColumnLeft + 63) return -1;
  const int icon = point.y() / 67;
  return icon < iconCount && point.y() % 67 < 64 ? icon : -1;
}

// Columns every 24 px and the strip's last across rows every 48 px and the
// page's last; and where the icons stand on the strip, the edges of each
// icon and the gaps between them.
std::vector<QPoint> pointsAcross(const Strip& strip, const Density& density, int iconCount) {
  const auto onStrip = [&](int x) { return x >= strip.left && x < strip.left + strip.width; };
  std::vector<QPoint> points;
  std::vector<int> xs;
  for (int x = strip.left; x < strip.left + strip.width; x += 24) xs.push_back(x);
  xs.push_back(strip.left + strip.width - 1);
  for (int x : xs) {
    for (int y = 0; y < kPageHeight; y += 48) points.emplace_back(x, y);
    points.emplace_back(x, kPageHeight - 1);
  }
  if (density.iconColumnLeft < 0) return points;
  const int column = density.iconColumnLeft;
  for (int x : {column - 1, column, column + 32, column + 63, column + 64}) {
    if (!onStrip(x)) continue;
    for (int i = 0; i < iconCount; ++i)
      for (int y : {67 * i - 2, 67 * i, 67 * i + 63, 67 * i + 64}) points.emplace_back(x, std::max(y, 0));
  }
  return points;
}

class AmslerStrips : public WindowFixture {
 protected:
  std::vector<QString> shown(const AmslerPage& amsler) const {
    std::vector<QString> names;
    for (Picture* p : amsler.pictures)
      if (p->isVisibleTo(amsler.panel)) names.push_back(p->objectName());
    return names;
  }
  // Another picture than the icon's, so that its pick shows.
  void pickOtherThan(const AmslerPage& amsler, std::size_t icon) {
    const std::size_t other = icon == 0 ? amsler.icons.size() - 1 : 0;
    ASSERT_TRUE(window->handlers().run(amsler.icons[other]->objectName() + QLatin1String("Click")));
  }
  // A stale mark, so that a strip's click shows even where it keeps the page.
  void markStale() {
    window->indicators().clearAll();
    window->indicators().light(1);
  }
  // The click at `point` of the page and what it must bring about: the
  // icon's picture where an icon stands there, else the strip's page. False,
  // with the failure told, where it does not.
  bool clickBringsAbout(const AmslerCase& c, const AmslerPage& amsler, QPoint point, int icon, int leadsTo) {
    openPage(c.page);
    markStale();
    if (icon >= 0) pickOtherThan(amsler, icon);
    const std::vector<QString> before = shown(amsler);
    clickAt(amsler.page, point);
    const bool enabled = icon >= 0 && c.iconEnabled[icon];
    const int expectedPage = icon < 0 ? leadsTo : c.page;
    const std::vector<int> expectedLit = icon < 0 ? std::vector<int>{leadsTo + 1} : std::vector<int>{1};
    const std::vector<QString> expectedShown =
        enabled ? std::vector<QString>{amsler.pictures[icon]->objectName()} : before;
    if (page() == expectedPage && lit() == expectedLit && shown(amsler) == expectedShown) return true;
    ADD_FAILURE() << "a click at " << point.x() << "," << point.y() << " of page " << c.page
                  << (icon < 0 ? " should reach its strip" : " should reach icon " + std::to_string(icon))
                  << ": the page is " << page() << " (expected " << expectedPage << "), "
                  << (lit() == expectedLit ? "its indicator as expected" : "its indicator not as expected") << ", "
                  << (shown(amsler) == expectedShown ? "the picture as expected" : "the picture not as expected");
    return false;
  }
};

class AmslerStripsAt : public AmslerStrips, public ::testing::WithParamInterface<Density> {};

TEST_P(AmslerStripsAt, EveryPointOfAStripMovesThePageOrPicksTheIconStandingThere) {
  const Density& density = GetParam();
  start(savedScreenFile(2500, density.ratio));
  showWindow();
  for (const AmslerCase& c : kPages) {
    SCOPED_TRACE(c.page);
    const AmslerPage& amsler = (window->amsler().*c.amsler)();
    ASSERT_EQ(amsler.page->size(), QSize(1272, kPageHeight));
    const int icons = static_cast<int>(c.iconEnabled.size());
    // The first point of each strip that fails is told, and the strip left.
    for (const auto& [strip, leadsTo] :
         {std::pair{kLeftStrip, c.leftLeadsTo}, std::pair{kRightStrip, c.rightLeadsTo}})
      for (QPoint point : pointsAcross(strip, density, icons))
        if (!clickBringsAbout(c, amsler, point, iconAt(density, icons, point), leadsTo)) break;
    // The points, and every icon in its middle, wherever it stands.
    clickBringsAbout(c, amsler, QPoint(140, 300), -1, c.leftLeadsTo);
    clickBringsAbout(c, amsler, QPoint(100, 300), -1, c.leftLeadsTo);
    clickBringsAbout(c, amsler, QPoint(1140, 500), -1, c.rightLeadsTo);
    clickBringsAbout(c, amsler, QPoint(1200, 500), -1, c.rightLeadsTo);
    for (int i = 0; i < icons; ++i)
      clickBringsAbout(c, amsler, amsler.icons[i]->mapTo(amsler.page, amsler.icons[i]->rect().center()), i, c.page);
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, AmslerStripsAt, ::testing::ValuesIn(kDensities),
                         [](const ::testing::TestParamInfo<Density>& info) { return info.param.name; });

TEST_F(AmslerStrips, WhatAnIconLeavesOfAStripFollowsTheResize) {
  // 9 px/mm: the first grid icon stands on the right strip at 1089..1152 ×
  // 0..63 of the 728-px page. A 2400 × 1400 window puts the icons under the
  // grid and the right strip at 2214, where the same place of the strip is
  // the strip's again; back at 1280 × 800 the icon is there once more.
  start(savedScreenFile(2500, "9"));
  const AmslerCase& c = kPages[0];
  const AmslerPage& amsler = window->amsler().grid();
  ASSERT_TRUE(resizeShownWindow(*window, 2400, 1400));
  ASSERT_EQ(amsler.page->size(), QSize(2392, 1328));
  clickBringsAbout(c, amsler, QPoint(2214 + 27, 30), -1, c.rightLeadsTo);
  ASSERT_TRUE(resizeShownWindow(*window, 1280, 800));
  ASSERT_EQ(amsler.page->size(), QSize(1272, kPageHeight));
  clickBringsAbout(c, amsler, QPoint(1094 + 27, 30), 0, c.page);
  clickBringsAbout(c, amsler, QPoint(1094 + 27, 500), -1, c.rightLeadsTo);
}

}  // namespace
