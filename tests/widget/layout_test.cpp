// The line pages, the duochrome page and the Amsler pages as laid out at
// start from a prepared configuration file.
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "accessories/amsler_pages.h"
#include "accessories/duochrome_page.h"
#include "charts/chart_lines.h"
#include "charts/line_pages.h"
#include "platform/controls.h"
#include "platform/image_list_picture.h"
#include "platform/page_control.h"
#include "window_fixture.h"

namespace {

// The four captions of each line, LogMAR, efficiency, decimal and 5-metre, as
// the line table gives them.
const char* const kCaptions[14][4] = {
    {"1.3", "10%", "0.05", "5/100"},  {"1.0", "20%", "0.10", "5/50"},   {"0.9", "30%", "0.125", "5/40"},
    {"0.8", "40%", "0.16", "5/30"},   {"0.7", "50%", "0.20", "5/25"},   {"0.6", "60%", "0.25", "5/20"},
    {"0.5", "65%", "0.32", "5/15"},   {"0.4", "75%", "0.40", "5/12"},   {"0.3", "85%", "0.50", "5/10"},
    {"0.2", "90%", "0.63", "5/7.9"},  {"0.1", "95%", "0.80", "5/6.25"}, {"0", "100%", "1.0", "5/5"},
    {"-0.1", "100%", "1.25", "5/4"},  {"-0.2", "100%", "1.6", "5/3.1"},
};

void expectCaptions(const LinePage& p, int number) {
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(p.captions[i]->text(), QString::fromUtf8(kCaptions[number - 1][i]))
        << "line " << number << " caption " << i;
}

using LineLayout = WindowFixture;
using DuochromeLayout = WindowFixture;
using AmslerLayout = WindowFixture;
using Layout = WindowFixture;

TEST_F(LineLayout, EveryLineOfTheWorkedExample) {
  start(savedScreenFile());
  for (const ExampleLine& e : kExampleLines) {
    SCOPED_TRACE(e.number);
    const LinePage& p = window->linePages().page(e.number);
    const int h = e.height;
    EXPECT_EQ(p.grid->geometry(), QRect(e.left, e.top, e.width, h));
    ASSERT_EQ(static_cast<int>(p.cells.size()), e.cells);
    for (int k = 0; k < e.cells; ++k) {
      const int x = k == e.cells - 1 ? e.lastCellLeft : k * h;
      EXPECT_EQ(p.cells[k]->geometry(), QRect(x, 0, h, h)) << p.cells[k]->objectName().toStdString();
    }
    EXPECT_EQ(p.leftStrip->geometry(), QRect(0, 0, 130, 728));
    EXPECT_EQ(p.rightStrip->geometry(), QRect(1142, 0, 130, 728));
    EXPECT_EQ(p.leftBox->geometry(), QRect(0, 327, 130, 74));
    EXPECT_EQ(p.rightBox->geometry(), QRect(0, 327, 130, 74));
    EXPECT_EQ(p.captions[0]->geometry(), QRect(0, 0, 130, 33));
    EXPECT_EQ(p.captions[1]->geometry(), QRect(0, 41, 130, 33));
    expectCaptions(p, e.number);
  }
  // Line 5: seven 64-px cells in a 447-px grid overrun it by one pixel.
  const LinePage& five = window->linePages().page(5);
  EXPECT_EQ(five.cells.back()->geometry().right() + 1 - five.grid->width(), 1);
}

TEST_F(LineLayout, CellsCarryTheirNames) {
  start(savedScreenFile());
  for (const char* name : {"EspacioVacio_P002_L01_3", "Optotipo_EspacioVacio_P004_L01_01",
                           "Optotipo_P001_L01_01", "EspacioVacio_P014_L01_06",
                           "Optotipo_Imagen_P001_L001_01", "Optotipo_Imagen_P007_L01_04",
                           "LBL_NotacionDistancia_P012_L01", "Datos_P004_L01_DE"})
    EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
  auto* picture = window->findChild<ImageListPicture*>("Optotipo_Imagen_P007_L01_04");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parentWidget()->objectName(), QStringLiteral("Optotipo_EspacioVacio_P007_L01_04"));
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 40, 40));
}

// The stored form's names differ from line to line, and the pictures of
// lines 0.8 and 0.2 are disabled.
TEST_F(LineLayout, EachLinesCellsAsStored) {
  const struct {
    const char* firstOptotype;
    const char* closing;
    bool enabled;
  } lines[kLineCount] = {
      {"Optotipo_P001_L01_01", "EspacioVacio_P001_L01_02", true},
      {"Optotipo_P002_L01_01", "EspacioVacio_P002_L01_3", true},
      {"Optotipo_P003_L01_01", "EspacioVacio_P003_L01_03", true},
      {"Optotipo_EspacioVacio_P004_L01_01", "EspacioVacio_P004_L01_04", false},
      {"Optotipo_EspacioVacio_P005_L01_01", "EspacioVacio_P005_L01_04", true},
      {"Optotipo_EspacioVacio_P006_L01_01", "EspacioVacio_P006_L01_06", true},
      {"Optotipo_EspacioVacio_P007_L01_01", "EspacioVacio_P007_L01_06", true},
      {"Optotipo_EspacioVacio_P008_L01_01", "EspacioVacio_P008_L01_06", true},
      {"Optotipo_EspacioVacio_P009_L01_01", "EspacioVacio_P009_L01_06", true},
      {"Optotipo_EspacioVacio_P010_L01_01", "EspacioVacio_P010_L01_06", false},
      {"Optotipo_EspacioVacio_P011_L01_01", "EspacioVacio_P011_L01_06", true},
      {"Optotipo_EspacioVacio_P012_L01_01", "EspacioVacio_P012_L01_06", true},
      {"Optotipo_EspacioVacio_P013_L01_01", "EspacioVacio_P013_L01_06", true},
      {"Optotipo_EspacioVacio_P014_L01_01", "EspacioVacio_P014_L01_06", true},
  };
  start(savedScreenFile(2500));
  for (int number = 1; number <= kLineCount; ++number) {
    SCOPED_TRACE(number);
    const LinePage& p = window->linePages().page(number);
    EXPECT_EQ(p.cells[1]->objectName(), QString::fromLatin1(lines[number - 1].firstOptotype));
    EXPECT_EQ(p.cells.back()->objectName(), QString::fromLatin1(lines[number - 1].closing));
    const auto pictures = p.grid->findChildren<ImageListPicture*>();
    EXPECT_FALSE(pictures.isEmpty());
    for (const ImageListPicture* picture : pictures)
      EXPECT_EQ(picture->isEnabled(), lines[number - 1].enabled) << picture->objectName().toStdString();
  }
}

TEST_F(LineLayout, LineLargerThanThePageGetsNegativePlace) {
  start(savedScreenFile(25000));
  // 2647 px optotypes in a grid of 7943 px: centred, it overhangs every edge.
  EXPECT_EQ(window->linePages().page(1).grid->geometry(), QRect(-3332, -956, 7943, 2647));
}

TEST_F(LineLayout, NothingToDrawGivesEmptyLinesAndKeepsCaptions) {
  start(savedScreenFile(0));
  for (int number = 1; number <= kLineCount; ++number) {
    const LinePage& p = window->linePages().page(number);
    EXPECT_EQ(p.grid->height(), 0);
    expectCaptions(p, number);
  }
}

TEST_F(DuochromeLayout, LinesAndHalvesOfTheExample) {
  start(savedScreenFile());
  const DuochromePage& d = window->duochrome();
  EXPECT_EQ(d.line(0)->geometry(), QRect(516, 172, 238, 20));
  EXPECT_EQ(d.line(1)->geometry(), QRect(540, 356, 191, 16));
  EXPECT_EQ(d.line(2)->geometry(), QRect(558, 540, 156, 13));
  EXPECT_EQ(d.green()->geometry(), QRect(0, 0, 637, 728));
  EXPECT_EQ(d.red()->geometry(), QRect(637, 0, 636, 728));
  const auto cells = d.line(0)->findChildren<Panel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(cells.size(), 12);
  EXPECT_EQ(cells[11]->geometry(), QRect(220, 0, 20, 20));  // 2 px past the line's edge
  EXPECT_EQ(cells[0]->objectName(), QStringLiteral("EspacioVacio_Optotipo_Duocrome_L01_01"));
  EXPECT_EQ(cells[6]->objectName(), QStringLiteral("EspacioVacio_Duocrome_L01_04"));
  EXPECT_EQ(cells[5]->color(), QColor(0, 0x80, 0));
  EXPECT_EQ(cells[6]->color(), QColor(0xFF, 0, 0));
}

TEST_F(AmslerLayout, PanelsAndPicturesPerRatio) {
  struct Case {
    const char* ratio;
    int panelWidth, panelHeight, side;
    int panelLeft, pictureLeft;  // centred in the page and in the panel
  } cases[] = {{"3.49090909957886", 400, 413, 349, 436, 26},
               {"4", 400, 464, 400, 436, 0},
               {"5", 500, 564, 500, 386, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    start(savedScreenFile(2500, c.ratio));
    for (const AmslerPage* page : {&window->amsler().grid(), &window->amsler().scotoma()}) {
      EXPECT_EQ(page->panel->geometry(), QRect(c.panelLeft, 40, c.panelWidth, c.panelHeight));
      for (QWidget* picture : page->pictures)
        EXPECT_EQ(picture->geometry(), QRect(c.pictureLeft, 0, c.side, c.side));
      EXPECT_EQ(page->iconStrip->geometry(), QRect(0, c.panelHeight - 64, c.panelWidth, 64));
      EXPECT_TRUE(page->pictures[0]->isVisibleTo(page->panel));
      for (size_t i = 1; i < page->pictures.size(); ++i)
        EXPECT_FALSE(page->pictures[i]->isVisibleTo(page->panel));
    }
  }
}

QRect inPage(const QWidget* widget, const AmslerPage& amsler) {
  return QRect(widget->mapTo(amsler.page, QPoint(0, 0)), widget->size());
}

// On both pages: the grid side × side and on the page, every icon on the
// page beside the grid or under it, never over it.
void expectGridAndIconsOnThePage(int side, int panelTop, const std::vector<const AmslerPage*>& pages) {
  for (const AmslerPage* amsler : pages) {
    SCOPED_TRACE(amsler->panel->objectName().toStdString());
    const QRect page = amsler->page->rect();
    EXPECT_EQ(amsler->panel->y(), panelTop);
    for (QWidget* picture : amsler->pictures) {
      EXPECT_EQ(picture->size(), QSize(side, side));
      EXPECT_TRUE(page.contains(inPage(picture, *amsler))) << picture->objectName().toStdString();
    }
    const QRect grid = inPage(amsler->pictures[0], *amsler);
    for (QWidget* icon : amsler->icons) {
      const QRect at = inPage(icon, *amsler);
      EXPECT_EQ(at.size(), QSize(64, 64));
      EXPECT_TRUE(page.contains(at)) << icon->objectName().toStdString();
      EXPECT_FALSE(at.intersects(grid)) << icon->objectName().toStdString();
      // Nothing of the panel hides it: the strip holds it whole.
      EXPECT_TRUE(amsler->panel->rect().contains(QRect(icon->mapTo(amsler->panel, QPoint(0, 0)), icon->size())));
    }
  }
}

TEST_F(AmslerLayout, GridWholeAndIconsOnTheDensePage) {
  // 1920 px across 550 mm, 3840 px across 597 and 550 mm, on the 728-px page;
  // the panel's top: as designed, raised for the icon row, and the grid's
  // where the icons stand beside it.
  struct Case {
    const char* ratio;
    int side, panelTop;
  } cases[] = {{"3.49090909957886", 349, 40}, {"6.4321608543396", 643, 21}, {"6.98181819915771", 698, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    start(savedScreenFile(2500, c.ratio));
    ASSERT_EQ(window->amsler().grid().page->height(), 728);
    expectGridAndIconsOnThePage(c.side, c.panelTop, {&window->amsler().grid(), &window->amsler().scotoma()});
  }
}

TEST_F(AmslerLayout, ResizingKeepsTheRule) {
  start(savedScreenFile(2500, "6.98181819915771"));
  const std::vector<const AmslerPage*> pages = {&window->amsler().grid(), &window->amsler().scotoma()};
  // A 828-px page holds the whole 762-px panel at its top of 40, the icons
  // in their row under the grid; back on the 728-px page they stand beside it.
  ASSERT_TRUE(resizeShownWindow(*window, 1280, 900));
  expectGridAndIconsOnThePage(698, 40, pages);
  for (const AmslerPage* amsler : pages) EXPECT_EQ(amsler->iconStrip->geometry(), QRect(0, 698, 698, 64));
  ASSERT_TRUE(resizeShownWindow(*window, 1280, 800));
  expectGridAndIconsOnThePage(698, 30, pages);
}

// The lines of a grid picture that show on its page: ink runs down its
// first column of squares, where no upright line and no dot lie, from the
// grid's top to its bottom or the page's.
int horizontalLinesShown(const AmslerPage& amsler) {
  const QImage image = amsler.page->grab().toImage();
  const QRect grid = inPage(amsler.pictures[0], amsler).intersected(image.rect());
  const int x = grid.left() + grid.width() / 40;
  int lines = 0;
  bool inInk = false;
  for (int y = grid.top(); y <= grid.bottom(); ++y) {
    const bool ink = isInk(image.pixel(x, y));
    if (ink && !inInk) ++lines;
    inInk = ink;
  }
  return lines;
}

TEST_F(AmslerLayout, AWindowMadeLargeEnoughShowsTheDenseGridWhole) {
  // 9 px/mm: the 900-px grid, icons beside it. The 728-px page of the window
  // as it opens cuts it after 17 of its 21 lines; a window 72 px taller than
  // the grid holds it at the page's top, the icons beside it; a 2400 × 1400
  // window gives a page that holds the 964-px panel at its top of 40, the
  // icons under the grid.
  struct Case {
    QSize window, page;
    int lines;
    int panelTop;  // where the grid and its icons are whole; -1 where not
    bool iconsUnder;
  } cases[] = {{{1280, 800}, {1272, 728}, 17, -1, false},
               {{1280, 972}, {1272, 900}, 21, 0, false},
               {{2400, 1400}, {2392, 1328}, 21, 40, true}};
  start(savedScreenFile(2500, "9"));
  const std::vector<const AmslerPage*> pages = {&window->amsler().grid(), &window->amsler().scotoma()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.height());
    ASSERT_TRUE(resizeShownWindow(*window, c.window.width(), c.window.height()));
    if (c.panelTop >= 0) expectGridAndIconsOnThePage(900, c.panelTop, pages);
    for (const AmslerPage* amsler : pages) {
      SCOPED_TRACE(amsler->panel->objectName().toStdString());
      EXPECT_EQ(amsler->page->size(), c.page);
      EXPECT_EQ(horizontalLinesShown(*amsler), c.lines);
      if (c.iconsUnder) {
        EXPECT_EQ(amsler->iconStrip->geometry(), QRect(0, 900, 900, 64));
      }
    }
  }
}

TEST_F(AmslerLayout, IconsBesideTheGridAnswerClicks) {
  start(savedScreenFile(2500, "6.98181819915771"));
  showWindow();
  const struct {
    int page;
    const AmslerPage* amsler;
    std::size_t icon;
  } cases[] = {{24, &window->amsler().grid(), 5}, {25, &window->amsler().scotoma(), 2}};
  for (const auto& c : cases) {
    openPage(c.page);
    clickAt(c.amsler->icons[c.icon]);
    for (std::size_t i = 0; i < c.amsler->pictures.size(); ++i)
      EXPECT_EQ(c.amsler->pictures[i]->isVisibleTo(c.amsler->panel), i == c.icon) << c.page << " picture " << i;
  }
}

TEST_F(Layout, ResizeMovesGridsAndAmslerButNotDuochrome) {
  start(savedScreenFile());
  const QRect duo = window->duochrome().line(0)->geometry();
  const QRect green = window->duochrome().green()->geometry();
  ASSERT_TRUE(resizeShownWindow(*window, 1480, 900));
  const LinePage& nine = window->linePages().page(9);
  // The 281 × 25 grid in a 1480 × 836 page control, the 74-px box in an
  // 828-px strip, the 400-px panel in a 1472-px page.
  EXPECT_EQ(nine.grid->pos(), QPoint(600, 406));
  EXPECT_EQ(nine.leftBox->y(), 377);
  EXPECT_EQ(window->amsler().grid().panel->x(), 536);
  EXPECT_EQ(window->duochrome().line(0)->geometry(), duo);
  EXPECT_EQ(window->duochrome().green()->width(), green.width());
}

TEST_F(Layout, TwoStartsGiveTheSameGeometry) {
  auto geometry = [this] {
    start(savedScreenFile());
    QList<QPair<QString, QRect>> all;
    for (QWidget* w : window->findChildren<QWidget*>()) all.append({w->objectName(), w->geometry()});
    return all;
  };
  EXPECT_EQ(geometry(), geometry());
}

}  // namespace
