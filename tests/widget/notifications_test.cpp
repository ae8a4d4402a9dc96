// The saved-data messages and the popup over the real window: one timer,
// counting from the window's loading, clears them all; the popup never takes
// the focus from the window.
#include <QApplication>
#include <QLabel>

#include "config/configuration_page.h"
#include "configuration_fixture.h"
#include "languages/language_choice.h"
#include "platform/controls.h"

namespace {

// The warning the popup must show when the horizontal size is empty, given in UTF-8 and compared
// after conversion.
const char kHorizontalNeeded[] = "Se necesita el Tamaño HORIZONTAL de la pantalla expresado en milímetros";

class Notices : public ConfigurationFixture {
 protected:
  void SetUp() override { start(); }
  ConfigurationPage& page() const { return window->configurationPage(); }
  QLabel* screenSaved() const { return page().screen.LBL_Pantalla_Guardado; }
  QLabel* optotypeSaved() const { return page().optotypeDefault.LBL_Optotipo_Guardado; }
  QLabel* languageSaved() const { return window->languageChoice().LBL_Idioma_Guardado; }
  bool timerRunning() const { return window->notifications().Timer_Notificaciones.isEnabled(); }
  // Takes the resolution, then saves the screen settings, which writes the saved message on the
  // screen label.
  void saveScreen() {
    window->handlers().run("CNFG_Pantalla_Toma_ResolucionExecute");
    window->handlers().run("BTN_Configuracion_Pantalla_GrabaClick");
  }
  // An empty horizontal size makes taking the resolution raise the warning popup.
  void warn() {
    page().screen.EDIT_Pantalla_Tamano_Horizontal->clear();
    window->handlers().run("CNFG_Pantalla_Toma_ResolucionExecute");
  }
};

TEST_F(Notices, TheTimerRunsFromLoadingAndTicksOnce) {
  EXPECT_TRUE(timerRunning());
  // The single tick comes at 3000 from loading: still running at 2999, stopped at 3000, and never
  // restarted in the next 60000.
  clock.advance(2999);
  EXPECT_TRUE(timerRunning());
  clock.advance(1);
  EXPECT_FALSE(timerRunning());
  EXPECT_FALSE(popupShown());
  clock.advance(60000);
  EXPECT_FALSE(timerRunning());
}

TEST_F(Notices, ASaveTwoSecondsAfterStartShowsForOneSecond) {
  // The save at 2000 is cleared at 3000, the tick counted from loading, not 3000 after the save.
  clock.advance(2000);
  saveScreen();
  EXPECT_EQ(screenSaved()->text(), QStringLiteral("Datos Salvados correctamente"));
  clock.advance(999);
  EXPECT_EQ(screenSaved()->text(), QStringLiteral("Datos Salvados correctamente"));
  clock.advance(1);
  EXPECT_TRUE(screenSaved()->text().isEmpty());
  EXPECT_FALSE(timerRunning());
}

TEST_F(Notices, ASecondSaveDoesNotRestartThePeriod) {
  // The first tick already passed at 3000, so this save starts a new period ending at 6000. The
  // save at 5000 does not push it back, and both labels clear together.
  clock.advance(3000);
  saveScreen();
  clock.advance(2000);
  window->handlers().run("BTN_Configuracion_Optotipos_GrabaClick");
  EXPECT_EQ(optotypeSaved()->text(), QStringLiteral("Datos Salvados correctamente"));
  clock.advance(999);
  EXPECT_FALSE(screenSaved()->text().isEmpty());
  EXPECT_FALSE(optotypeSaved()->text().isEmpty());
  clock.advance(1);
  EXPECT_TRUE(screenSaved()->text().isEmpty());
  EXPECT_TRUE(optotypeSaved()->text().isEmpty());
}

TEST_F(Notices, AWarningAndASaveGoTogether) {
  clock.advance(3000);
  // A language save at 3000 and a warning at 4500 both fall in the period started at 3000, so one
  // tick at 6000 hides the popup and clears the label.
  window->handlers().run("BTN_Configuracion_IdiomaClick");
  clock.advance(1500);
  warn();
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(languageSaved()->text(), QStringLiteral("Datos Salvados correctamente"));
  clock.advance(1500);
  EXPECT_FALSE(popupShown());
  EXPECT_TRUE(languageSaved()->text().isEmpty());
}

TEST_F(Notices, TheTickClearsEveryLabelWhateverSetIt) {
  clock.advance(3000);
  for (QLabel* label : {screenSaved(), optotypeSaved(), languageSaved()}) label->setText(QStringLiteral("x"));
  // The tick handler, run by name, clears each label whatever its text.
  window->handlers().run("Timer_NotificacionesTimer");
  for (QLabel* label : {screenSaved(), optotypeSaved(), languageSaved()})
    EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
}

TEST_F(Notices, ThePopupLooksAsDesigned) {
  PopupNotifier* p = popup();
  EXPECT_TRUE(p->isWindow());
  EXPECT_TRUE(p->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(p->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(p->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_FALSE(p->isVisible());
  warn();
  EXPECT_EQ(p->titleLabel()->text(), QStringLiteral("Ventana de Mensajes"));
  EXPECT_TRUE(p->titleLabel()->font().bold());
  EXPECT_EQ(popupText(), QString::fromUtf8(kHorizontalNeeded));
  EXPECT_TRUE(p->textLabel()->wordWrap());
  // Half the design client size, on the 1920 × 1080 screen of the tests.
  EXPECT_EQ(p->geometry(), QRect(640, 400, 325, 110));
  // A point 3 pixels above the popup's bottom edge, in the middle, has the fill colour 255, 255,
  // 220.
  EXPECT_EQ(p->grab().toImage().pixelColor(p->width() / 2, p->height() - 3), QColor(255, 255, 220));
}

TEST_F(Notices, AClickAnywhereHidesThePopup) {
  // Clicks on the popup's own area and on its text label must both hide it.
  for (QWidget* target : {static_cast<QWidget*>(popup()), static_cast<QWidget*>(popup()->textLabel())}) {
    warn();
    ASSERT_TRUE(popupShown());
    const QPoint at = target->mapTo(popup(), target->rect().center());
    QTest::mouseClick(popup()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(popupShown());
  }
  // The tick still comes, and finds it hidden.
  clock.advance(3000);
  // Timer stopped after its one tick, with no error on the already hidden popup.
  EXPECT_FALSE(timerRunning());
}

TEST_F(Notices, ThePopupLeavesTheFocusAndTheKeysToTheWindow) {
  showConfigurationPage();
  QLineEdit* distance = page().screen.EDIT_Pantalla_Distancia_Exploracion;
  distance->setFocus();
  ASSERT_TRUE(distance->hasFocus());
  warn();
  ASSERT_TRUE(popupShown());
  // The window stays active while the popup shows.
  EXPECT_EQ(QApplication::activeWindow(), window.get());
  // The edit keeps the focus that was set before the warning.
  EXPECT_EQ(QApplication::focusWidget(), distance);
  // The number row's 9 still opens the line of LogMAR 0.9.
  QTest::keyClick(distance, Qt::Key_9);
  EXPECT_EQ(window->PAGE_Miravanta->pageIndex(), 6);
}

}  // namespace
