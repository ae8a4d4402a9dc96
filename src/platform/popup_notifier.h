#pragma once
// A small notice window over the main window: a bold title above the
// word-wrapped text and a close box at its top right. It never takes the
// focus, so the keys keep reaching the window while it shows; a click anywhere
// on it hides it.
#include <QPoint>
#include <QSize>
#include <QWidget>

class QLabel;

inline constexpr int kPopupWidth = 325;
inline constexpr int kPopupHeight = 110;

// The popup's size on a screen `screenWidth` wide: never wider than the
// screen less 10 pixels.
QSize popupSize(int screenWidth);

// Where a warning goes: half the window's client size, halves to even.
QPoint popupPoint(QSize windowClient);

// The popup's top-left corner for `point` in screen coordinates: moved left
// (up) by the popup's width (height) where it would pass the screen's right
// (bottom) edge, and never below 0.
QPoint popupTopLeft(QPoint point, QSize popup, QSize screen);

class PopupNotifier : public QWidget {
  Q_OBJECT
 public:
  // A window of its own that stays with `owner`.
  explicit PopupNotifier(QWidget* owner, const QString& name);

  QLabel* titleLabel() const { return title_; }
  QLabel* textLabel() const { return text_; }
  void setTitle(const QString& title);
  void setText(const QString& text);

  // Sized for the primary screen and shown with its corner at `point`
  // (screen coordinates), as popupTopLeft places it.
  void showAtPos(QPoint point);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QRect closeBox() const;

  QLabel* title_;
  QLabel* text_;
};
