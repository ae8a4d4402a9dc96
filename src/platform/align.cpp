/*
 * Keeps each widget's alignment and spacing in a static table keyed by address and places aligned
 * children inside their parent. setAlign and the geometry setters ask the parent to re-place its
 * children. That happens at once, or is queued while an AlignBatch is alive. realign() narrows a
 * free rectangle edge by edge. place() recurses into any child whose size changed, so a change
 * spreads down the tree before the call returns.
 */
#include "platform/align.h"

#include <QHash>
#include <QObject>
#include <algorithm>
#include <vector>

namespace {

struct Placement {
  Align align = Align::None;
  int spacing = 0;
};

// Plain data beside the widgets, looked up by address; an entry leaves with
// its widget.
QHash<const QWidget*, Placement>& placements() {
  static QHash<const QWidget*, Placement> table;
  return table;
}

Placement placementOf(const QWidget* widget) { return placements().value(widget); }

// Containers whose re-alignment waits for the end of the outermost batch,
// in the order they were asked for.
int batchDepth = 0;
// Each parent appears at most once, and it is removed when destroyed, so draining never touches a
// deleted widget.
std::vector<QWidget*> pending;

// A child's geometry changes only here or through the setters; either way its
// own children are placed again when its size changed.
void place(QWidget* child, const QRect& rect) {
  const QSize before = child->size();
  // A negative width or height, such as spacing larger than the free area, becomes zero.
  child->setGeometry(rect.x(), rect.y(), std::max(0, rect.width()), std::max(0, rect.height()));
  if (child->size() != before) realign(child);
}

void requestRealign(QWidget* parent) {
  if (batchDepth == 0) {
    realign(parent);
    return;
  }
  if (std::find(pending.begin(), pending.end(), parent) == pending.end()) {
    pending.push_back(parent);
    QObject::connect(parent, &QObject::destroyed, [parent] {
      pending.erase(std::remove(pending.begin(), pending.end(), parent), pending.end());
    });
  }
}

}  // namespace

AlignBatch::AlignBatch() { ++batchDepth; }

AlignBatch::~AlignBatch() {
  // Only the outermost batch drains the queue.
  if (--batchDepth > 0) return;
  while (!pending.empty()) {
    QWidget* parent = pending.front();
    // The parent is taken off the queue before realign(). batchDepth is now zero, so any request
    // that realign() makes runs at once instead of growing the queue.
    pending.erase(pending.begin());
    realign(parent);
  }
}

void setAlign(QWidget* widget, Align align, int spacing) {
  auto& table = placements();
  // The removal hook is connected only on the first setAlign for a widget.
  if (!table.contains(widget))
    QObject::connect(widget, &QObject::destroyed, [widget] { placements().remove(widget); });
  table.insert(widget, Placement{align, spacing});
  if (widget->parentWidget()) requestRealign(widget->parentWidget());
}

Align alignOf(const QWidget* widget) { return placementOf(widget).align; }

void realign(QWidget* parent) {
  if (auto* custom = dynamic_cast<ArrangesChildren*>(parent)) {
    custom->arrangeChildren();
    return;
  }
  // One look-up per child, then the edges in their order.
  struct Aligned {
    QWidget* widget;
    Placement placement;
  };
  std::vector<Aligned> aligned;
  for (QObject* object : parent->children()) {
    if (!object->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(object);
    const Placement p = placementOf(child);
    // Top-level windows are skipped because their geometry is not relative to this parent.
    if (p.align != Align::None && !child->isWindow()) aligned.push_back({child, p});
  }
  if (aligned.empty()) return;
  QRect free = parent->contentsRect();
  // Runs placeOne over the aligned children that have one edge, in the parent's children order, so
  // children on the same edge stack up in creation order.
  auto each = [&](Align wanted, auto&& placeOne) {
    for (const Aligned& a : aligned)
      if (a.placement.align == wanted) placeOne(a.widget, a.placement.spacing);
  };
  // For example, take a 100×50 content rect, a top child 10 high and spacing 2. The child is
  // placed at (2,2), 96 wide, and the free top moves to 14.
  each(Align::Top, [&](QWidget* c, int m) {
    place(c, QRect(free.left() + m, free.top() + m, free.width() - 2 * m, c->height()));
    free.setTop(free.top() + c->height() + 2 * m);
  });
  each(Align::Bottom, [&](QWidget* c, int m) {
    // QRect's bottom is inclusive, hence the +1. With the free area running 0..49, a child 10 high
    // and spacing 2, the child's y is 38 and the free bottom becomes 35.
    place(c, QRect(free.left() + m, free.bottom() + 1 - m - c->height(), free.width() - 2 * m,
                   c->height()));
    free.setBottom(free.bottom() - c->height() - 2 * m);
  });
  each(Align::Left, [&](QWidget* c, int m) {
    place(c, QRect(free.left() + m, free.top() + m, c->width(), free.height() - 2 * m));
    free.setLeft(free.left() + c->width() + 2 * m);
  });
  each(Align::Right, [&](QWidget* c, int m) {
    place(c, QRect(free.right() + 1 - m - c->width(), free.top() + m, c->width(),
                   free.height() - 2 * m));
    free.setRight(free.right() - c->width() - 2 * m);
  });
  // Each Client child gets the same remaining rectangle, so two of them overlap.
  each(Align::Client, [&](QWidget* c, int m) { place(c, free.adjusted(m, m, -m, -m)); });
}

void setBounds(QWidget* widget, int left, int top, int width, int height) {
  const QSize before = widget->size();
  widget->setGeometry(left, top, std::max(0, width), std::max(0, height));
  // The widget's own aligned children follow first; then an aligned widget is re-placed by its
  // parent, which may move it again.
  if (widget->size() != before) realign(widget);
  if (alignOf(widget) != Align::None && widget->parentWidget()) requestRealign(widget->parentWidget());
}

void setLeft(QWidget* w, int left) { setBounds(w, left, w->y(), w->width(), w->height()); }
void setTop(QWidget* w, int top) { setBounds(w, w->x(), top, w->width(), w->height()); }
void setWidth(QWidget* w, int width) { setBounds(w, w->x(), w->y(), width, w->height()); }
void setHeight(QWidget* w, int height) { setBounds(w, w->x(), w->y(), w->width(), height); }
