#include "e2e_support.h"

#include <QProcess>
#include <gtest/gtest.h>

Session play(const QString& dir, const QString& shots, const QStringList& steps) {
  QProcess process;
  process.setWorkingDirectory(dir);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("bash"),
                QStringList{MIRAVANTA_E2E_DRIVER, MIRAVANTA_BINARY, MIRAVANTA_SCREEN_WATCH, shots} + steps);
  Session run;
  // Under the ctest limit: a driver that waits in vain ends itself well before.
  run.finished = process.waitForFinished(540000);
  run.output = QString::fromLocal8Bit(process.readAll());
  return run;
}

::testing::AssertionResult xToolsPresent() {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (QProcess::execute(QStringLiteral("sh"), {"-c", QStringLiteral("command -v %1 >/dev/null").arg(tool)}) != 0)
      return ::testing::AssertionFailure() << tool << " is missing";
  return ::testing::AssertionSuccess();
}

bool isYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60; }

namespace {
// The bar's 600-px container is centred in the 1280-px footer, under the 736-px page control.
QPoint indicatorCentre(int n) { return kWindowOrigin + QPoint(340 + 23 * (n - 1) + 11, 736 + 15 + 25 + 5); }
}  // namespace

void expectIndicatorOfPage(const QImage& screen, int page, const std::string& where) {
  for (int n = 1; n <= 26; ++n)
    EXPECT_EQ(isYellow(screen.pixel(indicatorCentre(n))), n == page + 1) << where << ": indicator " << n;
}

QString untilPixel(const QPoint& at, const QColor& colour, bool shown) {
  return QStringLiteral("until:%1,%2%3=%4")
      .arg(at.x())
      .arg(at.y())
      .arg(shown ? "" : "!")
      .arg(colour.name().mid(1).toUpper());
}

QString untilIndicatorOf(int page) { return untilPixel(indicatorCentre(page + 1), QColor(Qt::yellow)); }

namespace {
QString rectangleStep(const char* kind, const QRect& area) {
  return QStringLiteral("%1:%2,%3,%4,%5")
      .arg(QLatin1String(kind))
      .arg(area.x())
      .arg(area.y())
      .arg(area.width())
      .arg(area.height());
}
}  // namespace

QString changedIn(const QRect& area) { return rectangleStep("changed", area); }
QString plainIn(const QRect& area) { return rectangleStep("plain", area); }

void expectLineShown(const QString& shotPath, const ExampleLine& line) {
  const QImage screen(shotPath);
  ASSERT_FALSE(screen.isNull()) << shotPath.toStdString();
  // The grid is placed in the page control, whose origin is the page's.
  const QPoint grid = kPageOrigin + QPoint(line.left, line.top);
  for (int k = 1; k < line.cells; k += 2) {
    const QRect square(grid + QPoint(k * line.height, 0), QSize(line.height, line.height));
    EXPECT_EQ(inkBox(screen, square.adjusted(-1, -1, 1, 1)), square)
        << shotPath.toStdString() << " optotype " << (k + 1) / 2;
  }
  expectIndicatorOfPage(screen, line.number + 3, shotPath.toStdString());
}

QString clickInPage(const QPoint& inPage) {
  const QPoint p = kPageOrigin - kWindowOrigin + inPage;
  return QStringLiteral("click:%1,%2").arg(p.x()).arg(p.y());
}

QString clickBarButton(int n) {
  // The stored lefts of the 26 buttons, 22 px wide, in the bar whose 600-px
  // container is centred in the 1280-px footer, under the 736-px page control.
  static constexpr int kButtonLefts[26] = {0,   22,  45,  69,  92,  115, 137, 161, 183, 206, 229, 252, 276,
                                           298, 321, 345, 367, 390, 413, 436, 460, 483, 506, 529, 551, 575};
  return QStringLiteral("click:%1,%2").arg(340 + kButtonLefts[n - 1] + 11).arg(736 + 15 + 12);
}

namespace {
// The screen group's client area begins 15 + 2, 15 + 24 pixels into the page.
const QPoint kScreenGroupInPage(15 + 2, 15 + 24);
}  // namespace

QString clickInScreenGroup(int left, int top, int width, int height) {
  return clickInPage(kScreenGroupInPage + QPoint(left + width / 2, top + height / 2));
}

QStringList ScreenGroupClicks::calculateAndSave() const {
  // Where the save button at 1160, 72 shows its white label, and the warning
  // picture over it, at 1160, 73, the yellow of its triangle.
  const QPoint inButton = kPageOrigin + kScreenGroupInPage + QPoint(1160 + 19, 72 + 48);
  return {calculate, untilPixel(inButton, Qt::white), save, untilPixel(inButton, QColor(0xFF, 0xC8, 0x20))};
}
