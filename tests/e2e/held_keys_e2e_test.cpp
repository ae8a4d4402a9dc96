// The real program in a real X server, its auto-repeat on: a key held down
// makes one move, when it is let go, and a digit held in an edit types its
// repeats there all the same.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "e2e_support.h"
#include "test_support.h"

namespace {

bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }

// The runs of red along the screen's row `y` from `left`, `width` pixels on.
int redRuns(const QImage& screen, int y, int left, int width) {
  int runs = 0;
  bool inRun = false;
  for (int x = left; x < left + width; ++x) {
    const bool red = isRed(screen.pixel(x, y));
    runs += red && !inRun;
    inRun = red;
  }
  return runs;
}

class HeldKeysEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xToolsPresent());
    dir.writeFile(kConfigFileName, savedScreenFile());
    QDir().mkpath(shots());
  }
  QString shots() const { return dir.filePath(QStringLiteral("shots")); }
  QImage shot(const QString& name) const { return QImage(QDir(shots()).filePath(name + ".png")); }

  ScopedWorkingDirectory dir;
};

TEST_F(HeldKeysEndToEnd, AHeldKeyMakesOneMove) {
  // Each hold from its page, the one page it reaches, and the key that then
  // leads on to a page of its own: had the hold moved once more meanwhile,
  // that key would lead elsewhere.
  const struct {
    const char* name;
    const char* open;  // the key that opens the page the hold starts on
    int from;
    const char* held;
    const char* seconds;
    int reached;
    const char* then;
    int after;
  } holds[] = {
      {"right09", "9", 6, "Right", "1.5", 7, "Left", 6},       // line 0.9 to 0.8
      {"left09", "9", 6, "Left", "1.2", 5, "Right", 6},        // line 0.9 to 1.0
      {"downhelp", "a", 1, "Down", "1.2", 4, "Up", 3},         // help to line 1.3
      {"up00", "0", 15, "Up", "1.2", 3, "Down", 4},            // line 0.0 to configuration
      {"rightdial", "w", 19, "Right", "1.2", 20, "Left", 19},  // astigmatic dial to Maddox
  };
  QStringList steps;
  for (const auto& h : holds) {
    steps << QStringLiteral("key:%1").arg(h.open) << untilIndicatorOf(h.from);
    steps << QStringLiteral("hold:%1,%2").arg(h.held, h.seconds) << untilIndicatorOf(h.reached)
          << QStringLiteral("shot:%1").arg(h.name);
    steps << QStringLiteral("key:%1").arg(h.then) << untilIndicatorOf(h.after)
          << QStringLiteral("shot:%1_then").arg(h.name);
  }
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  for (const auto& h : holds) {
    expectIndicatorOfPage(shot(QString::fromLatin1(h.name)), h.reached, h.name);
    expectIndicatorOfPage(shot(QString::fromLatin1(h.name) + "_then"), h.after, std::string(h.name) + " then");
  }
}

TEST_F(HeldKeysEndToEnd, AHeldDigitTypesItsRepeatsAndOpensItsLine) {
  const ScreenGroupClicks at;
  // The distance edit takes any text: 1 held there types ones as long as it
  // is down, and opens line 0.1 when let go; Up, which the edit does not
  // take, shows the configuration page again, the edit focused.
  QStringList steps = {"key:d", untilIndicatorOf(3), at.distance};
  steps << kEmptyEdit << "hold:1,1.2" << untilIndicatorOf(14) << "key:Up" << untilIndicatorOf(3) << "shot:typed";
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  const QImage typed = shot(QStringLiteral("typed"));
  ASSERT_FALSE(typed.isNull());
  // The edit's place in the screen group (904, 48, 80 × 25), whose client
  // area begins 15 + 2, 15 + 24 pixels into the page: each 1 is one upright
  // stroke across its middle row. Auto-repeat typed a good few of them.
  const QPoint edit = kPageOrigin + QPoint(17 + 904, 39 + 48);
  EXPECT_GE(redRuns(typed, edit.y() + 12, edit.x(), 80), 5);
}

}  // namespace
