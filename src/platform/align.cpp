#include "platform/align.h"

#include <QVariant>
#include <algorithm>

namespace {

constexpr char kAlignProperty[] = "miravantaAlign";
constexpr char kSpacingProperty[] = "miravantaAlignSpacing";

int spacingOf(const QWidget* widget) { return widget->property(kSpacingProperty).toInt(); }

// A child's geometry changes only here or through the setters; either way its
// own children are placed again when its size changed.
void place(QWidget* child, const QRect& rect) {
  const QSize before = child->size();
  child->setGeometry(rect.x(), rect.y(), std::max(0, rect.width()), std::max(0, rect.height()));
  if (child->size() != before) realign(child);
}

}  // namespace

void setAlign(QWidget* widget, Align align, int spacing) {
  widget->setProperty(kAlignProperty, static_cast<int>(align));
  widget->setProperty(kSpacingProperty, spacing);
  if (widget->parentWidget()) realign(widget->parentWidget());
}

Align alignOf(const QWidget* widget) {
  const QVariant value = widget->property(kAlignProperty);
  return value.isValid() ? static_cast<Align>(value.toInt()) : Align::None;
}

void realign(QWidget* parent) {
  if (auto* custom = dynamic_cast<ArrangesChildren*>(parent)) {
    custom->arrangeChildren();
    return;
  }
  QRect free = parent->contentsRect();
  const QObjectList& children = parent->children();
  auto each = [&](Align wanted, auto&& placeOne) {
    for (QObject* object : children) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && alignOf(child) == wanted) placeOne(child);
    }
  };
  each(Align::Top, [&](QWidget* c) {
    const int m = spacingOf(c);
    place(c, QRect(free.left() + m, free.top() + m, free.width() - 2 * m, c->height()));
    free.setTop(free.top() + c->height() + 2 * m);
  });
  each(Align::Bottom, [&](QWidget* c) {
    const int m = spacingOf(c);
    place(c, QRect(free.left() + m, free.bottom() + 1 - m - c->height(), free.width() - 2 * m,
                   c->height()));
    free.setBottom(free.bottom() - c->height() - 2 * m);
  });
  each(Align::Left, [&](QWidget* c) {
    const int m = spacingOf(c);
    place(c, QRect(free.left() + m, free.top() + m, c->width(), free.height() - 2 * m));
    free.setLeft(free.left() + c->width() + 2 * m);
  });
  each(Align::Right, [&](QWidget* c) {
    const int m = spacingOf(c);
    place(c, QRect(free.right() + 1 - m - c->width(), free.top() + m, c->width(),
                   free.height() - 2 * m));
    free.setRight(free.right() - c->width() - 2 * m);
  });
  each(Align::Client, [&](QWidget* c) {
    const int m = spacingOf(c);
    place(c, free.adjusted(m, m, -m, -m));
  });
}

void setBounds(QWidget* widget, int left, int top, int width, int height) {
  const QSize before = widget->size();
  widget->setGeometry(left, top, std::max(0, width), std::max(0, height));
  if (widget->size() != before) realign(widget);
  if (alignOf(widget) != Align::None && widget->parentWidget()) realign(widget->parentWidget());
}

void setLeft(QWidget* w, int left) { setBounds(w, left, w->y(), w->width(), w->height()); }
void setTop(QWidget* w, int top) { setBounds(w, w->x(), top, w->width(), w->height()); }
void setWidth(QWidget* w, int width) { setBounds(w, w->x(), w->y(), width, w->height()); }
void setHeight(QWidget* w, int height) { setBounds(w, w->x(), w->y(), w->width(), height); }
