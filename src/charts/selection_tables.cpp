#include "charts/selection_tables.h"

const std::array<FamilyChoice, kFamilyCount> kFamilyChoices = {{
    {1, "PAN_Optotipos_Wecker", "BTN_Optotipo_Wecker", "LBL_Optotipos_Wecker", "BTN_Optotipo_WeckerClick", "Wecker", "Optotipo, Wecker", 0},
    {2, "PAN_Optotipos_Rasquin", "BTN_Optotipo_Rasquin", "LBL_Optotipos_Rasquin", "BTN_Optotipo_RasquinClick", "Rasquín", "Optotipo, Rasquín", 4},
    {3, "PAN_Optotipos_Marquez", "BTN_Optotipo_Marquez", "LBL_Optotipos_Marquez", "BTN_Optotipo_MarquezClick", "Márquez", "Optotipo, Márquez", 8},
    {4, "PAN_Optotipos_PalomarC", "BTN_Optotipo_PalomarC", "LBL_Optotipos_PalomarC", "BTN_Optotipo_PalomarCClick", "Palomar", "Optotipo, Palomar", 12},
    {5, "PAN_Optotipos_Numerico", "BTN_Optotipo_Numerico", "LBL_Optotipos_Numerico", "BTN_Optotipo_NumericoClick", "Numérico", "Optotipo, Numérico", 25},
    {6, "PAN_Optotipos_Snellen", "BTN_Optotipo_Snellen", "LBL_Optotipos_Snellen", "BTN_Optotipo_SnellenClick", "Snellen", "Optotipo, Snellen Letrado", 74},
    {7, "PAN_Optotipos_Sloam", "BTN_Optotipo_Sloam", "LBL_Optotipos_Sloam", "BTN_Optotipo_SloamClick", "Sloam", "Optotipo, Sloam Letrado", 58},
    {8, "PAN_Optotipos_Casanovas", "BTN_Optotipo_Casanovas", "LBL_Optotipos_Casanovas", "BTN_Optotipo_CasanovasClick", "Casanovas", "Optotipo, Casanovas", 26},
    {9, "PAN_Optotipos_Sjogren", "BTN_Optotipo_Sjogren", "LBL_Optotipos_Sjogren", "BTN_Optotipo_SjogrenClick", "Sjögren", "Optotipo, Sjögren", 30},
    {10, "PAN_Optotipos_Figuras", "BTN_Optotipo_Figuras", "LBL_Optotipos_Figuras", "BTN_Optotipo_FigurasClick", "Figuras", "Optotipo, Figuras", 37},
    {11, "PAN_Optotipos_Colores", "BTN_Optotipo_Colores", "LBL_Optotipos_Colores", "BTN_Optotipo_ColoresClick", "Colores", "Optotipo, Colores", -1},
}};

const std::array<LineChoice, kLineCount> kLineChoices = {{
    {1, "PAN_Tamano_13", "IMG_Tamano_13", "LBL_Tamano_13", "BTN_Tamano_13", "BTN_Tamano_13Click", "1.3", "Tamaño (Logmar) 1.3", 68, 1, 0},
    {2, "PAN_Tamano_10", "IMG_Tamano_10", "LBL_Tamano_10", "BTN_Tamano_10", "BTN_Tamano_10Click", "1.0", "Tamaño (Logmar) 1.0", 62, 2, 2},
    {3, "PAN_Tamano_09", "IMG_Tamano_09", "LBL_Tamano_09", "BTN_Tamano_09", "BTN_Tamano_09Click", "0.9", "Tamaño (Logmar) 0.9", 58, 4, 4},
    {4, "PAN_Tamano_08", "IMG_Tamano_08", "LBL_Tamano_08", "BTN_Tamano_08", "BTN_Tamano_08Click", "0.8", "Tamaño (Logmar)  0.8", 55, 5, 4},
    {5, "PAN_Tamano_07", "IMG_Tamano_07", "LBL_Tamano_07", "BTN_Tamano_07", "BTN_Tamano_07Click", "0.7", "Tamaño (Logmar)  0.7", 51, 7, 7},
    {6, "PAN_Tamano_06", "IMG_Tamano_06", "LBL_Tamano_06", "BTN_Tamano_06", "BTN_Tamano_06Click", "0.6", "Tamaño (Logmar) 0.6", 47, 9, 9},
    {7, "PAN_Tamano_05", "IMG_Tamano_05", "LBL_Tamano_05", "BTN_Tamano_05", "BTN_Tamano_05Click", "0.5", "Tamaño (Logmar) 0.5", 43, 11, 11},
    {8, "PAN_Tamano_04", "IMG_Tamano_04", "LBL_Tamano_04", "BTN_Tamano_04", "BTN_Tamano_04Click", "0.4", "Tamaño (Logmar) 0.4", 39, 13, 13},
    {9, "PAN_Tamano_03", "IMG_Tamano_03", "LBL_Tamano_03", "BTN_Tamano_03", "BTN_Tamano_03Click", "0.3", "Tamaño (Logmar) 0.3", 35, 16, 15},
    {10, "PAN_Tamano_02", "IMG_Tamano_02", "LBL_Tamano_02", "BTN_Tamano_02", "BTN_Tamano_02Click", "0.2", "Tamaño (Logmar) 0.2", 31, 18, 17},
    {11, "PAN_Tamano_01", "IMG_Tamano_01", "LBL_Tamano_01", "BTN_Tamano_01", "BTN_Tamano_01Click", "0.1", "Tamaño (Logmar) 0.1", 27, 19, 19},
    {12, "PAN_Tamano_0", "IMG_Tamano__0", "LBL_Tamano_0", "BTN_Tamano__0", "BTN_Tamano__0Click", "0", "Tamaño (Logmar) 0", 23, 21, 21},
    {13, "PAN_Tamano__01", "IMG_Tamano__01", "LBL_Tamano__01", "BTN_Tamano__01", "BTN_Tamano__01Click", "-0.1", "Tamaño (Logmar) -0.1", 19, 23, 23},
    {14, "PAN_Tamano__02", "IMG_Tamano__02", "LBL_Tamano__02", "BTN_Tamano__02", "BTN_Tamano__02Click", "-0.2", "Tamaño (Logmar) -0.2", 15, 25, 25},
}};
