// The real program in a real X server: its window, and its pages reached by
// keys, measured on screenshots.
#include <QDir>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "e2e_support.h"
#include "test_support.h"

namespace {

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(xToolsPresent()); }
  ScopedWorkingDirectory dir;
  QString shots() const { return dir.filePath(QStringLiteral("shots")); }
};

TEST_F(EndToEnd, WindowOpensCentredAndWritesNothing) {
  const Session run = play(dir.path(), shots(), {"geometry"});
  ASSERT_TRUE(run.finished) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(QStringLiteral("GEOMETRY 320 140 1280 800"))) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(QStringLiteral("TITLE Corvalunda - Visión"))) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(QStringLiteral("DONE")));
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
}

TEST_F(EndToEnd, KeysReachEveryLineAndTheDuochrome) {
  // Family 2 (the E) saved with a 1920 px over 550 mm screen at 2500 mm.
  dir.writeFile(kConfigFileName, savedScreenFile() + defaultFamilySection(2));
  QDir().mkpath(shots());
  // 9 opens line 3; Left twice reaches line 1, then Right walks through
  // every line to line 14,
  // F1 turns it into Wecker's C, and Down opens the duochrome.
  QStringList steps;
  auto toLine = [&](const QString& key, int line) {
    steps << key << untilIndicatorOf(line + 3) << QStringLiteral("shot:line%1").arg(line);
  };
  toLine("key:9", 3);
  toLine("key:Left", 2);
  toLine("key:Left", 1);
  for (int line = 2; line <= 14; ++line) toLine("key:Right", line);
  steps << "key:F1" << "changed" << "shot:line14c" << "key:shift+Down" << untilIndicatorOf(18) << "shot:duochrome";
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();

  auto checkLine = [&](const QString& shot, const ExampleLine& line) {
    expectLineShown(QDir(shots()).filePath(shot + ".png"), line);
  };
  for (const ExampleLine& line : kExampleLines) checkLine(QStringLiteral("line%1").arg(line.number), line);
  checkLine(QStringLiteral("line14c"), kExampleLines[13]);

  const QImage duochrome(QDir(shots()).filePath("duochrome.png"));
  ASSERT_FALSE(duochrome.isNull());
  EXPECT_EQ(QColor(duochrome.pixel(kPageOrigin + QPoint(636, 10))), QColor(0, 0x80, 0));
  EXPECT_EQ(QColor(duochrome.pixel(kPageOrigin + QPoint(637, 10))), QColor(0xFF, 0, 0));
  // The first line: 20-px optotypes at 516, 172, the first one on green.
  const QRect first(kPageOrigin + QPoint(516, 172), QSize(20, 20));
  EXPECT_EQ(inkBox(duochrome, first.adjusted(-1, -1, 1, 1)), first);
  expectIndicatorOfPage(duochrome, 18, "duochrome");
}

// Keypad digits by their key codes, once NumLock is on (the number row's
// digits would open line pages).
QStringList keypad(const QString& digits) {
  static const QHash<QChar, int> codes = {{'0', 90}, {'1', 87}, {'2', 88}, {'3', 89}, {'4', 83},
                                          {'5', 84}, {'6', 85}, {'7', 79}, {'8', 80}, {'9', 81}};
  QStringList keys;
  for (QChar digit : digits) keys << QStringLiteral("key:%1").arg(codes.value(digit));
  return keys;
}

TEST_F(EndToEnd, CalibrationSavedSizesTheChartNowAndAtTheNextStart) {
  QDir().mkpath(shots());
  const ScreenGroupClicks at;
  // Line 11, then up to the configuration page; an empty width first, whose
  // warning leaves the keys to the window; then 400 × 225 mm at 3000 mm, the
  // width typed after a click into its edit again, as the calculate button
  // takes the focus as a push button does.
  // The warning that counts waits for the timer's first tick, which would
  // hide it at once: a first warning is shown until a tick hides it, and
  // the timer, then stopped, starts a full period with the second. The
  // first is asked for twice, as the first tick may come between its
  // showing and its drawing, and the second then starts a full period.
  const QPoint popupCorner(640 + 160, 400 + 100);
  const QColor popup(255, 255, 220);
  QStringList steps = {"key:1", untilIndicatorOf(14), "key:Up", untilIndicatorOf(3), "key:Num_Lock", at.sizeH};
  steps << kEmptyEdit << at.calculate << at.calculate << untilPixel(popupCorner, popup)
        << untilPixel(popupCorner, popup, false);
  steps << at.calculate << untilPixel(popupCorner, popup) << "shot:warning";
  steps << at.sizeH << keypad("400") << at.sizeV << kEmptyEdit << keypad("225") << at.calculate << at.distance << kEmptyEdit
        << keypad("3000") << at.save << "key:Escape" << "key:9" << untilIndicatorOf(6) << "shot:saved";
  const Session first = play(dir.path(), shots(), steps);
  ASSERT_TRUE(first.finished && first.output.contains(QStringLiteral("DONE"))) << first.output.toStdString();

  const QImage warning(QDir(shots()).filePath("warning.png"));
  ASSERT_FALSE(warning.isNull());
  // The popup's corner at half the client size, as a screen point.
  EXPECT_EQ(QColor(warning.pixel(popupCorner)), popup);
  EXPECT_NE(QColor(warning.pixel(636, 396)), popup);

  const QByteArray saved = dir.readFile(kConfigFileName);
  EXPECT_TRUE(saved.contains("GLO_PANTALLA_Tamano_H=400")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("GLO_PANTALLA_Pixel_milimetro=4.80000019073486")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("GLO_Distancia_Exploracion=3000")) << saved.toStdString();

  // Line 3 at 3000 mm and 4.8 px/mm: 169-px optotypes in a 845 × 169 row at
  // 218, 284 (at the first-run 2500 mm and 1920 / 550 px/mm they are 102 px).
  const ExampleLine line3 = {3, 5, 169, 845, 218, 284, 0};
  expectLineShown(QDir(shots()).filePath("saved.png"), line3);

  const Session second = play(dir.path(), shots(), {"key:9", untilIndicatorOf(6), "shot:restarted"});
  ASSERT_TRUE(second.finished && second.output.contains(QStringLiteral("DONE"))) << second.output.toStdString();
  expectLineShown(QDir(shots()).filePath("restarted.png"), line3);
}

}  // namespace
