// The screen group of the configuration page as the start fills it.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "config/screen_group.h"
#include "languages/text_rows.h"
#include "navigation/page_table.h"
#include "platform/page_control.h"
#include "config/configuration.h"
#include "platform/controls.h"
#include "window_fixture.h"

namespace {

// The six texts the examiner reads in the screen group: the four screen edits, the distance edit
// and the pixel-per-millimetre label, all as shown strings rather than stored numbers.
struct Shown {
  QString resolutionH, resolutionV, sizeH, sizeV, distance, ratio;
};

// Reads the texts straight from the controls of the window's screen group, so the tests check what
// the start wrote into them.
Shown shown(const TFRM_MiravantaVision& window) {
  const ScreenGroup& g = window.screenGroup();
  return {g.EDIT_Pantalla_Resolucion_Horizontal->text(), g.EDIT_Pantalla_Resolucion_Vertical->text(),
          g.EDIT_Pantalla_Tamano_Horizontal->text(),     g.EDIT_Pantalla_Tamano_Vertical->text(),
          g.EDIT_Pantalla_Distancia_Exploracion->text(), g.LBL_Pixel_MM->text()};
}

// One check per field, so a failure names each text that differs instead of the whole group.
void expectShown(const Shown& s, const Shown& e) {
  EXPECT_EQ(s.resolutionH, e.resolutionH);
  EXPECT_EQ(s.resolutionV, e.resolutionV);
  EXPECT_EQ(s.sizeH, e.sizeH);
  EXPECT_EQ(s.sizeV, e.sizeV);
  EXPECT_EQ(s.distance, e.distance);
  EXPECT_EQ(s.ratio, e.ratio);
}

// A number format whose thousands separator is the other of '.' and ','; for example, ',' gives
// ',' for decimals and '.' for thousands.
WindowOptions withSeparator(char decimal) {
  WindowOptions options;
  options.numberFormat.decimalSeparator = QLatin1Char(decimal);
  options.numberFormat.thousandSeparator = QLatin1Char(decimal == ',' ? '.' : ',');
  return options;
}

using ConfigurationPage = WindowFixture;

// Each case starts the window afresh with no saved file, so the defaults show and only the
// separator in the ratio changes between the cases.
TEST_F(ConfigurationPage, FirstStartShowsTheDefaultsInTheRegionalFormat) {
  struct Case {
    char separator;
    const char* ratio;
  } cases[] = {{'.', "3.4909091"}, {',', "3,4909091"}};
  for (const Case& c : cases) {
    start({}, withSeparator(c.separator));
    expectShown(shown(*window), {"1920", "1080", "550", "320", "2500", c.ratio});
    EXPECT_EQ(window->GLO.GLO_Idioma_Activo, 1);
    EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 1);
    // The start alone writes no configuration file.
    EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
  }
}

TEST_F(ConfigurationPage, SavedFileIsShown) {
  // The keys are read whatever their case ("glo_pantalla_resolucion_h"), and the saved ratio's
  // comma is read though the window's format uses '.'.
  start("[pantalla]\nglo_pantalla_resolucion_h=1600\nGLO_PANTALLA_Resolucion_V=900\n"
        "GLO_PANTALLA_Tamano_H=250\nGLO_PANTALLA_Tamano_V=140\n"
        "GLO_PANTALLA_Pixel_milimetro=6,40000009536743\nGLO_Distancia_Exploracion=3000\n"
        "[Configuracion]\nGLO_Primera_Vez=1\n[Idioma]\nGLO_Idioma_Activo=4\n",
        withSeparator('.'));
  // The saved ratio shows in the window's format with nine decimals: 6,40000009536743 becomes
  // "6.400000095".
  expectShown(shown(*window), {"1600", "900", "250", "140", "3000", "6.400000095"});
  EXPECT_EQ(window->GLO.GLO_Idioma_Activo, 4);
  // An exact float comparison: the saved text is the float nearest 6.4 written out in full, so
  // reading it gives back that same float.
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, 6.4f);
}

TEST_F(ConfigurationPage, DesignOfTheScreenGroup) {
  start();
  const ScreenGroup& g = window->screenGroup();
  EXPECT_EQ(g.GRP_Configuracion_Pantalla->geometry(), QRect(15, 15, 1242, 169));
  EXPECT_EQ(g.EDIT_Pantalla_Tamano_Horizontal->geometry(), QRect(328, 34, 80, 25));
  EXPECT_EQ(g.EDIT_Pantalla_Distancia_Exploracion->geometry(), QRect(904, 48, 80, 25));
  EXPECT_EQ(g.LBL_Pixel_MM->geometry(), QRect(328, 118, 80, 17));
  // Covered: the distance the start wrote into its edit has enabled the save
  // button, but the warning picture still lies over it.
  EXPECT_TRUE(g.BTN_Configuracion_Pantalla_Graba->isEnabled());
  EXPECT_TRUE(g.BTN_Configuracion_Pantalla_Disable->isVisibleTo(g.GRP_Configuracion_Pantalla));
  // The warning picture lies over the save button and takes its clicks.
  QWidget* client = g.BTN_Configuracion_Pantalla_Graba->parentWidget();
  // childAt returns the topmost child at that point, so this shows the warning picture is stacked
  // above the save button.
  EXPECT_EQ(client->childAt(QPoint(1190, 100)), g.BTN_Configuracion_Pantalla_Disable);

  // Tab order: the two sizes, the two resolutions, the distance.
  EXPECT_EQ(g.EDIT_Pantalla_Tamano_Horizontal->nextInFocusChain(), g.EDIT_Pantalla_Tamano_Vertical);
  EXPECT_EQ(g.EDIT_Pantalla_Tamano_Vertical->nextInFocusChain(), g.EDIT_Pantalla_Resolucion_Horizontal);
  EXPECT_EQ(g.EDIT_Pantalla_Resolucion_Horizontal->nextInFocusChain(), g.EDIT_Pantalla_Resolucion_Vertical);
}

TEST_F(ConfigurationPage, ScreenEditsTakeDigitsOnly) {
  start();
  const ScreenGroup& g = window->screenGroup();
  // Only digits are taken: from "4a-5." the letter, the minus and the point are dropped, leaving
  // "45".
  for (QLineEdit* edit : {g.EDIT_Pantalla_Tamano_Horizontal, g.EDIT_Pantalla_Resolucion_Vertical}) {
    edit->clear();
    QTest::keyClicks(edit, "4a-5.");
    EXPECT_EQ(edit->text(), QStringLiteral("45"));
  }
  g.EDIT_Pantalla_Distancia_Exploracion->clear();
  // The distance edit has no such filter, so the comma, space and letter stay.
  QTest::keyClicks(g.EDIT_Pantalla_Distancia_Exploracion, "2,5 m");
  EXPECT_EQ(g.EDIT_Pantalla_Distancia_Exploracion->text(), QStringLiteral("2,5 m"));
}

TEST_F(ConfigurationPage, EveryHandlerOfThePageIsRegistered) {
  start();
  // Handlers are looked up by their names in the window's registry, so a misspelt name here fails
  // just like a handler that is missing.
  for (const char* name :
       {"CNFG_Pantalla_Toma_ResolucionExecute", "BTN_Configuracion_Pantalla_GrabaClick",
        "EDIT_Pantalla_Distancia_ExploracionChange", "BTN_Optotipo_Wecker1Click", "BTN_Optotipo_Colores1Click",
        "BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos", "BTN_Configuracion_Optotipos_GrabaClick",
        "LST_Configuracion_IdiomaSelectItem", "BTN_Configuracion_IdiomaClick", "Timer_NotificacionesTimer"})
    EXPECT_TRUE(window->handlers().contains(QString::fromLatin1(name))) << name;
}

TEST_F(ConfigurationPage, TheLanguageSaveBeforeAnyPickActivatesSpanish) {
  // The saved language is 2; clicking save before any pick in the list makes Spanish (1) active,
  // writes it to the file and shows its name.
  start(savedLanguageFile(2));
  ASSERT_EQ(window->GLO.GLO_Idioma_Activo, 2);
  window->handlers().run("BTN_Configuracion_IdiomaClick");
  EXPECT_EQ(window->GLO.GLO_Idioma_Activo, 1);
  EXPECT_TRUE(dir.readFile("Miravanta_Vision.INI").contains("[Idioma]\nGLO_Idioma_Activo=1"));
  EXPECT_EQ(control<QLabel>("LBL_Configuracion_Idioma")->text(), QStringLiteral("Español"));
}

TEST_F(ConfigurationPage, EveryTextRowFindsItsControl) {
  start();
  QWidget* page = window->PAGE_Miravanta->page(page::Configuracion);
  // Each row's target must match exactly one widget on the page. A caption needs a label or a
  // widget with a "title" property, and an item needs a list holding that row. A memo fails, since
  // this page has none.
  for (const TextRow& row : configurationPageTexts()) {
    const QString name = QString::fromLatin1(row.target);
    const QList<QWidget*> found = page->findChildren<QWidget*>(name);
    ASSERT_EQ(found.size(), 1) << row.target;
    QWidget* w = found.first();
    switch (row.kind) {
      case TextKind::Caption:
        EXPECT_TRUE(qobject_cast<QLabel*>(w) || w->metaObject()->indexOfProperty("title") >= 0) << row.target;
        break;
      case TextKind::Item: {
        auto* list = qobject_cast<QListWidget*>(w);
        ASSERT_TRUE(list) << row.target;
        EXPECT_LT(row.item, list->count());
        break;
      }
      case TextKind::Hint: break;
      case TextKind::Memo: ADD_FAILURE() << "no memo on this page: " << row.target; break;
    }
  }
}

TEST_F(ConfigurationPage, NoLanguageCutsAFieldOrFamilyLabel) {
  start();
  // The three group titles keep the design's fixed size.
  const QStringList titles = {"LBL_Configuracion_Pantalla", "LBL_Configuracion_Optotipo_Defecto",
                              "LBL_Configuracion_OtrosDatos"};
  for (const TextRow& row : configurationPageTexts()) {
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(row.target));
    // Only caption rows on labels are measured, and the three titles are skipped.
    if (row.kind != TextKind::Caption || !label || titles.contains(label->objectName())) continue;
    const QFontMetrics metrics(label->font());
    // Languages are numbered from 1 and row.texts from 0. Each text, measured in the label's own
    // font, must fit the label's content width.
    for (int language = 1; language <= kLanguageCount; ++language)
      EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(row.texts[language - 1])), label->contentsRect().width())
          << row.target << " in language " << language;
  }
}

}  // namespace
