// The real program in a real X server: a calibration typed with the digits of
// the main keyboard row is saved as typed, and sizes the chart at the next
// start, though each digit, released, also opens its line page.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "e2e_support.h"
#include "test_support.h"

namespace {

class TypingEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(xToolsPresent()); }
  ScopedWorkingDirectory dir;
  QString shots() const { return dir.filePath(QStringLiteral("shots")); }
  QString shot(const char* name) const { return QDir(shots()).filePath(QString::fromLatin1(name) + ".png"); }
};

// The line page of the digit d: the line LogMAR 0.d, at page index 15 − d.
int digitPage(int d) { return 15 - d; }

// The keys of `digits` on the main row, as xdotool names them.
QStringList mainRow(const QString& digits) {
  QStringList keys;
  for (QChar digit : digits) keys << QStringLiteral("key:%1").arg(digit);
  return keys;
}

TEST_F(TypingEndToEnd, ACalibrationTypedOnTheMainRowIsSavedAsTyped) {
  QDir().mkpath(shots());
  const ScreenGroupClicks at;
  // The width: each digit opens its line page, the last one line 0.7; D, a
  // letter the digits-only edit does not take, shows the configuration page
  // again, the edit focused.
  QStringList steps = {"key:d", untilIndicatorOf(3), at.sizeH};
  steps << kEmptyEdit << mainRow("597") << untilIndicatorOf(digitPage(7)) << "shot:line07";
  steps << "key:d" << untilIndicatorOf(3) << "shot:width";
  // The height the same way.
  steps << at.sizeV << kEmptyEdit << mainRow("336") << untilIndicatorOf(digitPage(6)) << "key:d"
        << untilIndicatorOf(3);
  // The distance edit takes any text, so a D there would join the number:
  // Esc first, which it does not take, ends its hold on the home page. The
  // first 0 opens line 1.0; the two after it open the page already shown.
  steps << at.distance << kEmptyEdit << mainRow("40") << untilIndicatorOf(digitPage(0)) << mainRow("00")
        << "key:Escape" << untilIndicatorOf(0) << "key:d" << untilIndicatorOf(3) << "shot:typed";
  // Calculated on the 1920 × 1080 screen of the run, saved, and line 0.9 shown.
  steps << at.calculate << at.save << "key:9" << untilIndicatorOf(digitPage(9)) << "shot:saved";
  const Session first = play(dir.path(), shots(), steps);
  ASSERT_TRUE(first.finished && first.output.contains(QStringLiteral("DONE"))) << first.output.toStdString();

  // Line 0.7 showed after the width's last digit.
  const QImage line07(shot("line07"));
  ASSERT_FALSE(line07.isNull());
  expectIndicatorOfPage(line07, digitPage(7), "after 597");

  const QByteArray saved = dir.readFile(kConfigFileName);
  for (const char* key : {"GLO_PANTALLA_Resolucion_H=1920", "GLO_PANTALLA_Resolucion_V=1080",
                          "GLO_PANTALLA_Tamano_H=597", "GLO_PANTALLA_Tamano_V=336", "GLO_Distancia_Exploracion=4000",
                          "GLO_PANTALLA_Pixel_milimetro=3.21608042"})
    EXPECT_TRUE(saved.contains(key)) << key << " in\n" << saved.toStdString();

  // Line 0.9 (line 3, angle 0.002342, five cells) at 4000 mm on 1920 px over
  // 597 mm, by the Parts' arithmetic in single precision: 1920 / 597 =
  // 3.2160804 px/mm; 4000 × 0.002342 = 9.368, × 5 = 46.84, × 3.2160804 =
  // 150.6412 px, so 151-px optotypes; the row is Round(150.6412 × 5 + 2) =
  // 755 px wide, centred in the 1280 × 736 page control at (1280 − 755) / 2
  // = 262.5 and (736 − 151) / 2 = 292.5, halves to the even side: 262, 292.
  const ExampleLine line3 = {3, 5, 151, 755, 262, 292, 604};
  expectLineShown(shot("saved"), line3);

  const Session second = play(dir.path(), shots(), {"key:9", untilIndicatorOf(digitPage(9)), "shot:restarted"});
  ASSERT_TRUE(second.finished && second.output.contains(QStringLiteral("DONE"))) << second.output.toStdString();
  expectLineShown(shot("restarted"), line3);
}

// The width typed with two keys at once, and after a select-all: what each
// key did in the edit, and nothing else, counts.
TEST_F(TypingEndToEnd, EachKeyCountsForWhatItDidInTheEdit) {
  QDir().mkpath(shots());
  const ScreenGroupClicks at;
  const struct {
    const char* name;
    QStringList keys;  // after a click into the width edit, ending on a line page
    int endsOn;
    const char* saved;
  } cases[] = {
      // Ctrl+A selects the 550 and opens the help page, as A does; the
      // number typed then replaces it.
      {"select all", QStringList{"key:ctrl+a", untilIndicatorOf(1)} + mainRow("597"), digitPage(7),
       "GLO_PANTALLA_Tamano_H=597\n"},
      // 597, then Esc and 1 typed together: Esc down, 1 down, Esc up, 1 up.
      // The 1 went into the edit, which still held the focus; Esc took
      // nothing there, so its release ended the hold, and the 2 after it
      // chooses its line only.
      {"rollover",
       kEmptyEdit + mainRow("597") +
           QStringList{untilIndicatorOf(digitPage(7)), "down:Escape", "down:1", "up:Escape", "up:1",
                       untilIndicatorOf(digitPage(1)), "key:2"},
       digitPage(2), "GLO_PANTALLA_Tamano_H=5971\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.writeFile(kConfigFileName, savedScreenFile());
    QStringList steps = {"key:d", untilIndicatorOf(3), at.sizeH};
    // Line 0.9 shown after the save tells that the program has made it.
    steps << c.keys << untilIndicatorOf(c.endsOn) << "key:d" << untilIndicatorOf(3) << at.calculate << at.save
          << "key:9" << untilIndicatorOf(digitPage(9));
    const Session run = play(dir.path(), shots(), steps);
    ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
    const QByteArray saved = dir.readFile(kConfigFileName);
    EXPECT_TRUE(saved.contains(c.saved)) << saved.toStdString();
  }
}

}  // namespace
