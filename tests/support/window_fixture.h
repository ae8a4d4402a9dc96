#pragma once
// The program's window in a working directory of its own, and the few ways a
// test reaches into it: a control by its name, the page showing and the lit
// indicators, clicks and keys as the examiner makes them.
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "test_support.h"
#include "window/main_window.h"

// Presses and releases `key` where the focus is, or on `window` when nothing
// has it; what the focused control leaves travels on to its parents, as the
// examiner's keys do. Printable keys carry their `text`.
void pressAndRelease(QWidget& window, int key, Qt::KeyboardModifiers modifiers = {}, quint32 scanCode = 0,
                     const QString& text = {});

class WindowFixture : public ::testing::Test {
 protected:
  // Builds the window, with `ini` as its configuration file when not empty;
  // a window built before is gone first.
  void start(const QByteArray& ini = {}, WindowOptions options = {});
  // Shown and exposed, so that clicks through the platform window land.
  void showWindow();

  int page() const;
  // The numbers (1..26) of the indicators lit.
  std::vector<int> lit() const;
  // A page opened as every route opens one: the page, then its indicator alone.
  void openPage(int index);

  // The control of that name; a failure of the test when there is none.
  template <typename T = QWidget>
  T* control(const QString& name) const {
    auto* found = window->findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
  }
  // A click straight on the control of that name.
  void click(const char* name);
  // A click where the examiner points, at `local` in `control` or in its
  // middle: through the platform window, it lands on whatever lies topmost
  // there.
  void clickAt(QWidget* control, QPoint local);
  void clickAt(QWidget* control);
  // A key pressed and released in this window, where its focus is.
  void release(int key, Qt::KeyboardModifiers modifiers = {});

  ScopedWorkingDirectory dir;
  std::unique_ptr<TFRM_MiravantaVision> window;
};
