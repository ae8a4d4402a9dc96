#include "navigation/help_sheets.h"

#include "languages/help_labels.h"

namespace {

constexpr HelpLabelPlace title(const char* name) { return {name, kHelpTitleLeft, kHelpTitleTop}; }

// Chosen on the pictures: each label stands on the callout, marker or part
// of the screenshot that it names, with room for its widest language.
constexpr HelpLabelPlace kPlaces[] = {
    // Sheet 1: callouts around the home page.
    title("LBL_AYUDA_INICIO_Titulo"),
    {"LBL_AYUDA_INICIO_ModeloOptotipo", 672, 38},
    {"LBL_AYUDA_INICIO_TamanoOptotipo", 14, 188},
    {"LBL_AYUDA_INICIO_Astigmatismo", 448, 412},
    {"LBL_AYUDA_INICIO_Amsler", 665, 412},
    {"LBL_AYUDA_INICIO_Duocrome", 355, 384},
    {"LBL_AYUDA_INICIO_Cerca", 594, 384},
    {"LBL_AYUDA_INICIO_AyudaAutorConfiguracion", 118, 492},
    {"LBL_AYUDA_INICIO_BarraNavegacion", 510, 556},
    {"LBL_AYUDA_INICIO_Terminaraplicacion", 890, 492},
    {"LBL_AYUDA_INICIO_ModeloOptotipo_Lejos", 672, 62},
    {"LBL_AYUDA_INICIO_TamanoOptotipo2", 14, 214},
    // Sheet 2: the eight steps in two columns below the accessories.
    title("LBL_AYUDA_PASOS_Titulo"),
    {"LBL_AYUDA_PASOS_VerAyuda", 384, 400, 220},
    {"LBL_AYUDA_PASOS_Configurar", 384, 440, 220},
    {"LBL_AYUDA_PASOS_OptotipoLejos", 384, 480, 220},
    {"LBL_AYUDA_PASOS_TamanoOptotipo", 384, 520, 220},
    {"LBL_AYUDA_PASOS_Duocrome", 654, 400, 220},
    {"LBL_AYUDA_PASOS_Astigmatismo", 654, 440, 220},
    {"LBL_AYUDA_PASOS_Cerca", 654, 480, 220},
    {"LBL_AYUDA_PASOS_Amsler", 654, 520, 220},
    // Sheet 3: the side zones, the keyboard diagram and the bar.
    title("LBL_AYUDA_NAVEGACION_Titulo"),
    {"LBL_AYUDA_NAVEGACION_01_Zona_Activa", 28, 108},
    {"LBL_AYUDA_NAVEGACION_02_Teclado", 372, 380},
    {"LBL_AYUDA_NAVEGACION_03_BarraNavegacion", 255, 538},
    {"LBL_AYUDA_NAVEGACION_04_BotonesExtra", 1034, 560},
    {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha1", 940, 132},
    {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha2", 940, 152},
    {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda2", 12, 152},
    {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda1", 12, 132},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_ESC", 412, 418},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas", 642, 380},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Arriba", 652, 404},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Abajo", 652, 500},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Izquierda", 526, 471},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Derecha", 764, 471},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Barra", 470, 552},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Inicio", 263, 578},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Ayuda", 255, 561},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Astigmatismo", 812, 552},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 500, 584},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Cerca", 812, 568},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 812, 536},
    {"LBL_AYUDA_NAVEGACION_03_Barra_Amsler", 812, 584},
    {"LBL_AYUDA_NAVEGACION_04_Extra_Inicio", 1060, 604},
    // Sheet 4: the nine steps beside the configuration page's controls; the
    // right-aligned ones stand left of their control.
    title("LBL_AYUDA_CONFIGURACION_Titulo"),
    {"LBL_AYUDA_CONFIGURACION_VerAyuda1", 320, 12, 250},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda2", 624, 12, 190},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda3", 860, 12, 260},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda4", 760, 150, 200},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda5", 700, 240, 340},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda6", 785, 283, 190},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda7", 250, 409, 200},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda8", 785, 409, 190},
    {"LBL_AYUDA_CONFIGURACION_VerAyuda9", 790, 555, 190},
    // Sheet 5: a distance line page, its data boxes and the bar.
    title("LBL_AYUDA_LEJOS_Titulo"),
    {"LBL_AYUDA_LEJOS_Logmar", 110, 272},
    {"LBL_AYUDA_LEJOS_LineaOptotipos", 530, 272},
    {"LBL_AYUDA_LEJOS_Decimal", 960, 272},
    {"LBL_AYUDA_LEJOS_EficienciaVisual", 12, 360},
    {"LBL_AYUDA_LEJOS_Snellen", 963, 360},
    {"LBL_AYUDA_LEJOS_ZonaLejos", 560, 572},
    {"LBL_AYUDA_LEJOS_LineaActiva", 230, 560},
    // Sheet 6: the letter card's two scales and the bar.
    title("LBL_AYUDA_CERCA_Titulo"),
    {"LBL_AYUDA_CERCA_Logmar", 322, 88},
    {"LBL_AYUDA_CERCA_Munits", 780, 88},
    {"LBL_AYUDA_CERCA_ZonaCerca", 640, 578},
    // Sheet 7: the Maddox V page's bar and angle.
    title("LBL_AYUDA_V_MADDOX_Titulo"),
    {"LBL_AYUDA_V_MADDOX_GirarIzquierda", 352, 530},
    {"LBL_AYUDA_V_MADDOX_GirarDerecha", 680, 530},
    {"LBL_AYUDA_V_MADDOX_Grados", 600, 556},
    // Sheet 8: the Raubitscheck page's bar and angle.
    title("LBL_AYUDA_RAUBITSCHECK_Titulo"),
    {"LBL_AYUDA_RAUBITSCHECK_GirarIzquierda", 346, 562},
    {"LBL_AYUDA_RAUBITSCHECK_GirarDerecha", 694, 562},
    {"LBL_AYUDA_RAUBITSCHECK_Grados", 190, 290},
    // Sheet 9: the Amsler grid page and the bar.
    title("LBL_AYUDA_AMSLER_Titulo"),
    {"LBL_AYUDA_AMSLER_Seleccionada", 730, 150},
    {"LBL_AYUDA_AMSLER_Modelos", 500, 400},
    {"LBL_AYUDA_AMSLER_ZonaAmsler", 620, 578},
};

}  // namespace

std::span<const HelpLabelPlace> helpLabelPlaces() { return kPlaces; }
