// The real program in a real X server: what the screen shows after a change
// equals the same page drawn anew. Only a screenshot of the real screen shows
// a region that the program forgot to repaint; an offscreen grab draws the
// whole window afresh.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "test_support.h"

namespace {

class DrawnAnew : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xToolsPresent());
    QDir().mkpath(shots());
  }
  QString shots() const { return dir.filePath(QStringLiteral("shots")); }

  QImage shot(const QString& name) const {
    return QImage(QDir(shots()).filePath(name + ".png")).convertToFormat(QImage::Format_RGB32);
  }

  // The two screenshots are alike to the pixel.
  void expectSame(const QString& before, const QString& after) const {
    const QImage a = shot(before);
    const QImage b = shot(after);
    ASSERT_FALSE(a.isNull()) << before.toStdString();
    ASSERT_FALSE(b.isNull()) << after.toStdString();
    ASSERT_EQ(a.size(), b.size());
    const ImageDifference d = imageDifference(a, b);
    EXPECT_EQ(d.pixels, 0) << before.toStdString() << " and " << after.toStdString() << " differ in the screen's "
                           << d.box.width() << " x " << d.box.height() << " at " << d.box.x() << "," << d.box.y();
  }

  ScopedWorkingDirectory dir;
};

TEST_F(DrawnAnew, ALanguageSwitchLeavesNoTraceOnTheConfigurationPage) {
  // The other-data group at 15, 384 of the page, its client area 2, 24 into
  // it: the list at 24, 16 (1192 × 40) with its first item's flag 20 px in,
  // the active language's name at 24, 64 with room to its right, the save
  // button at 1160, 64 (64 × 64), the saved-data label at 736, 118 (338 × 15).
  const QPoint client(15 + 2, 384 + 24);
  const QString firstItem = clickInPage(client + QPoint(24 + 20, 16 + 20));
  const QString activate = clickInPage(client + QPoint(1160 + 32, 64 + 32));
  const QString listChanged = changedIn(QRect(kPageOrigin + client + QPoint(24, 16), QSize(1192, 40)));
  const QString nameChanged = changedIn(QRect(kPageOrigin + client + QPoint(24, 64), QSize(400, 40)));
  const QRect savedLabel(kPageOrigin + client + QPoint(736, 118), QSize(338, 15));
  const QString savedCleared = plainIn(savedLabel);
  // Spanish shows at start; each language in turn, Spanish last. The list
  // takes the focus with the click on its first item, and Right selects the
  // next one (no arrow moves from the configuration page to the right): the
  // list shows each step, a selection moved or, where the first item was
  // selected already, its flag tinted as the list has the focus back. The
  // save button's click shows the new language's name, and with it the
  // saved-data message until the timer clears it: the wait is for the name,
  // as a click at the end of the timer's first period may find the message
  // cleared before it is drawn. The button takes the focus from the list.
  // The page drawn anew is the same page left and opened again, with the
  // list's selection restored the same way and the language saved again,
  // which changes no text: the wait is for its message, in a fresh period of
  // the timer, and for the message to clear.
  QStringList steps = {"key:d", untilIndicatorOf(3)};
  for (const int language : {2, 3, 4, 5, 6, 7, 8, 9, 1}) {
    QStringList select = {firstItem, listChanged};
    for (int i = 1; i < language; ++i) select << "key:Right" << listChanged;
    steps << select << activate << nameChanged << savedCleared << QStringLiteral("shot:switched%1").arg(language);
    steps << "key:Escape" << untilIndicatorOf(0) << "key:d" << untilIndicatorOf(3) << select << activate
          << changedIn(savedLabel) << savedCleared << QStringLiteral("shot:anew%1").arg(language);
  }
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  int before = 1;
  for (const int language : {2, 3, 4, 5, 6, 7, 8, 9, 1}) {
    SCOPED_TRACE("language " + std::to_string(language));
    expectSame(QStringLiteral("switched%1").arg(language), QStringLiteral("anew%1").arg(language));
    // Each switch took place: the page shows other texts than before it.
    if (before != 1) {
      const QImage previous = shot(QStringLiteral("switched%1").arg(before));
      EXPECT_GT(imageDifference(previous, shot(QStringLiteral("switched%1").arg(language))).pixels, 0);
    }
    before = language;
  }
}

TEST_F(DrawnAnew, AstigmatismPagesLookAtTheirFirstShowingAsLater) {
  QStringList steps;
  for (const QString& round : {QStringLiteral("first"), QStringLiteral("next")})
    steps << "key:e" << untilIndicatorOf(20) << "shot:maddox_" + round << "key:r" << untilIndicatorOf(21)
          << "shot:raubitscheck_" + round;
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  expectSame(QStringLiteral("maddox_first"), QStringLiteral("maddox_next"));
  expectSame(QStringLiteral("raubitscheck_first"), QStringLiteral("raubitscheck_next"));
}

}  // namespace
