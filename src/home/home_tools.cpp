/*
 * Builds the lower half of the home page from two constant tables and a hand-placed exit group.
 * For each table, the constructor asks makeChoiceGroup for a titled group with one slot per row.
 * fill then walks the table in order, adding a panel, a painted icon and a label for each row and
 * storing the icon in the matching array element, so table order becomes array order. The
 * accessory group spans the full width at y 308. The utility group and the exit group share the
 * lower row at y 454, the first at the left edge and the second flush with the right edge.
 */
#include "home/home_tools.h"

#include "home/choice_group.h"
#include "home/home_icons.h"

namespace {

// One choice in a group: the object names given to its panel, icon and label, and the function
// that paints its icon.
struct ToolChoice {
  const char* panel;
  const char* icon;
  const char* label;
  void (*paint)(QPainter&, const QRectF&);
};

// Both rows stand in the order of the pages their icons open.
constexpr ToolChoice kAccessories[] = {
    {"PAN_Accesorios_Duocrome", "BTN_Accesorios_Duocrome", "LBL_Accesorios_Duocrome", homeicons::paintDuochrome},
    {"PAN_Accesorios_Astigmatismo_Esfera", "BTN_Accesorios_Astigmatismo_Esfera", "LBL_Accesorios_Astigmatismo_Esfera",
     homeicons::paintAstigmaticDial},
    {"PAN_Accesorios_Astigmatismo_Maddox_V", "BTN_Accesorios_Astigmatismo_Maddox_V",
     "LBL_Accesorios_Astigmatismo_Maddox_V", homeicons::paintMaddoxV},
    {"PAN_Accesorios_Astigmatismo_Raubitscheck", "BTN_Accesorios_Astigmatismo_Raubitscheck",
     "LBL_Accesorios_Astigmatismo_Raubitscheck", homeicons::paintRaubitscheckArrow},
    {"PAN_Accesorios_Cerca_Texto", "BTN_Accesorios_Cerca_Texto", "LBL_Accesorios_Cerca_Texto",
     homeicons::paintReadingCard},
    {"PAN_Accesorios_Cerca_Letrado", "BTN_Accesorios_Cerca_Letrado", "LBL_Accesorios_Cerca_Letrado",
     homeicons::paintLetterCard},
    {"PAN_Accesorios_Amsler_Fondo_Blanco", "BTN_Amsler_Fondo_Blanco", "LBL_Amsler_Fondo_Blanco", homeicons::paintAmslerGrid},
    {"PAN_Accesorios_Amsler_Escotoma", "BTN_Amsler_Escotoma", "LBL_Amsler_Fondo_Escotoma", homeicons::paintAmslerScotoma},
};

constexpr ToolChoice kUtilities[] = {
    {"PAN_Utilidades_Ayuda", "BTNUtilidades_Ayuda", "LBL_Utilidades_Ayuda", homeicons::paintHelp},
    {"PAN_Utilidades_Acerca", "BTN_Utilidades_Acerca", "LBL_Utilidades_Acerca", homeicons::paintAbout},
    {"PAN_Utilidades_Configuracion", "BTN_Utilidades_Configuracion", "LBL_Utilidades_Configuracion",
     homeicons::paintConfiguration},
};

// The groups stand 20 px from the page's sides, like the family and size groups above them.
constexpr int kLeft = 20;
constexpr int kWidth = 1232;
constexpr int kHeight = 130;
constexpr int kLowerTop = 454;
constexpr int kUtilityWidth = 300;
constexpr int kExitWidth = 200;

// N is deduced from both the table and the icon array, so a table whose length differs from the
// header's array size fails to compile instead of leaving array slots null or overrunning them.
template <std::size_t N>
void fill(const ChoiceGroup& group, const ToolChoice (&rows)[N], std::array<Picture*, N>& icons) {
  for (std::size_t i = 0; i < N; ++i) {
    Panel* panel = addChoicePanel(group.row, rows[i].panel);
    icons[i] = addChoiceIcon(panel, rows[i].icon, rows[i].paint);
    addChoiceLabel(panel, rows[i].label);
  }
}

}  // namespace

HomeTools::HomeTools(QWidget* home) {
  const ChoiceGroup accessories = makeChoiceGroup(home, "GRP_Accesorios", QRect(kLeft, 308, kWidth, kHeight),
                                                  "LBL_INICIO_Accesorios", "GRP_Accesorios2",
                                                  static_cast<int>(std::size(kAccessories)));
  GRP_Accesorios = accessories.box;
  fill(accessories, kAccessories, accessoryIcons);

  const ChoiceGroup utilities =
      makeChoiceGroup(home, "GRP_Utilidades", QRect(kLeft, kLowerTop, kUtilityWidth, kHeight), "LBL_INICIO_Utilidades",
                      "GRP_Utilidades2", static_cast<int>(std::size(kUtilities)));
  GRP_Utilidades = utilities.box;
  fill(utilities, kUtilities, utilityIcons);

  GRP_Salida = new GroupBox(home, QStringLiteral("GRP_Salida"));
  // The exit group's right edge lines up with the accessory group's: its left is 20 + 1232 - 200 =
  // 1052, and both end at x 1252.
  setBounds(GRP_Salida, kLeft + kWidth - kExitWidth, kLowerTop, kExitWidth, kHeight);
  QWidget* client = GRP_Salida->client();
  // Centres the square icon in the exit group's client area; integer division drops an odd
  // leftover pixel, putting it on the right or bottom.
  BTN_Salir = makeControl<Picture>(client, "BTN_Salir", (client->width() - kChoiceIconSide) / 2,
                                   (client->height() - kChoiceIconSide) / 2, kChoiceIconSide, kChoiceIconSide);
  BTN_Salir->setPainter(homeicons::paintExit);
  BTN_Salir->setCached(true);
  BTN_Salir->setCursor(Qt::PointingHandCursor);
}
