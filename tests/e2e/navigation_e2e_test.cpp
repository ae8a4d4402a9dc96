// The real program in a real X server: every page reached by its bar button
// and by its letter key, told apart on the screenshot by its indicator and by
// a few pixels only that page shows.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "e2e_support.h"
#include "test_support.h"

namespace {

// Family 2 (the E, which fills its cell) saved with a 1920 px over 550 mm
// screen at 2500 mm.
constexpr char kSavedScreen[] =
    "[Pantalla]\nGLO_PANTALLA_Resolucion_H=1920\nGLO_PANTALLA_Resolucion_V=1080\n"
    "GLO_PANTALLA_Tamano_H=550\nGLO_PANTALLA_Tamano_V=320\n"
    "GLO_PANTALLA_Pixel_milimetro=3.49090909957886\nGLO_Distancia_Exploracion=2500\n"
    "[Configuracion]\nGLO_Primera_Vez=1\n[Optotipos]\nGLO_OPT_Optotipo_Defecto=2\n";

// The stored lefts of the 26 bar buttons, 22 px wide.
constexpr int kButtonLefts[26] = {0,   22,  45,  69,  92,  115, 137, 161, 183, 206, 229, 252, 276,
                                  298, 321, 345, 367, 390, 413, 436, 460, 483, 506, 529, 551, 575};

QColor at(const QImage& screen, int x, int y) { return QColor(screen.pixel(kPageOrigin + QPoint(x, y))); }

bool anyYellow(const QImage& screen, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isYellow(screen.pixel(kPageOrigin + QPoint(x, y)))) return true;
  return false;
}

// What only page `page` shows, in page coordinates.
void expectSignatureOfPage(const QImage& s, int page, const std::string& where) {
  SCOPED_TRACE(where);
  const QColor white(Qt::white);
  const QColor strip(0xF0, 0xF0, 0xF0);
  switch (page) {
    case 0:  // the chosen family's label is marked yellow
      EXPECT_TRUE(anyYellow(s, QRect(0, 0, 1272, 200)));
      EXPECT_EQ(at(s, 10, 10), white);
      break;
    case 1:  // no strip, no frame and no group in the margin beside the help panel
      for (const QPoint p : {QPoint(10, 10), QPoint(15, 300), QPoint(30, 100), QPoint(1265, 10)})
        EXPECT_EQ(at(s, p.x(), p.y()), white) << p.x() << "," << p.y();
      EXPECT_FALSE(anyYellow(s, QRect(0, 0, 50, 700)));
      break;
    case 2:  // the about group's frame at 15 px from the page's left
      EXPECT_EQ(at(s, 15, 300), QColor(0x80, 0x80, 0x80));
      EXPECT_EQ(at(s, 30, 100), white);
      break;
    case 3:  // the screen group in silver
      EXPECT_EQ(at(s, 30, 100), QColor(0xC0, 0xC0, 0xC0));
      break;
    case 18:  // green left half, red right half
      EXPECT_EQ(at(s, 10, 10), QColor(0, 0x80, 0));
      EXPECT_EQ(at(s, 1265, 10), QColor(0xFF, 0, 0));
      break;
    default: {
      ASSERT_GE(page, 4);
      ASSERT_LE(page, 17);
      // Grey strips at both sides, and between them the line's optotypes.
      EXPECT_EQ(at(s, 10, 10), strip);
      EXPECT_EQ(at(s, 1265, 10), strip);
      const QRect ink = inkBox(s, QRect(kPageOrigin + QPoint(131, 0), QSize(1010, 728)));
      EXPECT_EQ(ink.height(), kExampleLines[page - 4].height);
    }
  }
}

class NavigationEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xToolsPresent());
    dir.writeFile(kConfigFileName, kSavedScreen);
    QDir().mkpath(shots());
  }
  QString shots() const { return dir.filePath(QStringLiteral("shots")); }
  QImage shot(const QString& name) const { return QImage(QDir(shots()).filePath(name + ".png")); }

  ScopedWorkingDirectory dir;
};

TEST_F(NavigationEndToEnd, EveryBarButtonOpensItsPage) {
  const int pages = 18;  // home to the last line
  QStringList steps;
  for (int n = 1; n <= pages; ++n) {
    // The bar: its container centred in the footer, under the 736-px page control.
    const QPoint button(340 + kButtonLefts[n - 1] + 11, 736 + 15 + 12);
    steps << QStringLiteral("click:%1,%2").arg(button.x()).arg(button.y()) << QStringLiteral("shot:bar%1").arg(n);
  }
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  for (int n = 1; n <= pages; ++n) {
    const QImage screen = shot(QStringLiteral("bar%1").arg(n));
    ASSERT_FALSE(screen.isNull()) << n;
    const std::string where = "bar button " + std::to_string(n);
    expectIndicatorOfPage(screen, n - 1, where);
    expectSignatureOfPage(screen, n - 1, where);
  }
}

TEST_F(NavigationEndToEnd, LetterKeysOpenTheirPages) {
  const struct {
    const char* key;
    int page;
  } keys[] = {{"d", 3}, {"s", 2}, {"a", 1}, {"shift+s", 2}, {"ctrl+d", 3}};
  QStringList steps;
  for (const auto& k : keys) steps << QStringLiteral("key:%1").arg(k.key) << QStringLiteral("shot:key_%1").arg(k.key);
  const Session run = play(dir.path(), shots(), steps);
  ASSERT_TRUE(run.finished && run.output.contains(QStringLiteral("DONE"))) << run.output.toStdString();
  for (const auto& k : keys) {
    const QImage screen = shot(QStringLiteral("key_%1").arg(k.key));
    ASSERT_FALSE(screen.isNull()) << k.key;
    expectIndicatorOfPage(screen, k.page, std::string("key ") + k.key);
    expectSignatureOfPage(screen, k.page, std::string("key ") + k.key);
  }
}

}  // namespace
