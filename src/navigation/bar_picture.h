#pragma once
// The bottom navigation bar's picture: a 600 × 25 strip with one gradient
// square of 15 × 15 over each of the 26 page indicators, coloured by group of
// pages, on a transparent ground.
#include <QRectF>
#include <QRgb>

#include <array>

class QPainter;

namespace barpicture {

inline constexpr int kWidth = 600;
inline constexpr int kHeight = 25;
inline constexpr int kSquareSide = 15;

// Square n (1..26) stands at x = 4 + 23 × (n − 1), y = 5.
constexpr int squareLeft(int n) { return 4 + 23 * (n - 1); }
inline constexpr int kSquareTop = 5;

// How much of a square a row colours. The duochrome square is painted green
// whole and then red on its right half, so no seam shows where they meet.
enum class Span { Whole, RightHalf };

// Squares first..last take a gradient from `top` to `bottom`, in table order.
struct SquareColours {
  int first;
  int last;
  Span span;
  QRgb top;
  QRgb bottom;
};

inline constexpr std::array<SquareColours, 10> kSquareColours{{
    {1, 1, Span::Whole, 0xFFF0A8DC, 0xFFA8307E},       // home: pink-violet
    {2, 4, Span::Whole, 0xFFA8A0F4, 0xFF4A34B0},       // help, about, configuration: blue-violet
    {5, 5, Span::Whole, 0xFF7EDCC4, 0xFF148A74},       // the line pages: teal green ...
    {6, 6, Span::Whole, 0xFF3FA08C, 0xFF0A5446},       // ... the second one darker
    {7, 18, Span::Whole, 0xFF7EDCC4, 0xFF148A74},
    {19, 19, Span::Whole, 0xFF3C9A3C, 0xFF0E5A12},  // duochrome: dark green ...
    {19, 19, Span::RightHalf, 0xFFF46A5E, 0xFFB01010}, // ... and red
    {20, 22, Span::Whole, 0xFFFF7A2E, 0xFFC81414},     // astigmatism: orange-red to red
    {23, 24, Span::Whole, 0xFFE8C070, 0xFFA87818},     // near cards: ochre
    {25, 26, Span::Whole, 0xFFFFEE88, 0xFFE8B800},     // Amsler grids: golden yellow
}};

// Paints the bar's 600 × 25 picture stretched onto `rect`; nothing for an empty
// or non-finite rectangle. The painter's state is restored.
void paintNavigationBar(QPainter& painter, const QRectF& rect);

}  // namespace barpicture
