// The screen group of the configuration page as the start fills it.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "config/screen_group.h"
#include "test_support.h"
#include "platform/controls.h"
#include "window/main_window.h"

namespace {

struct Shown {
  QString resolutionH, resolutionV, sizeH, sizeV, distance, ratio;
};

Shown shown(const TFRM_MiravantaVision& window) {
  const ScreenGroup& g = window.screenGroup();
  return {g.EDIT_Pantalla_Resolucion_Horizontal->text(), g.EDIT_Pantalla_Resolucion_Vertical->text(),
          g.EDIT_Pantalla_Tamano_Horizontal->text(),     g.EDIT_Pantalla_Tamano_Vertical->text(),
          g.EDIT_Pantalla_Distancia_Exploracion->text(), g.LBL_Pixel_MM->text()};
}

void expectShown(const Shown& s, const Shown& e) {
  EXPECT_EQ(s.resolutionH, e.resolutionH);
  EXPECT_EQ(s.resolutionV, e.resolutionV);
  EXPECT_EQ(s.sizeH, e.sizeH);
  EXPECT_EQ(s.sizeV, e.sizeV);
  EXPECT_EQ(s.distance, e.distance);
  EXPECT_EQ(s.ratio, e.ratio);
}

WindowOptions withSeparator(char decimal) {
  WindowOptions options;
  options.numberFormat.decimalSeparator = QLatin1Char(decimal);
  options.numberFormat.thousandSeparator = QLatin1Char(decimal == ',' ? '.' : ',');
  return options;
}

TEST(ConfigurationPage, FirstStartShowsTheDefaultsInTheRegionalFormat) {
  struct Case {
    char separator;
    const char* ratio;
  } cases[] = {{'.', "3.4909091"}, {',', "3,4909091"}};
  for (const Case& c : cases) {
    ScopedWorkingDirectory dir;
    TFRM_MiravantaVision window(withSeparator(c.separator));
    expectShown(shown(window), {"1920", "1080", "550", "320", "2500", c.ratio});
    EXPECT_EQ(window.GLO.GLO_Idioma_Activo, 1);
    EXPECT_EQ(window.GLO.GLO_Optotipo_Actual, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
  }
}

TEST(ConfigurationPage, SavedFileIsShown) {
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName,
                "[pantalla]\nglo_pantalla_resolucion_h=1600\nGLO_PANTALLA_Resolucion_V=900\n"
                "GLO_PANTALLA_Tamano_H=250\nGLO_PANTALLA_Tamano_V=140\n"
                "GLO_PANTALLA_Pixel_milimetro=6,40000009536743\nGLO_Distancia_Exploracion=3000\n"
                "[Configuracion]\nGLO_Primera_Vez=1\n[Idioma]\nGLO_Idioma_Activo=4\n");
  TFRM_MiravantaVision window(withSeparator('.'));
  expectShown(shown(window), {"1600", "900", "250", "140", "3000", "6.400000095"});
  EXPECT_EQ(window.GLO.GLO_Idioma_Activo, 4);
  EXPECT_EQ(window.GLO.GLO_PANTALLA_Pixel_milimetro, 6.4f);
}

TEST(ConfigurationPage, DesignOfTheScreenGroup) {
  ScopedWorkingDirectory dir;
  TFRM_MiravantaVision window;
  const ScreenGroup& g = window.screenGroup();
  EXPECT_EQ(g.GRP_Configuracion_Pantalla->geometry(), QRect(15, 15, 1242, 169));
  EXPECT_EQ(g.EDIT_Pantalla_Tamano_Horizontal->geometry(), QRect(328, 34, 80, 25));
  EXPECT_EQ(g.EDIT_Pantalla_Distancia_Exploracion->geometry(), QRect(904, 48, 80, 25));
  EXPECT_EQ(g.LBL_Pixel_MM->geometry(), QRect(328, 118, 80, 17));
  EXPECT_FALSE(g.BTN_Configuracion_Pantalla_Graba->isEnabled());
  EXPECT_TRUE(g.BTN_Configuracion_Pantalla_Disable->isVisibleTo(g.GRP_Configuracion_Pantalla));
  // The warning picture lies over the save button and takes its clicks.
  QWidget* client = g.BTN_Configuracion_Pantalla_Graba->parentWidget();
  EXPECT_EQ(client->childAt(QPoint(1190, 100)), g.BTN_Configuracion_Pantalla_Disable);

  // Tab order: the two sizes, the two resolutions, the distance.
  EXPECT_EQ(g.EDIT_Pantalla_Tamano_Horizontal->nextInFocusChain(), g.EDIT_Pantalla_Tamano_Vertical);
  EXPECT_EQ(g.EDIT_Pantalla_Tamano_Vertical->nextInFocusChain(), g.EDIT_Pantalla_Resolucion_Horizontal);
  EXPECT_EQ(g.EDIT_Pantalla_Resolucion_Horizontal->nextInFocusChain(), g.EDIT_Pantalla_Resolucion_Vertical);
}

TEST(ConfigurationPage, ScreenEditsTakeDigitsOnly) {
  ScopedWorkingDirectory dir;
  TFRM_MiravantaVision window;
  const ScreenGroup& g = window.screenGroup();
  for (QLineEdit* edit : {g.EDIT_Pantalla_Tamano_Horizontal, g.EDIT_Pantalla_Resolucion_Vertical}) {
    edit->clear();
    QTest::keyClicks(edit, "4a-5.");
    EXPECT_EQ(edit->text(), QStringLiteral("45"));
  }
  g.EDIT_Pantalla_Distancia_Exploracion->clear();
  QTest::keyClicks(g.EDIT_Pantalla_Distancia_Exploracion, "2,5 m");
  EXPECT_EQ(g.EDIT_Pantalla_Distancia_Exploracion->text(), QStringLiteral("2,5 m"));
}

}  // namespace
