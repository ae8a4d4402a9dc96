#include "platform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  // The application sees a key event for the QWindow, for the widget that
  // receives it and again for each parent it propagates to; acting only where
  // it first reaches a widget acts once.
  if (event->type() != QEvent::KeyRelease || !watched->isWidgetType()) return false;
  QWidget* receiver = QApplication::focusWidget();
  if (!receiver) receiver = window_;
  if (watched == receiver && receiver->window() == window_) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!key.isAutoRepeat()) handler_(key);
  }
  return false;
}
