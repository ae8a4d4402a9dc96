#pragma once
// Key preview: every key released while `window` is active reaches the
// handler first, whichever control has the focus. Auto-repeat releases are
// not passed on, so a held key acts once, when it is let go.
#include <QObject>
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
};
