/*
 * Holds the look of every label laid over the help book's sheets: its name, its sheet, its kind,
 * its character height, its text colour, its alignment and its width. Three small constexpr
 * builders fill each field for one kind of label, so that the table below reads one label per
 * line. The table is grouped by sheet, 1 to 9 in order, and each sheet's group opens with its
 * title. helpLabelStyles() hands out the whole table, in that same order, as a read-only span.
 */
#include "languages/help_labels.h"

namespace {

// A sheet title always uses kHelpTitleCharHeight, black text and left alignment. Only titles carry
// a width of their own: 292 on most sheets, 396 on sheet 7 and 424 on sheet 8.
constexpr HelpLabelStyle title(const char* name, int sheet, int width) {
  // The fields are given in HelpLabelStyle's declaration order. Reordering that struct's members
  // would silently shift these values into the wrong fields.
  return {name,
          sheet,
          HelpLabelKind::SheetTitle,
          kHelpTitleCharHeight,
          HelpTextColour::Black,
          HelpLabelAlign::Left,
          width};
}

// A step uses kHelpStepCharHeight and black text, and its width is 0. Only its alignment varies.
// On sheet 4, for example, steps 1, 4, 6, 8 and 9 align right and the others align left.
constexpr HelpLabelStyle step(const char* name, int sheet, HelpLabelAlign align) {
  // The width is 0 because a step gets no width from this table, unlike a title.
  return {name, sheet, HelpLabelKind::Step, kHelpStepCharHeight, HelpTextColour::Black, align, 0};
}

// White characters stand on the pictures' coloured callouts.
constexpr HelpLabelStyle plain(const char* name, int sheet, int charHeight, HelpTextColour colour) {
  // A plain label's alignment is always left and its width is 0. Only its character height and
  // colour change from row to row, ranging from 11 to 19 in the table.
  return {name, sheet, HelpLabelKind::Plain, charHeight, colour, HelpLabelAlign::Left, 0};
}

// The table is constexpr at namespace scope, so it has static storage and a span over it stays
// valid for the whole run. Its row order is the order callers see. The sheet numbers are 1-based.
constexpr HelpLabelStyle kStyles[] = {
    // Sheet 1: the home page.
    title("LBL_AYUDA_INICIO_Titulo", 1, 292),
    plain("LBL_AYUDA_INICIO_ModeloOptotipo", 1, 19, HelpTextColour::Black),
    plain("LBL_AYUDA_INICIO_TamanoOptotipo", 1, 19, HelpTextColour::Black),
    plain("LBL_AYUDA_INICIO_Astigmatismo", 1, 19, HelpTextColour::White),
    plain("LBL_AYUDA_INICIO_Amsler", 1, 19, HelpTextColour::White),
    plain("LBL_AYUDA_INICIO_Duocrome", 1, 19, HelpTextColour::White),
    plain("LBL_AYUDA_INICIO_Cerca", 1, 19, HelpTextColour::White),
    plain("LBL_AYUDA_INICIO_AyudaAutorConfiguracion", 1, 17, HelpTextColour::White),
    plain("LBL_AYUDA_INICIO_BarraNavegacion", 1, 16, HelpTextColour::Black),
    plain("LBL_AYUDA_INICIO_Terminaraplicacion", 1, 16, HelpTextColour::Black),
    plain("LBL_AYUDA_INICIO_ModeloOptotipo_Lejos", 1, 13, HelpTextColour::White),
    plain("LBL_AYUDA_INICIO_TamanoOptotipo2", 1, 11, HelpTextColour::White),
    // Sheet 2: the steps to follow.
    title("LBL_AYUDA_PASOS_Titulo", 2, 292),
    step("LBL_AYUDA_PASOS_VerAyuda", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_Configurar", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_OptotipoLejos", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_TamanoOptotipo", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_Duocrome", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_Astigmatismo", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_Cerca", 2, HelpLabelAlign::Left),
    step("LBL_AYUDA_PASOS_Amsler", 2, HelpLabelAlign::Left),
    // Sheet 3: side zones, keyboard and navigation bar.
    title("LBL_AYUDA_NAVEGACION_Titulo", 3, 292),
    plain("LBL_AYUDA_NAVEGACION_01_Zona_Activa", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_BarraNavegacion", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_04_BotonesExtra", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha1", 3, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha2", 3, 13, HelpTextColour::White),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda2", 3, 13, HelpTextColour::White),
    plain("LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda1", 3, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_ESC", 3, 16, HelpTextColour::White),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas", 3, 16, HelpTextColour::White),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Arriba", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Abajo", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Izquierda", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Derecha", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Barra", 3, 16, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Inicio", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Ayuda", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Astigmatismo", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Cerca", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_03_Barra_Amsler", 3, 11, HelpTextColour::Black),
    plain("LBL_AYUDA_NAVEGACION_04_Extra_Inicio", 3, 13, HelpTextColour::Black),
    // Sheet 4: the configuration page and its nine steps.
    title("LBL_AYUDA_CONFIGURACION_Titulo", 4, 292),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda1", 4, HelpLabelAlign::Right),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda2", 4, HelpLabelAlign::Left),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda3", 4, HelpLabelAlign::Left),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda4", 4, HelpLabelAlign::Right),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda5", 4, HelpLabelAlign::Left),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda6", 4, HelpLabelAlign::Right),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda7", 4, HelpLabelAlign::Left),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda8", 4, HelpLabelAlign::Right),
    step("LBL_AYUDA_CONFIGURACION_VerAyuda9", 4, HelpLabelAlign::Right),
    // Sheet 5: a distance line page.
    title("LBL_AYUDA_LEJOS_Titulo", 5, 292),
    plain("LBL_AYUDA_LEJOS_Logmar", 5, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_LEJOS_LineaOptotipos", 5, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_LEJOS_Decimal", 5, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_LEJOS_EficienciaVisual", 5, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_LEJOS_Snellen", 5, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_LEJOS_ZonaLejos", 5, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_LEJOS_LineaActiva", 5, 13, HelpTextColour::Black),
    // Sheet 6: the near letter card.
    title("LBL_AYUDA_CERCA_Titulo", 6, 292),
    plain("LBL_AYUDA_CERCA_Logmar", 6, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_CERCA_Munits", 6, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_CERCA_ZonaCerca", 6, 13, HelpTextColour::Black),
    // Sheet 7: the Maddox V page.
    title("LBL_AYUDA_V_MADDOX_Titulo", 7, 396),
    plain("LBL_AYUDA_V_MADDOX_GirarIzquierda", 7, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_V_MADDOX_GirarDerecha", 7, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_V_MADDOX_Grados", 7, 13, HelpTextColour::Black),
    // Sheet 8: the Raubitscheck page.
    title("LBL_AYUDA_RAUBITSCHECK_Titulo", 8, 424),
    plain("LBL_AYUDA_RAUBITSCHECK_GirarIzquierda", 8, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_RAUBITSCHECK_GirarDerecha", 8, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_RAUBITSCHECK_Grados", 8, 13, HelpTextColour::Black),
    // Sheet 9: an Amsler grid page.
    title("LBL_AYUDA_AMSLER_Titulo", 9, 292),
    plain("LBL_AYUDA_AMSLER_Seleccionada", 9, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_AMSLER_Modelos", 9, 13, HelpTextColour::Black),
    plain("LBL_AYUDA_AMSLER_ZonaAmsler", 9, 13, HelpTextColour::Black),
};

}  // namespace

// The span covers every row of kStyles. Adding or removing a row here changes what every caller
// iterates over.
std::span<const HelpLabelStyle> helpLabelStyles() { return kStyles; }
