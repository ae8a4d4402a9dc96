#include "platform/focus_hold.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// The widget of a window that has Qt's focus while a control of that window
// is held: empty, on no page, taking no click and no Tab, it passes each key
// press on to the held control.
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
        hold_->forward(static_cast<QKeyEvent*>(event));
        return true;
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

}  // namespace

FocusHold& FocusHold::instance() {
  static QPointer<FocusHold> hold;
  if (!hold) hold = new FocusHold(qApp);
  return *hold;
}

bool FocusHold::Content::operator==(const Content& other) const {
  return text == other.text && current == other.current && selection == other.selection &&
         position == other.position;
}

FocusHold::Content FocusHold::contentOf(const QWidget* control) {
  Content content;
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    content.text = edit->text();
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
    content.current = view->currentIndex();
    if (const QItemSelectionModel* selection = view->selectionModel()) content.selection = selection->selection();
  } else if (const auto* bar = qobject_cast<const QAbstractSlider*>(control)) {
    content.position = bar->value();
  } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
    if (!memo->isReadOnly()) content.text = memo->toPlainText();
  } else if (const auto* text = qobject_cast<const QTextEdit*>(control)) {
    if (!text->isReadOnly()) content.text = text->toPlainText();
  }
  return content;
}

QWidget* FocusHold::focusBehind(QWidget* widget) const {
  return widget && widget == standIn_ ? parkedFrom_.data() : widget;
}

void FocusHold::hold(QWidget* control) {
  if (!control) return;
  QWidget* window = control->window();
  FocusStandIn* standIn = nullptr;
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if ((standIn = dynamic_cast<FocusStandIn*>(child))) break;
  if (!standIn) standIn = new FocusStandIn(window, this);
  standIn_ = standIn;
  parkedFrom_ = control;
  held_ = control;
  standIn->setFocus(Qt::OtherFocusReason);
}

void FocusHold::pageShown(const QWidget* page) {
  QWidget* control = held_;
  if (!control || !page || !page->isAncestorOf(control) || !control->isVisibleTo(control->window())) return;
  held_ = nullptr;
  control->setFocus(Qt::OtherFocusReason);
  // A control that no longer takes the focus (disabled meanwhile) leaves it nowhere.
  if (standIn_ && standIn_->window()->focusWidget() == standIn_) standIn_->clearFocus();
}

void FocusHold::end() {
  held_ = nullptr;
  if (standIn_ && standIn_->window()->focusWidget() == standIn_) standIn_->clearFocus();
}

void FocusHold::forward(QKeyEvent* key) {
  QWidget* control = held_;
  if (control && !isModifierAlone(*key) && !movesTheFocus(*key)) {
    forwarding_ = true;
    QCoreApplication::sendEvent(control, key);
    forwarding_ = false;
  } else {
    // No shortcut is kept from acting for a key that goes nowhere.
    key->ignore();
  }
  // The held control and its parents have had the press: the stand-in's
  // window does not get it a second time.
  if (key->type() == QEvent::KeyPress) key->accept();
}

void FocusHold::standInLostFocus(bool keep) {
  if (!keep) held_ = nullptr;
}

void FocusHold::keyPressed(QWidget* receiver, const QKeyEvent& key) {
  if (forwarding_ || isModifierAlone(key)) return;
  const quint64 id = keyId(key);
  // A key held down is judged from its first press to its release.
  if (key.isAutoRepeat() && presses_.contains(id)) return;
  QWidget* control = receiver && receiver == standIn_ ? held_.data() : receiver;
  if (!control) {
    presses_.remove(id);
    return;
  }
  presses_.insert(id, Press{control, contentOf(control)});
}

void FocusHold::keyReleasing(const QKeyEvent& key) {
  releasing_ = nullptr;
  releasingTookNothing_ = false;
  const auto press = presses_.constFind(keyId(key));
  if (press == presses_.constEnd()) return;
  releasing_ = press->control;
  releasingTookNothing_ = press->control && contentOf(press->control) == press->before;
  presses_.erase(press);
}

void FocusHold::keyReleased() {
  if (releasingTookNothing_ && held_ && held_ == releasing_) end();
  releasing_ = nullptr;
  releasingTookNothing_ = false;
}
