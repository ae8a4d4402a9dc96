/*
 * Holds the home page's two selection tables: one row per family and one per chart line. Each row
 * names its controls and handler and, for a family, the picture its icon shows.
 */
#include "charts/selection_tables.h"

#include "charts/picture_list.h"

using namespace optotypes;

// Orientation families show their first, right-facing picture. Numerico shows digit 9 (25),
// Snellen the serif E (74), Sloam the sans N (58), Figuras the butterfly (37), and Colores -1.
// Each handler name is the icon name with Click appended.
const std::array<FamilyChoice, kFamilyCount> kFamilyChoices = {{
    {family::Wecker, "PAN_Optotipos_Wecker", "BTN_Optotipo_Wecker", "LBL_Optotipos_Wecker", "BTN_Optotipo_WeckerClick", kSquareC},
    {family::Rasquin, "PAN_Optotipos_Rasquin", "BTN_Optotipo_Rasquin", "LBL_Optotipos_Rasquin", "BTN_Optotipo_RasquinClick", kTumblingE},
    {family::Marquez, "PAN_Optotipos_Marquez", "BTN_Optotipo_Marquez", "LBL_Optotipos_Marquez", "BTN_Optotipo_MarquezClick", kSlottedSquare},
    {family::PalomarC, "PAN_Optotipos_PalomarC", "BTN_Optotipo_PalomarC", "LBL_Optotipos_PalomarC", "BTN_Optotipo_PalomarCClick", kRing},
    {family::Numerico, "PAN_Optotipos_Numerico", "BTN_Optotipo_Numerico", "LBL_Optotipos_Numerico", "BTN_Optotipo_NumericoClick", digit(9)},
    {family::Snellen, "PAN_Optotipos_Snellen", "BTN_Optotipo_Snellen", "LBL_Optotipos_Snellen", "BTN_Optotipo_SnellenClick", serifLetter('E')},
    {family::Sloam, "PAN_Optotipos_Sloam", "BTN_Optotipo_Sloam", "LBL_Optotipos_Sloam", "BTN_Optotipo_SloamClick", sansLetter('N')},
    {family::Casanovas, "PAN_Optotipos_Casanovas", "BTN_Optotipo_Casanovas", "LBL_Optotipos_Casanovas", "BTN_Optotipo_CasanovasClick", kOutlines},
    {family::Sjogren, "PAN_Optotipos_Sjogren", "BTN_Optotipo_Sjogren", "LBL_Optotipos_Sjogren", "BTN_Optotipo_SjogrenClick", kHands},
    {family::Figuras, "PAN_Optotipos_Figuras", "BTN_Optotipo_Figuras", "LBL_Optotipos_Figuras", "BTN_Optotipo_FigurasClick", animal(Animal::Butterfly)},
    {family::Colores, "PAN_Optotipos_Colores", "BTN_Optotipo_Colores", "LBL_Optotipos_Colores", "BTN_Optotipo_ColoresClick", -1},
}};

const std::array<LineChoice, kLineCount> kLineChoices = {{
    {1, "PAN_Tamano_13", "IMG_Tamano_13", "LBL_Tamano_13", "BTN_Tamano_13", "BTN_Tamano_13Click", 68, 1, 0},
    {2, "PAN_Tamano_10", "IMG_Tamano_10", "LBL_Tamano_10", "BTN_Tamano_10", "BTN_Tamano_10Click", 62, 2, 2},
    {3, "PAN_Tamano_09", "IMG_Tamano_09", "LBL_Tamano_09", "BTN_Tamano_09", "BTN_Tamano_09Click", 58, 4, 4},
    {4, "PAN_Tamano_08", "IMG_Tamano_08", "LBL_Tamano_08", "BTN_Tamano_08", "BTN_Tamano_08Click", 55, 5, 4},
    {5, "PAN_Tamano_07", "IMG_Tamano_07", "LBL_Tamano_07", "BTN_Tamano_07", "BTN_Tamano_07Click", 51, 7, 7},
    {6, "PAN_Tamano_06", "IMG_Tamano_06", "LBL_Tamano_06", "BTN_Tamano_06", "BTN_Tamano_06Click", 47, 9, 9},
    {7, "PAN_Tamano_05", "IMG_Tamano_05", "LBL_Tamano_05", "BTN_Tamano_05", "BTN_Tamano_05Click", 43, 11, 11},
    {8, "PAN_Tamano_04", "IMG_Tamano_04", "LBL_Tamano_04", "BTN_Tamano_04", "BTN_Tamano_04Click", 39, 13, 13},
    {9, "PAN_Tamano_03", "IMG_Tamano_03", "LBL_Tamano_03", "BTN_Tamano_03", "BTN_Tamano_03Click", 35, 16, 15},
    {10, "PAN_Tamano_02", "IMG_Tamano_02", "LBL_Tamano_02", "BTN_Tamano_02", "BTN_Tamano_02Click", 31, 18, 17},
    {11, "PAN_Tamano_01", "IMG_Tamano_01", "LBL_Tamano_01", "BTN_Tamano_01", "BTN_Tamano_01Click", 27, 19, 19},
    {12, "PAN_Tamano_0", "IMG_Tamano__0", "LBL_Tamano_0", "BTN_Tamano__0", "BTN_Tamano__0Click", 23, 21, 21},
    {13, "PAN_Tamano__01", "IMG_Tamano__01", "LBL_Tamano__01", "BTN_Tamano__01", "BTN_Tamano__01Click", 19, 23, 23},
    {14, "PAN_Tamano__02", "IMG_Tamano__02", "LBL_Tamano__02", "BTN_Tamano__02", "BTN_Tamano__02Click", 15, 25, 25},
}};
