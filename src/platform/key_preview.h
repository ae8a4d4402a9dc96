#pragma once
// Key preview: every key released while `window` is active reaches the
// handler first, whichever control has the focus, and reaches it once, whether
// or not that control takes the key. A key held down acts once, at its real
// release: the releases that its auto-repeat makes do not reach the handler,
// whatever the platform marks (key_repeat.h).
//
// Under X a release is known for what it is only when the server tells, a
// round trip at most after it arrived: until then it waits, and any key or
// click of the window that comes meanwhile finds it handled first, so the
// handler still sees every key in the order the examiner made them.
//
// The window's focus hold, when given, hears of each release that the
// handler acts on, before and after (focus_hold.h).
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/key_repeat.h"

class FocusHold;
class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
 public:
  using Handler = std::function<void(const QKeyEvent&)>;
  KeyPreview(QWidget* window, FocusHold* hold, Handler handler);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The release waiting to be told, handled or dropped once it is; when
  // `somethingCame`, another key or a click of the window has come after it.
  void settle(bool somethingCame);
  void act(const QKeyEvent& release);

  QWidget* window_;
  QPointer<FocusHold> hold_;
  Handler handler_;
  RepeatWatch repeats_;
  std::unique_ptr<QKeyEvent> waiting_;
  // The key event last seen by a widget and the widget that saw it, to tell
  // that event travelling on to the parents from a key of its own.
  const QEvent* last_ = nullptr;
  QPointer<QWidget> reached_;
};
