// The real program in a real X server: a control whose focus hold has ended
// shows no caret when its page shows again, and a click to the chart takes
// the focus from the calibration, so the digits pressed for the chart never
// reach a hidden edit.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "e2e_support.h"
#include "test_support.h"

namespace {

TEST(FocusHoldEndToEnd, AMemoWhoseHoldHasEndedShowsNoCaret) {
  ASSERT_TRUE(xToolsPresent());
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, savedScreenFile());
  const QString shots = dir.filePath(QStringLiteral("shots"));
  QDir().mkpath(shots);
  // The reading card's last line, 60 px high between its 65-px strips, at
  // the foot of its 680 × 484 panel centred in the page: (1272 − 680) / 2 =
  // 296 and (728 − 484) / 2 = 122 into the page, so 361, 546 and 550 × 60.
  const QRect lineInPage(QPoint(361, 546), QSize(550, 60));
  const QRect line = lineInPage.translated(kPageOrigin);
  const QString intoTheLine = clickInPage(lineInPage.center());
  // Click into its text, End, y (typed, and the letter card), 1 (typed into
  // the held memo, and line 0.1), Esc (which it does not take: the home page,
  // and the hold is over), t (the reading card again).
  QStringList steps = {"key:t", untilIndicatorOf(22), "shot:before", intoTheLine, "key:End", "key:y",
                       untilIndicatorOf(23), "key:1", untilIndicatorOf(14), "key:Escape", untilIndicatorOf(0),
                       "key:t", untilIndicatorOf(22), "shot:after"};
  // The memo as it shows with no caret for certain: never given a key while
  // hidden, it lost the focus by Esc on its own page.
  steps << intoTheLine << "key:Escape" << untilIndicatorOf(0) << "key:t" << untilIndicatorOf(22) << "shot:reference";
  const Session run = play(dir.path(), shots, steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  const auto lineOf = [&](const char* name) {
    return QImage(QDir(shots).filePath(QString::fromLatin1(name) + ".png")).copy(line);
  };
  const QImage before = lineOf("before"), after = lineOf("after"), reference = lineOf("reference");
  ASSERT_FALSE(before.isNull() || after.isNull() || reference.isNull());
  // The y and the 1 went into the line,
  EXPECT_GT(imageDifference(before, after).pixels, 0);
  // and no caret stands beside them.
  EXPECT_EQ(imageDifference(after, reference).pixels, 0);
}

TEST(FocusHoldEndToEnd, AClickToTheChartTakesTheFocusFromTheCalibration) {
  ASSERT_TRUE(xToolsPresent());
  const ScreenGroupClicks at;
  // The edits' places in the screen group, whose client area begins 15 + 2,
  // 15 + 24 pixels into the page.
  const auto editOnScreen = [](int left, int top) {
    return QRect(kPageOrigin + QPoint(17 + left, 39 + top), QSize(80, 25));
  };
  const struct {
    const char* name;
    QStringList steps;  // between the configuration page's first showing and its last
    QRect edit;         // where the edit clicked into shows, as before it was
    const char* saved;
  } cases[] = {
      // A click into the width edit (344) and End; bar button 13, line 0.3;
      // 5 and 3 for the chart; bar button 4 back.
      {"the width edit",
       QStringList{at.sizeH, "key:End", clickBarButton(13), untilIndicatorOf(12), "key:5", untilIndicatorOf(10),
                   "key:3", untilIndicatorOf(12), clickBarButton(4)},
       editOnScreen(328, 34), "GLO_PANTALLA_Tamano_H=344\n"},
      // A click into the distance edit (4000) past its text, the calculation
      // and the save; 5 and 3 for the chart; bar button 4 back.
      {"the distance edit",
       QStringList{clickInScreenGroup(964, 48, 20, 25)} + at.calculateAndSave() +
           QStringList{"key:5", untilIndicatorOf(10), "key:3", untilIndicatorOf(12), clickBarButton(4)},
       editOnScreen(904, 48), "GLO_Distancia_Exploracion=4000\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkingDirectory dir;
    // Saved once: a 344 × 194 mm screen at 1920 / 344 = 5.5813951 px/mm,
    // examined from 4000 mm.
    dir.writeFile(kConfigFileName, savedScreenFile(4000, "5.58139514923096", 344, 194));
    const QString shots = dir.filePath(QStringLiteral("shots"));
    QDir().mkpath(shots);
    QStringList steps = {clickBarButton(4), untilIndicatorOf(3), "shot:before"};
    steps << c.steps << untilIndicatorOf(3) << "shot:back" << at.calculateAndSave() << "key:3"
          << untilIndicatorOf(12) << "shot:line03";
    const Session run = play(dir.path(), shots, steps);
    ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
    const QByteArray saved = dir.readFile(kConfigFileName);
    for (const char* line : {c.saved, "GLO_PANTALLA_Pixel_milimetro=5.58139514923096\n"})
      EXPECT_TRUE(saved.contains(line)) << line << " in\n" << saved.toStdString();
    const auto shot = [&](const char* name) { return QDir(shots).filePath(QString::fromLatin1(name) + ".png"); };
    // The edit shows its text as before, and no caret.
    const QImage before = QImage(shot("before")).copy(c.edit), back = QImage(shot("back")).copy(c.edit);
    ASSERT_FALSE(before.isNull() || back.isNull());
    EXPECT_EQ(imageDifference(before, back).pixels, 0);
    // Line 0.3 as it was: 4000 × 0.000582 × 5 × 5.5813951 = 64.97, so 65-px
    // optotypes in a row of Round(64.97 × 11 + 2) = 717 px, centred in the
    // 1280 × 736 page control at 281.5 and 335.5, halves to the even side.
    expectLineShown(shot("line03"), {9, 11, 65, 717, 282, 336, 0});
  }
}

}  // namespace
