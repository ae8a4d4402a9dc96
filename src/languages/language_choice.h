#pragma once
// The language group of the configuration page: the strip of the nine
// languages with their flags, the name of the language activated last, the
// save button that activates and stores the language picked, and its
// saved-data label.
#include <QString>
#include <functional>

#include "config/configuration.h"

class GroupBox;
class HandlerRegistry;
class Label;
class Notifications;
class Picture;
class QListWidget;
class QWidget;

// What the group needs from the window.
struct LanguageChoiceLinks {
  ConfigurationValues& GLO;
  Notifications& notifications;
  // The language switch: every text of the window in GLO_Idioma_Activo's language.
  std::function<void()> Inicializar_Idioma;
  // GLO_Mensaje_Salvado, as the switch has left it.
  std::function<QString()> savedMessage;
};

struct LanguageChoice {
  LanguageChoice(QWidget* page, LanguageChoiceLinks links);

  // The list's selection event and the save button's click, by their names.
  void registerHandlers(HandlerRegistry& registry);

  // GLO_Idioma_Seleccionado := the selected item's index, −1 with none.
  void LST_Configuracion_IdiomaSelectItem();
  // Activates the picked language at once, names it in the label, then
  // stores it; the saved-data message only when the file took it.
  void BTN_Configuracion_IdiomaClick();

  // The list's item index at the last selection event; item 0 (Spanish)
  // until the examiner picks one.
  int GLO_Idioma_Seleccionado = 0;

  GroupBox* GRP_Configuracion_OtrosDatos;
  QListWidget* LST_Configuracion_Idioma;
  Label* LBL_Configuracion_Idioma;
  Picture* BTN_Configuracion_Idioma;
  Label* LBL_Idioma_Guardado;

 private:
  LanguageChoiceLinks links_;
};
