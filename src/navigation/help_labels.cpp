/*
 * Builds the table of every label laid over the help sheets and hands it out as a read-only span.
 * Three constexpr builders fill the positional fields of HelpLabel, each fixing what its kind
 * shares, so each table row gives only what differs. Rows run sheet by sheet, and each sheet opens
 * with its title. Their order is the order in which the sheet labels are matched to their text
 * rows, so inserting or moving a row shifts every later label onto another text.
 */
#include "navigation/help_labels.h"

namespace {

// A title always stands at the shared top-left corner with black, left-aligned characters of
// kHelpTitleCharHeight; only its sheet and width vary. Most titles are 292 wide, and longer ones
// are widened, such as Maddox V at 396 and Raubitscheck at 424. The braces fill HelpLabel by
// position, so they must keep the struct's field order.
constexpr HelpLabel title(const char* name, int sheet, int width) {
  // Example: title("LBL_AYUDA_V_MADDOX_Titulo", 7, 396) yields sheet 7, SheetTitle, character
  // height 20, black, left, at 16, 8, width 396. The height, kHelpTitleHeight, is no field of the
  // row, so every title shares it.
  return {name, sheet, HelpLabelKind::SheetTitle, kHelpTitleCharHeight, HelpTextColour::Black, HelpLabelAlign::Left,
          kHelpTitleLeft, kHelpTitleTop, width};
}

// A step takes its own alignment, place and fixed box width, and shares black text of
// kHelpStepCharHeight. Right alignment is used only by sheet 4's steps, which stand left of their
// control.
constexpr HelpLabel step(const char* name, int sheet, HelpLabelAlign align, int left, int top, int width) {
  // A step's height, frame width and fill come from the shared constants rather than the row, so
  // only place, width and alignment tell steps apart. Sheet 2's eight steps all use width 220, in
  // two columns at left 384 and 654, spaced 40 pixels apart from top 400 to 520.
  return {name, sheet, HelpLabelKind::Step, kHelpStepCharHeight, HelpTextColour::Black, align, left, top, width};
}

// White characters stand on the pictures' coloured callouts.
constexpr HelpLabel plain(const char* name, int sheet, int charHeight, HelpTextColour colour, int left, int top) {
  // A plain label is always left-aligned and gets width 0, which marks it as sized to its text;
  // its character height and colour vary per row, from 11 to 19 pixels. For example,
  // plain("LBL_AYUDA_INICIO_Astigmatismo", 1, 19, White, 448, 412) gives a 19-pixel white label on
  // sheet 1 with its corner at 448, 412.
  return {name, sheet, HelpLabelKind::Plain, charHeight, colour, HelpLabelAlign::Left, left, top, 0};
}

// The places are chosen on the pictures: each label stands on the callout,
// marker or part of the screenshot that it names, with room for its widest
// language.
constexpr HelpLabel kLabels[] = {
    // Sheet 1: callouts around the home page.
    title("LBL_AYUDA_INICIO_Titulo", 1, 292),
    plain("LBL_AYUDA_INICIO_ModeloOptotipo", 1, 19, HelpTextColour::Black, 672, 38),
    plain("LBL_AYUDA_INICIO_TamanoOptotipo", 1, 19, HelpTextColour::Black, 14, 188),
    plain("LBL_AYUDA_INICIO_Astigmatismo", 1, 19, HelpTextColour::White, 448, 412),
    plain("LBL_AYUDA_INICIO_Amsler", 1, 19, HelpTextColour::White, 665, 412),
    plain("LBL_AYUDA_INICIO_Duocrome", 1, 19, HelpTextColour::White, 355, 384),
    plain("LBL_AYUDA_INICIO_Cerca", 1, 19, HelpTextColour::White, 594, 384),
    plain("LBL_AYUDA_INICIO_AyudaAutorConfiguracion", 1, 17, HelpTextColour::White, 118, 492),
    plain("LBL_AYUDA_INICIO_BarraNavegacion", 1, 16, HelpTextColour::Black, 510, 556),
    plain("LBL_AYUDA_INICIO_Terminaraplicacion", 1, 16, HelpTextColour::Black, 890, 492),
    plain("LBL_AYUDA_INICIO_ModeloOptotipo_Lejos", 1, 13, HelpTextColour::White, 672, 62),
    plain("LBL_AYUDA_INICIO_TamanoOptotipo2", 1, 11, HelpTextColour::White, 14, 214),
    // Sheet 2: the eight steps in two columns below the accessories.
    title("LBL_AYUDA_PASOS_Titulo", 2, 292),
    step("LBL_AYUDA_PASOS_VerAyuda", 2, HelpLabelAlign::Left, 384, 400, 220),
    step("LBL_AYUDA_PASOS_Configurar", 2, HelpLabelAlign::Left, 384, 440, 220),
    step("LBL_AYUDA_PASOS_OptotipoLejos", 2, HelpLabelAlign::Left, 384, 480, 220),
    step("LBL_AYUDA_PASOS_TamanoOptotipo", 2, HelpLabelAlign::Left, 384, 520, 220),
    step("LBL_AYUDA_PASOS_Duocrome", 2, HelpLabelAlign::Left, 654, 400, 220),
    step("LBL_AYUDA_PASOS_Astigmatismo", 2, HelpLabelAlign::Left, 654, 440, 220),
    step("LBL_AYUDA_PASOS_Cerca", 2, HelpLabelAlign::Left, 654, 480, 220),
    step("LBL_AYUDA_PASOS_Amsler", 2, HelpLabelAlign::Left, 654, 520, 220),
    // Sheet 3: the side zones, the keyboard diagram and the bar.
    title("LBL_AYUDA_NAVEGACION_Titulo", 3, 292),
    plain("LBL_AYUDA_NAVEGACION_01_Zona_Activa", 3, 11, HelpTextColour::Black, 28, 108),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado", 3, 11, HelpTextColour::Black, 372, 380),
    plain("LBL_AYUDA_NAVEGACION_03_BarraNavegacion", 3, 11, HelpTextColour::Black, 255, 538),
    plain("LBL_AYUDA_NAVEGACION_04_BotonesExtra", 3, 11, HelpTextColour::Black, 1030, 560),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha1", 3, 13, HelpTextColour::Black, 940, 132),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha2", 3, 13, HelpTextColour::White, 940, 152),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda2", 3, 13, HelpTextColour::White, 12, 152),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda1", 3, 13, HelpTextColour::Black, 12, 132),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_ESC", 3, 16, HelpTextColour::White, 412, 418),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas", 3, 16, HelpTextColour::White, 642, 380),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Arriba", 3, 11, HelpTextColour::Black, 652, 403),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Abajo", 3, 11, HelpTextColour::Black, 652, 502),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Izquierda", 3, 11, HelpTextColour::Black, 526, 471),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Derecha", 3, 11, HelpTextColour::Black, 764, 471),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Barra", 3, 16, HelpTextColour::Black, 470, 552),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Inicio", 3, 11, HelpTextColour::Black, 263, 578),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Ayuda", 3, 11, HelpTextColour::Black, 255, 561),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Astigmatismo", 3, 11, HelpTextColour::Black, 812, 552),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 3, 11, HelpTextColour::Black, 500, 584),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Cerca", 3, 11, HelpTextColour::Black, 812, 568),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 3, 11, HelpTextColour::Black, 812, 536),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Amsler", 3, 11, HelpTextColour::Black, 812, 584),
    plain("LBL_AYUDA_NAVEGACION_04_Extra_Inicio", 3, 13, HelpTextColour::Black, 1060, 604),
    // Sheet 4: the nine steps beside the configuration page's controls; the
    // right-aligned ones stand left of their control.
    title("LBL_AYUDA_CONFIGURACION_Titulo", 4, 292),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda1", 4, HelpLabelAlign::Right, 320, 12, 250),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda2", 4, HelpLabelAlign::Left, 624, 12, 190),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda3", 4, HelpLabelAlign::Left, 860, 12, 260),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda4", 4, HelpLabelAlign::Right, 760, 150, 200),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda5", 4, HelpLabelAlign::Left, 700, 240, 340),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda6", 4, HelpLabelAlign::Right, 785, 283, 190),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda7", 4, HelpLabelAlign::Left, 250, 409, 200),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda8", 4, HelpLabelAlign::Right, 785, 409, 190),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda9", 4, HelpLabelAlign::Right, 790, 555, 190),
    // Sheet 5: a distance line page, its data boxes and the bar.
    title("LBL_AYUDA_LEJOS_Titulo", 5, 292),
    plain("LBL_AYUDA_LEJOS_Logmar", 5, 13, HelpTextColour::Black, 110, 272),
    plain("LBL_AYUDA_LEJOS_LineaOptotipos", 5, 13, HelpTextColour::Black, 530, 272),
    plain("LBL_AYUDA_LEJOS_Decimal", 5, 13, HelpTextColour::Black, 960, 272),
    plain("LBL_AYUDA_LEJOS_EficienciaVisual", 5, 13, HelpTextColour::Black, 12, 360),
    plain("LBL_AYUDA_LEJOS_Snellen", 5, 13, HelpTextColour::Black, 963, 360),
    plain("LBL_AYUDA_LEJOS_ZonaLejos", 5, 13, HelpTextColour::Black, 560, 572),
    plain("LBL_AYUDA_LEJOS_LineaActiva", 5, 13, HelpTextColour::Black, 230, 560),
    // Sheet 6: the letter card's two scales and the bar.
    title("LBL_AYUDA_CERCA_Titulo", 6, 292),
    plain("LBL_AYUDA_CERCA_Logmar", 6, 13, HelpTextColour::Black, 322, 88),
    plain("LBL_AYUDA_CERCA_Munits", 6, 13, HelpTextColour::Black, 780, 88),
    plain("LBL_AYUDA_CERCA_ZonaCerca", 6, 13, HelpTextColour::Black, 640, 578),
    // Sheet 7: the Maddox V page's bar and angle.
    title("LBL_AYUDA_V_MADDOX_Titulo", 7, 396),
    plain("LBL_AYUDA_V_MADDOX_GirarIzquierda", 7, 13, HelpTextColour::Black, 352, 530),
    plain("LBL_AYUDA_V_MADDOX_GirarDerecha", 7, 13, HelpTextColour::Black, 680, 530),
    plain("LBL_AYUDA_V_MADDOX_Grados", 7, 13, HelpTextColour::Black, 600, 556),
    // Sheet 8: the Raubitscheck page's bar and angle.
    title("LBL_AYUDA_RAUBITSCHECK_Titulo", 8, 424),
    plain("LBL_AYUDA_RAUBITSCHECK_GirarIzquierda", 8, 13, HelpTextColour::Black, 346, 562),
    plain("LBL_AYUDA_RAUBITSCHECK_GirarDerecha", 8, 13, HelpTextColour::Black, 694, 562),
    plain("LBL_AYUDA_RAUBITSCHECK_Grados", 8, 13, HelpTextColour::Black, 190, 290),
    // Sheet 9: the Amsler grid page and the bar.
    title("LBL_AYUDA_AMSLER_Titulo", 9, 292),
    plain("LBL_AYUDA_AMSLER_Seleccionada", 9, 13, HelpTextColour::Black, 730, 150),
    plain("LBL_AYUDA_AMSLER_Modelos", 9, 13, HelpTextColour::Black, 500, 400),
    plain("LBL_AYUDA_AMSLER_ZonaAmsler", 9, 13, HelpTextColour::Black, 620, 578),
};

}  // namespace

// The span covers the whole array, whose length follows from its initialiser, and refers to static
// storage, so it stays valid for the whole run. Adding a row lengthens it with no other change
// here, though the sheet labels and text rows must keep the same order.
std::span<const HelpLabel> helpLabels() { return kLabels; }
