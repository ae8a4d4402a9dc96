/*
 * Builds the footer's controls on the window. A 64-pixel panel is docked to the bottom and holds
 * three things: the navigation bar's container (the bar on top, the indicator strip below), the
 * home button docked right, and the rights and contact lines. Everything is made at design
 * positions. The centring rows later centre the container across the footer, and
 * fitRightsLineToText sizes the rights line once its text is set.
 */
#include "window/footer.h"

#include "platform/controls.h"
#include "platform/program_icons.h"

namespace {

// Made at zero size: the caller sizes it with adjustSize once it has text.
Label* footerLine(QWidget* parent, const char* name, int left, int top) {
  auto* label = makeControl<Label>(parent, name, left, top, 0, 0);
  label->setFont(boldFont(11, QStringLiteral("Calibri Light")));
  return label;
}

}  // namespace

Footer::Footer(QWidget* window) {
  // Made at the window's current width; the bottom alignment then keeps it along the window's foot
  // as the window resizes.
  PAN_Footer = makeControl<Panel>(window, "PAN_Footer", 0, 0, window->width(), 64);
  setAlign(PAN_Footer, Align::Bottom);

  PAN_Barra_Navegacion_Contenedor = makeControl<Panel>(PAN_Footer, "PAN_Barra_Navegacion_Contenedor", 400, 15, 600, 35);
  PAN_Barra_Navegacion = makeControl<Panel>(PAN_Barra_Navegacion_Contenedor, "PAN_Barra_Navegacion", 0, 0, 600, 25);
  setAlign(PAN_Barra_Navegacion, Align::Top);
  PAN_Barra_Navegacion_Senaladores =
      makeControl<Panel>(PAN_Barra_Navegacion_Contenedor, "PAN_Barra_Navegacion_Senaladores", 0, 25, 600, 10);
  setAlign(PAN_Barra_Navegacion_Senaladores, Align::Bottom);

  BTN_VolverInicio_Ayuda = makeControl<Picture>(PAN_Footer, "BTN_VolverInicio_Ayuda", 0, 0, 68, 64);
  BTN_VolverInicio_Ayuda->setPainter(paintHomeSymbol);
  BTN_VolverInicio_Ayuda->setCursor(Qt::PointingHandCursor);
  setAlign(BTN_VolverInicio_Ayuda, Align::Right);

  LBL_Derechos_01 = footerLine(PAN_Footer, "LBL_Derechos_01", 15, 8);
  LBL_Derechos_02 = makeControl<Label>(PAN_Footer, "LBL_Derechos_02", 256, 0, 1, 1);
  // No language changes the contact line.
  LBL_Derechos_2 = footerLine(PAN_Footer, "LBL_Derechos_2", 15, 37);
  // This text is set here, so the contact line can be fitted to it at once, unlike the rights
  // line, whose text arrives later.
  LBL_Derechos_2->setText(QStringLiteral("Contact: corvalunda-vision@example.org"));
  LBL_Derechos_2->adjustSize();
}

void Footer::fitRightsLineToText() { LBL_Derechos_01->adjustSize(); }
