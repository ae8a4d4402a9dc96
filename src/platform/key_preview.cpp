#include "platform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "platform/focus_hold.h"

KeyPreview::KeyPreview(QWidget* window, FocusHold* hold, Handler handler, std::unique_ptr<RepeatSource> repeats)
    : QObject(window),
      window_(window),
      hold_(hold),
      handler_(std::move(handler)),
      repeats_(this, [this] { settle(false); }, std::move(repeats)) {
  waitLimit_.setSingleShot(true);
  waitLimit_.setInterval(kLongestWaitMs);
  connect(&waitLimit_, &QTimer::timeout, this, [this] { settle(true); });
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  if (!isKey && type != QEvent::MouseButtonPress) return false;
  // The application sees a key for the QWindow, then for the widget that
  // receives it, then for each parent that the widget lets it go on to. The
  // first widget acts; the parents see the same event one step up each. The
  // focus cannot tell them apart: the handler may move it, so a list that
  // lets the release go on to the window would make the window act again.
  if (!watched->isWidgetType()) {
    last_ = nullptr;
    // A release still waiting is handled before the window picks the widget
    // that this event goes to, as if it had not waited.
    if (waiting_ && watched == window_->windowHandle()) settle(true);
    return false;
  }
  auto* widget = static_cast<QWidget*>(watched);
  if (event == last_ && reached_ && widget == reached_->parentWidget()) {
    reached_ = widget;
    return false;
  }
  // A key of its own; a press between two releases also tells them apart
  // when they happen to share an address.
  last_ = event;
  reached_ = widget;
  if (widget->window() != window_) return false;
  if (waiting_) settle(true);
  if (type != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  switch (repeats_.verdict(key)) {
    case RepeatRule::Verdict::Real:
      act(key);
      break;
    case RepeatRule::Verdict::Open:
      waiting_.reset(key.clone());
      waitLimit_.start();
      break;
    default:
      break;
  }
  return false;
}

void KeyPreview::settle(bool openIsReal) {
  if (!waiting_) return;
  const RepeatRule::Verdict verdict = repeats_.verdict(*waiting_);
  // The server has told of every event it sent before one that came, so a
  // release still open then came from elsewhere and is no repeat; nor is
  // one whose message has not come back in all that time.
  if (verdict == RepeatRule::Verdict::Open && !openIsReal) return;
  waitLimit_.stop();
  const std::unique_ptr<QKeyEvent> release = std::move(waiting_);
  if (verdict != RepeatRule::Verdict::Repeat) act(*release);
}

void KeyPreview::act(const QKeyEvent& release) {
  if (hold_) hold_->keyHandling();
  handler_(release);
  if (hold_) hold_->keyHandled(release);
}
