/*
 * Holds the fixed annotation plans for the help book's nine sheets and hands them out through
 * three accessors. Each plan names a window page and the marks drawn over it: leaders from a label
 * to an anchor, numbered step markers, section badges and side zones. An anchor is a control's
 * object name plus an x and a y given as fractions of that control's width and height; values past
 * 0 or 1 put the point outside the control. Separate tables give fill colours for some callouts by
 * label name, and the key layout of a keyboard drawing.
 */
#include "help_annotations.h"

#include "navigation/page_table.h"

namespace {

// The line page of LogMAR 0.7: chart line 5, whose strips and boxes carry P005.
constexpr int kLinePage = page::FirstLine + 4;

// The bottom bar's square n (1..26) as fractions of its 600 × 35 container:
// 15-pixel squares from x = 4 at a pitch of 23, from y = 5.
constexpr const char* kBar = "PAN_Barra_Navegacion_Contenedor";
// The container's size in pixels, used to turn the bar's pixel layout into the fractions an anchor
// takes.
constexpr double kBarWidth = 600;
constexpr double kBarHeight = 35;
// Square n's left edge is 4 + 23 × (n − 1) and across moves the point over its 15-pixel width: n =
// 5, across 0.5 gives (4 + 92 + 7.5) / 600 = 0.1725, at y 5 / 35 ≈ 0.143, the squares' top edge.
constexpr Anchor squareTop(int n, double across = 0.5) {
  return {kBar, (4 + 23 * (n - 1) + 15 * across) / kBarWidth, 5 / kBarHeight};
}
// A bracket over squares first..last.
constexpr Leader overSquares(const char* label, int first, int last, LeaderPath path = LeaderPath::Straight) {
  // The bracket runs from the left edge of the first square to the right edge of the last: squares
  // 5..18 give 96 / 600 = 0.16 and 410 / 600 ≈ 0.683.
  return {label, squareTop(first, 0), LeaderEnd::Bracket, squareTop(last, 1), path};
}
// bottomOf is the middle of a control's lower edge; topLeftOf is a point 12% in from its top-left
// corner, so a marker lands just inside the control.
constexpr Anchor bottomOf(const char* control) { return {control, 0.5, 1.0}; }
constexpr Anchor topLeftOf(const char* control) { return {control, 0.12, 0.12}; }

// Sheets 1 and 2: the home page.
constexpr Leader kHomeLeaders[] = {
    {"LBL_AYUDA_INICIO_ModeloOptotipo_Lejos",
     {"BTN_Optotipo_Wecker", 0, -0.06},
     LeaderEnd::Bracket,
     {"BTN_Optotipo_Colores", 1, -0.06}},
    {"LBL_AYUDA_INICIO_TamanoOptotipo", {"BTN_Tamano_13", 0, 0.5}},
    {"LBL_AYUDA_INICIO_Duocrome",
     {"BTN_Accesorios_Duocrome", 0.05, 1.3},
     LeaderEnd::Bracket,
     {"BTN_Accesorios_Duocrome", 0.95, 1.3}},
    {"LBL_AYUDA_INICIO_Astigmatismo",
     {"BTN_Accesorios_Astigmatismo_Esfera", 0.05, 1.3},
     LeaderEnd::Bracket,
     {"BTN_Accesorios_Astigmatismo_Raubitscheck", 0.95, 1.3}},
    {"LBL_AYUDA_INICIO_Cerca",
     {"BTN_Accesorios_Cerca_Texto", 0.05, 1.3},
     LeaderEnd::Bracket,
     {"BTN_Accesorios_Cerca_Letrado", 0.95, 1.3}},
    {"LBL_AYUDA_INICIO_Amsler",
     {"BTN_Amsler_Fondo_Blanco", 0.05, 1.3},
     LeaderEnd::Bracket,
     {"BTN_Amsler_Escotoma", 0.95, 1.3}},
    {"LBL_AYUDA_INICIO_AyudaAutorConfiguracion",
     {"BTNUtilidades_Ayuda", 0.05, 1.3},
     LeaderEnd::Bracket,
     {"BTN_Utilidades_Configuracion", 0.95, 1.3}},
    {"LBL_AYUDA_INICIO_Terminaraplicacion", bottomOf("BTN_Salir")},
    {"LBL_AYUDA_INICIO_BarraNavegacion", {kBar, 0.5, 0}},
};

// Each marker pairs a step number with its label's name and the control it points to, numbered
// 1..8 in the table's order.
constexpr StepMarker kHomeSteps[] = {
    {1, "LBL_AYUDA_PASOS_VerAyuda", topLeftOf("BTNUtilidades_Ayuda")},
    {2, "LBL_AYUDA_PASOS_Configurar", topLeftOf("BTN_Utilidades_Configuracion")},
    {3, "LBL_AYUDA_PASOS_OptotipoLejos", topLeftOf("BTN_Optotipo_Wecker")},
    {4, "LBL_AYUDA_PASOS_TamanoOptotipo", topLeftOf("BTN_Tamano_13")},
    {5, "LBL_AYUDA_PASOS_Duocrome", topLeftOf("BTN_Accesorios_Duocrome")},
    {6, "LBL_AYUDA_PASOS_Astigmatismo", topLeftOf("BTN_Accesorios_Astigmatismo_Esfera")},
    {7, "LBL_AYUDA_PASOS_Cerca", topLeftOf("BTN_Accesorios_Cerca_Texto")},
    {8, "LBL_AYUDA_PASOS_Amsler", topLeftOf("BTN_Amsler_Fondo_Blanco")},
};

// Sheet 3: a line page with its side zones, the keyboard and the bar.
constexpr Leader kNavigationLeaders[] = {
    {"LBL_AYUDA_NAVEGACION_03_Barra_Inicio", squareTop(1), LeaderEnd::Dot, {}, LeaderPath::Elbow},
    overSquares("LBL_AYUDA_NAVEGACION_03_Barra_Ayuda", 2, 4, LeaderPath::Elbow),
    overSquares("LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 5, 18),
    {"LBL_AYUDA_NAVEGACION_03_Barra_Duocrome", squareTop(19), LeaderEnd::Dot, {}, LeaderPath::Elbow},
    overSquares("LBL_AYUDA_NAVEGACION_03_Barra_Astigmatismo", 20, 22, LeaderPath::Elbow),
    overSquares("LBL_AYUDA_NAVEGACION_03_Barra_Cerca", 23, 24, LeaderPath::Elbow),
    overSquares("LBL_AYUDA_NAVEGACION_03_Barra_Amsler", 25, 26, LeaderPath::Elbow),
    {"LBL_AYUDA_NAVEGACION_04_Extra_Inicio", {"BTN_VolverInicio_Ayuda", 0.85, 0.5}},
};

// Badges carry only a number and a label name, with no anchor, unlike step markers.
constexpr SectionBadge kNavigationBadges[] = {
    {1, "LBL_AYUDA_NAVEGACION_01_Zona_Activa"},
    {2, "LBL_AYUDA_NAVEGACION_02_Teclado"},
    {3, "LBL_AYUDA_NAVEGACION_03_BarraNavegacion"},
    {4, "LBL_AYUDA_NAVEGACION_04_BotonesExtra"},
};

// The two data panels of line P005; the flag is true for the first and false for the second.
constexpr SideZone kLineZones[] = {
    {"PAN_Datos_P005_L01_IZ", true},
    {"PAN_Datos_P005_L01_DE", false},
};

// Sheet 4: the configuration page's nine steps.
constexpr StepMarker kConfigurationSteps[] = {
    {1, "LBL_AYUDA_CONFIGURACION_VerAyuda1", {"EDIT_Pantalla_Tamano_Horizontal", 0, 0}},
    {2, "LBL_AYUDA_CONFIGURACION_VerAyuda2", topLeftOf("BTN_Configuracion_Pantalla_TomaResolucion")},
    {3, "LBL_AYUDA_CONFIGURACION_VerAyuda3", {"EDIT_Pantalla_Distancia_Exploracion", 0, 0}},
    {4, "LBL_AYUDA_CONFIGURACION_VerAyuda4", topLeftOf("BTN_Configuracion_Pantalla_Graba")},
    {5, "LBL_AYUDA_CONFIGURACION_VerAyuda5", {"BTN_Optotipo_Colores1", 1.15, 0.3}},
    {6, "LBL_AYUDA_CONFIGURACION_VerAyuda6", topLeftOf("BTN_Configuracion_Optotipos_Graba")},
    {7, "LBL_AYUDA_CONFIGURACION_VerAyuda7", {"LST_Configuracion_Idioma", 0.01, 0.2}},
    {8, "LBL_AYUDA_CONFIGURACION_VerAyuda8", topLeftOf("BTN_Configuracion_Idioma")},
    {9, "LBL_AYUDA_CONFIGURACION_VerAyuda9", topLeftOf("BTN_VolverInicio_Ayuda")},
};

// Sheet 5: a distance line page.
constexpr Leader kLineLeaders[] = {
    {"LBL_AYUDA_LEJOS_Logmar", {"Datos_P005_L01_IZ", 0.5, 0.1}},
    {"LBL_AYUDA_LEJOS_EficienciaVisual", {"Datos_P005_L01_IZ", 0.5, 0.9}},
    {"LBL_AYUDA_LEJOS_Decimal", {"Datos_P005_L01_DE", 0.5, 0.1}},
    {"LBL_AYUDA_LEJOS_Snellen", {"Datos_P005_L01_DE", 0.5, 0.9}},
    {"LBL_AYUDA_LEJOS_LineaOptotipos", {"GRID_P005_L01", 0.5, 0}},
    overSquares("LBL_AYUDA_LEJOS_ZonaLejos", 5, 18),
    {"LBL_AYUDA_LEJOS_LineaActiva", {"PAN_Barra_Navegacion_Senaladores_009", 0.5, 0.5}, LeaderEnd::Ring},
};

// Sheet 6: the near letter card.
constexpr Leader kNearLeaders[] = {
    {"LBL_AYUDA_CERCA_Logmar", {"LBL_Cerca_Letrado_IZDA_L004", 0.5, 0}},
    {"LBL_AYUDA_CERCA_Munits", {"LBL_Cerca_Letrado_DCHA_L004", 0.5, 0}},
    overSquares("LBL_AYUDA_CERCA_ZonaCerca", 23, 24),
};

// Sheets 7 and 8: the two turning figures.
constexpr Leader kMaddoxLeaders[] = {
    {"LBL_AYUDA_V_MADDOX_GirarIzquierda", {"TRACK_Astigmatismo_Maddox_V_Angulo", 0.02, 0.5}},
    {"LBL_AYUDA_V_MADDOX_GirarDerecha", {"TRACK_Astigmatismo_Maddox_V_Angulo", 0.98, 0.5}},
    {"LBL_AYUDA_V_MADDOX_Grados", {"LBL_Astigmatismo_Maddox_V_AnguloActual", 0.5, 0.5}, LeaderEnd::Ring},
};

// Built like the Maddox table: one leader at each end of the slider, at 2% and 98% of its width,
// and a ring on the angle label.
constexpr Leader kRaubitscheckLeaders[] = {
    {"LBL_AYUDA_RAUBITSCHECK_GirarIzquierda", {"TRACK_Astigmatismo_Raubitscheck_Angulo", 0.02, 0.5}},
    {"LBL_AYUDA_RAUBITSCHECK_GirarDerecha", {"TRACK_Astigmatismo_Raubitscheck_Angulo", 0.98, 0.5}},
    {"LBL_AYUDA_RAUBITSCHECK_Grados", {"LBL_Astigmatismo_Raubitscheck_Angulo", 0.5, 0.5}, LeaderEnd::Ring},
};

// Sheet 9: the Amsler grid page.
constexpr Leader kAmslerLeaders[] = {
    {"LBL_AYUDA_AMSLER_Seleccionada", {"IMG_Amsler_Normal_FB_01", 1, 0.3}},
    {"LBL_AYUDA_AMSLER_Modelos",
     {"PAN_Amsler_Normal_Botones", 0, 1.06},
     LeaderEnd::Bracket,
     {"PAN_Amsler_Normal_Botones", 1, 1.06}},
    overSquares("LBL_AYUDA_AMSLER_ZonaAmsler", 25, 26),
};

// The table's order is the sheet order, 1 to 9. The home page and kLinePage each appear twice,
// with different marks. Among these plans, only the configuration sheet sets the first flag and
// only the navigation sheet sets the last. The bar-group leaders split the 26 squares into 1, 2–4,
// 5–18, 19, 20–22, 23–24 and 25–26, covering each square once.
constexpr SheetPlan kPlans[] = {
    {page::Inicio, kHomeLeaders, {}, false, {}, {}, false},
    {page::Inicio, {}, kHomeSteps, false, {}, {}, false},
    {kLinePage, kNavigationLeaders, {}, false, kNavigationBadges, kLineZones, true},
    {page::Configuracion, {}, kConfigurationSteps, true, {}, {}, false},
    {kLinePage, kLineLeaders, {}, false, {}, {}, false},
    {page::CercaLetrado, kNearLeaders, {}, false, {}, {}, false},
    {page::AstigmatismoMaddox, kMaddoxLeaders, {}, false, {}, {}, false},
    {page::AstigmatismoRaubitscheck, kRaubitscheckLeaders, {}, false, {}, {}, false},
    {page::AmslerNormal, kAmslerLeaders, {}, false, {}, {}, false},
};

// The colours of the bar's groups where a callout names one of them.
const CalloutFill kFills[] = {
    {"LBL_AYUDA_INICIO_ModeloOptotipo_Lejos", QColor(0x00, 0x79, 0x6B)},
    {"LBL_AYUDA_INICIO_TamanoOptotipo2", QColor(0x00, 0x79, 0x6B)},
    {"LBL_AYUDA_INICIO_Duocrome", QColor(0x2E, 0x7D, 0x32)},
    {"LBL_AYUDA_INICIO_Astigmatismo", QColor(0xC6, 0x28, 0x28)},
    {"LBL_AYUDA_INICIO_Cerca", QColor(0x9C, 0x6B, 0x12)},
    {"LBL_AYUDA_INICIO_Amsler", QColor(0x85, 0x70, 0x00)},
    {"LBL_AYUDA_INICIO_AyudaAutorConfiguracion", QColor(0x4F, 0x46, 0xA8)},
    {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha2", QColor(0x1F, 0x5F, 0xA8)},
    {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda2", QColor(0x1F, 0x5F, 0xA8)},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_ESC", QColor(0x37, 0x47, 0x4F)},
    {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas", QColor(0x37, 0x47, 0x4F)},
};

// Laid out around its labels' places: Esc beside its callout, the arrows
// between the four direction labels.
constexpr KeyboardDiagram kKeyboard = {
    {340, 372, 540, 150},
    {{{360, 410, 40, 36}, KeyboardDiagram::Key::Escape},
     {{680, 420, 36, 36}, KeyboardDiagram::Key::Up},
     {{640, 460, 36, 36}, KeyboardDiagram::Key::Left},
     {{680, 460, 36, 36}, KeyboardDiagram::Key::Down},
     {{720, 460, 36, 36}, KeyboardDiagram::Key::Right}},
};

}  // namespace

// Each accessor returns a view of a namespace-scope table, so what it refers to stays valid for
// the whole run.
std::span<const SheetPlan> helpSheetPlans() { return kPlans; }
std::span<const CalloutFill> helpCalloutFills() { return kFills; }
const KeyboardDiagram& helpKeyboard() { return kKeyboard; }
