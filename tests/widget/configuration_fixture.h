#pragma once
// The window on a screen of the test's choosing, with its notification timer
// on a clock the test moves.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "manual_clock.h"
#include "navigation/page_table.h"
#include "config/notifications.h"
#include "platform/page_control.h"
#include "platform/popup_notifier.h"
#include "config/configuration.h"
#include "window_fixture.h"

class ConfigurationFixture : public WindowFixture {
 protected:
  ManualClock clock;
  QSize screen{1920, 1080};

  // The window goes before the clock it ticks on.
  ~ConfigurationFixture() override { window.reset(); }

  void start(const QByteArray& ini = {}) {
    WindowOptions options;
    options.numberFormat.decimalSeparator = QLatin1Char('.');
    options.numberFormat.thousandSeparator = QLatin1Char(',');
    options.screenSize = [this] { return screen; };
    options.notificationClock = &clock;
    WindowFixture::start(ini, std::move(options));
  }

  // Shown and active with the configuration page, as the examiner sees it.
  void showConfigurationPage() {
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

  PopupNotifier* popup() const { return window->notifications().Notificador_General; }
  QString popupText() const { return popup()->textLabel()->text(); }
  bool popupShown() const { return popup()->isVisible(); }
  QByteArray file() const { return dir.readFile(kConfigFileName); }
};
