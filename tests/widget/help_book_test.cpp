// The help page: the tab strip turns the book, the help button and the key A
// open it at its first sheet, other ways keep the sheet last shown; the
// hidden side zones; the labels' texts and their room on the sheets.
#include "navigation/help_book.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "navigation/help_labels.h"
#include "languages/text_rows.h"
#include "navigation/page_table.h"
#include "platform/controls.h"
#include "platform/page_control.h"
#include "window_fixture.h"

namespace {

// Each test starts the window from a saved file with language 1, whose help texts are Spanish. The
// helpers read the book through BOOK_Ayuda: the index of the sheet showing, and that sheet's
// object name.
class HelpBookTest : public WindowFixture {
 protected:
  void startIn(int language) { start(savedLanguageFile(language)); }
  // Fixture start before every test; tests that need another language call startIn again.
  void SetUp() override { startIn(1); }

  HelpBook& book() const { return window->helpBook(); }
  // The index is -1 when the book shows no sheet (see TheHiddenZonesStepTheBook), and sheetName
  // then gives an empty string.
  int sheet() const { return book().BOOK_Ayuda->pageIndex(); }
  QString sheetName() const {
    const QWidget* page = book().BOOK_Ayuda->activePage();
    return page ? page->objectName() : QString();
  }
  QString text(const char* name) const {
    const auto* label = control<QLabel>(name);
    return label ? label->text() : QString();
  }
  // The index must be set before Inicializar_Idioma runs, because the label texts checked
  // afterwards follow GLO_Idioma_Activo.
  void switchTo(int language) {
    window->GLO.GLO_Idioma_Activo = language;
    window->Inicializar_Idioma();
  }
};

TEST_F(HelpBookTest, BuiltAsDesigned) {
  EXPECT_EQ(control("PAN_Ayuda")->size(), QSize(1162, 672));
  EXPECT_EQ(control("PAN_Ayuda_Navegador")->geometry(), QRect(0, 0, 1162, 26));
  EXPECT_EQ(control("BOOK_Ayuda")->geometry(), QRect(0, 26, 1162, 646));
  // At start the book shows its ninth and last sheet, Amsler, not the first.
  EXPECT_EQ(sheet(), 8);
  EXPECT_EQ(sheetName(), QStringLiteral("TAB_Ayuda_Amsler"));
  const struct {
    const char* sheet;
    const char* picture;
  } sheets[] = {
      {"TAB_Ayuda_Inicio", "IMG_Ayuda_Inicio"},
      {"TAB_Ayuda_Pasos", "IMG_Ayuda_Pasos"},
      {"TAB_Ayuda_Navegacion", "IMG_Ayuda_Navegacion"},
      {"TAB_Ayuda__Configuracion", "IMG_Ayuda_Configuracion"},
      {"TAB_Ayuda_Lejos", "IMG_Ayuda_Lejos"},
      {"TAB_Ayuda_Cerca", "IMG_Ayuda_Cerca"},
      {"TAB_Ayuda_Astigmatismo_Maddox", "IMG_Ayuda_Maddox"},
      {"TAB_Ayuda_Raubitschek", "IMG_Ayuda_Raubitscheck"},
      {"TAB_Ayuda_Amsler", "IMG_Ayuda_Amsler"},
  };
  // Each sheet is 1154×638, 8 px narrower and lower than the 1162×646 book, and its picture covers
  // it from its own origin.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(book().BOOK_Ayuda->page(i)->objectName(), QLatin1String(sheets[i].sheet));
    EXPECT_EQ(book().BOOK_Ayuda->page(i)->size(), QSize(1154, 638));
    EXPECT_EQ(control(sheets[i].picture)->parentWidget(), book().BOOK_Ayuda->page(i));
    EXPECT_EQ(control(sheets[i].picture)->geometry(), QRect(0, 0, 1154, 638)) << sheets[i].picture;
  }
  // The two zones flank the page at its full height, and nothing shows them.
  EXPECT_EQ(control("PAN_Ayuda_Navegacion_Izquierda")->geometry(), QRect(0, 0, 56, 728));
  // The right zone starts at 1144 and is 128 wide, so it reaches x = 1272, past the 1162-wide help
  // panel.
  EXPECT_EQ(control("PAN_Ayuda_Navegacion_Derecha")->geometry(), QRect(1144, 0, 128, 728));
  // Page 1 is the help page: the zones stay hidden even while it shows.
  window->PAGE_Miravanta->setPageIndex(1);
  EXPECT_FALSE(control("PAN_Ayuda_Navegacion_Izquierda")->isVisibleTo(window.get()));
  EXPECT_FALSE(control("PAN_Ayuda_Navegacion_Derecha")->isVisibleTo(window.get()));
}

TEST_F(HelpBookTest, EachTabLabelShowsItsSheet) {
  const struct {
    const char* label;
    int left, width;
    const char* action;
    int index;
    const char* sheet;
  } tabs[] = {
      {"LBL_Ayuda_Inicio", 0, 56, "Ayuda_Voy_a_Inicio", 0, "TAB_Ayuda_Inicio"},
      {"LBL_Ayuda_Pasos", 56, 120, "Ayuda_PasosaSeguir", 1, "TAB_Ayuda_Pasos"},
      {"LBL_Ayuda_Navegacion", 176, 120, "Ayuda_navegacion", 2, "TAB_Ayuda_Navegacion"},
      {"LBL_Ayuda_Configuracion", 296, 120, "Ayuda_Configuracion", 3, "TAB_Ayuda__Configuracion"},
      {"LBL_Ayuda_Lejos", 416, 120, "Ayuda_Lejos", 4, "TAB_Ayuda_Lejos"},
      {"LBL_Ayuda_Cerca", 536, 120, "Ayuda_Cerca", 5, "TAB_Ayuda_Cerca"},
      {"LBL_Ayuda_Maddox", 656, 120, "Ayuda_maddox", 6, "TAB_Ayuda_Astigmatismo_Maddox"},
      {"LBL_Ayuda_Raubitscheck", 776, 224, "Ayuda_Raubitscheck", 7, "TAB_Ayuda_Raubitschek"},
      {"LBL_Ayuda_Amsler", 1000, 104, "Ayuda_Amsler", 8, "TAB_Ayuda_Amsler"},
  };
  openPage(1);
  // Shuffled order, so each click jumps between sheets that are not neighbours; a handler that
  // only stepped one sheet would fail.
  for (const auto& tab : {tabs[4], tabs[0], tabs[8], tabs[1], tabs[7], tabs[2], tabs[6], tabs[3], tabs[5]}) {
    // The tabs sit side by side in one 26 px row: each left is the previous left plus its width,
    // e.g. 776 + 224 = 1000.
    EXPECT_EQ(control(tab.label)->geometry(), QRect(tab.left, 0, tab.width, 26)) << tab.label;
    click(tab.label);
    EXPECT_EQ(sheet(), tab.index) << tab.label;
    EXPECT_EQ(sheetName(), QLatin1String(tab.sheet)) << tab.label;
    EXPECT_TRUE(book().BOOK_Ayuda->activePage()->isVisibleTo(window.get())) << tab.label;
    // The book turns; the window's page and its indicator stay.
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(lit(), std::vector<int>{2});
    // The label executes its action, whose handler turns the book the same way.
    book().BOOK_Ayuda->setPageIndex(tab.index == 0 ? 1 : 0);
    control<QAction>(tab.action)->trigger();
    EXPECT_EQ(sheet(), tab.index) << tab.action;
    book().BOOK_Ayuda->setPageIndex(tab.index == 0 ? 1 : 0);
    // The handler is found by the action name plus "Execute"; run returns true only when such a
    // handler exists.
    EXPECT_TRUE(window->handlers().run(QLatin1String(tab.action) + QLatin1String("Execute")));
    EXPECT_EQ(sheet(), tab.index) << tab.action;
  }
}

TEST_F(HelpBookTest, TheTabOfTheSheetShowingChangesNothing) {
  window->PAGE_Miravanta->setPageIndex(1);
  click("LBL_Ayuda_Cerca");
  QWidget* shown = book().BOOK_Ayuda->activePage();
  click("LBL_Ayuda_Cerca");
  EXPECT_EQ(sheet(), 5);
  // A second click on the showing tab keeps the very same page widget, not a rebuilt one.
  EXPECT_EQ(book().BOOK_Ayuda->activePage(), shown);
  EXPECT_TRUE(shown->isVisibleTo(window.get()));
  // The tab labels all look alike: none shows which sheet is current.
  const QColor face = control<Label>("LBL_Ayuda_Inicio")->color();
  // Every tab label's colour is compared with the Inicio tab's, one entry of kHelpSheets at a
  // time.
  for (const HelpSheet& s : kHelpSheets) EXPECT_EQ(control<Label>(s.tabLabel)->color(), face) << s.tabLabel;
}

TEST_F(HelpBookTest, TheHelpButtonOpensTheFirstSheet) {
  window->PAGE_Miravanta->setPageIndex(1);
  click("LBL_Ayuda_Cerca");
  book().showFirstSheet();
  EXPECT_EQ(sheetName(), QStringLiteral("TAB_Ayuda_Inicio"));
  // Checked first, so the run below tests the handler itself rather than a missing name.
  ASSERT_TRUE(window->handlers().contains(QStringLiteral("BTNUtilidades_AyudaClick")));
  // Both ways start from page 0 with the book on sheet 5; each must show page 1 and turn the book
  // back to sheet 0.
  for (const bool byKey : {false, true}) {
    window->PAGE_Miravanta->setPageIndex(0);
    book().BOOK_Ayuda->setPageIndex(5);
    if (byKey)
      release(Qt::Key_A);
    else
      EXPECT_TRUE(window->handlers().run(QStringLiteral("BTNUtilidades_AyudaClick")));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(sheet(), 0) << (byKey ? "key A" : "help button");
  }
}

TEST_F(HelpBookTest, TheLeftArrowFromTheAboutPageShowsTheSheetLastShown) {
  window->PAGE_Miravanta->setPageIndex(2);
  // Left from page 2 returns to page 1 with the book untouched: first the sheet showing at start,
  // then the one last clicked.
  release(Qt::Key_Left);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(sheetName(), QStringLiteral("TAB_Ayuda_Amsler"));
  click("LBL_Ayuda_Lejos");
  window->PAGE_Miravanta->setPageIndex(2);
  release(Qt::Key_Left);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(sheetName(), QStringLiteral("TAB_Ayuda_Lejos"));
}

TEST_F(HelpBookTest, TheHiddenZonesStepTheBook) {
  const struct {
    const char* handler;
    int from, to;
  } cases[] = {
      {"PAN_Ayuda_Navegacion_IzquierdaClick", 8, 7},
      {"PAN_Ayuda_Navegacion_DerechaClick", 7, 8},
      {"PAN_Ayuda_Navegacion_DerechaClick", 8, 8},     // no tenth sheet
      {"PAN_Ayuda_Navegacion_IzquierdaClick", 0, -1},  // the book shows no sheet
  };
  // The left zone steps back one sheet and the right zone steps forward one, stopping at 8;
  // stepping back from 0 leaves index -1.
  for (const auto& c : cases) {
    book().BOOK_Ayuda->setPageIndex(c.from);
    EXPECT_TRUE(window->handlers().run(QString::fromLatin1(c.handler)));
    EXPECT_EQ(sheet(), c.to) << c.handler << " from " << c.from;
  }
}

TEST_F(HelpBookTest, SpanishAgainAfterEnglish) {
  const char* name = "LBL_AYUDA_INICIO_TamanoOptotipo2";
  EXPECT_EQ(text(name), QStringLiteral("(Al pulsarlo se accede a la página )"));
  // Language 2 gives the English text, and going back to 1 restores the Spanish one, so the texts
  // are reloaded rather than kept from the previous language.
  switchTo(2);
  EXPECT_EQ(text(name), QStringLiteral("(You access to the page)"));
  switchTo(1);
  EXPECT_EQ(text(name), QStringLiteral("(Al pulsarlo se accede a la página )"));
}

TEST_F(HelpBookTest, AnIndexOutsideTheLanguagesKeepsTheDesignTexts) {
  // Index 0 lies outside the languages, so every label keeps its design text, letter for letter.
  startIn(0);
  EXPECT_EQ(text("LBL_Ayuda_Amsler"), QStringLiteral("Ayuda_Amsler"));
  EXPECT_EQ(text("LBL_AYUDA_PASOS_TamanoOptotipo"), QStringLiteral("Elije el Tamañodel Optotipo"));
  EXPECT_EQ(text("LBL_AYUDA_NAVEGACION_03_BarraNavegacion"), QStringLiteral("Botones de la Barra de Navegaciój"));
  EXPECT_EQ(text("LBL_AYUDA_INICIO_TamanoOptotipo2"), QStringLiteral("(Al pulsarlo se accede a la página )"));
  EXPECT_EQ(text("LBL_Ayuda_Cerca"), QStringLiteral("Cerca"));
}

// A switch made while another page shows sizes the labels when the help
// page comes to show.
TEST_F(HelpBookTest, LabelsTakeTheirTextsSizeWhenTheHelpPageShows) {
  startIn(4);
  // The switch to language 7 happens while page 0 shows; the size check only runs once page 1
  // shows.
  window->GLO.GLO_Idioma_Activo = 7;
  window->Inicializar_Idioma();
  window->PAGE_Miravanta->setPageIndex(1);
  // helpLabels() lines up by index with book().sheetLabels; only Plain labels must take exactly
  // their size hint.
  const auto styles = helpLabels();
  for (std::size_t i = 0; i < styles.size(); ++i) {
    if (styles[i].kind == HelpLabelKind::Plain) {
      EXPECT_EQ(book().sheetLabels[i]->size(), book().sheetLabels[i]->sizeHint()) << styles[i].name;
    }
  }
}

// In every language each sheet label stays on its sheet, shows its whole
// text, and covers no other label; each tab label shows its whole text.
TEST_F(HelpBookTest, LabelsKeepToTheirRoomInEveryLanguage) {
  const auto styles = helpLabels();
  window->PAGE_Miravanta->setPageIndex(1);
  // Languages run from 1 to kLanguageCount inclusive; index 0 holds design texts only.
  for (int language = 1; language <= kLanguageCount; ++language) {
    switchTo(language);
    for (std::size_t i = 0; i < styles.size(); ++i) {
      const Label* label = book().sheetLabels[i];
      const QRect r = label->geometry();
      EXPECT_TRUE(QRect(0, 0, 1154, 638).contains(r)) << styles[i].name << " in language " << language;
      EXPECT_LE(label->sizeHint().width(), r.width()) << styles[i].name << " in language " << language;
      // Step labels keep a fixed 30 px height and a width between 184 and 416 in every language.
      if (styles[i].kind == HelpLabelKind::Step) {
        EXPECT_EQ(r.height(), 30) << styles[i].name;
        EXPECT_GE(r.width(), 184) << styles[i].name;
        EXPECT_LE(r.width(), 416) << styles[i].name;
      }
      // Starting at i + 1 checks each pair once, and only labels on the same sheet can overlap.
      for (std::size_t j = i + 1; j < styles.size(); ++j) {
        if (styles[j].sheet == styles[i].sheet) {
          EXPECT_FALSE(r.intersects(book().sheetLabels[j]->geometry()))
              << styles[i].name << " and " << styles[j].name << " in language " << language;
        }
      }
    }
    for (const Label* tab : book().tabLabels)
      EXPECT_LE(tab->sizeHint().width(), tab->width()) << qPrintable(tab->objectName()) << " in language " << language;
  }
}

TEST_F(HelpBookTest, PicturesAreReadWhenTheirSheetIsFirstPainted) {
  // Before the help page has shown, no sheet's picture has been read.
  for (int i = 0; i < kHelpSheetCount; ++i) EXPECT_FALSE(book().pictureLoaded(i)) << i;
  window->PAGE_Miravanta->setPageIndex(1);
  // Grabbing paints only the sheet showing, 8, so only its picture is read.
  const QImage shown = window->grab().toImage();
  for (int i = 0; i < kHelpSheetCount; ++i) EXPECT_EQ(book().pictureLoaded(i), i == 8) << i;
  // The screenshot fills the sheet: its ground shows at both far corners.
  const QPoint sheetOrigin = book().sheets[8]->mapTo(window.get(), QPoint(0, 0));
  const QImage asset(QStringLiteral(":/help/amsler.png"));
  ASSERT_FALSE(asset.isNull());
  // Points near the sheet's bottom-left and bottom-right corners must match the asset's row 528 at
  // columns 0 and 944, so the picture reaches both sides of the 1154×638 sheet.
  EXPECT_EQ(shown.pixelColor(sheetOrigin + QPoint(1, 633)), asset.pixelColor(0, 528));
  EXPECT_EQ(shown.pixelColor(sheetOrigin + QPoint(1150, 636)), asset.pixelColor(944, 528));
}

}  // namespace
