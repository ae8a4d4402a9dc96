#pragma once
// What the configuration page's groups need from the window: the settings it
// holds, the notices, and the routines that cross pages.
#include <QSize>
#include <QString>
#include <functional>

#include "config/configuration.h"
#include "config/number_text.h"

class Notifications;

struct ConfigurationPageLinks {
  ConfigurationValues& GLO;
  const NumberFormat& numberFormat;
  Notifications& notifications;
  // The primary display's size in logical pixels.
  std::function<QSize()> screenSize;
  // GLO_Mensaje_Salvado, the saved-data message of the active language.
  std::function<QString()> savedMessage;
  // After a screen save: the optotype sizes, the line layouts and the centring.
  std::function<void()> recomputeAndPlace;
};
