#pragma once
// The small set of controls the window is built from. Shapes, panels, labels,
// pictures and transparent buttons never take the focus: a click on them must
// not move the focus into a page.
#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>
#include <functional>

#include "platform/align.h"

// Colours are "none" when invalid: a control with no colour paints nothing.
// A click lands on the topmost control under the pointer and on no other, so
// every control takes the mouse presses it receives.

// A control of kind `Base` that takes every press it receives and emits its
// `Control`'s clicked() when the left button is released over it.
template <typename Control, typename Base>
class Clickable : public Base {
 public:
  using Base::Base;

  // A button of a form: a press takes the focus from the window's controls,
  // as a push button's does, though the button takes none itself, so the
  // keys that follow reach only the window.
  void setTakesFocusFromControls(bool takes) { takesFocus_ = takes; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (!takesFocus_) return;
    if (QWidget* focus = this->window()->focusWidget()) focus->clearFocus();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint()))
      emit static_cast<Control*>(this)->clicked();
  }

 private:
  bool takesFocus_ = false;
};

// Rectangle-shaped container with an optional background colour.
class Panel : public Clickable<Panel, QWidget> {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent, const QString& name = {});
  QColor color() const { return color_; }
  void setColor(const QColor& color);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor color_;
};

// A text whose background colour marks a choice.
class Label : public Clickable<Label, QLabel> {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent, const QString& name = {});
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  // A halo of `colour` one pixel around the text, moved by `offset`; an
  // invalid colour draws none.
  void setTextShadow(const QColor& colour, QPoint offset = {});
  // The colour fills only the text's box with a small margin, not the
  // whole label: a title over a frame line hides no more of the line than
  // its text needs, whatever its language.
  void setColorBehindTextOnly(bool behindText);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One line of plain text keeps its laid-out glyphs between paints.
  bool paintsStaticText() const;

  QColor color_;
  bool colorBehindText_ = false;
  QColor shadow_;
  QPoint shadowOffset_;
  QStaticText staticText_;
  QFont staticFont_;
};

// A filled rectangle without outline (page indicators, duochrome halves).
class RectShape : public QWidget {
  Q_OBJECT
 public:
  explicit RectShape(QWidget* parent, const QString& name = {});
  QColor brushColor() const { return brush_; }
  void setBrushColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QColor brush_;
};

// A picture drawn by a painter function into the control's rectangle; it
// answers clicks while enabled.
class Picture : public Clickable<Picture, QWidget> {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, const QRectF&)>;
  explicit Picture(QWidget* parent, const QString& name = {});
  void setPainter(Painter painter);
  // A picture that never changes is drawn once and then shown from a copy.
  void setCached(bool cached);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Painter painter_;
  bool cached_ = false;
  QPixmap cache_;
};

// A button without face or border over a picture: it only takes clicks.
class TransparentButton : public Clickable<TransparentButton, QWidget> {
  Q_OBJECT
 public:
  explicit TransparentButton(QWidget* parent, const QString& name = {});

 signals:
  void clicked();
};

// Colours the text of a label or an edit through its palette, which leaves
// its font alone (a style sheet would override it, and costs more).
void setTextColor(QWidget* widget, const QColor& colour);

// The design's face, `pixels` high; and its bold, which captions use.
QFont designFont(int pixels, const QString& family = QStringLiteral("Calibri"));
QFont boldFont(int pixels, const QString& family = QStringLiteral("Calibri"));

// Names and parents a new child in one step, the way every control is made.
template <typename T>
T* makeControl(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  T* control = new T(parent, name);
  setBounds(control, left, top, width, height);
  return control;
}

class GroupBox;
// The label that stands on a group's top frame line, carrying the page's
// white ground so the line stops at the text: bold 18 px, `left` from the
// group's left edge, its size fixed whatever text it shows.
Label* makeGroupTitle(GroupBox* group, const QString& name, int left, int width, int height,
                      const QColor& textColour, Qt::Alignment alignment = Qt::AlignCenter);

// A grey line one pixel wide round `frame`, its corners rounded with a radius
// of 4, the inside filled with `fill` unless that is invalid; antialiased.
void paintGroupFrame(QPainter& painter, const QRect& frame, const QColor& fill);

// A framed group with a title over its top edge; its controls go into
// client(), whose origin is the group's client area.
class GroupBox : public Panel {
  Q_OBJECT
  // The caption drawn on the frame; most groups leave it empty and carry a
  // title label over the frame instead.
  Q_PROPERTY(QString title READ title WRITE setTitle)
 public:
  GroupBox(QWidget* parent, const QString& name);
  QWidget* client() const { return client_; }
  QString title() const { return title_; }
  void setTitle(const QString& title);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Panel* client_;
  QString title_;
};
