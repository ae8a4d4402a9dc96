#pragma once
// The pages of the main window's page control, in page-index order. Page n is
// lit by bottom-bar indicator n + 1.
#include <array>

constexpr int kPageCount = 26;

inline constexpr std::array<const char*, kPageCount> kPageNames = {
    "TAB_Inicio",          "TAB_Ayuda",
    "TAB_Autor",           "TAB_Configuracion",
    "TAB_LEJOS_13",        "TAB_LEJOS_10",
    "TAB_LEJOS_09",        "TAB_LEJOS_08",
    "TAB_LEJOS_07",        "TAB_LEJOS_06",
    "TAB_LEJOS_05",        "TAB_LEJOS_04",
    "TAB_LEJOS_03",        "TAB_LEJOS_02",
    "TAB_LEJOS_01",        "TAB_LEJOS_00",
    "TAB_LEJOS__01",       "TAB_LEJOS__02",
    "TAB_Duocrome",        "TAB_Astigmatismo_Esfera_Astigmatica",
    "TAB_Astigmatismo_Maddox_V", "TAB_Astigmatismo_Raubitscheck",
    "TAB_Cerca_Texto",     "TAB_Cerca_Letrado",
    "TAB_Amsler_Normal",   "TAB_Amsler_Escotoma",
};

namespace page {
constexpr int Inicio = 0;
constexpr int Ayuda = 1;
constexpr int Autor = 2;
constexpr int Configuracion = 3;
constexpr int FirstLine = 4;
constexpr int LastLine = 17;
constexpr int Duocrome = 18;
constexpr int AstigmatismoEsfera = 19;
constexpr int AstigmatismoMaddox = 20;
constexpr int AstigmatismoRaubitscheck = 21;
constexpr int CercaTexto = 22;
constexpr int CercaLetrado = 23;
constexpr int AmslerNormal = 24;
constexpr int AmslerEscotoma = 25;
}  // namespace page
