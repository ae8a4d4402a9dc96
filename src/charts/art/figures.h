#pragma once
// The picture optotypes: outline figures, the pointing hand and the animal
// silhouettes. Paths are in design units (see shape.h), within the square.
#include <QPainterPath>

namespace optotypes::art {

enum class Outline { House, Circle, Square, Triangle };
QPainterPath outlineFigure(Outline figure);

// An open hand seen from the side, fingers together pointing right.
QPainterPath handPointingRight();

enum class Animal { Rabbit, Elephant, Cat, Butterfly, Bird, Dog, Turtle };
QPainterPath animalSilhouette(Animal animal);

}  // namespace optotypes::art
