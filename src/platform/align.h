#pragma once
// Edge alignment of child controls, applied at once whenever a size changes,
// so that every size the start-up reads is right before the window is shown.
#include <QWidget>

enum class Align { None, Top, Bottom, Left, Right, Client };

// `spacing` keeps that many pixels free around the widget on every side.
void setAlign(QWidget* widget, Align align, int spacing = 0);
Align alignOf(const QWidget* widget);

// Places the aligned children of `parent` in its client area: top, bottom,
// left and right ones in creation order along their edges, then the client
// one in what is left. Recurses into every child whose size changed.
void realign(QWidget* parent);

// Geometry setters that keep alignment consistent the moment they return: the
// widget's own aligned children follow its new size, and an aligned widget is
// placed again by its parent.
void setBounds(QWidget* widget, int left, int top, int width, int height);
void setLeft(QWidget* widget, int left);
void setTop(QWidget* widget, int top);
void setWidth(QWidget* widget, int width);
void setHeight(QWidget* widget, int height);

// While a batch lives, a container whose aligned children change is placed
// again once, when the outermost batch ends, instead of after every change.
// Sizes of aligned children read inside a batch may be those before it.
class AlignBatch {
 public:
  AlignBatch();
  ~AlignBatch();
  AlignBatch(const AlignBatch&) = delete;
  AlignBatch& operator=(const AlignBatch&) = delete;
};

// Widgets that lay out their children in their own way (the page control)
// implement this; realign() calls it instead of the edge rule.
class ArrangesChildren {
 public:
  virtual ~ArrangesChildren() = default;
  virtual void arrangeChildren() = 0;
};
