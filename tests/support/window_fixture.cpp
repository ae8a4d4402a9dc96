/*
 * Builds, shows and drives the program's window for the window tests, inside the fixture's scoped
 * working directory. Every helper but start works on window, so start must come first. Clicks go
 * either straight to a control or through the platform window at a point, and keys go to whichever
 * widget has the focus.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "config/configuration.h"
#include "navigation/page_indicators.h"
#include "platform/page_control.h"

void pressAndRelease(QWidget& window, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                     const QString& text) {
  // The target is chosen once, so the press and the release always reach the same widget, and both
  // are delivered at once through sendEvent.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &up);
}

void WindowFixture::start(const QByteArray& ini, WindowOptions options) {
  // The previous window is destroyed before the file is written, so two windows never exist
  // together.
  window.reset();
  // An empty ini leaves whatever configuration file the directory already holds.
  if (!ini.isEmpty()) dir.writeFile(kConfigFileName, ini);
  window = std::make_unique<TFRM_MiravantaVision>(std::move(options));
}

void WindowFixture::showWindow() {
  window->show();
  // A failed assertion returns only from showWindow, not from the calling test.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

int WindowFixture::page() const { return window->PAGE_Miravanta->pageIndex(); }

std::vector<int> WindowFixture::lit() const { return litIndicators(window->indicators()); }

void WindowFixture::openPage(int index) {
  window->PAGE_Miravanta->setPageIndex(index);
  // Clearing every indicator's colours before setting them again leaves only the new page's
  // indicator lit.
  window->Barra_Navegacion_Inferior_QuitaColores();
  window->Barra_Navegacion_inferior_PoneColores();
}

void WindowFixture::click(const char* name) {
  // When no control has that name, control() has already recorded the failure and returned null,
  // so no click is made.
  if (QWidget* c = control(name)) QTest::mouseClick(c, Qt::LeftButton);
}

void WindowFixture::clickAt(QWidget* control, QPoint local) {
  ASSERT_TRUE(control && control->isVisible()) << (control ? qPrintable(control->objectName()) : "no control");
  // The point is mapped into window coordinates, so the platform window's hit test picks the
  // topmost widget there.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window.get(), local));
}

void WindowFixture::clickAt(QWidget* control) {
  ASSERT_TRUE(control);
  clickAt(control, control->rect().center());
}

void WindowFixture::release(int key, Qt::KeyboardModifiers modifiers) { pressAndRelease(*window, key, modifiers); }
