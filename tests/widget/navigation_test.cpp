// Moving between pages by the side strips, the bottom bar, the utility
// buttons and the letter keys, clicked and pressed on the shown window.
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "navigation/bottom_bar.h"
#include "navigation/key_map.h"
#include "navigation/page_indicators.h"
#include "navigation/page_table.h"
#include "navigation/utility_handlers.h"
#include "platform/control_index.h"
#include "platform/controls.h"
#include "platform/focus_hold.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"
#include "window_fixture.h"

namespace {

// Each test starts on a started and shown window, so clicks and key releases go through the real
// widgets and their geometry.
class NavigationTest : public WindowFixture {
 protected:
  void SetUp() override {
    start();
    showWindow();
  }
};

// Where each strip leads from its page, and the point of it that is clicked:
// away from the data box in the strips of the line pages, in the band between
// the box's labels where the box takes the clicks.
struct StripCase {
  // Object name of what is clicked. Names that begin with "Datos_" are the data boxes themselves;
  // all others are strips.
  const char* control;
  // Page index opened before the click and the one expected after it. Indicators count from 1, so
  // page n lights indicator n + 1.
  int from;
  int to;
};

// Pairs of left and right strips for pages 4 to 25. The last row leads from 25 to 25: the right
// strip of the last page keeps it showing, but it must still relight indicator 26.
constexpr StripCase kStripCases[] = {
    {"PAN_Datos_P001_L01_IZ", 4, 3},   {"PAN_Datos_P001_L01_DE", 4, 5},
    {"PAN_Datos_P002_L01_IZ", 5, 4},   {"PAN_Datos_P002_L01_DE", 5, 6},
    {"PAN_Datos_P003_L01_IZ", 6, 5},   {"PAN_Datos_P003_L01_DE", 6, 7},
    {"PAN_Datos_P004_L01_IZ", 7, 6},   {"Datos_P004_L01_DE", 7, 8},
    {"PAN_Datos_P005_L01_IZ", 8, 7},   {"PAN_Datos_P005_L01_DE", 8, 9},
    {"PAN_Datos_P006_L01_IZ", 9, 8},   {"Datos_P006_L01_DE", 9, 10},
    {"PAN_Datos_P007_L01_IZ", 10, 9},  {"Datos_P007_L01_DE", 10, 11},
    {"PAN_Datos_P008_L01_IZ", 11, 10}, {"PAN_Datos_P008_L01_DE", 11, 12},
    {"PAN_Datos_P009_L01_IZ", 12, 11}, {"PAN_Datos_P009_L01_DE", 12, 13},
    {"PAN_Datos_P010_L01_IZ", 13, 12}, {"PAN_Datos_P010_L01_DE", 13, 14},
    {"PAN_Datos_P011_L01_IZ", 14, 13}, {"PAN_Datos_P011_L01_DE", 14, 15},
    {"PAN_Datos_P012_L01_IZ", 15, 14}, {"PAN_Datos_P012_L01_DE", 15, 16},
    {"PAN_Datos_P013_L01_IZ", 16, 15}, {"PAN_Datos_P013_L01_DE", 16, 17},
    {"PAN_Datos_P014_L01_IZ", 17, 16}, {"PAN_Datos_P014_L01_DE", 17, 18},
    {"PAN_Astigmatismo_01_IZDA", 19, 18}, {"PAN_Astigmatismo_01_DCHA", 19, 20},
    {"PAN_Astigmatismo_01_IZDA1", 20, 19}, {"PAN_Astigmatismo_01_DCHA1", 20, 21},
    {"PAN_Astigmatismo_01_IZDA2", 21, 20}, {"PAN_Astigmatismo_01_DCHA2", 21, 22},
    {"PAN_Cerca_IZDA", 22, 21},        {"PAN_Cerca_DECH", 22, 23},
    {"PAN_Cerca_Letrado_IZDA", 23, 22}, {"PAN_Cerca_Letrado_DCHA", 23, 24},
    {"PAN_Amsler_Normal_IZDA", 24, 23}, {"PAN_Amsler_Normal_DCHA", 24, 25},
    {"PAN_Escotoma_IZDA", 25, 24},     {"PAN_Escotoma_DCHA", 25, 25},
};

TEST_F(NavigationTest, EachStripLeadsWhereItsTableSays) {
  for (const StripCase& c : kStripCases) {
    SCOPED_TRACE(c.control);
    openPage(c.from);
    window->indicators().clearAll();
    window->indicators().light(1);  // a stale mark, to see the strip relight
    // A box such as "Datos_P004_L01_DE" is clicked at (65, 36), inside the band, and must open
    // page 8. A strip is clicked near its corner at (20, 20).
    const bool box = QByteArray(c.control).startsWith("Datos_");
    clickAt(control(c.control), box ? QPoint(65, 36) : QPoint(20, 20));
    EXPECT_EQ(page(), c.to);
    // The whole lit list must be this one entry, so indicator 1, lit by hand above, must have gone
    // out. Page 5 gives {6}.
    EXPECT_EQ(lit(), std::vector<int>{c.to + 1});
  }
}

// On pages 7, 9 and 10 the strip and the box's two labels do nothing. Only the band of the box
// moves on one page.
TEST_F(NavigationTest, OnTheDataBoxPagesOnlyTheBandGoesOn) {
  const struct {
    const char* strip;
    const char* box;
    const char* upperLabel;
    const char* lowerLabel;
    int from;
  } pages[] = {
      {"PAN_Datos_P004_L01_DE", "Datos_P004_L01_DE", "LBL_Decimal_P004_L01", "LBL_NotacionDistancia_P004_L01", 7},
      {"PAN_Datos_P006_L01_DE", "Datos_P006_L01_DE", "LBL_Decimal_P006_L01", "LBL_NotacionDistancia_P006_L01", 9},
      {"PAN_Datos_P007_L01_DE", "Datos_P007_L01_DE", "LBL_Decimal_P007_L01", "LBL_NotacionDistancia_P007_L01", 10},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.box);
    openPage(p.from);
    // Two points of the strip, its corner and a point far down, and neither may change the page.
    for (const QPoint at : {QPoint(20, 20), QPoint(120, 700)}) clickAt(control(p.strip), at);
    clickAt(control(p.upperLabel));
    clickAt(control(p.lowerLabel));
    // Checked once after all four clicks: any one of them changing the page or the indicator fails
    // here.
    EXPECT_EQ(page(), p.from);
    EXPECT_EQ(lit(), std::vector<int>{p.from + 1});
    // The band is 8 px high, from 33 to 40 in the box.
    for (const int y : {33, 40}) {
      // Reopened for each y, since the first band click has already moved to the next page.
      openPage(p.from);
      // The box itself, not a label over it, must be the topmost widget at that point. Otherwise
      // the click would test the label, not the band.
      ASSERT_EQ(window->childAt(control(p.box)->mapTo(window.get(), QPoint(5, y))), control(p.box));
      clickAt(control(p.box), QPoint(5, y));
      // Both ends, y 33 and y 40, must advance, so the band includes both edges.
      EXPECT_EQ(page(), p.from + 1) << "y " << y;
    }
  }
}

// Boxes and labels of other line pages, clicked at the same band height y 36, leave the page and
// its indicator as they were.
TEST_F(NavigationTest, OtherDataBoxesAndTheirLabelsTakeNoClick) {
  const struct {
    const char* box;
    const char* label;
    int page;
  } cases[] = {
      {"Datos_P001_L01_IZ", "LBL_LogMAR_P001_L01", 4},      {"Datos_P001_L01_DE", "LBL_Decimal_P001_L01", 4},
      {"Datos_P004_L01_IZ", "LBL_Eficiencia_P004_L01", 7},  {"Datos_P005_L01_DE", "LBL_NotacionDistancia_P005_L01", 8},
      {"Datos_P014_L01_DE", "LBL_Decimal_P014_L01", 17},    {"Datos_P014_L01_IZ", "LBL_LogMAR_P014_L01", 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    openPage(c.page);
    clickAt(control(c.box), QPoint(5, 36));
    clickAt(control(c.label));
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(lit(), std::vector<int>{c.page + 1});
  }
}

TEST_F(NavigationTest, BarButtonsStandOverTheirSquares) {
  // Gaps between lefts are 22, 23 or 24, so the 22-wide buttons are not evenly spaced. For
  // example, button 2 ends at 44 and button 3 starts at 45.
  const int lefts[kPageCount] = {0,   22,  45,  69,  92,  115, 137, 161, 183, 206, 229, 252, 276,
                                 298, 321, 345, 367, 390, 413, 436, 460, 483, 506, 529, 551, 575};
  for (int n = 1; n <= kPageCount; ++n) {
    TransparentButton* b = window->bottomBar().buttons[n - 1];
    EXPECT_EQ(b->geometry(), QRect(lefts[n - 1], 0, 22, 25)) << b->objectName().toStdString();
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(b->parentWidget(), control("PAN_Barra_Navegacion"));
  }
  // Index 25 is the twenty-sixth and last button, the one for page 25.
  EXPECT_EQ(window->bottomBar().buttons[25]->objectName(), QStringLiteral("BTN_Navegacion_Amsler_Escotoma"));
  // The 600-wide bar picture covers the last button, which ends at 575 + 22 = 597.
  EXPECT_EQ(control("IMG_Barra_Navegacion")->geometry(), QRect(0, 0, 600, 25));
}

// Button n opens page n − 1 and lights indicator n, whichever page showed.
// Tables reach handlers by name: a misspelt name would do nothing at all.
TEST_F(NavigationTest, EveryNameTheTablesCallIsRegistered) {
  const HandlerRegistry& handlers = window->handlers();
  for (const PageRow& p : kPages) {
    // Each table row needs its bar button's "Click" handler and its page's "Enter" handler.
    EXPECT_TRUE(handlers.contains(QString::fromLatin1(p.barButton) + "Click")) << p.barButton;
    EXPECT_TRUE(handlers.contains(QString::fromLatin1(p.name) + "Enter")) << p.name;
    // A row's opens name is optional; a null one is skipped.
    if (p.opens) {
      EXPECT_TRUE(handlers.contains(QString::fromLatin1(p.opens))) << p.opens;
    }
  }
  // Z is included here, though the monkey run leaves it out; each letter is mapped with no
  // modifiers and scan code 0.
  for (const int letter : {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y, Qt::Key_U, Qt::Key_I,
                           Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_Z}) {
    const KeyCommand command = mapKey(letter, {}, 0);
    EXPECT_TRUE(handlers.contains(command.handler)) << command.handler.toStdString();
  }
  // Every name bound to a control must resolve too, not only those the tables build.
  for (const QString& name : handlers.boundNames()) EXPECT_TRUE(handlers.contains(name)) << name.toStdString();
}

TEST_F(NavigationTest, EachBarButtonOpensItsPageAndLightsItsIndicator) {
  const struct {
    const char* button;
    int page;
  } cases[] = {
      {"BTN_Navegacion_Inicio", 0},     {"BTN_Navegacion_Ayuda", 1},     {"BTN_Navegacion_Autor", 2},
      {"BTN_Navegacion_Configuracion", 3}, {"BTN_Navegacion_Logmar13", 4}, {"BTN_Navegacion_Logmar10", 5},
      {"BTN_Navegacion_Logmar09", 6},   {"BTN_Navegacion_Logmar08", 7},  {"BTN_Navegacion_Logmar07", 8},
      {"BTN_Navegacion_Logmar06", 9},   {"BTN_Navegacion_Logmar05", 10}, {"BTN_Navegacion_Logmar04", 11},
      {"BTN_Navegacion_Logmar03", 12},  {"BTN_Navegacion_Logmar02", 13}, {"BTN_Navegacion_Logmar01", 14},
      {"BTN_Navegacion_Logmar00", 15},  {"BTN_Navegacion_Logmar_01", 16}, {"BTN_Navegacion_Logmar_02", 17},
      {"BTN_Navegacion_Duocrome", 18},  {"BTN_Navegacion_Astigmatismo_Esfera", 19},
      {"BTN_Navegacion_Astigmatismo_Maddox", 20}, {"BTN_Navegacion_Astigmatismo_Raubischek", 21},
      {"BTN_Navegacion_Cerca_Texto", 22}, {"BTN_Navegacion_Cerca_Iletrado", 23},
      {"BTN_Navegacion_Amsler_Normal", 24}, {"BTN_Navegacion_Amsler_Escotoma", 25},
  };
  // Each case starts from the previous case's page, so no two buttons are clicked from the same
  // page. The first, Inicio, goes from 12 to 0.
  int from = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    openPage(from);
    clickAt(control(c.button));
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(lit(), std::vector<int>{c.page + 1});
    from = c.page;
  }
}

TEST_F(NavigationTest, TheConfigurationButtonFromEveryPage) {
  // Every page is a start, page 3 included, where the click keeps page 3 and must still light
  // indicator 4.
  for (int from = 0; from < kPageCount; ++from) {
    openPage(from);
    clickAt(control("BTN_Navegacion_Configuracion"));
    EXPECT_EQ(page(), 3) << "from " << from;
    EXPECT_EQ(lit(), std::vector<int>{4}) << "from " << from;
  }
}

TEST_F(NavigationTest, UtilityIconsOpenTheirPages) {
  const struct {
    const char* icon;
    int page;
  } cases[] = {{"BTNUtilidades_Ayuda", 1}, {"BTN_Utilidades_Acerca", 2}, {"BTN_Utilidades_Configuracion", 3}};
  for (const auto& c : cases) {
    // Each icon is clicked from the home page, so a page change proves the icon did it.
    openPage(page::Inicio);
    clickAt(control(c.icon));
    EXPECT_EQ(page(), c.page) << c.icon;
    EXPECT_EQ(lit(), std::vector<int>{c.page + 1}) << c.icon;
  }
}

TEST_F(NavigationTest, BackHomeChangesThePageAndLightsNothing) {
  for (const int from : {1, 10, 25}) {
    openPage(from);
    clickAt(control("BTN_VolverInicio_Ayuda"));
    EXPECT_EQ(page(), 0);
    // The indicator of the page left stays lit: from 25, indicator 26 remains.
    EXPECT_EQ(lit(), std::vector<int>{from + 1});
  }
}

TEST_F(NavigationTest, LetterKeysWhateverTheModifiers) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int page;
  } cases[] = {
      {Qt::Key_Q, {}, 18}, {Qt::Key_W, {}, 19}, {Qt::Key_E, {}, 20}, {Qt::Key_R, {}, 21},
      {Qt::Key_T, {}, 22}, {Qt::Key_Y, {}, 23}, {Qt::Key_U, {}, 24}, {Qt::Key_I, {}, 25},
      {Qt::Key_A, {}, 1}, {Qt::Key_S, {}, 2}, {Qt::Key_D, {}, 3},
      {Qt::Key_W, Qt::ShiftModifier, 19}, {Qt::Key_I, Qt::ControlModifier, 25},
      {Qt::Key_A, Qt::ShiftModifier, 1}, {Qt::Key_A, Qt::ControlModifier, 1}, {Qt::Key_D, Qt::AltModifier, 3},
  };
  for (const auto& c : cases) {
    // Page 10 is no case's target, so a key that did nothing would fail. Shift, Control or Alt
    // must not change where a letter leads.
    openPage(10);
    release(c.key, c.modifiers);
    EXPECT_EQ(page(), c.page) << "key " << std::hex << c.key << " modifiers " << c.modifiers;
    EXPECT_EQ(lit(), std::vector<int>{c.page + 1});
  }
}

class ClosingTest : public NavigationTest {
 protected:
  // Closed at once: hidden, no dialog open, no file written.
  void expectClosedQuietly() {
    // Hidden, not just inactive.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Every top-level widget counts, so a dialog or the popup left showing fails.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    // The fixture's directory must hold no file: closing saves nothing.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }
};

TEST_F(ClosingTest, TheExitIconClosesAtOnce) {
  clickAt(control("BTN_Salir"));
  expectClosedQuietly();
}

TEST_F(ClosingTest, ZClosesFromAnyPageAndStillRelights) {
  openPage(20);
  window->indicators().clearAll();
  // Z with Shift still closes.
  release(Qt::Key_Z, Qt::ShiftModifier);
  expectClosedQuietly();
  // The indicators cleared before it are relit for page 20 as indicator 21, even after closing.
  EXPECT_EQ(lit(), std::vector<int>{21});
}

TEST_F(ClosingTest, ZOnAWindowThatDeletesItselfOnClose) {
  openPage(12);
  window->indicators().clearAll();
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The fixture's pointer gives up ownership, so only the deferred delete destroys the window. The
  // QPointer turns null once that happens.
  QPointer<TFRM_MiravantaVision> closing = window.release();
  pressAndRelease(*closing, Qt::Key_Z);
  // Closed, relit, and deleted only once the event loop takes over.
  ASSERT_FALSE(closing.isNull());
  EXPECT_FALSE(closing->isVisible());
  EXPECT_EQ(::litIndicators(closing->indicators()), std::vector<int>{13});
  // Runs the deferred deletion that WA_DeleteOnClose posted on close; until this line the window
  // must still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The help page's hook, on a bare page control with a bar and the footer's
// picture: every route through the help handler turns the book back, the
// bar's help button too when the help page already shows.
TEST(UtilityHooks, TheHelpRoutesTurnTheBookBack) {
  QWidget root;
  // The page control and the focus hold are parented to root, which deletes them at the end of the
  // test.
  auto* pages = new PageControl(&root, *new FocusHold(&root));
  // Pages are added in table order, so each page's index is its row's position in kPages.
  for (const PageRow& p : kPages) pages->addPage(QString::fromLatin1(p.name));
  // The back-home picture must exist under root, since the utility handlers look it up by name
  // through the ControlIndex.
  new Picture(&root, "BTN_VolverInicio_Ayuda");
  const BottomBar bar(new Panel(&root, "PAN_Barra_Navegacion"));
  std::vector<int> lit;
  int turns = 0;
  int closes = 0;
  // The clear route empties lit and the light route appends to it, so lit keeps only what was lit
  // since the last clear.
  const PageRoutes routes{pages, [&] { lit.clear(); }, [] {}, [&](int n) { lit.push_back(n); }};
  HandlerRegistry registry;
  // The first callback counts closes, the second counts turns of the book.
  registerUtilityHandlers(registry, ControlIndex(&root), routes, {[&] { ++closes; }, [&] { ++turns; }});
  bar.registerHandlers(registry, routes);

  registry.run("BTNUtilidades_AyudaClick");
  EXPECT_EQ(pages->pageIndex(), 1);
  // The help page already shows here, and the bar's help button still turns the book, so turns
  // reaches 2.
  registry.run("BTN_Navegacion_AyudaClick");
  EXPECT_EQ(turns, 2);
  registry.run("BTN_Navegacion_AutorClick");
  registry.run("BTN_Utilidades_ConfiguracionClick");
  // Author and configuration routes leave the count at 2.
  EXPECT_EQ(turns, 2);
  // Configuration cleared lit, which held author's 3, then lit 4.
  EXPECT_EQ(lit, std::vector<int>{4});
  EXPECT_EQ(closes, 0);
  registry.run("BTN_SalirClick");
  EXPECT_EQ(closes, 1);
}

}  // namespace
