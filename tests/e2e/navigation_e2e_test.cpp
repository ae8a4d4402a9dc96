// The real program in a real X server: every page reached by its bar button
// and by its letter key, told apart on the screenshot by its indicator and by
// a few pixels only that page shows.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

#include "config/configuration.h"
#include "e2e_support.h"
#include "test_support.h"

namespace {

QColor at(const QImage& screen, int x, int y) { return QColor(screen.pixel(kPageOrigin + QPoint(x, y))); }

bool anyYellow(const QImage& screen, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isYellow(screen.pixel(kPageOrigin + QPoint(x, y)))) return true;
  return false;
}

bool isDark(const QColor& c) { return qGray(c.rgb()) < 128; }

// The runs of dark pixels along the page's row `y` (x from `from` to `to`), or
// along its column `x` when `vertical`.
int darkRuns(const QImage& screen, bool vertical, int line, int from, int to) {
  int runs = 0;
  bool inRun = false;
  for (int i = from; i <= to; ++i) {
    const bool dark = vertical ? isDark(at(screen, line, i)) : isDark(at(screen, i, line));
    runs += dark && !inRun;
    inRun = dark;
  }
  return runs;
}

int longestDarkRun(const QImage& screen, int x, int from, int to) {
  int longest = 0, run = 0;
  for (int y = from; y <= to; ++y) {
    run = isDark(at(screen, x, y)) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// What only page `page` shows, in page coordinates.
void expectSignatureOfPage(const QImage& s, int page, const std::string& where) {
  SCOPED_TRACE(where);
  const QColor white(Qt::white);
  const QColor strip(0xF0, 0xF0, 0xF0);
  switch (page) {
    case 0:  // the chosen family's label is marked yellow
      EXPECT_TRUE(anyYellow(s, QRect(0, 0, 1272, 200)));
      EXPECT_EQ(at(s, 10, 10), white);
      break;
    case 1:  // no strip, no frame and no group in the margin beside the help panel
      for (const QPoint p : {QPoint(10, 10), QPoint(15, 300), QPoint(30, 100), QPoint(1265, 10)})
        EXPECT_EQ(at(s, p.x(), p.y()), white) << p.x() << "," << p.y();
      EXPECT_FALSE(anyYellow(s, QRect(0, 0, 50, 700)));
      break;
    case 2:  // the about group's frame at 15 px from the page's left
      EXPECT_EQ(at(s, 15, 300), QColor(0x80, 0x80, 0x80));
      EXPECT_EQ(at(s, 30, 100), white);
      break;
    case 3:  // the screen group in silver
      EXPECT_EQ(at(s, 30, 100), QColor(0xC0, 0xC0, 0xC0));
      break;
    case 18:  // green left half, red right half
      EXPECT_EQ(at(s, 10, 10), QColor(0, 0x80, 0));
      EXPECT_EQ(at(s, 1265, 10), QColor(0xFF, 0, 0));
      break;
    case 19:  // the dial: spokes every 15 degrees meeting at its centre
      EXPECT_TRUE(isDark(at(s, 635, 363)));
      EXPECT_TRUE(isDark(at(s, 755, 363)));
      EXPECT_TRUE(isDark(at(s, 635, 243)));
      EXPECT_EQ(at(s, 754, 347), white);
      break;
    case 20:  // the Maddox figure's grey disc
      EXPECT_EQ(at(s, 635, 300), QColor(228, 228, 228));
      EXPECT_EQ(at(s, 560, 420), QColor(228, 228, 228));
      break;
    case 21:  // the Raubitscheck figure's dotted upright
      EXPECT_GE(darkRuns(s, true, 635, 150, 320), 12);
      break;
    case 22:  // the reading card: its last word, big, and nothing off its middle
      EXPECT_GE(longestDarkRun(s, 635, 550, 600), 3);
      EXPECT_EQ(longestDarkRun(s, 400, 0, 727), 0);
      break;
    case 23:  // the letter card: its biggest letters at its foot
      EXPECT_GE(longestDarkRun(s, 400, 550, 700), 30);
      break;
    case 24:  // the Amsler grid: lines both ways
      EXPECT_GE(darkRuns(s, false, 140, 300, 970), 15);
      EXPECT_GE(darkRuns(s, true, 627, 40, 400), 15);
      break;
    case 25:  // the scotoma grid: lines across only
      EXPECT_LE(darkRuns(s, false, 140, 300, 970), 2);
      EXPECT_GE(darkRuns(s, true, 627, 40, 400), 15);
      break;
    default: {
      ASSERT_GE(page, 4);
      ASSERT_LE(page, 17);
      // Grey strips at both sides, and between them the line's optotypes.
      EXPECT_EQ(at(s, 10, 10), strip);
      EXPECT_EQ(at(s, 1265, 10), strip);
      const QRect ink = inkBox(s, QRect(kPageOrigin + QPoint(131, 0), QSize(1010, 728)));
      EXPECT_EQ(ink.height(), kExampleLines[page - 4].height);
    }
  }
}

class NavigationEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xToolsPresent());
    // Family 2, the E, which fills its cell.
    dir.writeFile(kConfigFileName, savedScreenFile() + defaultFamilySection(2));
    QDir().mkpath(shots());
  }
  QString shots() const { return dir.filePath(QStringLiteral("shots")); }
  QImage shot(const QString& name) const { return QImage(QDir(shots()).filePath(name + ".png")); }

  ScopedWorkingDirectory dir;
};

TEST_F(NavigationEndToEnd, EveryBarButtonOpensItsPage) {
  // The home page shows at start, so its button comes last: each click
  // lights an indicator that was not lit before it.
  std::vector<int> order;
  for (int n = 2; n <= 26; ++n) order.push_back(n);
  order.push_back(1);
  QStringList steps;
  for (const int n : order)
    steps << clickBarButton(n) << untilIndicatorOf(n - 1) << QStringLiteral("shot:bar%1").arg(n);
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  for (int n = 1; n <= 26; ++n) {
    const QImage screen = shot(QStringLiteral("bar%1").arg(n));
    ASSERT_FALSE(screen.isNull()) << n;
    const std::string where = "bar button " + std::to_string(n);
    expectIndicatorOfPage(screen, n - 1, where);
    expectSignatureOfPage(screen, n - 1, where);
  }
}

TEST_F(NavigationEndToEnd, LetterKeysOpenTheirPages) {
  const struct {
    const char* key;
    int page;
  } keys[] = {{"q", 18}, {"w", 19}, {"e", 20}, {"r", 21}, {"t", 22}, {"y", 23}, {"u", 24}, {"i", 25},
              {"d", 3},  {"s", 2},  {"a", 1},  {"shift+s", 2}, {"ctrl+w", 19}};
  QStringList steps;
  for (const auto& k : keys)
    steps << QStringLiteral("key:%1").arg(k.key) << untilIndicatorOf(k.page) << QStringLiteral("shot:key_%1").arg(k.key);
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  for (const auto& k : keys) {
    const QImage screen = shot(QStringLiteral("key_%1").arg(k.key));
    ASSERT_FALSE(screen.isNull()) << k.key;
    expectIndicatorOfPage(screen, k.page, std::string("key ") + k.key);
    expectSignatureOfPage(screen, k.page, std::string("key ") + k.key);
  }
}

TEST_F(NavigationEndToEnd, OnADenseScreenTheAmslerStripsTakeTheirClicks) {
  // 9 px/mm: the 900-px grid at 186 of the page, its panel 1034 px wide at
  // 119 reaching over both strips (0..169 and 1094..1271), the icons in a
  // column at 1089, the sixth, the red grid with diagonals, at 335..398.
  dir.writeFile(kConfigFileName, savedScreenFile(2500, "9"));
  const QStringList steps = {
      "key:u", untilIndicatorOf(24), clickInPage({140, 300}), untilIndicatorOf(23), "shot:left_grid",
      "key:u", untilIndicatorOf(24), clickInPage({1140, 500}), untilIndicatorOf(25), "shot:right_grid",
      clickInPage({140, 300}), untilIndicatorOf(24), "shot:left_scotoma",
      clickInPage({1121, 367}), "changed", "shot:icon",
  };
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  const struct {
    const char* shot;
    int page;
  } shown[] = {{"left_grid", 23}, {"right_grid", 25}, {"left_scotoma", 24}, {"icon", 24}};
  for (const auto& s : shown) {
    const QImage screen = shot(QString::fromLatin1(s.shot));
    ASSERT_FALSE(screen.isNull()) << s.shot;
    expectIndicatorOfPage(screen, s.page, s.shot);
  }
  // The icon picked its grid: black in the second square, where white was.
  EXPECT_EQ(at(shot(QStringLiteral("left_scotoma")), 186 + 67, 22), QColor(Qt::white));
  EXPECT_EQ(at(shot(QStringLiteral("icon")), 186 + 67, 22), QColor(Qt::black));
}

}  // namespace
