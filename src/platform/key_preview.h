#pragma once
// Key preview: every key released while `window` is active reaches the
// handler first, whichever control has the focus, and reaches it once, whether
// or not that control takes the key. A key held down acts once, at its real
// release: the releases that its auto-repeat makes do not reach the handler,
// whatever the platform marks (key_repeat.h).
//
// A release that the X server has not told of yet waits, a round trip as a
// rule and kLongestWaitMs at the most, after which it acts as the key's real
// release: a message that never comes back holds no key until the next
// input. Any key or click of the window that comes meanwhile finds it
// handled first, so the handler still sees every key in the order the
// examiner made them.
//
// The window's focus hold, when given, hears of each release that the
// handler acts on, before and after (focus_hold.h).
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/key_repeat.h"

class FocusHold;
class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
 public:
  using Handler = std::function<void(const QKeyEvent&)>;
  // `repeats` tells the releases that the platform leaves unmarked; none:
  // the platform's marks alone count.
  KeyPreview(QWidget* window, FocusHold* hold, Handler handler,
             std::unique_ptr<RepeatSource> repeats = ServerRepeats::ofThisDisplay());
  ~KeyPreview() override;

  // A message that never comes back holds no key longer than this.
  static constexpr int kLongestWaitMs = 50;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The release waiting to be told, handled or dropped once it is. When
  // `openIsReal`, one still open is the key's real release: another key or
  // a click of the window has come after it, or it has waited its longest.
  void settle(bool openIsReal);
  void act(const QKeyEvent& release);

  QWidget* window_;
  QPointer<FocusHold> hold_;
  Handler handler_;
  RepeatWatch repeats_;
  std::unique_ptr<QKeyEvent> waiting_;
  QTimer waitLimit_;
  // The key event last seen by a widget and the widget that saw it, to tell
  // that event travelling on to the parents from a key of its own.
  const QEvent* last_ = nullptr;
  QPointer<QWidget> reached_;
};
