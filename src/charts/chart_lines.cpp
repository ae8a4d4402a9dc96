/*
 * Holds the fixed data of the fourteen distance lines and copies it into the tables the start
 * fills. chartLine returns a line by its 1-based number. fillChartTables writes OPT_MAR_Radianes
 * from OPT_Lineas and sets OPT_Orientacion, leaving OPT_Letra_Pixeles as it was.
 */
#include "charts/chart_lines.h"

#include <stdexcept>

namespace {
constexpr const char* kOptotipo = "Optotipo";
constexpr const char* kOptotipoEspacioVacio = "Optotipo_EspacioVacio";
// Named values for the closingAtRight and cellsEnabled fields, so each row reads as words.
constexpr bool kRight = true, kLeft = false;
constexpr bool kEnabled = true, kDisabled = false;
}  // namespace

// The angles are written as decimals; the float literal gives the single
// nearest to each. Line 2's closing cell has a one-digit number; lines 0.8
// and 0.7 keep theirs after the optotypes; the pictures of lines 0.8 and 0.2
// are disabled, and draw as every other.
const std::array<ChartLine, kLineCount> OPT_Lineas = {{
    {1, "P001", 1.3, 0.006066f, "1.3", "10%", "0.05", "5/100", 3, 1, kOptotipo, 2, kRight, kEnabled},
    {2, "P002", 1.0, 0.002938f, "1.0", "20%", "0.10", "5/50", 5, 2, kOptotipo, 1, kRight, kEnabled},
    {3, "P003", 0.9, 0.002342f, "0.9", "30%", "0.125", "5/40", 5, 2, kOptotipo, 2, kRight, kEnabled},
    {4, "P004", 0.8, 0.001835f, "0.8", "40%", "0.16", "5/30", 7, 3, kOptotipoEspacioVacio, 2, kLeft, kDisabled},
    {5, "P005", 0.7, 0.001458f, "0.7", "50%", "0.20", "5/25", 7, 3, kOptotipoEspacioVacio, 2, kLeft, kEnabled},
    {6, "P006", 0.6, 0.001165f, "0.6", "60%", "0.25", "5/20", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {7, "P007", 0.5, 0.000917f, "0.5", "65%", "0.32", "5/15", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {8, "P008", 0.4, 0.000728f, "0.4", "75%", "0.40", "5/12", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {9, "P009", 0.3, 0.000582f, "0.3", "85%", "0.50", "5/10", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {10, "P010", 0.2, 0.000465f, "0.2", "90%", "0.63", "5/7.9", 11, 5, kOptotipoEspacioVacio, 2, kRight, kDisabled},
    {11, "P011", 0.1, 0.00036f, "0.1", "95%", "0.80", "5/6.25", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {12, "P012", 0.0, 0.00029f, "0", "100%", "1.0", "5/5", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {13, "P013", -0.1, 0.00023f, "-0.1", "100%", "1.25", "5/4", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
    {14, "P014", -0.2, 0.00018f, "-0.2", "100%", "1.6", "5/3.1", 11, 5, kOptotipoEspacioVacio, 2, kRight, kEnabled},
}};

const ChartLine& chartLine(int number) {
  // Numbers outside 1..14, such as 0 or 15, throw instead of reading past the array.
  if (number < 1 || number > kLineCount) throw std::out_of_range("chart line number");
  return OPT_Lineas[number - 1];
}

void fillChartTables(ChartTables& tables) {
  for (const ChartLine& line : OPT_Lineas) tables.OPT_MAR_Radianes[line.number - 1] = line.angle;
  // Fifty-six orientations, one per distance entry 0 to 55, each 0 to 3; the duochrome cells read
  // entries 31 to 45 of this same list.
  tables.OPT_Orientacion = {0, 0, 1, 2, 3, 3, 2, 1, 1, 0, 2, 0, 3, 2, 1, 0, 2, 1, 0,
                            2, 3, 1, 0, 1, 3, 2, 0, 1, 2, 3, 0, 1, 0, 3, 2, 3, 3, 0,
                            3, 1, 2, 0, 3, 2, 1, 0, 2, 0, 1, 3, 0, 0, 1, 2, 0, 3};
}
