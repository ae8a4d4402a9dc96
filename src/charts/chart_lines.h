#pragma once
// The fourteen distance lines of the chart: constant data, the same in every
// language, calibration and family.
#include <array>
#include <cstdint>

#include "charts/picture_list.h"

struct ChartLine {
  int number;            // 1..14, largest first; each line has a page of its own
  const char* code;      // P001..P014, part of every control name on the page
  double logMar;
  float angle;           // visual angle in radians, as stored (not derived from LogMAR)
  const char* logMarCaption;
  const char* efficiencyCaption;
  const char* decimalCaption;
  const char* fiveMetreCaption;
  int cells;             // 2 × optotypes + 1
  int optotypes;
  // How the stored form names and sets the line's cells.
  const char* optotypeCell;  // the optotype cells' names begin so
  int closingDigits;         // digits in the number of the closing empty cell's name
  bool closingAtRight;       // the closing empty cell holds the grid's right edge
  bool cellsEnabled;         // the optotype pictures take input
};

constexpr int kLineCount = 14;

// Indexed by line number − 1.
extern const std::array<ChartLine, kLineCount> OPT_Lineas;
const ChartLine& chartLine(int number);

// The values the start fills in; indexed by line number − 1 and by cell entry.
struct ChartTables {
  std::array<float, kLineCount> OPT_MAR_Radianes{};
  std::array<int32_t, optotypes::kOrientationEntries> OPT_Orientacion{};
  std::array<float, kLineCount> OPT_Letra_Pixeles{};
};

// Fills the angles and the cell orientations.
void fillChartTables(ChartTables& tables);
