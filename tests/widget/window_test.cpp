// The main window as built: geometry, pages, page-control behaviour, the
// start-up sequence and centring.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "accessories/amsler_pages.h"
#include "accessories/duochrome_page.h"
#include "charts/line_pages.h"
#include "platform/controls.h"
#include "platform/image_list_picture.h"
#include "platform/page_control.h"
#include "navigation/page_table.h"
#include "window_fixture.h"

namespace {

// Fixture for tests that need a started window. Each helper looks a control up by object name
// through the fixture and returns a neutral value when nothing matches: an empty string, an
// invalid colour, or -100 for a picture.
class WindowTest : public WindowFixture {
 protected:
  // Runs start() with no configuration before every test, so each test body begins after the full
  // start-up sequence has run.
  void SetUp() override { start(); }

  // Reads a QLineEdit's or a QLabel's text; any other widget type, or no widget by that name,
  // gives an empty string.
  QString textOf(const char* name) const {
    QWidget* w = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return {};
  }
  QColor labelColour(const char* name) const {
    auto* label = control<Label>(name);
    return label ? label->color() : QColor();
  }
  // -100 differs from every image index these tests expect (0, 3, 49).
  int pictureOf(const char* name) const {
    auto* picture = control<ImageListPicture>(name);
    return picture ? picture->imageIndex() : -100;
  }
};

// A start from a configuration file the test writes first.
class StartUp : public WindowTest {
 protected:
  // The empty override skips WindowTest's start(): each StartUp test must call start(...) itself
  // before it touches window.
  void SetUp() override {}
};

// Checks the design size before any show or resize: 1280 × 800 split into a 736-pixel page control
// and a 64-pixel footer.
TEST_F(WindowTest, DesignGeometryIsInPlaceBeforeShow) {
  EXPECT_EQ(window->size(), QSize(1280, 800));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvalunda - Visión"));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window->PAGE_Miravanta->geometry(), QRect(0, 0, 1280, 736));
  EXPECT_EQ(control("PAN_Footer")->geometry(), QRect(0, 736, 1280, 64));
  // 1212 + 68 = 1280, so the home button is flush with the footer's right edge.
  EXPECT_EQ(control("BTN_VolverInicio_Ayuda")->geometry(), QRect(1212, 0, 68, 64));
  EXPECT_EQ(control("PAN_Barra_Navegacion")->geometry(), QRect(0, 0, 600, 25));
  // The 10-pixel strip sits right under the 25-pixel bar; together they are 35 high, the height of
  // the container centred below.
  EXPECT_EQ(control("PAN_Barra_Navegacion_Senaladores")->geometry(), QRect(0, 25, 600, 10));
  EXPECT_EQ(control("LBL_Derechos_02")->geometry(), QRect(256, 0, 1, 1));
  EXPECT_EQ(control("LBL_Derechos_01")->pos(), QPoint(15, 8));
  EXPECT_EQ(control("LBL_Derechos_2")->pos(), QPoint(15, 37));
}

// The names give the page order that other tests index by. Each page is inset 4 pixels on every
// side of the page control: 1280 − 8 = 1272 and 736 − 8 = 728.
TEST_F(WindowTest, TwentySixPagesByNameAndIndex) {
  const char* const names[] = {
      "TAB_Inicio",    "TAB_Ayuda",     "TAB_Autor",     "TAB_Configuracion",
      "TAB_LEJOS_13",  "TAB_LEJOS_10",  "TAB_LEJOS_09",  "TAB_LEJOS_08",
      "TAB_LEJOS_07",  "TAB_LEJOS_06",  "TAB_LEJOS_05",  "TAB_LEJOS_04",
      "TAB_LEJOS_03",  "TAB_LEJOS_02",  "TAB_LEJOS_01",  "TAB_LEJOS_00",
      "TAB_LEJOS__01", "TAB_LEJOS__02", "TAB_Duocrome",  "TAB_Astigmatismo_Esfera_Astigmatica",
      "TAB_Astigmatismo_Maddox_V",      "TAB_Astigmatismo_Raubitscheck",
      "TAB_Cerca_Texto", "TAB_Cerca_Letrado", "TAB_Amsler_Normal", "TAB_Amsler_Escotoma",
  };
  ASSERT_EQ(window->PAGE_Miravanta->pageCount(), 26);
  for (int i = 0; i < 26; ++i) {
    QWidget* page = window->PAGE_Miravanta->page(i);
    EXPECT_EQ(page->objectName(), QString::fromLatin1(names[i]));
    EXPECT_EQ(page->geometry(), QRect(4, 4, 1272, 728)) << names[i];
  }
  EXPECT_EQ(window->PAGE_Miravanta->pageIndex(), 0);
}

// The cases run in sequence, so each starts from the previous result. 26 and -2 from page 0 leave
// 0; 5 twice stays 5; -1 is taken and selects no page; -2 from there stays -1; 25, the last page,
// and 0 are taken. After every case, only the expected page is visible, and after -1 none is.
TEST_F(WindowTest, PageIndexIgnoresWhatItShould) {
  PageControl* pages = window->PAGE_Miravanta;
  struct Case {
    int set;
    int expected;
  } cases[] = {{26, 0}, {-2, 0}, {5, 5}, {5, 5}, {-1, -1}, {-2, -1}, {25, 25}, {0, 0}};
  for (const Case& c : cases) {
    pages->setPageIndex(c.set);
    EXPECT_EQ(pages->pageIndex(), c.expected) << "after setting " << c.set;
    for (int i = 0; i < kPageCount; ++i)
      EXPECT_EQ(pages->page(i)->isVisibleTo(pages), i == c.expected) << "page " << i;
  }
  // A widget that is not one of the pages clears the selection to -1 and nullptr instead of being
  // ignored.
  QWidget stranger;
  pages->setActivePage(pages->page(7));
  EXPECT_EQ(pages->activePage(), pages->page(7));
  pages->setActivePage(&stranger);
  EXPECT_EQ(pages->pageIndex(), -1);
  EXPECT_EQ(pages->activePage(), nullptr);
}

// Changing pages in code emits no pageEntered; only focus moving into a page does. The window must
// be shown and active first, or setFocus would not give the edit focus.
TEST_F(WindowTest, EnterFiresOnFocusEntryOnly) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QSignalSpy entered(window->PAGE_Miravanta, &PageControl::pageEntered);
  window->PAGE_Miravanta->setPageIndex(page::Configuracion);
  window->PAGE_Miravanta->setPageIndex(page::FirstLine);
  window->PAGE_Miravanta->setPageIndex(page::Configuracion);
  EXPECT_EQ(entered.count(), 0);

  auto* edit = window->findChild<QLineEdit*>(QStringLiteral("EDIT_Pantalla_Tamano_Horizontal"));
  edit->setFocus();
  // Focus into the configuration page's edit gives exactly one signal, carrying page index 3.
  ASSERT_EQ(entered.count(), 1);
  // takeFirst removes that record, so the count of 0 below covers only what follows.
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), 3);
  // Moving within the page is no new entry; leaving by a page change hands the
  // focus to no other page.
  window->findChild<QLineEdit*>(QStringLiteral("EDIT_Pantalla_Tamano_Vertical"))->setFocus();
  window->PAGE_Miravanta->setPageIndex(page::Inicio);
  EXPECT_EQ(entered.count(), 0);
  EXPECT_FALSE(edit->hasFocus());
}

// Centring after start: the 600-wide container sits at (1280 − 600) / 2 = 340, and the 1162-wide
// help panel at (1272 − 1162) / 2 = 55 within its 1272-wide page.
TEST_F(WindowTest, StartCentresFooterBarAndHelpPanel) {
  EXPECT_EQ(control("PAN_Barra_Navegacion_Contenedor")->geometry(), QRect(340, 15, 600, 35));
  EXPECT_EQ(control("PAN_Ayuda")->geometry(), QRect(55, 8, 1162, 672));
}

// At 1400 × 900 the page control takes 900 − 64 = 836 in height, the container moves to (1400 −
// 600) / 2 = 400, and the help panel to (1392 − 1162) / 2 = 115.
TEST_F(WindowTest, ResizeRecentresAndRepeatingChangesNothing) {
  ASSERT_TRUE(resizeShownWindow(*window, 1400, 900));
  EXPECT_EQ(window->PAGE_Miravanta->geometry(), QRect(0, 0, 1400, 836));
  EXPECT_EQ(control("PAN_Footer")->geometry(), QRect(0, 836, 1400, 64));
  EXPECT_EQ(control("PAN_Barra_Navegacion_Contenedor")->x(), 400);
  EXPECT_EQ(control("PAN_Ayuda")->x(), 115);

  // A second FormResize at the same size must leave every child's geometry as it was, so centring
  // does not move anything again on repeat.
  QList<QRect> before;
  const auto all = window->findChildren<QWidget*>();
  for (QWidget* w : all) before.append(w->geometry());
  window->FormResize();
  for (int i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->geometry(), before[i]) << all[i]->objectName().toStdString();
}

// Start-up records each step once, in this order; a later resize must not run any of them again.
TEST_F(WindowTest, StartUpRunsEachStepOnceInOrder) {
  const QStringList expected = {
      "Inicializa_Datos_Optotipos",          "Optotipos_Cerca_Inicializa",
      "Inicializar_Sistema_TomaDatosINI",    "Inicializar_Sistema_Datos_Defecto",
      "Optotipos_Calcula_Tamano",            "Optotipos_Calcula_Tamanos_Lineas",
      "Optotipos_Pone_Optotipo_Actual_INI",  "Optotipos_Pone_Optotipo_Defecto_INI",
      "Astigmatismo_Inicializa",             "Inicializar_Sistema_Centra_Objetos",
      "Inicializar_Idioma",                  "ActivePage"};
  EXPECT_EQ(window->startupSteps(), expected);
  ASSERT_TRUE(resizeShownWindow(*window, 1300, 820));
  EXPECT_EQ(window->startupSteps(), expected);
}

// What each step that does something has left behind, on a first run on the
// 1920 x 1080 screen: the defaults give 2500 mm and 3.4909091 px per mm.
TEST_F(WindowTest, StartUpStepsLeaveTheirResults) {
  // Inicializa_Datos_Optotipos: the angles and the orientations.
  EXPECT_EQ(window->OPT.OPT_MAR_Radianes[0], 0.006066f);
  EXPECT_EQ(window->OPT.OPT_MAR_Radianes[11], 0.00029f);
  EXPECT_EQ(window->OPT.OPT_MAR_Radianes[13], 0.00018f);
  const std::array<int32_t, 56> orientations = {
      0, 0, 1, 2, 3, 3, 2, 1, 1, 0, 2, 0, 3, 2, 1, 0, 2, 1, 0, 2, 3, 1, 0, 1, 3, 2, 0, 1,
      2, 3, 0, 1, 0, 3, 2, 3, 3, 0, 3, 1, 2, 0, 3, 2, 1, 0, 2, 0, 1, 3, 0, 0, 1, 2, 0, 3};
  EXPECT_EQ(window->OPT.OPT_Orientacion, orientations);
  // Inicializar_Sistema_Datos_Defecto, shown on the configuration page.
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Tamano_H, 550);
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Tamano_V, 320);
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Resolucion_H, 1920);
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Resolucion_V, 1080);
  EXPECT_EQ(window->GLO.GLO_Distancia_Exploracion, 2500);
  // 1920 px over 550 mm gives 3.4909091 px per mm, compared exactly as a float.
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, 3.4909091f);
  EXPECT_EQ(textOf("EDIT_Pantalla_Tamano_Horizontal"), QStringLiteral("550"));
  EXPECT_EQ(textOf("EDIT_Pantalla_Resolucion_Vertical"), QStringLiteral("1080"));
  EXPECT_EQ(textOf("LBL_Pixel_MM"), QStringLiteral("3.4909091"));
  // Optotipos_Calcula_Tamano.
  EXPECT_FLOAT_EQ(window->OPT.OPT_Letra_Pixeles[0], 264.69818f);
  EXPECT_FLOAT_EQ(window->OPT.OPT_Letra_Pixeles[11], 12.654545f);
  EXPECT_FLOAT_EQ(window->OPT.OPT_Letra_Pixeles[13], 7.8545456f);
  // Optotipos_Calcula_Tamanos_Lineas: lines, duochrome and Amsler sizes.
  EXPECT_EQ(window->linePages().page(12).grid->size(), QSize(141, 13));
  EXPECT_EQ(window->linePages().page(1).grid->size(), QSize(796, 265));
  EXPECT_EQ(window->duochrome().line(0)->geometry(), QRect(516, 172, 238, 20));
  EXPECT_EQ(window->amsler().grid().panel->size(), QSize(400, 413));
  // Optotipos_Pone_Optotipo_Actual_INI: family 1 marked and drawn.
  EXPECT_EQ(labelColour("LBL_Optotipos_Wecker"), QColor(Qt::yellow));
  EXPECT_EQ(pictureOf("Optotipo_Imagen_P001_L001_01"), 0);
  EXPECT_EQ(pictureOf("Optotipo_Imagen_P014_L01_05"), 3);
  // Inicializar_Sistema_Centra_Objetos: only it places the Amsler panel and
  // its pictures across their pages.
  EXPECT_EQ(window->amsler().grid().panel->x(), 436);
  EXPECT_EQ(window->amsler().scotoma().panel->x(), 436);
  EXPECT_EQ(window->amsler().grid().pictures[0]->x(), 26);
  EXPECT_EQ(control("PAN_Barra_Navegacion_Contenedor")->x(), 340);
  // ActivePage.
  EXPECT_EQ(window->PAGE_Miravanta->pageIndex(), 0);
}

// The configuration gives 1600 px over 400 mm and a stored 4 px per mm, which agree. The default
// family 7 becomes the current one.
TEST_F(StartUp, ReadsTheSavedConfiguration) {
  start("[Pantalla]\nGLO_PANTALLA_Resolucion_H=1600\nGLO_PANTALLA_Resolucion_V=900\n"
        "GLO_PANTALLA_Tamano_H=400\nGLO_PANTALLA_Tamano_V=225\nGLO_PANTALLA_Pixel_milimetro=4\n"
        "GLO_Distancia_Exploracion=3000\n[Configuracion]\nGLO_Primera_Vez=1\n"
        "[Optotipos]\nGLO_OPT_Optotipo_Defecto=7\n");
  EXPECT_EQ(window->GLO.GLO_Distancia_Exploracion, 3000);
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, 4.0f);
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 7);
  EXPECT_EQ(textOf("EDIT_Pantalla_Distancia_Exploracion"), QStringLiteral("3000"));
  EXPECT_EQ(textOf("EDIT_Pantalla_Tamano_Horizontal"), QStringLiteral("400"));
  EXPECT_EQ(textOf("EDIT_Pantalla_Resolucion_Horizontal"), QStringLiteral("1600"));
  EXPECT_EQ(textOf("LBL_Pixel_MM"), QStringLiteral("4"));
  // 3000 x 0.00029 x 5 x 4 = 17.4 px: line 12 is 17 px high, Round(17.4 x 11 + 2) wide.
  EXPECT_FLOAT_EQ(window->OPT.OPT_Letra_Pixeles[11], 17.4f);
  EXPECT_EQ(window->linePages().page(12).grid->geometry(), QRect(544, 360, 193, 17));
  // At the defaults the same panel is 400 × 413; here it is 464 high.
  EXPECT_EQ(window->amsler().grid().panel->geometry(), QRect(436, 40, 400, 464));
  // Family 7, Sloam: the sans-serif E in the first cell.
  EXPECT_EQ(labelColour("LBL_Optotipos_Sloam"), QColor(Qt::yellow));
  EXPECT_EQ(labelColour("LBL_Optotipos_Wecker"), QColor());
  EXPECT_EQ(pictureOf("Optotipo_Imagen_P001_L001_01"), 49);
}

// Start-up only reads: no file appears in the fixture's directory.
TEST_F(WindowTest, StartWritesNoFile) {
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// An edited distance is not saved on close, and close() returns true at once, hiding the window.
TEST_F(WindowTest, CloseBoxClosesAtOnceAndWritesNothing) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->findChild<QLineEdit*>(QStringLiteral("EDIT_Pantalla_Distancia_Exploracion"))->setText("4000");
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The direct children of the pages take no focus, so a page
// change made by the program never hands the focus to the new page (which
// would enter it): a focused control keeps its focus instead.
TEST_F(WindowTest, NoDirectChildOfAPageTakesTheFocus) {
  // Only direct children are checked; nested controls such as the configuration edits may still
  // take focus.
  for (int i = 0; i < window->PAGE_Miravanta->pageCount(); ++i)
    for (QWidget* w : window->PAGE_Miravanta->page(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << "page " << i << ": " << w->objectName().toStdString();
}

// Every widget that is not an edit, memo, list view or slider, buttons and labels included, must
// refuse focus.
TEST_F(WindowTest, OnlyEditsMemosListsAndBarsTakeTheFocus) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QAbstractItemView*>(w) || qobject_cast<QSlider*>(w))
      continue;
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
  }
}

}  // namespace
