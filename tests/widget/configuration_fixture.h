#pragma once
// A window on a screen of the test's choosing, with its notification timer
// on a clock the test moves, shown and active so keys reach it as they
// reach the examiner's.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "manual_clock.h"
#include "navigation/page_table.h"
#include "config/notifications.h"
#include "platform/page_control.h"
#include "platform/popup_notifier.h"
#include "config/configuration.h"
#include "test_support.h"
#include "window/main_window.h"

class ConfigurationFixture : public ::testing::Test {
 protected:
  ScopedWorkingDirectory dir;
  ManualClock clock;
  QSize screen{1920, 1080};
  std::unique_ptr<TFRM_MiravantaVision> window;

  void start(const QByteArray& ini = {}) {
    if (!ini.isEmpty()) dir.writeFile(kConfigFileName, ini);
    WindowOptions options;
    options.numberFormat.decimalSeparator = QLatin1Char('.');
    options.numberFormat.thousandSeparator = QLatin1Char(',');
    options.screenSize = [this] { return screen; };
    options.notificationClock = &clock;
    window = std::make_unique<TFRM_MiravantaVision>(options);
  }

  // Shown with the configuration page, as the examiner sees it.
  void showPage() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->PAGE_Miravanta->setPageIndex(page::Configuracion);
  }

  // Digits as the examiner types them, on the numeric keypad (the number
  // row's digits open their line page when released).
  static void typeOnKeypad(QLineEdit* edit, const char* digits) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(digits), Qt::KeypadModifier);
  }

  // A click where the examiner points, landing on whatever lies on top there.
  void clickAt(QWidget* control) {
    const QPoint centre = control->mapTo(window.get(), control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
  }

  PopupNotifier* popup() const { return window->notifications().Notificador_General; }
  QString popupText() const { return popup()->textLabel()->text(); }
  bool popupShown() const { return popup()->isVisible(); }
  QByteArray file() const { return dir.readFile(kConfigFileName); }
};
