#include "platform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/focus_hold.h"

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // The application sees a key for the QWindow, then for the widget that
  // receives it, then for each parent that the widget lets it go on to. The
  // first widget acts; the parents see the same event one step up each. The
  // focus cannot tell them apart: the handler may move it, so a list that
  // lets the release go on to the window would make the window act again.
  if (!watched->isWidgetType()) {
    last_ = nullptr;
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
  const auto& key = static_cast<const QKeyEvent&>(*event);
  FocusHold& hold = FocusHold::instance();
  if (type == QEvent::KeyPress) {
    hold.keyPressed(widget, key);
  } else if (!key.isAutoRepeat()) {
    hold.keyReleasing(key);
    handler_(key);
    hold.keyReleased();
  }
  return false;
}
