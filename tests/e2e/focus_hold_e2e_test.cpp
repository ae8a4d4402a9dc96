// The real program in a real X server: a control whose focus hold has ended
// shows no caret when its page shows again.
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

}  // namespace
