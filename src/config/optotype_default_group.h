#pragma once
// The default-optotype group of the configuration page: the chooser of the
// family that the next start shows first, and its save.
#include <array>

#include "charts/selection_tables.h"
#include "config/page_links.h"

class GroupBox;
class HandlerRegistry;
class Label;
class Picture;
class QWidget;

struct OptotypeDefaultGroup {
  OptotypeDefaultGroup(QWidget* page, ConfigurationPageLinks links);

  // The eleven chooser handlers and the optotype save, by their names, bound
  // to their pictures.
  void registerHandlers(HandlerRegistry& registry);

  // The body of the eleven chooser handlers: the default family becomes
  // `family` and only its label is marked. Neither the current family nor
  // the file changes.
  void chooseDefault(int family);
  void BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos();
  // Writes the default family (and the scale, always 1); the message says so
  // only when the file took them.
  void BTN_Configuracion_Optotipos_GrabaClick();
  // Start-up: marks the saved default family; a value outside 1..11 marks none.
  void Optotipos_Pone_Optotipo_Defecto_INI();

  GroupBox* GRP_Configuracion_OptotipoDefecto;
  GroupBox* GRP_Configuracion_OptotiposDefecto_tipos;
  std::array<Picture*, kFamilyCount> chooserIcons{};
  std::array<Label*, kFamilyCount> chooserLabels{};
  Picture* BTN_Configuracion_Optotipos_Graba;
  Label* LBL_Optotipo_Guardado;

 private:
  ConfigurationPageLinks links_;
};
