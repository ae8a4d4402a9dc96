#include "charts/cell_table.h"

#include <stdexcept>
#include <string>

namespace {
constexpr LineKind kDistance = LineKind::Distance;
constexpr LineKind kDuochrome = LineKind::Duochrome;
}  // namespace

const std::array<OptotypeCell, kOptotypeCellCount> kOptotypeCells = {{
    {"Optotipo_Imagen_P001_L001_01", kDistance, 1, 1, 0, 21, 74, 49, 37, 4},
    {"Optotipo_Imagen_P002_L001_01", kDistance, 2, 1, 1, 22, 75, 50, 34, 4},
    {"Optotipo_Imagen_P002_L001_02", kDistance, 2, 2, 2, 20, 85, 60, 35, 5},
    {"Optotipo_Imagen_P003_L01_01", kDistance, 3, 1, 3, 25, 91, 66, 36, 6},
    {"Optotipo_Imagen_P003_L01_02", kDistance, 3, 2, 4, 24, 83, 58, 38, 7},
    {"Optotipo_Imagen_P004_L01_01", kDistance, 4, 1, 5, 19, 73, 48, 39, 7},
    {"Optotipo_Imagen_P004_L01_02", kDistance, 4, 2, 6, 23, 75, 50, 40, 6},
    {"Optotipo_Imagen_P004_L01_03", kDistance, 4, 3, 7, 25, 72, 47, 37, 5},
    {"Optotipo_Imagen_P005_L01_01", kDistance, 5, 1, 8, 18, 75, 50, 36, 5},
    {"Optotipo_Imagen_P005_L01_02", kDistance, 5, 2, 9, 16, 80, 55, 34, 4},
    {"Optotipo_Imagen_P005_L01_03", kDistance, 5, 3, 10, 20, 77, 52, 40, 6},
    {"Optotipo_Imagen_P007_L01_04", kDistance, 7, 4, 11, 24, 73, 48, 40, 6},
    {"Optotipo_Imagen_P007_L01_03", kDistance, 7, 3, 12, 23, 87, 62, 38, 4},
    {"Optotipo_Imagen_P006_L01_01", kDistance, 6, 1, 13, 22, 95, 69, 36, 4},
    {"Optotipo_Imagen_P006_L01_02", kDistance, 6, 2, 14, 16, 80, 55, 34, 7},
    {"Optotipo_Imagen_P006_L01_03", kDistance, 6, 3, 15, 19, 73, 48, 39, 6},
    {"Optotipo_Imagen_P006_L01_04", kDistance, 6, 4, 16, 21, 95, 69, 35, 5},
    {"Optotipo_Imagen_P006_L01_05", kDistance, 6, 5, 17, 18, 83, 58, 39, 4},
    {"Optotipo_Imagen_P007_L01_01", kDistance, 7, 1, 18, 17, 77, 52, 36, 6},
    {"Optotipo_Imagen_P007_L01_02", kDistance, 7, 2, 19, 20, 72, 47, 37, 5},
    {"Optotipo_Imagen_P007_L01_05", kDistance, 7, 5, 20, 16, 91, 66, 35, 7},
    {"Optotipo_Imagen_P008_L01_01", kDistance, 8, 1, 21, 19, 72, 47, 34, 5},
    {"Optotipo_Imagen_P008_L01_02", kDistance, 8, 2, 22, 24, 87, 62, 35, 4},
    {"Optotipo_Imagen_P008_L01_03", kDistance, 8, 3, 23, 21, 91, 66, 34, 5},
    {"Optotipo_Imagen_P008_L01_04", kDistance, 8, 4, 24, 23, 95, 69, 40, 7},
    {"Optotipo_Imagen_P008_L01_05", kDistance, 8, 5, 25, 25, 74, 49, 37, 6},
    {"Optotipo_Imagen_P009_L01_01", kDistance, 9, 1, 26, 18, 91, 66, 38, 4},
    {"Optotipo_Imagen_P009_L01_02", kDistance, 9, 2, 27, 20, 80, 55, 36, 5},
    {"Optotipo_Imagen_P009_L01_03", kDistance, 9, 3, 28, 25, 72, 47, 35, 6},
    {"Optotipo_Imagen_P009_L01_04", kDistance, 9, 4, 29, 23, 83, 58, 36, 7},
    {"Optotipo_Imagen_P009_L01_05", kDistance, 9, 5, 30, 21, 77, 52, 39, 4},
    {"Optotipo_Imagen_P011_L01_03", kDistance, 11, 3, 31, 16, 95, 69, 40, 7},
    {"Optotipo_Imagen_P010_L01_01", kDistance, 10, 1, 32, 19, 91, 66, 34, 5},
    {"Optotipo_Imagen_P010_L01_02", kDistance, 10, 2, 33, 25, 80, 55, 38, 4},
    {"Optotipo_Imagen_P010_L01_03", kDistance, 10, 3, 34, 24, 73, 48, 37, 7},
    {"Optotipo_Imagen_P010_L01_04", kDistance, 10, 4, 35, 17, 77, 52, 37, 6},
    {"Optotipo_Imagen_P010_L01_05", kDistance, 10, 5, 36, 18, 73, 48, 40, 7},
    {"Optotipo_Imagen_P011_L01_01", kDistance, 11, 1, 37, 20, 87, 62, 39, 7},
    {"Optotipo_Imagen_P011_L01_02", kDistance, 11, 2, 38, 22, 77, 52, 38, 4},
    {"Optotipo_Imagen_P011_L01_04", kDistance, 11, 4, 39, 24, 75, 50, 37, 5},
    {"Optotipo_Imagen_P011_L01_05", kDistance, 11, 5, 40, 17, 91, 66, 36, 6},
    {"Optotipo_Imagen_P012_L01_01", kDistance, 12, 1, 41, 17, 71, 66, 36, 4},
    {"Optotipo_Imagen_P012_L01_02", kDistance, 12, 2, 42, 23, 77, 52, 37, 7},
    {"Optotipo_Imagen_P012_L01_03", kDistance, 12, 3, 43, 25, 75, 50, 38, 6},
    {"Optotipo_Imagen_P012_L01_04", kDistance, 12, 4, 44, 18, 85, 60, 39, 5},
    {"Optotipo_Imagen_P012_L01_05", kDistance, 12, 5, 45, 16, 74, 49, 40, 4},
    {"Optotipo_Imagen_P013_L01_01", kDistance, 13, 1, 46, 16, 87, 62, 34, 6},
    {"Optotipo_Imagen_P013_L01_02", kDistance, 13, 2, 47, 19, 73, 48, 35, 4},
    {"Optotipo_Imagen_P013_L01_03", kDistance, 13, 3, 48, 23, 77, 52, 38, 5},
    {"Optotipo_Imagen_P013_L01_04", kDistance, 13, 4, 49, 25, 90, 65, 36, 7},
    {"Optotipo_Imagen_P013_L01_05", kDistance, 13, 5, 50, 17, 83, 58, 40, 4},
    {"Optotipo_Imagen_P014_L01_01", kDistance, 14, 1, 51, 25, 72, 47, 37, 4},
    {"Optotipo_Imagen_P014_L01_02", kDistance, 14, 2, 52, 18, 83, 58, 39, 5},
    {"Optotipo_Imagen_P014_L01_03", kDistance, 14, 3, 53, 23, 73, 48, 36, 6},
    {"Optotipo_Imagen_P014_L01_04", kDistance, 14, 4, 54, 17, 90, 66, 37, 4},
    {"Optotipo_Imagen_P014_L01_05", kDistance, 14, 5, 55, 21, 87, 62, 35, 7},
    {"Optotipo_Duocrome__L01_01", kDuochrome, 1, 1, 31, 22, 87, 52, 39, 5},
    {"Optotipo_Duocrome__L01_02", kDuochrome, 1, 2, 32, 24, 77, 50, 37, 4},
    {"Optotipo_Duocrome__L01_03", kDuochrome, 1, 3, 33, 17, 75, 66, 36, 7},
    {"Optotipo_Duocrome__L01_04", kDuochrome, 1, 4, 34, 23, 91, 66, 36, 5},
    {"Optotipo_Duocrome__L01_05", kDuochrome, 1, 5, 35, 25, 71, 52, 37, 6},
    {"Optotipo_Duocrome_L01_06", kDuochrome, 1, 6, 32, 18, 77, 50, 38, 4},
    {"Optotipo_Duocrome__L02_01", kDuochrome, 2, 1, 36, 16, 75, 60, 39, 5},
    {"Optotipo_Duocrome__L02_02", kDuochrome, 2, 2, 37, 19, 74, 49, 40, 4},
    {"Optotipo_Duocrome__L02_03", kDuochrome, 2, 3, 38, 23, 87, 62, 34, 7},
    {"Optotipo_Duocrome__L02_04", kDuochrome, 2, 4, 39, 25, 73, 48, 35, 5},
    {"Optotipo_Duocrome__L02_05", kDuochrome, 2, 5, 40, 17, 77, 52, 38, 6},
    {"Optotipo_Duocrome__L02_06", kDuochrome, 2, 6, 37, 25, 90, 65, 36, 5},
    {"Optotipo_Duocrome__L03_01", kDuochrome, 3, 1, 41, 18, 83, 58, 40, 5},
    {"Optotipo_Duocrome__L03_02", kDuochrome, 3, 2, 42, 23, 72, 47, 37, 4},
    {"Optotipo_Duocrome__L03_03", kDuochrome, 3, 3, 43, 17, 83, 58, 39, 7},
    {"Optotipo_Duocrome__L03_04", kDuochrome, 3, 4, 44, 21, 73, 48, 36, 5},
    {"Optotipo_Duocrome__L03_05", kDuochrome, 3, 5, 45, 23, 90, 62, 37, 6},
    {"Optotipo_Duocrome_L03_06", kDuochrome, 3, 6, 42, 25, 87, 66, 35, 4},
}};

int optotypeCellIndex(LineKind kind, int line, int column) {
  for (int i = 0; i < kOptotypeCellCount; ++i) {
    const OptotypeCell& cell = kOptotypeCells[i];
    if (cell.kind == kind && cell.line == line && cell.column == column) return i;
  }
  throw std::logic_error(std::string("no optotype cell on ") + (kind == kDistance ? "distance" : "duochrome") +
                         " line " + std::to_string(line) + " at " + std::to_string(column));
}
