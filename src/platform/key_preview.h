#pragma once
// Key preview: every key released while `window` is active reaches the
// handler first, whichever control has the focus, and reaches it once, whether
// or not that control takes the key. Auto-repeat releases are not passed on,
// so a held key acts once, when it is let go.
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
  // The release last seen by a widget and the widget that saw it, to tell
  // that release travelling on to the parents from a release of its own.
  const QEvent* release_ = nullptr;
  QPointer<QWidget> reached_;
};
