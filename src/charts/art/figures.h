#pragma once
// The picture optotypes: outline figures, the pointing hand and the animal
// silhouettes. Paths are in design units (see shape.h), within the square.
#include <QPainterPath>

#include "charts/picture_list.h"

namespace optotypes::art {

enum class Outline { House, Circle, Square, Triangle };
QPainterPath outlineFigure(Outline figure);

// An open hand seen from the side, fingers together pointing right.
QPainterPath handPointingRight();

QPainterPath animalSilhouette(Animal animal);

}  // namespace optotypes::art
