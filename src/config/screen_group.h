#pragma once
// The screen group of the configuration page: screen size, resolution,
// pixels per millimetre and examination distance.
#include "config/configuration.h"
#include "config/number_text.h"

class GroupBox;
class Label;
class Picture;
class QLineEdit;
class QWidget;

struct ScreenGroup {
  explicit ScreenGroup(QWidget* page);

  // The calibration in the edits and the ratio label.
  void show(const ConfigurationValues& values, const NumberFormat& format);

  GroupBox* GRP_Configuracion_Pantalla;
  QLineEdit* EDIT_Pantalla_Tamano_Horizontal;
  QLineEdit* EDIT_Pantalla_Tamano_Vertical;
  QLineEdit* EDIT_Pantalla_Resolucion_Horizontal;
  QLineEdit* EDIT_Pantalla_Resolucion_Vertical;
  QLineEdit* EDIT_Pantalla_Distancia_Exploracion;
  Label* LBL_Pixel_MM;
  Label* LBL_Pantalla_Guardado;
  Picture* BTN_Configuracion_Pantalla_Graba;
  Picture* BTN_Configuracion_Pantalla_Disable;
};
