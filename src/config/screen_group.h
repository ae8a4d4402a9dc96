#pragma once
// The screen group of the configuration page: screen size, resolution,
// pixels per millimetre and examination distance, the calculation and the
// screen save.
#include "config/page_links.h"

class GroupBox;
class HandlerRegistry;
class Label;
class Picture;
class QLineEdit;
class QWidget;
class TransparentButton;

struct ScreenGroup {
  ScreenGroup(QWidget* page, ConfigurationPageLinks links);

  // The calibration in the edits and the ratio label.
  void show(const ConfigurationValues& values, const NumberFormat& format);

  // The calculation, the screen save and the distance edit's change, by
  // their names, bound to their controls.
  void registerHandlers(HandlerRegistry& registry);

  // The two sizes and the screen's resolution give the pixel ratio; the save
  // button is uncovered. Nothing is written.
  void CNFG_Pantalla_Toma_ResolucionExecute();
  // Checks the five edits, writes them, and only when the file took them
  // makes them the settings, recomputes every page and covers the button.
  void BTN_Configuracion_Pantalla_GrabaClick();
  // Enables the save button, which stays covered until a calculation.
  void EDIT_Pantalla_Distancia_ExploracionChange();

  GroupBox* GRP_Configuracion_Pantalla;
  QLineEdit* EDIT_Pantalla_Tamano_Horizontal;
  QLineEdit* EDIT_Pantalla_Tamano_Vertical;
  QLineEdit* EDIT_Pantalla_Resolucion_Horizontal;
  QLineEdit* EDIT_Pantalla_Resolucion_Vertical;
  QLineEdit* EDIT_Pantalla_Distancia_Exploracion;
  TransparentButton* BTN_Configuracion_Pantalla_TomaResolucion;
  Label* LBL_Pixel_MM;
  Label* LBL_Pantalla_Guardado;
  Picture* BTN_Configuracion_Pantalla_Graba;
  Picture* BTN_Configuracion_Pantalla_Disable;

 private:
  ConfigurationPageLinks links_;
};
