/*
 * Maps object names to widgets in one recursive walk at construction. Names that are empty or
 * start with "qt_" are left out.
 */
#include "platform/control_index.h"

#include <QWidget>
#include <stdexcept>

ControlIndex::ControlIndex(QWidget* root) {
  const auto add = [this](QWidget* widget) {
    const QString name = widget->objectName();
    // Qt names the inner parts of its own widgets (scroll bars, viewports) alike.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return;
    if (widgets_.contains(name)) throw std::logic_error("two controls named " + name.toStdString());
    widgets_.insert(name, widget);
  };
  add(root);
  // findChildren searches the whole subtree, so names must be unique across every level; a
  // duplicate throws here rather than at lookup.
  for (QWidget* widget : root->findChildren<QWidget*>()) add(widget);
}

QWidget* ControlIndex::at(const QString& name) const {
  // value() yields null for an unknown name, which is turned into an error naming it.
  QWidget* widget = widgets_.value(name);
  if (!widget) throw std::logic_error("no control named " + name.toStdString());
  return widget;
}
