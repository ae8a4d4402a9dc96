// The accessory pages as the examiner uses them: opening each page, the two
// turning bars, the Amsler picks, and where every control of the astigmatism
// and near-vision pages stands.
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "accessories/amsler_pages.h"
#include "accessories/astigmatism_pages.h"
#include "accessories/chart_letters.h"
#include "accessories/near_cards.h"
#include "charts/cell_table.h"
#include "navigation/page_table.h"
#include "platform/controls.h"
#include "platform/image_list_picture.h"
#include "platform/page_control.h"
#include "platform/rotating_picture.h"
#include "window_fixture.h"

namespace {

// start() runs in SetUp, so each test begins from a started window. The window is not shown unless
// the test calls showWindow().
class AccessoryPagesTest : public WindowFixture {
 protected:
  void SetUp() override { start(); }

  AstigmatismPages& astigmatism() { return window->astigmatism(); }
  // The names of the pictures of an Amsler page that show on its panel.
  static std::vector<QString> shown(const AmslerPage& amsler) {
    // isVisibleTo(panel) asks whether the picture would show if the panel showed, so this works
    // even while the window is hidden.
    std::vector<QString> names;
    for (Picture* p : amsler.pictures)
      if (p->isVisibleTo(amsler.panel)) names.push_back(p->objectName());
    return names;
  }
};

// Each case first runs BTN_Tamano_05Click so that a line page's indicator is lit. It then checks
// the page index, the active page's name, and that lit() holds only the new indicator. In every
// case the indicator number is one more than the page index.
TEST_F(AccessoryPagesTest, EachPageHandlerOpensItsPageAndLightsItsIndicatorAlone) {
  struct Case {
    const char* handler;
    const char* page;
    int index, indicator;
  } cases[] = {
      {"BTN_Accesorios_DuocromeClick", "TAB_Duocrome", 18, 19},
      {"BTN_Accesorios_Astigmatismo_EsferaClick", "TAB_Astigmatismo_Esfera_Astigmatica", 19, 20},
      {"BTN_Accesorios_Astigmatismo_Maddox_VClick", "TAB_Astigmatismo_Maddox_V", 20, 21},
      {"BTN_Accesorios_Astigmatismo_RaubitscheckClick", "TAB_Astigmatismo_Raubitscheck", 21, 22},
      {"BTN_Accesorios_Cerca_TextoClick", "TAB_Cerca_Texto", 22, 23},
      {"BTN_Accesorios_Cerca_LetradoClick", "TAB_Cerca_Letrado", 23, 24},
      {"BTN_Amsler_Fondo_BlancoClick", "TAB_Amsler_Normal", 24, 25},
      {"BTN_Amsler_EscotomaClick", "TAB_Amsler_Escotoma", 25, 26},
  };
  for (const Case& c : cases) {
    // From a line page whose indicator is lit, so the old one must go out.
    window->handlers().run("BTN_Tamano_05Click");
    // A false result means no handler is bound under that name, so the checks after it would be
    // meaningless.
    ASSERT_TRUE(window->handlers().run(c.handler)) << c.handler;
    EXPECT_EQ(page(), c.index) << c.handler;
    EXPECT_EQ(window->PAGE_Miravanta->activePage()->objectName(), QString::fromLatin1(c.page));
    EXPECT_EQ(lit(), std::vector<int>{c.indicator}) << c.handler;
  }
}

// With family 4 chosen, opening the duochrome page leaves GLO_Optotipo_Actual at 4 and every
// optotype picture on its image index.
TEST_F(AccessoryPagesTest, DuochromeHandlerKeepsFamilyAndCells) {
  window->chooseFamily(4);
  std::vector<int> before;
  for (ImageListPicture* p : window->optotypePictures()) before.push_back(p->imageIndex());
  window->handlers().run("BTN_Accesorios_DuocromeClick");
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 4);
  std::vector<int> after;
  for (ImageListPicture* p : window->optotypePictures()) after.push_back(p->imageIndex());
  EXPECT_EQ(after, before);
}

// The bars start at their midpoints (120 of 240, 180 of 360), and both figures start at angle 0
// with axis 90 in red. The Maddox label starts as " 90 " with blanks, while axes set later have
// none.
TEST_F(AccessoryPagesTest, AtStartFiguresUprightBarsCentredDesignCaptions) {
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Maddox_V_Interno->angle(), 0);
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Raubitscheck_Interno->angle(), 0);
  EXPECT_EQ(astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo->value(), 120);
  EXPECT_EQ(astigmatism().TRACK_Astigmatismo_Raubitscheck_Angulo->value(), 180);
  EXPECT_EQ(astigmatism().LBL_Astigmatismo_Maddox_V_AnguloActual->text(), QStringLiteral(" 90 "));
  EXPECT_EQ(astigmatism().LBL_Astigmatismo_Raubitscheck_Angulo->text(), QStringLiteral("90"));
  EXPECT_EQ(textColour(*astigmatism().LBL_Astigmatismo_Maddox_V_AnguloActual), QColor(Qt::red));
  EXPECT_EQ(textColour(*astigmatism().LBL_Astigmatismo_Raubitscheck_Angulo), QColor(Qt::red));
  for (QSlider* bar : {astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo,
                       astigmatism().TRACK_Astigmatismo_Raubitscheck_Angulo})
    EXPECT_FALSE(bar->isEnabled()) << bar->objectName().toStdString();
  EXPECT_EQ(astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo->maximum(), 240);
  EXPECT_EQ(astigmatism().TRACK_Astigmatismo_Raubitscheck_Angulo->maximum(), 360);
}

TEST_F(AccessoryPagesTest, DisabledBarsTakeNoClick) {
  showWindow();
  window->handlers().run("BTN_Accesorios_Astigmatismo_Maddox_VClick");
  QSlider* bar = astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo;
  // The click lands 20 pixels inside the right end of the bar. Clicking twice there changes
  // neither the value, the figure's angle nor the label.
  for (int twice = 0; twice < 2; ++twice) QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, 12));
  EXPECT_EQ(bar->value(), 120);
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Maddox_V_Interno->angle(), 0);
  EXPECT_EQ(astigmatism().LBL_Astigmatismo_Maddox_V_AnguloActual->text(), QStringLiteral(" 90 "));
}

TEST_F(AccessoryPagesTest, MovingABarTurnsItsFigureAndShowsTheAxis) {
  // The bars stay disabled; a position set on the bar still reaches the
  // change handler, which the bar runs through the registry by its name.
  for (const char* name : {"TRACK_Astigmatismo_Maddox_V_AnguloChange", "TRACK_Astigmatismo_Raubitscheck_AnguloChange"})
    EXPECT_TRUE(window->handlers().boundNames().contains(QLatin1String(name))) << name;
  // From the cases, Maddox turns by position minus 120, with a zero turn given as 360 (120 → 360,
  // 119 → 359, 0 → 240), and Raubitscheck turns likewise about 180 (180 → 360, 90 → 270). The axis
  // reads 90 at the midpoint and moves one per step (121 → 91). Below 0 it wraps by 180 (Maddox 0
  // → 150, Raubitscheck 271 → 1).
  struct Case {
    bool maddox;
    int position, angle;
    const char* axis;
  } cases[] = {
      {true, 0, 240, "150"},   {true, 121, 1, "91"},    {true, 119, 359, "89"},  {true, 120, 360, "90"},
      {true, 210, 90, "180"},  {true, 30, 270, "0"},    {false, 0, 180, "90"},   {false, 360, 180, "90"},
      {false, 271, 91, "1"},   {false, 180, 360, "90"}, {false, 90, 270, "0"},
  };
  for (const Case& c : cases) {
    QSlider* bar = c.maddox ? astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo
                            : astigmatism().TRACK_Astigmatismo_Raubitscheck_Angulo;
    RotatingPicture* figure = c.maddox ? astigmatism().IMG_Astigmatismo_Maddox_V_Interno
                                       : astigmatism().IMG_Astigmatismo_Raubitscheck_Interno;
    Label* label = c.maddox ? astigmatism().LBL_Astigmatismo_Maddox_V_AnguloActual
                            : astigmatism().LBL_Astigmatismo_Raubitscheck_Angulo;
    // The figure and label are read right after setValue, so the change handler runs
    // synchronously.
    bar->setValue(c.position);
    EXPECT_EQ(figure->angle(), c.angle) << bar->objectName().toStdString() << " at " << c.position;
    EXPECT_EQ(label->text(), QString::fromLatin1(c.axis)) << bar->objectName().toStdString() << " at " << c.position;
  }
}

TEST_F(AccessoryPagesTest, ReopeningTurnsTheFigureUprightButKeepsBarAndLabel) {
  QSlider* bar = astigmatism().TRACK_Astigmatismo_Raubitscheck_Angulo;
  window->handlers().run("BTN_Accesorios_Astigmatismo_RaubitscheckClick");
  // Position 200 turns the figure by 20 and gives axis 110.
  bar->setValue(200);
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Raubitscheck_Interno->angle(), 20);
  window->handlers().run("BTN_Amsler_EscotomaClick");
  window->handlers().run("BTN_Accesorios_Astigmatismo_RaubitscheckClick");
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Raubitscheck_Interno->angle(), 0);
  EXPECT_EQ(bar->value(), 200);
  EXPECT_EQ(astigmatism().LBL_Astigmatismo_Raubitscheck_Angulo->text(), QStringLiteral("110"));
  // Three digits do not fit the label's design width: it grows, from where it stands.
  Label* label = astigmatism().LBL_Astigmatismo_Raubitscheck_Angulo;
  // The design rect is (0, 296, 22, 25). The label keeps that position while its width grows to
  // fit "110".
  EXPECT_EQ(label->pos(), QPoint(0, 296));
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("110")));

  // The bar is moved before its page opens. Opening resets the figure to 0 but takes axis 180 from
  // the bar, and running the change handler then turns the figure to 90, as position 210 gives.
  astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo->setValue(210);
  window->handlers().run("BTN_Accesorios_Astigmatismo_Maddox_VClick");
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Maddox_V_Interno->angle(), 0);
  EXPECT_EQ(astigmatism().LBL_Astigmatismo_Maddox_V_AnguloActual->text(), QStringLiteral("180"));
  // The change handler by name reads the bar again.
  ASSERT_TRUE(window->handlers().run("TRACK_Astigmatismo_Maddox_V_AnguloChange"));
  EXPECT_EQ(astigmatism().IMG_Astigmatismo_Maddox_V_Interno->angle(), 90);
}

// At start each Amsler page shows only its first picture, and after each icon handler only that
// icon's picture shows. Running Escotoma_03 twice keeps it shown instead of toggling it off.
TEST_F(AccessoryPagesTest, EachIconShowsItsPictureAlone) {
  const AmslerPage& grid = window->amsler().grid();
  const AmslerPage& scotoma = window->amsler().scotoma();
  EXPECT_EQ(shown(grid), std::vector<QString>{"IMG_Amsler_Normal_FB_01"});
  EXPECT_EQ(shown(scotoma), std::vector<QString>{"IMG_Amsler_Escotoma_01"});
  struct Case {
    const char* handler;
    const AmslerPage& page;
    const char* picture;
  } cases[] = {
      {"ICO_Amsler_Normal_FB_02Click", grid, "IMG_Amsler_Normal_FB_02"},
      {"ICO_Amsler_Normal_FN_01Click", grid, "IMG_Amsler_Normal_FN_01"},
      {"ICO_Amsler_Normal_FN_02Click", grid, "IMG_Amsler_Normal_FN_02"},
      {"ICO_Amsler_Normal_R_01Click", grid, "IMG_Amsler_Normal_R_01"},
      {"ICO_Amsler_Normal_R_02Click", grid, "IMG_Amsler_Normal_R_02"},
      {"ICO_Amsler_Normal_FB_01Click", grid, "IMG_Amsler_Normal_FB_01"},
      {"ICO_Amsler_Escotoma_03Click", scotoma, "IMG_Amsler_Escotoma_03"},
      {"ICO_Amsler_Escotoma_03Click", scotoma, "IMG_Amsler_Escotoma_03"},
      {"ICO_Amsler_Escotoma_02Click", scotoma, "IMG_Amsler_Escotoma_02"},
      {"ICO_Amsler_Escotoma_01Click", scotoma, "IMG_Amsler_Escotoma_01"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(window->handlers().run(c.handler)) << c.handler;
    EXPECT_EQ(shown(c.page), std::vector<QString>{c.picture}) << c.handler;
  }
}

TEST_F(AccessoryPagesTest, IconClicksPickAndPageHandlersKeepThePick) {
  showWindow();
  // These are real mouse clicks on the shown window. Going to Inicio and opening the grid again
  // through its page handler (page 24) keeps the R_02 pick instead of going back to FB_01.
  window->handlers().run("BTN_Amsler_Fondo_BlancoClick");
  // FN_01 is disabled: its click changes nothing.
  QTest::mouseClick(control("ICO_Amsler_Normal_FN_01"), Qt::LeftButton);
  EXPECT_EQ(shown(window->amsler().grid()), std::vector<QString>{"IMG_Amsler_Normal_FB_01"});
  QTest::mouseClick(control("ICO_Amsler_Normal_R_02"), Qt::LeftButton);
  EXPECT_EQ(shown(window->amsler().grid()), std::vector<QString>{"IMG_Amsler_Normal_R_02"});
  window->PAGE_Miravanta->setActivePage(window->PAGE_Miravanta->page(page::Inicio));
  window->handlers().run("BTN_Amsler_Fondo_BlancoClick");
  EXPECT_EQ(page(), 24);
  EXPECT_EQ(shown(window->amsler().grid()), std::vector<QString>{"IMG_Amsler_Normal_R_02"});

  window->handlers().run("BTN_Amsler_EscotomaClick");
  // A second click on the icon already picked leaves its picture shown.
  for (int twice = 0; twice < 2; ++twice) QTest::mouseClick(control("ICO_Amsler_Escotoma_03"), Qt::LeftButton);
  EXPECT_EQ(shown(window->amsler().scotoma()), std::vector<QString>{"IMG_Amsler_Escotoma_03"});
}

// Where each control stands in its parent after start, at the design size.
struct Placed {
  const char* name;
  QRect geometry;
};

// Geometries are relative to each control's parent, at the design size. Each inner picture has the
// same rect as its outer one, so it lies exactly over it.
const Placed kAstigmatismControls[] = {
    {"PAN_Astigmatismo_01_IZDA", {0, 0, 170, 728}},
    {"PAN_Astigmatismo_01_DCHA", {1102, 0, 170, 728}},
    {"IMG_Esfera_Astigmatica", {326, 54, 620, 620}},
    {"PAN_Astigmatismo_01_IZDA1", {0, 0, 170, 728}},
    {"PAN_Astigmatismo_01_DCHA1", {1094, 0, 178, 728}},
    {"PAN_Astigmatismo_Maddox_V", {326, 54, 620, 620}},
    {"IMG_Astigmatismo_Maddox_V_Externo", {0, 0, 620, 620}},
    {"IMG_Astigmatismo_Maddox_V_Interno", {0, 0, 620, 620}},
    {"TRACK_Astigmatismo_Maddox_V_Angulo", {8, 544, 592, 40}},
    {"LBL_Astigmatismo_Maddox_V_AnguloActual", {288, 584, 32, 25}},
    {"PAN_Astigmatismo_01_IZDA2", {0, 0, 170, 728}},
    {"PAN_Astigmatismo_01_DCHA2", {1094, 0, 178, 728}},
    {"PAN_Astigmatismo_Raubitscheck_Todo", {291, 24, 690, 680}},
    {"PAN_Astigmatismo_Raubitscheck", {35, 0, 620, 620}},
    {"IMG_Astigmatismo_Raubitscheck_Externo", {0, 0, 620, 620}},
    {"IMG_Astigmatismo_Raubitscheck_Interno", {0, 0, 620, 620}},
    {"TRACK_Astigmatismo_Raubitscheck_Angulo", {35, 624, 620, 40}},
    {"LBL_Astigmatismo_Raubitscheck_Angulo", {0, 296, 22, 25}},
};

const Placed kNearCardPanels[] = {
    {"PAN_Cerca_IZDA", {0, 0, 170, 728}},
    {"PAN_Cerca_DECH", {1094, 0, 178, 728}},
    {"PAN_Cerca", {296, 122, 680, 484}},
    {"PAN_Cerca_Letrado_IZDA", {0, 0, 170, 728}},
    {"PAN_Cerca_Letrado_DCHA", {1094, 0, 178, 728}},
    {"PAN_Cerca_Letrado", {296, 76, 680, 576}},
};

TEST_F(AccessoryPagesTest, AstigmatismControlsAfterStart) {
  for (const Placed& p : kAstigmatismControls)
    EXPECT_EQ(control(p.name)->geometry(), p.geometry) << p.name;
}

// The card is 484 tall and row 10 ends there (424 + 60). The row heights add up to 485, hence the
// one-pixel overlap.
TEST_F(AccessoryPagesTest, ReadingCardRowsAfterStart) {
  for (const Placed& p : kNearCardPanels) EXPECT_EQ(control(p.name)->geometry(), p.geometry) << p.name;
  // Rows 01 to 06 from the top, 10 up to 07 from the bottom: 07 overlaps 06 by
  // one pixel, the rows being one pixel taller than the card.
  struct Row {
    // leftStrip is 65 for every row except 05, which has 57. Row 05's left caption then sits at x
    // -3 instead of 1.
    int top, height, leftStrip, captionTop, pixels;
  } rows[] = {
      {0, 20, 65, 2, 5},    {20, 25, 65, 4, 7},   {45, 30, 65, 6, 8},   {75, 35, 65, 9, 11},
      {110, 35, 57, 9, 13}, {145, 50, 65, 16, 16}, {194, 80, 65, 32, 21}, {274, 70, 65, 26, 27},
      {344, 80, 65, 32, 33}, {424, 60, 65, 22, 43},
  };
  for (int i = 0; i < 10; ++i) {
    const Row& r = rows[i];
    // A two-digit, zero-padded suffix: row 1 is "01", row 10 is "10".
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    SCOPED_TRACE(n.toStdString());
    EXPECT_EQ(control("PAN_Cerca_" + n)->geometry(), QRect(0, r.top, 680, r.height));
    EXPECT_EQ(control("PAN_Cerca_" + n + "_IZDA")->geometry(), QRect(0, 0, r.leftStrip, r.height));
    EXPECT_EQ(control("PAN_Cerca_" + n + "_DCHA")->geometry(), QRect(615, 0, 65, r.height));
    const int captionLeft = r.leftStrip == 65 ? 1 : -3;
    EXPECT_EQ(control("LBL_Cerca_" + n + "_IZDA")->geometry(), QRect(captionLeft, r.captionTop, 63, 17));
    EXPECT_EQ(control("LBL_Cerca_" + n + "_DCHA")->geometry(), QRect(1, r.captionTop, 63, 17));
    auto* memo = qobject_cast<QPlainTextEdit*>(control("TXT_Cerca_" + n));
    ASSERT_NE(memo, nullptr);
    // The memo fills the space between the left strip and the right strip at 615. Its width is 615
    // - leftStrip, so 550 for a 65 strip.
    EXPECT_EQ(memo->geometry(), QRect(r.leftStrip, 0, 615 - r.leftStrip, r.height));
    EXPECT_EQ(memo->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(memo->font().pixelSize(), r.pixels);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
  }
}

TEST_F(AccessoryPagesTest, ReadingLinesStayCentredWhateverTheirText) {
  auto* memo = window->findChild<QPlainTextEdit*>("TXT_Cerca_09");
  memo->setPlainText(QStringLiteral("\r\nБаночной\r\n"));
  // Centring is set on the document's default text option, so it survives setPlainText. The "\r\n"
  // pairs read back as "\n".
  EXPECT_EQ(memo->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("\nБаночной\n"));
}

// The lines wait for the card to open before they are laid out; then each
// shows the language applied meanwhile in its own font.
TEST_F(AccessoryPagesTest, ReadingLinesTakeTheirFontsWhenTheCardOpens) {
  // Language 7 is applied before the card opens. The pixel sizes match ReadingCardRowsAfterStart
  // and are checked on each document's default font.
  window->GLO.GLO_Idioma_Activo = 7;
  window->Inicializar_Idioma();
  ASSERT_TRUE(window->handlers().run("BTN_Accesorios_Cerca_TextoClick"));
  const int pixels[] = {5, 7, 8, 11, 13, 16, 21, 27, 33, 43};
  for (int i = 0; i < 10; ++i) {
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    auto* memo = control<QPlainTextEdit>("TXT_Cerca_" + n);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->document()->defaultFont().pixelSize(), pixels[i]) << n.toStdString();
    EXPECT_EQ(memo->document()->defaultFont().family(), QStringLiteral("DejaVu Sans")) << n.toStdString();
  }
  EXPECT_EQ(control<QPlainTextEdit>("TXT_Cerca_10")->toPlainText(), QStringLiteral("\nОЦЕНКЕ\n"));
}

// Letter rows stack with no gap: each top is the previous top plus height (489 + 87 = 576, the
// card height). stripCode names the strips and their captions. For L013 it is "013", unlike the
// code used for the row panel and its letters.
TEST_F(AccessoryPagesTest, LetterCardRowsAfterStart) {
  struct Row {
    const char* code;
    const char* stripCode;
    int top, height, captionTop;
    QRect letters;
    bool enabled;
  } rows[] = {
      {"L004", "L004", 0, 13, 0, {326, 4, 28, 4}, true},
      {"L005", "L005", 13, 13, 0, {322, 4, 35, 5}, true},
      {"L006", "L006", 26, 13, 0, {316, 3, 49, 7}, true},
      {"L007", "L007", 39, 14, 0, {312, 3, 56, 8}, true},
      {"L008", "L008", 53, 18, 0, {302, 4, 77, 11}, true},
      {"L009", "L009", 71, 21, 0, {294, 4, 91, 13}, false},
      {"L010", "L010", 92, 26, 0, {284, 5, 112, 16}, true},
      {"L011", "L011", 118, 31, 2, {266, 5, 147, 21}, false},
      {"L012", "L012", 149, 40, 8, {246, 6, 189, 27}, true},
      {"L013", "013", 189, 50, 8, {224, 8, 231, 33}, true},
      {"L014", "L014", 239, 64, 16, {190, 10, 301, 43}, false},
      {"L015", "L015", 303, 79, 16, {154, 13, 371, 53}, true},
      {"L016", "L016", 382, 107, 32, {106, 20, 469, 67}, false},
      {"L017", "L017", 489, 87, 32, {46, 2, 588, 84}, true},
  };
  for (const Row& r : rows) {
    const QString code = QLatin1String(r.code), strip = QLatin1String(r.stripCode);
    SCOPED_TRACE(r.code);
    EXPECT_EQ(control("PAN_Cerca_Letrado_" + code)->geometry(), QRect(0, r.top, 680, r.height));
    EXPECT_EQ(control("PAN_Cerca_Letrado_IZDA_" + strip)->geometry(), QRect(0, 0, 65, r.height));
    EXPECT_EQ(control("PAN_Cerca_Letrado_DCHA_" + strip)->geometry(), QRect(615, 0, 65, r.height));
    EXPECT_EQ(control("LBL_Cerca_Letrado_IZDA_" + strip)->geometry(), QRect(1, r.captionTop, 63, 17));
    EXPECT_EQ(control("LBL_Cerca_Letrado_DCHA_" + strip)->geometry(), QRect(1, r.captionTop, 63, 17));
    QWidget* letters = control("LBL_Cerca_Letrado_" + code);
    EXPECT_EQ(letters->geometry(), r.letters);
    EXPECT_EQ(letters->isEnabled(), r.enabled);
  }
}

// The new pages are 200 wider and 100 taller than the design's 1272 by 728. Centred cards move by
// half that (PAN_Cerca goes from 296,122 to 396,172). Right panels move the full 200 (1102 to
// 1302), and side panels grow to 828 tall.
TEST_F(AccessoryPagesTest, ResizeRecentresTheCardsAndFiguresOnly) {
  ASSERT_TRUE(resizeShownWindow(*window, 1480, 900));  // pages 1472 × 828
  const Placed moved[] = {
      {"IMG_Esfera_Astigmatica", {426, 104, 620, 620}},
      {"PAN_Astigmatismo_Maddox_V", {426, 104, 620, 620}},
      {"PAN_Astigmatismo_Raubitscheck_Todo", {391, 74, 690, 680}},
      {"PAN_Cerca", {396, 172, 680, 484}},
      {"PAN_Cerca_Letrado", {396, 126, 680, 576}},
      {"PAN_Astigmatismo_01_DCHA", {1302, 0, 170, 828}},
      {"PAN_Astigmatismo_01_DCHA2", {1294, 0, 178, 828}},
      {"PAN_Cerca_IZDA", {0, 0, 170, 828}},
      {"PAN_Cerca_Letrado_DCHA", {1294, 0, 178, 828}},
  };
  for (const Placed& p : moved) EXPECT_EQ(control(p.name)->geometry(), p.geometry) << p.name;
  // What lies inside the cards and panels stays where start-up put it.
  const Placed kept[] = {
      {"TRACK_Astigmatismo_Raubitscheck_Angulo", {35, 624, 620, 40}},
      {"LBL_Astigmatismo_Maddox_V_AnguloActual", {288, 584, 32, 25}},
      {"PAN_Cerca_07", {0, 194, 680, 80}},
      {"LBL_Cerca_05_IZDA", {-3, 9, 63, 17}},
      {"LBL_Cerca_Letrado_L017", {46, 2, 588, 84}},
  };
  // Controls inside cards and panels keep their start-up rects, so only the outer containers take
  // part in the resize.
  for (const Placed& p : kept) EXPECT_EQ(control(p.name)->geometry(), p.geometry) << p.name;
}

}  // namespace
