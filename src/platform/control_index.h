#pragma once
// The controls of a window by their names, gathered in one walk of the tree,
// so that tables naming many controls resolve each name without a search.
#include <QHash>
#include <QString>

class QWidget;

class ControlIndex {
 public:
  // Every named widget under `root`, and `root` itself, but Qt's own inner
  // parts (named qt_…). A name that two
  // widgets carry is a programming error: std::logic_error.
  explicit ControlIndex(QWidget* root);

  // The widget of that name; std::logic_error naming it if there is none.
  QWidget* at(const QString& name) const;

 private:
  QHash<QString, QWidget*> widgets_;
};
