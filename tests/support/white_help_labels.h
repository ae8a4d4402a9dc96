#pragma once

#include <set>
#include <string>

// The help labels that stand in white on their pictures' coloured callouts;
// every other help label is black.
inline const std::set<std::string> kWhiteHelpLabels = {
    "LBL_AYUDA_INICIO_Astigmatismo",
    "LBL_AYUDA_INICIO_Amsler",
    "LBL_AYUDA_INICIO_Duocrome",
    "LBL_AYUDA_INICIO_Cerca",
    "LBL_AYUDA_INICIO_AyudaAutorConfiguracion",
    "LBL_AYUDA_INICIO_ModeloOptotipo_Lejos",
    "LBL_AYUDA_INICIO_TamanoOptotipo2",
    "LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha2",
    "LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda2",
    "LBL_AYUDA_NAVEGACION_02_Teclado_ESC",
    "LBL_AYUDA_NAVEGACION_02_Teclado_Teclas",
};
