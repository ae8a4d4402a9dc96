#include "platform/focus_hold.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// The widget of a window that has Qt's focus while a control of that window
// is held: empty, on no page, taking no click and no Tab, it passes each key
// press and each input-method event on to the held control.
class FocusStandIn : public QWidget {
 public:
  FocusStandIn(QWidget* window, FocusHold* hold) : QWidget(window), hold_(hold) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Shown with its window: Qt keeps its focus only on a visible widget.
    show();
  }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::InputMethodQuery:
        if (hold_->forward(event)) return true;
        break;
      case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        hold_->standInLostFocus(reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
        break;
      }
      default:
        break;
    }
    // A release goes on to the window, as with no control focused.
    return QWidget::event(event);
  }

 private:
  FocusHold* hold_;
};

namespace {

// Modifiers and lock keys alone: no key to type, take or refuse.
bool isModifierAlone(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    case 0:
    case Qt::Key_unknown:
      return key.text().isEmpty();
    default:
      return false;
  }
}

// The keys with which the toolkit moves the focus to the next control.
bool movesTheFocus(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A key by its place when the platform tells it (so that a release matches
// its press whatever the modifiers did meanwhile), else by its code.
quint64 keyId(const QKeyEvent& key) {
  if (key.nativeScanCode() != 0) return (quint64{1} << 32) | key.nativeScanCode();
  return static_cast<quint32>(key.key());
}

// The events of a window after which a key press has had its say.
bool endsADelivery(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

}  // namespace

FocusHold::FocusHold(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

FocusHold::~FocusHold() {
  qApp->removeEventFilter(this);
  // The stand-in calls its hold; it goes first.
  delete standIn_;
}

bool FocusHold::Content::operator==(const Content& other) const {
  return text == other.text && selectionStart == other.selectionStart && selectionEnd == other.selectionEnd &&
         current == other.current && selection == other.selection && position == other.position;
}

FocusHold::Content FocusHold::contentOf(const QWidget* control) {
  Content content;
  const auto select = [&content](int start, int end) {
    content.selectionStart = start;
    content.selectionEnd = end;
  };
  const auto memo = [&](const QString& text, const QTextCursor& cursor) {
    content.text = text;
    if (cursor.hasSelection()) select(cursor.selectionStart(), cursor.selectionEnd());
  };
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    content.text = edit->text();
    if (edit->hasSelectedText()) select(edit->selectionStart(), edit->selectionEnd());
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
    content.current = view->currentIndex();
    if (const QItemSelectionModel* selection = view->selectionModel()) content.selection = selection->selection();
  } else if (const auto* bar = qobject_cast<const QAbstractSlider*>(control)) {
    content.position = bar->value();
  } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) {
    if (!plain->isReadOnly()) memo(plain->toPlainText(), plain->textCursor());
  } else if (const auto* rich = qobject_cast<const QTextEdit*>(control)) {
    if (!rich->isReadOnly()) memo(rich->toPlainText(), rich->textCursor());
  }
  return content;
}

QWidget* FocusHold::focusBehind(QWidget* widget) const {
  return widget && widget == standIn_ ? parkedFrom_.data() : widget;
}

void FocusHold::hold(QWidget* control) {
  closeDelivery();
  if (!control || control->window() != window_) return;
  if (!standIn_) standIn_ = new FocusStandIn(window_, this);
  disconnect(heldGone_);
  parkedFrom_ = control;
  held_ = control;
  heldGone_ = connect(control, &QObject::destroyed, this, [this] { finish(true); });
  // The platform asks the focus whether it takes input-method events.
  standIn_->setAttribute(Qt::WA_InputMethodEnabled, control->testAttribute(Qt::WA_InputMethodEnabled));
  // As a popup takes it: the control keeps its selection.
  standIn_->setFocus(Qt::PopupFocusReason);
}

void FocusHold::pageShown(const QWidget* page) {
  closeDelivery();
  QWidget* control = held_;
  if (!control || !page || !page->isAncestorOf(control) || !control->isVisibleTo(window_)) return;
  disconnect(heldGone_);
  held_ = nullptr;
  control->setFocus(Qt::OtherFocusReason);
  // A control that no longer takes the focus (disabled meanwhile) leaves it nowhere.
  held_ = control;
  finish();
}

void FocusHold::pageChanging(QWidget* focus) {
  if (handlingKey_) {
    if (focus) hold(focus);
    return;
  }
  end();
  // Qt would hand it on to a control of another page, entering that page.
  if (focus) focus->clearFocus();
}

void FocusHold::end() {
  closeDelivery();
  finish();
}

void FocusHold::finish(bool gone) {
  QPointer<QWidget> control = gone ? nullptr : held_.data();
  disconnect(heldGone_);
  held_ = nullptr;
  if (standIn_ && window_->focusWidget() == standIn_) standIn_->clearFocus();
  // It had the keys meanwhile, which may have lit its caret.
  if (control && control->window()->focusWidget() != control) {
    QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(control, &lost);
  }
}

bool FocusHold::forward(QEvent* event) {
  QWidget* control = held_;
  if (!control) return false;
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (isKey) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isModifierAlone(*key) || movesTheFocus(*key)) {
      // No shortcut is kept from acting for a key that goes nowhere, and no
      // Tab moves the focus from the stand-in.
      if (event->type() == QEvent::KeyPress)
        event->accept();
      else
        event->ignore();
      return true;
    }
  }
  forwarding_ = true;
  QCoreApplication::sendEvent(control, event);
  forwarding_ = false;
  // The held control and its parents have had the press: the stand-in's
  // window does not get it a second time.
  if (event->type() == QEvent::KeyPress) event->accept();
  return true;
}

void FocusHold::standInLostFocus(bool keep) {
  if (!keep && held_) finish();
}

bool FocusHold::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window_ && type == QEvent::WindowDeactivate) {
    // The keys down now will be let go in another window.
    closeDelivery();
    presses_.clear();
    return false;
  }
  if (!endsADelivery(type) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  if (type != QEvent::KeyPress) {
    if (!forwarding_) closeDelivery();
    // A click, wherever it lands, turns the examiner from typing to the
    // chart. The key preview has handled a release still waiting by now,
    // on the click's way to the window.
    if (held_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) finish();
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const quint64 id = keyId(key);
  // The same press going on to the parents, or from the stand-in to the
  // held control, is still on its way.
  if (forwarding_ || (delivery_ && delivery_->event == event && delivery_->key == id)) return false;
  closeDelivery();
  if (isModifierAlone(key)) return false;
  QWidget* control = widget == standIn_ ? held_.data() : widget;
  if (!control) return false;
  delivery_ = Delivery{event, id, control, contentOf(control)};
  return false;
}

void FocusHold::closeDelivery() {
  if (!delivery_) return;
  const Delivery delivery = *delivery_;
  delivery_.reset();
  if (!delivery.control) return;
  Press& press = presses_[delivery.key];
  press.took = press.took || contentOf(delivery.control) != delivery.before;
  press.control = delivery.control;
}

void FocusHold::keyHandling() {
  closeDelivery();
  handlingKey_ = true;
}

void FocusHold::keyHandled(const QKeyEvent& release) {
  handlingKey_ = false;
  closeDelivery();
  const auto press = presses_.constFind(keyId(release));
  if (press == presses_.constEnd()) return;
  const bool endsTheHold = !press->took && press->control && press->control == held_;
  presses_.erase(press);
  if (endsTheHold) finish();
}
