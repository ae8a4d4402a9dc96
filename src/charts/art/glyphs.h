#pragma once
// Our own optotype type: capitals and digits on the 5 × 5 grid with a stroke of
// one unit. Paths are in design units (see shape.h), filling the whole square.
#include <QPainterPath>

namespace optotypes::art {

// `letter` is 'A'..'Z'; anything else gives an empty path.
QPainterPath sansLetter(char letter);
QPainterPath serifLetter(char letter);
// `digit` is 0..9; anything else gives an empty path.
QPainterPath digitGlyph(int digit);

}  // namespace optotypes::art
