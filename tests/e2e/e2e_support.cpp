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

QString clickInScreenGroup(int left, int top, int width, int height) {
  // The screen group's client area begins 15 + 2, 15 + 24 pixels into the page.
  return clickInPage(QPoint(15 + 2 + left + width / 2, 15 + 24 + top + height / 2));
}
