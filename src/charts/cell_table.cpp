#include "charts/cell_table.h"

#include <stdexcept>
#include <string>

#include "charts/picture_list.h"

namespace {
// Short names for the two kinds keep the rows readable; kDistance is also what the error text of
// optotypeCellIndex tests.
constexpr LineKind kDistance = LineKind::Distance;
constexpr LineKind kDuochrome = LineKind::Duochrome;

using optotypes::animal, optotypes::digit, optotypes::sansLetter, optotypes::serifLetter;
using enum optotypes::Animal;

// The design shows an E on every cell, open right, down, left or up.
constexpr int designE(int orientation) { return optotypes::kTumblingE + orientation; }
}  // namespace

const std::array<OptotypeCell, kOptotypeCellCount> kOptotypeCells = {{
    {"Optotipo_Imagen_P001_L001_01", kDistance, 1, 1, 0, digit(5), serifLetter('E'), sansLetter('E'), animal(Butterfly), designE(0)},
    {"Optotipo_Imagen_P002_L001_01", kDistance, 2, 1, 1, digit(6), serifLetter('F'), sansLetter('F'), animal(Rabbit), designE(0)},
    {"Optotipo_Imagen_P002_L001_02", kDistance, 2, 2, 2, digit(4), serifLetter('P'), sansLetter('P'), animal(Elephant), designE(1)},
    {"Optotipo_Imagen_P003_L01_01", kDistance, 3, 1, 3, digit(9), serifLetter('V'), sansLetter('V'), animal(Cat), designE(2)},
    {"Optotipo_Imagen_P003_L01_02", kDistance, 3, 2, 4, digit(8), serifLetter('N'), sansLetter('N'), animal(Bird), designE(3)},
    {"Optotipo_Imagen_P004_L01_01", kDistance, 4, 1, 5, digit(3), serifLetter('D'), sansLetter('D'), animal(Dog), designE(3)},
    {"Optotipo_Imagen_P004_L01_02", kDistance, 4, 2, 6, digit(7), serifLetter('F'), sansLetter('F'), animal(Turtle), designE(2)},
    {"Optotipo_Imagen_P004_L01_03", kDistance, 4, 3, 7, digit(9), serifLetter('C'), sansLetter('C'), animal(Butterfly), designE(1)},
    {"Optotipo_Imagen_P005_L01_01", kDistance, 5, 1, 8, digit(2), serifLetter('F'), sansLetter('F'), animal(Cat), designE(1)},
    {"Optotipo_Imagen_P005_L01_02", kDistance, 5, 2, 9, digit(0), serifLetter('K'), sansLetter('K'), animal(Rabbit), designE(0)},
    {"Optotipo_Imagen_P005_L01_03", kDistance, 5, 3, 10, digit(4), serifLetter('H'), sansLetter('H'), animal(Turtle), designE(2)},
    {"Optotipo_Imagen_P007_L01_04", kDistance, 7, 4, 11, digit(8), serifLetter('D'), sansLetter('D'), animal(Turtle), designE(2)},
    {"Optotipo_Imagen_P007_L01_03", kDistance, 7, 3, 12, digit(7), serifLetter('R'), sansLetter('R'), animal(Bird), designE(0)},
    {"Optotipo_Imagen_P006_L01_01", kDistance, 6, 1, 13, digit(6), serifLetter('Z'), sansLetter('Z'), animal(Cat), designE(0)},
    {"Optotipo_Imagen_P006_L01_02", kDistance, 6, 2, 14, digit(0), serifLetter('K'), sansLetter('K'), animal(Rabbit), designE(3)},
    {"Optotipo_Imagen_P006_L01_03", kDistance, 6, 3, 15, digit(3), serifLetter('D'), sansLetter('D'), animal(Dog), designE(2)},
    {"Optotipo_Imagen_P006_L01_04", kDistance, 6, 4, 16, digit(5), serifLetter('Z'), sansLetter('Z'), animal(Elephant), designE(1)},
    {"Optotipo_Imagen_P006_L01_05", kDistance, 6, 5, 17, digit(2), serifLetter('N'), sansLetter('N'), animal(Dog), designE(0)},
    {"Optotipo_Imagen_P007_L01_01", kDistance, 7, 1, 18, digit(1), serifLetter('H'), sansLetter('H'), animal(Cat), designE(2)},
    {"Optotipo_Imagen_P007_L01_02", kDistance, 7, 2, 19, digit(4), serifLetter('C'), sansLetter('C'), animal(Butterfly), designE(1)},
    {"Optotipo_Imagen_P007_L01_05", kDistance, 7, 5, 20, digit(0), serifLetter('V'), sansLetter('V'), animal(Elephant), designE(3)},
    {"Optotipo_Imagen_P008_L01_01", kDistance, 8, 1, 21, digit(3), serifLetter('C'), sansLetter('C'), animal(Rabbit), designE(1)},
    {"Optotipo_Imagen_P008_L01_02", kDistance, 8, 2, 22, digit(8), serifLetter('R'), sansLetter('R'), animal(Elephant), designE(0)},
    {"Optotipo_Imagen_P008_L01_03", kDistance, 8, 3, 23, digit(5), serifLetter('V'), sansLetter('V'), animal(Rabbit), designE(1)},
    {"Optotipo_Imagen_P008_L01_04", kDistance, 8, 4, 24, digit(7), serifLetter('Z'), sansLetter('Z'), animal(Turtle), designE(3)},
    {"Optotipo_Imagen_P008_L01_05", kDistance, 8, 5, 25, digit(9), serifLetter('E'), sansLetter('E'), animal(Butterfly), designE(2)},
    {"Optotipo_Imagen_P009_L01_01", kDistance, 9, 1, 26, digit(2), serifLetter('V'), sansLetter('V'), animal(Bird), designE(0)},
    {"Optotipo_Imagen_P009_L01_02", kDistance, 9, 2, 27, digit(4), serifLetter('K'), sansLetter('K'), animal(Cat), designE(1)},
    {"Optotipo_Imagen_P009_L01_03", kDistance, 9, 3, 28, digit(9), serifLetter('C'), sansLetter('C'), animal(Elephant), designE(2)},
    {"Optotipo_Imagen_P009_L01_04", kDistance, 9, 4, 29, digit(7), serifLetter('N'), sansLetter('N'), animal(Cat), designE(3)},
    {"Optotipo_Imagen_P009_L01_05", kDistance, 9, 5, 30, digit(5), serifLetter('H'), sansLetter('H'), animal(Dog), designE(0)},
    {"Optotipo_Imagen_P011_L01_03", kDistance, 11, 3, 31, digit(0), serifLetter('Z'), sansLetter('Z'), animal(Turtle), designE(3)},
    {"Optotipo_Imagen_P010_L01_01", kDistance, 10, 1, 32, digit(3), serifLetter('V'), sansLetter('V'), animal(Rabbit), designE(1)},
    {"Optotipo_Imagen_P010_L01_02", kDistance, 10, 2, 33, digit(9), serifLetter('K'), sansLetter('K'), animal(Bird), designE(0)},
    {"Optotipo_Imagen_P010_L01_03", kDistance, 10, 3, 34, digit(8), serifLetter('D'), sansLetter('D'), animal(Butterfly), designE(3)},
    {"Optotipo_Imagen_P010_L01_04", kDistance, 10, 4, 35, digit(1), serifLetter('H'), sansLetter('H'), animal(Butterfly), designE(2)},
    {"Optotipo_Imagen_P010_L01_05", kDistance, 10, 5, 36, digit(2), serifLetter('D'), sansLetter('D'), animal(Turtle), designE(3)},
    {"Optotipo_Imagen_P011_L01_01", kDistance, 11, 1, 37, digit(4), serifLetter('R'), sansLetter('R'), animal(Dog), designE(3)},
    {"Optotipo_Imagen_P011_L01_02", kDistance, 11, 2, 38, digit(6), serifLetter('H'), sansLetter('H'), animal(Bird), designE(0)},
    {"Optotipo_Imagen_P011_L01_04", kDistance, 11, 4, 39, digit(8), serifLetter('F'), sansLetter('F'), animal(Butterfly), designE(1)},
    {"Optotipo_Imagen_P011_L01_05", kDistance, 11, 5, 40, digit(1), serifLetter('V'), sansLetter('V'), animal(Cat), designE(2)},
    {"Optotipo_Imagen_P012_L01_01", kDistance, 12, 1, 41, digit(1), serifLetter('B'), sansLetter('V'), animal(Cat), designE(0)},
    {"Optotipo_Imagen_P012_L01_02", kDistance, 12, 2, 42, digit(7), serifLetter('H'), sansLetter('H'), animal(Butterfly), designE(3)},
    {"Optotipo_Imagen_P012_L01_03", kDistance, 12, 3, 43, digit(9), serifLetter('F'), sansLetter('F'), animal(Bird), designE(2)},
    {"Optotipo_Imagen_P012_L01_04", kDistance, 12, 4, 44, digit(2), serifLetter('P'), sansLetter('P'), animal(Dog), designE(1)},
    {"Optotipo_Imagen_P012_L01_05", kDistance, 12, 5, 45, digit(0), serifLetter('E'), sansLetter('E'), animal(Turtle), designE(0)},
    {"Optotipo_Imagen_P013_L01_01", kDistance, 13, 1, 46, digit(0), serifLetter('R'), sansLetter('R'), animal(Rabbit), designE(2)},
    {"Optotipo_Imagen_P013_L01_02", kDistance, 13, 2, 47, digit(3), serifLetter('D'), sansLetter('D'), animal(Elephant), designE(0)},
    {"Optotipo_Imagen_P013_L01_03", kDistance, 13, 3, 48, digit(7), serifLetter('H'), sansLetter('H'), animal(Bird), designE(1)},
    {"Optotipo_Imagen_P013_L01_04", kDistance, 13, 4, 49, digit(9), serifLetter('U'), sansLetter('U'), animal(Cat), designE(3)},
    {"Optotipo_Imagen_P013_L01_05", kDistance, 13, 5, 50, digit(1), serifLetter('N'), sansLetter('N'), animal(Turtle), designE(0)},
    {"Optotipo_Imagen_P014_L01_01", kDistance, 14, 1, 51, digit(9), serifLetter('C'), sansLetter('C'), animal(Butterfly), designE(0)},
    {"Optotipo_Imagen_P014_L01_02", kDistance, 14, 2, 52, digit(2), serifLetter('N'), sansLetter('N'), animal(Dog), designE(1)},
    {"Optotipo_Imagen_P014_L01_03", kDistance, 14, 3, 53, digit(7), serifLetter('D'), sansLetter('D'), animal(Cat), designE(2)},
    {"Optotipo_Imagen_P014_L01_04", kDistance, 14, 4, 54, digit(1), serifLetter('U'), sansLetter('V'), animal(Butterfly), designE(0)},
    {"Optotipo_Imagen_P014_L01_05", kDistance, 14, 5, 55, digit(5), serifLetter('R'), sansLetter('R'), animal(Elephant), designE(3)},
    {"Optotipo_Duocrome__L01_01", kDuochrome, 1, 1, 31, digit(6), serifLetter('R'), sansLetter('H'), animal(Dog), designE(1)},
    {"Optotipo_Duocrome__L01_02", kDuochrome, 1, 2, 32, digit(8), serifLetter('H'), sansLetter('F'), animal(Butterfly), designE(0)},
    {"Optotipo_Duocrome__L01_03", kDuochrome, 1, 3, 33, digit(1), serifLetter('F'), sansLetter('V'), animal(Cat), designE(3)},
    {"Optotipo_Duocrome__L01_04", kDuochrome, 1, 4, 34, digit(7), serifLetter('V'), sansLetter('V'), animal(Cat), designE(1)},
    {"Optotipo_Duocrome__L01_05", kDuochrome, 1, 5, 35, digit(9), serifLetter('B'), sansLetter('H'), animal(Butterfly), designE(2)},
    {"Optotipo_Duocrome_L01_06", kDuochrome, 1, 6, 32, digit(2), serifLetter('H'), sansLetter('F'), animal(Bird), designE(0)},
    {"Optotipo_Duocrome__L02_01", kDuochrome, 2, 1, 36, digit(0), serifLetter('F'), sansLetter('P'), animal(Dog), designE(1)},
    {"Optotipo_Duocrome__L02_02", kDuochrome, 2, 2, 37, digit(3), serifLetter('E'), sansLetter('E'), animal(Turtle), designE(0)},
    {"Optotipo_Duocrome__L02_03", kDuochrome, 2, 3, 38, digit(7), serifLetter('R'), sansLetter('R'), animal(Rabbit), designE(3)},
    {"Optotipo_Duocrome__L02_04", kDuochrome, 2, 4, 39, digit(9), serifLetter('D'), sansLetter('D'), animal(Elephant), designE(1)},
    {"Optotipo_Duocrome__L02_05", kDuochrome, 2, 5, 40, digit(1), serifLetter('H'), sansLetter('H'), animal(Bird), designE(2)},
    {"Optotipo_Duocrome__L02_06", kDuochrome, 2, 6, 37, digit(9), serifLetter('U'), sansLetter('U'), animal(Cat), designE(1)},
    {"Optotipo_Duocrome__L03_01", kDuochrome, 3, 1, 41, digit(2), serifLetter('N'), sansLetter('N'), animal(Turtle), designE(1)},
    {"Optotipo_Duocrome__L03_02", kDuochrome, 3, 2, 42, digit(7), serifLetter('C'), sansLetter('C'), animal(Butterfly), designE(0)},
    {"Optotipo_Duocrome__L03_03", kDuochrome, 3, 3, 43, digit(1), serifLetter('N'), sansLetter('N'), animal(Dog), designE(3)},
    {"Optotipo_Duocrome__L03_04", kDuochrome, 3, 4, 44, digit(5), serifLetter('D'), sansLetter('D'), animal(Cat), designE(1)},
    {"Optotipo_Duocrome__L03_05", kDuochrome, 3, 5, 45, digit(7), serifLetter('U'), sansLetter('R'), animal(Butterfly), designE(2)},
    {"Optotipo_Duocrome_L03_06", kDuochrome, 3, 6, 42, digit(9), serifLetter('R'), sansLetter('V'), animal(Elephant), designE(0)},
}};

// Scans the rows in order and returns the first match, at most 74 comparisons. A cell's row
// therefore depends only on its three fields, not on where it sits. For example, (Distance, 6, 2)
// gives 14 and (Duochrome, 2, 1) gives 62, since the duochrome rows start at 56.
int optotypeCellIndex(LineKind kind, int line, int column) {
  for (int i = 0; i < kOptotypeCellCount; ++i) {
    const OptotypeCell& cell = kOptotypeCells[i];
    if (cell.kind == kind && cell.line == line && cell.column == column) return i;
  }
  throw std::logic_error(std::string("no optotype cell on ") + (kind == kDistance ? "distance" : "duochrome") +
                         " line " + std::to_string(line) + " at " + std::to_string(column));
}
