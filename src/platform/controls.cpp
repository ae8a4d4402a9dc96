#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

void prepare(QWidget* widget, const QString& name) {
  widget->setObjectName(name);
  widget->setFocusPolicy(Qt::NoFocus);
}

void swallow(QMouseEvent* event) { event->accept(); }

bool isClick(QWidget* widget, QMouseEvent* event) {
  return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

}  // namespace

void setTextColor(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QFont boldFont(int pixels, const QString& family) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

Panel::Panel(QWidget* parent, const QString& name) : QWidget(parent) { prepare(this, name); }

void Panel::setColor(const QColor& color) {
  color_ = color;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  if (!color_.isValid()) return;
  QPainter(this).fillRect(rect(), color_);
}

void Panel::mousePressEvent(QMouseEvent* event) { swallow(event); }
void Panel::mouseReleaseEvent(QMouseEvent* event) {
  if (isClick(this, event)) emit clicked();
}

Label::Label(QWidget* parent, const QString& name) : QLabel(parent) { prepare(this, name); }

void Label::setColor(const QColor& color) {
  color_ = color;
  update();
}

void Label::paintEvent(QPaintEvent* event) {
  if (color_.isValid()) QPainter(this).fillRect(rect(), color_);
  QLabel::paintEvent(event);
}

RectShape::RectShape(QWidget* parent, const QString& name) : QWidget(parent) { prepare(this, name); }

void RectShape::setBrushColor(const QColor& color) {
  brush_ = color;
  update();
}

void Label::mousePressEvent(QMouseEvent* event) { swallow(event); }
void Label::mouseReleaseEvent(QMouseEvent* event) { swallow(event); }

void RectShape::mousePressEvent(QMouseEvent* event) { swallow(event); }

void RectShape::paintEvent(QPaintEvent*) {
  if (!brush_.isValid()) return;
  QPainter(this).fillRect(rect(), brush_);
}

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent) { prepare(this, name); }

void Picture::setPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (!painter_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter_(painter, QRectF(rect()));
}

void Picture::mousePressEvent(QMouseEvent* event) { swallow(event); }
void Picture::mouseReleaseEvent(QMouseEvent* event) {
  if (isClick(this, event)) emit clicked();
}

TransparentButton::TransparentButton(QWidget* parent, const QString& name) : QWidget(parent) {
  prepare(this, name);
  setCursor(Qt::PointingHandCursor);
}

void TransparentButton::mousePressEvent(QMouseEvent* event) { swallow(event); }
void TransparentButton::mouseReleaseEvent(QMouseEvent* event) {
  if (isClick(this, event)) emit clicked();
}

GroupBox::GroupBox(QWidget* parent, const QString& name) : Panel(parent, name) {
  // The client area begins below the band that the title covers.
  setContentsMargins(2, 24, 2, 2);
  client_ = new Panel(this);
  setAlign(client_, Align::Client);
}

void GroupBox::setTitle(const QString& title) {
  title_ = title;
  update();
}

void GroupBox::paintEvent(QPaintEvent*) {
  // The colour fills the frame, not the band above it where the title sits.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.setBrush(color().isValid() ? QBrush(color()) : QBrush(Qt::NoBrush));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 12.5, -0.5, -0.5), 4, 4);
  if (title_.isEmpty()) return;
  // On the frame line, on the ground of whatever holds the group.
  const QFontMetrics metrics(font());
  const QRect band(10, 12 - metrics.height() / 2, metrics.horizontalAdvance(title_) + 8, metrics.height());
  painter.fillRect(band, parentWidget() ? parentWidget()->palette().window() : palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(band, Qt::AlignCenter, title_);
}
