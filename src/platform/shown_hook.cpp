/*
 * Hooks a callback to a widget's ShowToParent events through an event filter whose parent is the
 * widget.
 */
#include "platform/shown_hook.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class ShownFilter : public QObject {
 public:
  ShownFilter(QObject* parent, std::function<void()> shown) : QObject(parent), shown_(std::move(shown)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the event still reach the widget. shown_ runs on every ShowToParent
    // event, not only the first.
    if (event->type() == QEvent::ShowToParent) shown_();
    return false;
  }

 private:
  std::function<void()> shown_;
};

}  // namespace

void onShownInParent(QWidget* widget, std::function<void()> shown) {
  widget->installEventFilter(new ShownFilter(widget, std::move(shown)));
}
