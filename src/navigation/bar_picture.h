#pragma once
// The bottom navigation bar's picture: a 600 × 25 strip with one gradient
// square of 15 × 15 over each of the 26 page indicators, coloured by group of
// pages, on a transparent ground.
#include <QRectF>
#include <QRgb>

#include <array>

#include "navigation/page_table.h"

class QPainter;

namespace barpicture {

inline constexpr int kWidth = 600;
inline constexpr int kHeight = 25;
inline constexpr int kSquareSide = 15;

// Square n (1..26), over page n − 1, stands at x = 4 + 23 × (n − 1), y = 5.
constexpr int squareLeft(int n) { return 4 + 23 * (n - 1); }
inline constexpr int kSquareTop = 5;

// How much of a square a row colours. The duochrome square is painted green
// whole and then red on its right half, so no seam shows where they meet.
enum class Span { Whole, RightHalf };

// The squares of a group's pages take a gradient from `top` to `bottom`, in
// table order.
struct SquareColours {
  PageGroup group;
  Span span;
  QRgb top;
  QRgb bottom;
};

inline constexpr std::array<SquareColours, 8> kSquareColours{{
    {PageGroup::Home, Span::Whole, 0xFFF0A8DC, 0xFFA8307E},          // pink-violet
    {PageGroup::Utility, Span::Whole, 0xFFA8A0F4, 0xFF4A34B0},       // blue-violet
    {PageGroup::Lines, Span::Whole, 0xFF7EDCC4, 0xFF148A74},         // teal green
    {PageGroup::Duochrome, Span::Whole, 0xFF3C9A3C, 0xFF0E5A12},     // dark green ...
    {PageGroup::Duochrome, Span::RightHalf, 0xFFF46A5E, 0xFFB01010}, // ... and red
    {PageGroup::Astigmatism, Span::Whole, 0xFFFF7A2E, 0xFFC81414},   // orange-red to red
    {PageGroup::NearCards, Span::Whole, 0xFFE8C070, 0xFFA87818},     // ochre
    {PageGroup::Amsler, Span::Whole, 0xFFFFEE88, 0xFFE8B800},        // golden yellow
}};

// The square of the second line page is a darker teal than the others.
inline constexpr int kDarkerSquarePage = page::FirstLine + 1;
inline constexpr SquareColours kDarkerSquareColours{PageGroup::Lines, Span::Whole, 0xFF3FA08C, 0xFF0A5446};

// Paints the bar's 600 × 25 picture stretched onto `rect`; nothing for an empty
// or non-finite rectangle. The painter's state is restored.
void paintNavigationBar(QPainter& painter, const QRectF& rect);

}  // namespace barpicture
