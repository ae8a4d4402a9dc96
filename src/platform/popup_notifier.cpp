/*
 * Sizes and places a notice window. Free functions fit it to the screen and choose its top-left
 * corner, and PopupNotifier lays out two labels and paints its own ground, border and close box.
 * showAtPos resizes before it moves, so the placement uses the final size. The labels let clicks
 * through, so every press reaches the window, which then hides.
 */
#include "platform/popup_notifier.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

const QColor kGround(255, 255, 220);
constexpr int kMargin = 8;
constexpr int kCloseSide = 13;

// Flips to the other side of `at` when the popup would pass the far edge, then clamps at 0. For
// example, at 900, extent 325, screen 1000 gives 575, and at 100, extent 325, screen 300 gives
// −225, clamped to 0.
int placeOnAxis(int at, int extent, int screenExtent) {
  if (at + extent > screenExtent) at -= extent;
  return std::max(0, at);
}

QLabel* passiveLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // The popup itself takes every click, whatever lies under the pointer.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

}  // namespace

QSize popupSize(int screenWidth) {
  // A 200-px screen gives a width of 190 and a 5-px screen gives 0. The height stays fixed.
  return {std::max(0, std::min(kPopupWidth, screenWidth - 10)), kPopupHeight};
}

QPoint popupPoint(QSize windowClient) {
  // With the default rounding mode, nearbyint rounds halves to even: a client width of 801 gives
  // 400.5, which becomes 400.
  return {static_cast<int>(std::nearbyint(windowClient.width() * 0.5)),
          static_cast<int>(std::nearbyint(windowClient.height() * 0.5))};
}

QPoint popupTopLeft(QPoint point, QSize popup, QSize screen) {
  return {placeOnAxis(point.x(), popup.width(), screen.width()),
          placeOnAxis(point.y(), popup.height(), screen.height())};
}

PopupNotifier::PopupNotifier(QWidget* owner, const QString& name)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(name);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kGround);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  title_ = passiveLabel(this);
  QFont bold = font();
  bold.setPixelSize(13);
  bold.setBold(true);
  title_->setFont(bold);
  text_ = passiveLabel(this);
  QFont plain = font();
  plain.setPixelSize(12);
  text_->setFont(plain);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  resize(kPopupWidth, kPopupHeight);
}

void PopupNotifier::setTitle(const QString& title) { title_->setText(title); }
void PopupNotifier::setText(const QString& text) { text_->setText(text); }

void PopupNotifier::showAtPos(QPoint point) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the width assumed (kPopupWidth + 10) is just enough for popupSize to
  // give the full popup width.
  const QSize screenSize = screen ? screen->size() : QSize(kPopupWidth + 10, kPopupHeight);
  resize(popupSize(screenSize.width()));
  move(popupTopLeft(point, size(), screenSize));
  show();
}

QRect PopupNotifier::closeBox() const {
  // At width 325 the box is 13×13 at (306, 6), with its right edge 6 px inside the border.
  return {width() - kMargin - kCloseSide + 2, kMargin - 2, kCloseSide, kCloseSide};
}

void PopupNotifier::resizeEvent(QResizeEvent*) {
  const int titleHeight = 18;
  // The title stops short of the close box: at width 325 it is 292 wide, ending at x 300, before
  // the box at 306.
  title_->setGeometry(kMargin, kMargin - 2, std::max(0, width() - 2 * kMargin - kCloseSide - 4), titleHeight);
  // textTop is 28, so at the default height the text gets 110 − 28 − 8 = 74 px.
  const int textTop = kMargin + titleHeight + 2;
  text_->setGeometry(kMargin, textTop, std::max(0, width() - 2 * kMargin),
                     std::max(0, height() - textTop - kMargin));
}

void PopupNotifier::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  // The half-pixel inset puts the 1-px border on pixel centres, just inside the widget's edge.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  // The close box: a small square with a cross.
  const QRectF box = QRectF(closeBox()).adjusted(0.5, 0.5, -0.5, -0.5);
  // Antialiasing is turned on only after the outer border, which is drawn without it.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawRect(box);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
  const QRectF cross = box.adjusted(3, 3, -3, -3);
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void PopupNotifier::mousePressEvent(QMouseEvent* event) {
  // Any press hides the popup, not only a press on the close box; the click position is never
  // checked.
  event->accept();
  hide();
}
