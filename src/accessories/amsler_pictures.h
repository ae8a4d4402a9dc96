#pragma once
// The Amsler pictures: the six grids of the grid page and the three of the
// scotoma page, drawn from geometry so that each fills its square exactly.
#include <QImage>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace amsler {

enum class Picture {
  GridBlackOnWhite,           // IMG_Amsler_Normal_FB_01
  GridBlackOnWhiteDiagonals,  // IMG_Amsler_Normal_FB_02
  GridWhiteOnBlack,           // IMG_Amsler_Normal_FN_01
  GridWhiteOnBlackDiagonals,  // IMG_Amsler_Normal_FN_02
  GridRedOnBlack,             // IMG_Amsler_Normal_R_01
  GridRedOnBlackDiagonals,    // IMG_Amsler_Normal_R_02
  LinesEven,                  // IMG_Amsler_Escotoma_01
  LinesDenseMiddle,           // IMG_Amsler_Escotoma_02
  DotField,                   // IMG_Amsler_Escotoma_03
};

// Paints `picture` filling `square`, ground included: the grid's outer edge is
// the square's edge, and nothing is painted outside it. A rectangle that is not
// square is filled all the same (the lattice stretches, the dots stay round);
// an empty or non-finite one paints nothing. The painter's state is restored.
void paint(QPainter& painter, Picture picture, const QRectF& square);

// The picture alone, side × side pixels, opaque; null when side < 1.
QImage render(Picture picture, int side);

// The pick icon: a side × side miniature framed by a thin grey border; null
// when side < 1.
QPixmap renderIcon(Picture picture, int side);

}  // namespace amsler
