#pragma once
// Key preview: every key released while `window` is active reaches the
// handler first, whichever control has the focus, and reaches it once, whether
// or not that control takes the key. Auto-repeat releases are not passed on,
// so a held key acts once, when it is let go.
//
// Each key of the window is also shown to the focus hold (focus_hold.h): its
// press before the focused control receives it, its release before and after
// the handler acts, so that a hold ends at the first key that its control does
// not take, once the handler has acted on that key's release.
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
 public:
  using Handler = std::function<void(const QKeyEvent&)>;
  KeyPreview(QWidget* window, Handler handler);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Handler handler_;
  // The key event last seen by a widget and the widget that saw it, to tell
  // that event travelling on to the parents from a key of its own.
  const QEvent* last_ = nullptr;
  QPointer<QWidget> reached_;
};
