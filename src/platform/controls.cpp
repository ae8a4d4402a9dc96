#include "platform/controls.h"

#include <QPainter>
#include <QStyle>
#include <cmath>

namespace {

void prepare(QWidget* widget, const QString& name) {
  widget->setObjectName(name);
  widget->setFocusPolicy(Qt::NoFocus);
}

// What shows behind `widget`: the colour of the nearest panel around it
// that has one, else the ground of the widget that fills it.
QBrush groundBehind(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (const auto* panel = qobject_cast<const Panel*>(w); panel && panel->color().isValid())
      return panel->color();
    if (w->autoFillBackground() || w->isWindow()) return w->palette().window();
  }
  return widget->palette().window();
}

}  // namespace

void setTextColor(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QFont designFont(int pixels, const QString& family) {
  // Asked for by the name the application gives it in place of the design's
  // (Calibri's metric twin): the font database knows no Calibri, and every
  // family it does not know costs a search through the system's fonts.
  QFont font(QFont::substitute(family));
  font.setPixelSize(pixels);
  return font;
}

QFont boldFont(int pixels, const QString& family) {
  QFont font = designFont(pixels, family);
  font.setBold(true);
  return font;
}

Panel::Panel(QWidget* parent, const QString& name) : Clickable(parent) { prepare(this, name); }

void Panel::setColor(const QColor& color) {
  color_ = color;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  if (!color_.isValid()) return;
  QPainter(this).fillRect(rect(), color_);
}

Label::Label(QWidget* parent, const QString& name) : Clickable(parent) { prepare(this, name); }

void Label::setColor(const QColor& color) {
  color_ = color;
  update();
}

void Label::setTextShadow(const QColor& colour, QPoint offset) {
  shadow_ = colour;
  shadowOffset_ = offset;
  update();
}

void Label::setColorBehindTextOnly(bool behindText) {
  colorBehindText_ = behindText;
  update();
}

bool Label::paintsStaticText() const {
  return !wordWrap() && textFormat() != Qt::RichText && pixmap().isNull() && !text().contains(QLatin1Char('\n')) &&
         margin() == 0;
}

void Label::paintEvent(QPaintEvent* event) {
  const bool own = paintsStaticText();
  if (!own && !color_.isValid() && !shadow_.isValid()) {
    QLabel::paintEvent(event);
    return;
  }
  {
    QPainter painter(this);
    if (color_.isValid() && !(own && colorBehindText_)) painter.fillRect(rect(), color_);
    if (own) {
      drawFrame(&painter);
      if (staticText_.text() != text() || staticFont_ != font()) {
        staticText_.setText(text());
        staticText_.setTextFormat(Qt::PlainText);
        staticFont_ = font();
        staticText_.prepare(QTransform(), staticFont_);
      }
      painter.setFont(staticFont_);
      // Placed as the style places one line of a label's text, indented from
      // the side it is aligned to as a label indents it.
      const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
      const int inset = indent() >= 0      ? indent()
                        : frameWidth() > 0 ? QFontMetrics(staticFont_).horizontalAdvance(QLatin1Char('x')) / 2
                                           : 0;
      const QRect area = contentsRect().adjusted(a & Qt::AlignLeft ? inset : 0, a & Qt::AlignTop ? inset : 0,
                                                 a & Qt::AlignRight ? -inset : 0, a & Qt::AlignBottom ? -inset : 0);
      // One line's height as the style reckons it, not the laid-out box's.
      const QSizeF size(staticText_.size().width(), QFontMetrics(staticFont_).height());
      const double x = a & Qt::AlignRight     ? area.right() + 1 - size.width()
                       : a & Qt::AlignHCenter ? area.left() + (area.width() - size.width()) / 2
                                              : area.left();
      const double y = a & Qt::AlignTop      ? area.top()
                       : a & Qt::AlignBottom ? area.bottom() + 1 - size.height()
                                             : area.top() + (area.height() - size.height()) / 2;
      const QPointF at(std::round(x), std::round(y));
      if (color_.isValid() && colorBehindText_)
        painter.fillRect(QRectF(at, size).adjusted(-4, 0, 4, 0).intersected(QRectF(rect())), color_);
      if (shadow_.isValid()) {
        painter.setPen(shadow_);
        for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
          painter.drawStaticText(at + shadowOffset_ + step, staticText_);
      }
      painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
      painter.drawStaticText(at, staticText_);
      return;
    }
    if (shadow_.isValid()) {
      painter.setPen(shadow_);
      painter.setFont(font());
      const QRect area = contentsRect().translated(shadowOffset_);
      for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(area.translated(step), static_cast<int>(alignment()), text());
    }
  }
  QLabel::paintEvent(event);
}

RectShape::RectShape(QWidget* parent, const QString& name) : QWidget(parent) { prepare(this, name); }

void RectShape::setBrushColor(const QColor& color) {
  brush_ = color;
  update();
}

void RectShape::mousePressEvent(QMouseEvent* event) { event->accept(); }

void RectShape::paintEvent(QPaintEvent*) {
  if (!brush_.isValid()) return;
  QPainter(this).fillRect(rect(), brush_);
}

Picture::Picture(QWidget* parent, const QString& name) : Clickable(parent) { prepare(this, name); }

void Picture::setPainter(Painter painter) {
  painter_ = std::move(painter);
  cache_ = QPixmap();
  update();
}

void Picture::setCached(bool cached) {
  cached_ = cached;
  cache_ = QPixmap();
}

void Picture::paintEvent(QPaintEvent*) {
  if (!painter_) return;
  QPainter painter(this);
  if (!cached_) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter_(painter, QRectF(rect()));
    return;
  }
  const qreal ratio = devicePixelRatioF();
  if (cache_.isNull() || cache_.deviceIndependentSize() != QSizeF(size()) || cache_.devicePixelRatio() != ratio) {
    cache_ = QPixmap((QSizeF(size()) * ratio).toSize());
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(Qt::transparent);
    QPainter offscreen(&cache_);
    offscreen.setRenderHint(QPainter::Antialiasing);
    painter_(offscreen, QRectF(rect()));
  }
  painter.drawPixmap(0, 0, cache_);
}

TransparentButton::TransparentButton(QWidget* parent, const QString& name) : Clickable(parent) {
  prepare(this, name);
  setCursor(Qt::PointingHandCursor);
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

void paintGroupFrame(QPainter& painter, const QRect& frame, const QColor& fill) {
  const QColor line(0x80, 0x80, 0x80);
  const auto roundedRect = [&](const QRect& bounds) {
    painter.setPen(line);
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(QRectF(bounds).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  };
  // A corner's square: the radius and the antialiased pixels around it.
  constexpr int c = 6;
  if (frame.width() < 2 * c || frame.height() < 2 * c) {
    roundedRect(frame);
    return;
  }
  // Only the corners go through the antialiased path; its straight runs and
  // its inside cover whole pixels, which rectangles fill alike at a fraction
  // of the cost (a page-wide frame drawn as one path is most of its page's
  // repaint). Within its square each corner is that of a rounded rectangle
  // of two squares, a path too small to cost much whatever the clip.
  const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
  if (fill.isValid()) {
    painter.fillRect(QRect(left + c, top + 1, frame.width() - 2 * c, frame.height() - 2), fill);
    painter.fillRect(QRect(left + 1, top + c, c - 1, frame.height() - 2 * c), fill);
    painter.fillRect(QRect(right + 1 - c, top + c, c - 1, frame.height() - 2 * c), fill);
  }
  painter.fillRect(QRect(left + c, top, frame.width() - 2 * c, 1), line);
  painter.fillRect(QRect(left + c, bottom, frame.width() - 2 * c, 1), line);
  painter.fillRect(QRect(left, top + c, 1, frame.height() - 2 * c), line);
  painter.fillRect(QRect(right, top + c, 1, frame.height() - 2 * c), line);
  for (const bool atRight : {false, true}) {
    for (const bool atBottom : {false, true}) {
      const QPoint corner(atRight ? right + 1 - c : left, atBottom ? bottom + 1 - c : top);
      painter.save();
      painter.setClipRect(QRect(corner, QSize(c, c)), Qt::IntersectClip);
      roundedRect(QRect(QPoint(atRight ? right + 1 - 2 * c : left, atBottom ? bottom + 1 - 2 * c : top),
                        QSize(2 * c, 2 * c)));
      painter.restore();
    }
  }
}

void GroupBox::paintEvent(QPaintEvent*) {
  // The colour fills the frame, not the band above it where the title sits.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintGroupFrame(painter, rect().adjusted(0, 12, 0, 0), color());
  if (title_.isEmpty()) return;
  // On the frame line, on the ground of whatever holds the group.
  const QFontMetrics metrics(font());
  const QRect band(10, 12 - metrics.height() / 2, metrics.horizontalAdvance(title_) + 8, metrics.height());
  painter.fillRect(band, groundBehind(this));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(band, Qt::AlignCenter, title_);
}

Label* makeGroupTitle(GroupBox* group, const QString& name, int left, int width, int height,
                      const QColor& textColour, Qt::Alignment alignment) {
  auto* label = makeControl<Label>(group, name, left, 0, width, height);
  label->setFont(boldFont(18));
  label->setAlignment(alignment);
  setTextColor(label, textColour);
  label->setColor(Qt::white);
  label->setColorBehindTextOnly(true);
  // Kept off the aligned side by an indent, not by contents margins: a new
  // text repaints only the label's contents rectangle, and the ground behind
  // the text, or a text wider than the label, reaches past it into margins,
  // where the old one would stay on the screen.
  label->setIndent(4);
  return label;
}
