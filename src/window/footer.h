#pragma once
// The footer under the pages: the bottom bar's container, the way home and
// the rights and contact lines.
class Label;
class Panel;
class Picture;
class QWidget;

struct Footer {
  explicit Footer(QWidget* window);

  // The rights line takes the size of the text it shows (its design text
  // from the text table, once that is set) and keeps it.
  void fitRightsLineToText();

  Panel* PAN_Footer;
  Panel* PAN_Barra_Navegacion_Contenedor;
  Panel* PAN_Barra_Navegacion;
  Panel* PAN_Barra_Navegacion_Senaladores;
  Picture* BTN_VolverInicio_Ayuda;
  Label* LBL_Derechos_01;
  Label* LBL_Derechos_02;
  Label* LBL_Derechos_2;
};
