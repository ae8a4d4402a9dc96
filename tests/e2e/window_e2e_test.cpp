// The real program in a real X server: its window, and its pages reached by
// keys, measured on screenshots.
#include <QDir>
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
  dir.writeFile(kConfigFileName,
                "[Pantalla]\nGLO_PANTALLA_Resolucion_H=1920\nGLO_PANTALLA_Resolucion_V=1080\n"
                "GLO_PANTALLA_Tamano_H=550\nGLO_PANTALLA_Tamano_V=320\n"
                "GLO_PANTALLA_Pixel_milimetro=3.49090909957886\nGLO_Distancia_Exploracion=2500\n"
                "[Configuracion]\nGLO_Primera_Vez=1\n[Optotipos]\nGLO_OPT_Optotipo_Defecto=2\n");
  QDir().mkpath(shots());
  // 9 opens line 3; Left twice reaches line 1, then Right walks through
  // every line to line 14,
  // F1 turns it into Wecker's C, and Down opens the duochrome.
  QStringList steps = {"key:9", "shot:line3", "key:Left", "shot:line2", "key:Left", "shot:line1"};
  for (int line = 2; line <= 14; ++line) steps << "key:Right" << QStringLiteral("shot:line%1").arg(line);
  steps << "key:F1" << "shot:line14c" << "key:shift+Down" << "shot:duochrome";
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();

  auto checkLine = [&](const QString& shot, const ExampleLine& line) {
    const QImage screen(QDir(shots()).filePath(shot + ".png"));
    ASSERT_FALSE(screen.isNull()) << shot.toStdString();
    // The grid is placed in the page control, whose origin is the page's.
    const QPoint grid = kPageOrigin + QPoint(line.left, line.top);
    for (int k = 1; k < line.cells; k += 2) {
      const QRect square(grid + QPoint(k * line.height, 0), QSize(line.height, line.height));
      EXPECT_EQ(inkBox(screen, square.adjusted(-1, -1, 1, 1)), square)
          << shot.toStdString() << " optotype " << (k + 1) / 2;
    }
    expectIndicatorOfPage(screen, line.number + 3, shot.toStdString());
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

}  // namespace
