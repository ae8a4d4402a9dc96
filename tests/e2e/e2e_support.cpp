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
  process.start(QStringLiteral("xvfb-run"),
                QStringList{"-a", "-s", "-screen 0 1920x1080x24", "bash", MIRAVANTA_E2E_DRIVER,
                            MIRAVANTA_BINARY, shots} + steps);
  Session run;
  run.finished = process.waitForFinished(180000);
  run.output = QString::fromLocal8Bit(process.readAll());
  return run;
}

::testing::AssertionResult xToolsPresent() {
  for (const char* tool : {"xvfb-run", "Xvfb", "xdotool", "import"})
    if (QProcess::execute(QStringLiteral("sh"), {"-c", QStringLiteral("command -v %1 >/dev/null").arg(tool)}) != 0)
      return ::testing::AssertionFailure() << tool << " is missing";
  return ::testing::AssertionSuccess();
}

bool isYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60; }

void expectIndicatorOfPage(const QImage& screen, int page, const std::string& where) {
  // The bar's 600-px container is centred in the 1280-px footer, under the 736-px page control.
  for (int n = 1; n <= 26; ++n) {
    const QPoint centre = kWindowOrigin + QPoint(340 + 23 * (n - 1) + 11, 736 + 15 + 25 + 5);
    EXPECT_EQ(isYellow(screen.pixel(centre)), n == page + 1) << where << ": indicator " << n;
  }
}
