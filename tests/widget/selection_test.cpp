// Choosing a family and a line: by the home page, by handler and by key.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "charts/cell_table.h"
#include "home/home_rows.h"
#include "navigation/page_indicators.h"
#include "platform/controls.h"
#include "platform/image_list_picture.h"
#include "platform/page_control.h"
#include "navigation/page_table.h"
#include "window_fixture.h"

namespace {

// The picture of some cells in each family 1..11: every orientation, cells
// out of name order, a cell of a disabled page, cells that share an entry, and
// the duochrome page.
struct CellPicturesByFamily {
  // Object name of the ImageListPicture that pictureOf looks up with findChild.
  const char* cell;
  // Picture index the cell shows under each family, family f at position f − 1, so under family 6
  // the first sample cell shows 74.
  int picture[kFamilyCount];
};
const CellPicturesByFamily kSampleCells[] = {
    {"Optotipo_Imagen_P001_L001_01", {0, 4, 8, 12, 21, 74, 49, 26, 30, 37, 41}},
    {"Optotipo_Imagen_P002_L001_02", {1, 5, 9, 13, 20, 85, 60, 27, 31, 35, 42}},
    {"Optotipo_Imagen_P003_L01_01", {2, 6, 10, 14, 25, 91, 66, 28, 32, 36, 43}},
    {"Optotipo_Imagen_P004_L01_01", {3, 7, 11, 15, 19, 73, 48, 29, 33, 39, 44}},
    {"Optotipo_Imagen_P007_L01_04", {0, 4, 8, 12, 24, 73, 48, 26, 30, 40, 41}},
    {"Optotipo_Imagen_P011_L01_03", {1, 5, 9, 13, 16, 95, 69, 27, 31, 40, 42}},
    {"Optotipo_Imagen_P012_L01_01", {0, 4, 8, 12, 17, 71, 66, 26, 30, 36, 41}},
    {"Optotipo_Imagen_P014_L01_05", {3, 7, 11, 15, 21, 87, 62, 29, 33, 35, 44}},
    {"Optotipo_Duocrome__L01_02", {0, 4, 8, 12, 24, 77, 50, 26, 30, 37, 41}},
    {"Optotipo_Duocrome_L01_06", {0, 4, 8, 12, 18, 77, 50, 26, 30, 38, 41}},
    {"Optotipo_Duocrome__L03_05", {0, 4, 8, 12, 23, 90, 62, 26, 30, 37, 41}},
    {"Optotipo_Duocrome_L03_06", {3, 7, 11, 15, 25, 87, 66, 29, 33, 35, 44}},
};

// Family 6 (Snellen) on every cell, in the order of the cell table.
const int kSnellenPictures[kOptotypeCellCount] = {
    74, 75, 85, 91, 83, 73, 75, 72, 75, 80, 77, 73, 87, 95, 80, 73, 95, 83, 77, 72, 91, 72, 87, 91, 95,
    74, 91, 80, 72, 83, 77, 95, 91, 80, 73, 77, 73, 87, 77, 75, 91, 71, 77, 75, 85, 74, 87, 73, 77, 90,
    83, 72, 83, 73, 90, 87, 87, 77, 75, 91, 71, 77, 75, 74, 87, 73, 77, 90, 83, 72, 83, 73, 90, 87};

// The picture every cell shows before any family is chosen, in the order of
// the cell table: one of the E pictures 4 to 7.
const int kDesignPictures[kOptotypeCellCount] = {
    4, 4, 5, 6, 7, 7, 6, 5, 5, 4, 6, 6, 4, 4, 7, 6, 5, 4, 6, 5, 7, 5, 4, 5, 7, 6, 4, 5, 6, 7, 4, 7, 5, 4, 7,
    6, 7, 7, 4, 5, 6, 4, 7, 6, 5, 4, 6, 4, 5, 7, 4, 4, 5, 6, 4, 7, 5, 4, 7, 5, 6, 4, 5, 4, 7, 5, 6, 5, 5, 4,
    7, 5, 6, 4};

// Each test starts from a freshly started window, and tests that need a saved default family call
// start again with their own saved file.
class SelectionTest : public WindowFixture {
 protected:
  void SetUp() override { start(); }

  // Collects the home page's labels drawn in yellow, which mark the chosen family and line, and
  // returns their names.
  std::vector<QString> yellowLabels() const {
    std::vector<QString> names;
    // The home page's; the configuration page marks the default family apart.
    for (Label* l : window->PAGE_Miravanta->page(page::Inicio)->findChildren<Label*>())
      if (l->color() == QColor(Qt::yellow)) names.push_back(l->objectName());
    // Sorting lets tests compare the result with a fixed vector, whatever order findChildren
    // returns.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Returns the named cell's image index, or −100 when no picture has that name. That value is
  // below every index in the tables, so a missing cell fails its check instead of passing.
  int pictureOf(const char* cell) const {
    auto* picture = window->findChild<ImageListPicture*>(QString::fromLatin1(cell));
    return picture ? picture->imageIndex() : -100;
  }
  // Checks every sample cell against the column for family (1..11); the message names the family
  // and cell of any mismatch.
  void expectPictures(int family) {
    for (const CellPicturesByFamily& c : kSampleCells)
      EXPECT_EQ(pictureOf(c.cell), c.picture[family - 1]) << "family " << family << " " << c.cell;
  }
};

// Page indexes count from 0 and indicators from 1, so the home page 0 lights indicator 1 alone;
// lit() is compared with {page + 1} throughout.
TEST_F(SelectionTest, StartShowsFamilyOneAndHomeIndicator) {
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(lit(), std::vector<int>{1});
  EXPECT_EQ(yellowLabels(), std::vector<QString>{"LBL_Optotipos_Wecker"});
  expectPictures(1);
}

// Indicator n sits 23 px to the right of indicator n − 1, each 23 × 10 px, so indicator 3 starts
// at x = 46. The last check reads the zero-padded three-digit name of indicator 26.
TEST_F(SelectionTest, IndicatorsStandInARow) {
  for (int n = 1; n <= kPageCount; ++n)
    EXPECT_EQ(window->indicators().indicator(n)->geometry(), QRect(23 * (n - 1), 0, 23, 10));
  EXPECT_EQ(window->indicators().indicator(26)->objectName(), QStringLiteral("PAN_Barra_Navegacion_Senaladores_026"));
}

// The Rasquin button is disabled, so the click leaves family 1. F2 still chooses family 2, moves
// the yellow mark to its label and leaves the page at home.
TEST_F(SelectionTest, DisabledIconIgnoresClickButKeyChoosesFamily) {
  auto* rasquin = window->findChild<QWidget*>("BTN_Optotipo_Rasquin");
  ASSERT_FALSE(rasquin->isEnabled());
  showWindow();
  QTest::mouseClick(rasquin, Qt::LeftButton);
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 1);
  release(Qt::Key_F2);
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 2);
  EXPECT_EQ(yellowLabels(), std::vector<QString>{"LBL_Optotipos_Rasquin"});
  EXPECT_EQ(page(), 0);
  expectPictures(2);
}

// Each family 1..11 in turn, then family 7 chosen twice in a row, which must leave the same
// pictures as choosing it once.
TEST_F(SelectionTest, EveryFamilyGivesEveryCellItsPicture) {
  for (int family = 1; family <= 11; ++family) {
    window->chooseFamily(family);
    expectPictures(family);
  }
  window->chooseFamily(7);
  window->chooseFamily(7);
  expectPictures(7);
}

// Running the Snellen handler by name chooses family 6; every cell is checked in cell-table order,
// and the message names the cell's picture.
TEST_F(SelectionTest, EveryCellShowsItsSnellenLetter) {
  window->handlers().run("BTN_Optotipo_SnellenClick");
  for (int i = 0; i < kOptotypeCellCount; ++i)
    EXPECT_EQ(window->optotypePictures()[i]->imageIndex(), kSnellenPictures[i]) << kOptotypeCells[i].picture;
}

// chooseLine(9) opens page 12, lighting indicator 13. The family handler run afterwards sets
// family 6 but changes neither the page nor the lit indicator.
TEST_F(SelectionTest, FamilyHandlerTouchesNeitherIndicatorNorPage) {
  window->chooseLine(9);
  window->handlers().run("BTN_Optotipo_SnellenClick");
  EXPECT_EQ(page(), 12);
  EXPECT_EQ(lit(), std::vector<int>{13});
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 6);
}

// run reports whether the handler name was found. After two more line handlers, only one
// LBL_Tamano label stays yellow, and it is the last one's.
TEST_F(SelectionTest, LineHandlersLightLabelAndIndicator) {
  ASSERT_TRUE(window->handlers().run("BTN_Tamano__0Click"));
  EXPECT_EQ(page(), 15);
  EXPECT_EQ(lit(), std::vector<int>{16});
  EXPECT_EQ(window->PAGE_Miravanta->activePage()->objectName(), QStringLiteral("TAB_LEJOS_00"));
  window->handlers().run("BTN_Tamano_13Click");
  window->handlers().run("BTN_Tamano__02Click");
  EXPECT_EQ(lit(), std::vector<int>{18});
  const auto labels = yellowLabels();
  EXPECT_EQ(std::count(labels.begin(), labels.end(), QStringLiteral("LBL_Tamano__02")), 1);
  EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const QString& n) { return n.startsWith("LBL_Tamano"); }), 1);
}

// A real mouse click on the size button needs the shown window; size 05 opens page 10 and lights
// indicator 11.
TEST_F(SelectionTest, SizeButtonClickOpensItsLine) {
  showWindow();
  click("BTN_Tamano_05");
  EXPECT_EQ(page(), 10);
  EXPECT_EQ(lit(), std::vector<int>{11});
}

// A saved default family of 0 marks no family label and leaves each cell on its design picture
// from kDesignPictures.
TEST_F(SelectionTest, FamilyZeroAtStartMarksNothing) {
  start(savedScreenFile() + defaultFamilySection(0));
  EXPECT_TRUE(yellowLabels().empty());
  for (int i = 0; i < kOptotypeCellCount; ++i)
    EXPECT_EQ(window->optotypePictures()[i]->imageIndex(), kDesignPictures[i]) << kOptotypeCells[i].picture;
}

// Family 10 read from the saved file at start marks the Figuras label and gives the same pictures
// as choosing family 10 by hand.
TEST_F(SelectionTest, SavedFamilyIsShownAtStart) {
  start(savedScreenFile() + defaultFamilySection(10));
  EXPECT_EQ(yellowLabels(), std::vector<QString>{"LBL_Optotipos_Figuras"});
  expectPictures(10);
}

// Each case sets a page, releases one arrow and expects the resulting page. Where to equals from,
// as with Right from page 0, the key leaves the page as it was.
TEST_F(SelectionTest, ArrowsFollowTheTable) {
  struct Case {
    int from, key, to;
  } cases[] = {
      {0, Qt::Key_Right, 0}, {0, Qt::Key_Down, 0},  {4, Qt::Key_Up, 3},     {4, Qt::Key_Left, 4},
      {1, Qt::Key_Down, 4},  {3, Qt::Key_Down, 4},  {17, Qt::Key_Right, 17}, {10, Qt::Key_Down, 18},
      {18, Qt::Key_Left, 18}, {18, Qt::Key_Down, 19}, {21, Qt::Key_Right, 21}, {19, Qt::Key_Left, 19},
      {20, Qt::Key_Down, 22}, {22, Qt::Key_Left, 22}, {23, Qt::Key_Right, 23}, {24, Qt::Key_Left, 24},
      {25, Qt::Key_Right, 25}, {25, Qt::Key_Up, 22}, {23, Qt::Key_Down, 23}, {2, Qt::Key_Up, 0},
  };
  // The page is set directly, not by a key, so each case starts from its own page whatever the
  // previous case reached.
  for (const Case& c : cases) {
    window->PAGE_Miravanta->setPageIndex(c.from);
    release(c.key);
    // Key codes are large Qt values, so they are printed in hex to read them against Qt::Key.
    EXPECT_EQ(page(), c.to) << "from " << c.from << " key " << std::hex << c.key;
    EXPECT_EQ(lit(), std::vector<int>{c.to + 1});
  }
}

// Ctrl still lets F6 choose family 6, and Shift still lets 3 open its line (page 12). Escape
// returns home, while keypad 7 and F12 change neither the page nor the family.
TEST_F(SelectionTest, ModifiersAndOtherKeys) {
  release(Qt::Key_F6, Qt::ControlModifier);
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 6);
  release(Qt::Key_3, Qt::ShiftModifier);
  EXPECT_EQ(page(), 12);
  release(Qt::Key_Escape);
  EXPECT_EQ(page(), 0);
  release(Qt::Key_7, Qt::KeypadModifier);
  release(Qt::Key_F12);
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 6);
}

// setPageIndex alone leaves indicator 1 lit on page 20. The next key release, even Space, lights
// indicator page + 1, and with no page (−1) it lights none.
TEST_F(SelectionTest, AnyKeyRepairsTheIndicators) {
  window->PAGE_Miravanta->setPageIndex(20);  // a route that lit nothing
  EXPECT_EQ(lit(), std::vector<int>{1});
  release(Qt::Key_Space);
  EXPECT_EQ(lit(), std::vector<int>{21});
  window->PAGE_Miravanta->setPageIndex(-1);
  release(Qt::Key_Space);
  EXPECT_TRUE(lit().empty());
}

// Configuracion is page 3, indicator 4. The 4 typed into the focused edit both joins its text and
// opens line page 11, indicator 12.
TEST_F(SelectionTest, DigitInAnEditStillOpensItsLine) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->PAGE_Miravanta->setPageIndex(page::Configuracion);
  auto* edit = window->findChild<QLineEdit*>("EDIT_Pantalla_Distancia_Exploracion");
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(lit(), std::vector<int>{4});  // entering the page lit it
  edit->clear();
  QTest::keyClick(edit, Qt::Key_4);
  EXPECT_EQ(edit->text(), QStringLiteral("4"));
  EXPECT_EQ(page(), 11);
  EXPECT_EQ(lit(), std::vector<int>{12});
}

// An auto-repeated release of Right is ignored and page 5 stays. A plain release then moves to
// page 6, so a held key acts once.
TEST_F(SelectionTest, AutoRepeatActsOnce) {
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
  window->PAGE_Miravanta->setPageIndex(5);
  QApplication::sendEvent(window.get(), &repeat);
  EXPECT_EQ(page(), 5);
  release(Qt::Key_Right);
  EXPECT_EQ(page(), 6);
}

}  // namespace
