#pragma once
// The two complete screen configurations that the save loop alternates
// between, and the kill test expects to find whole.
#include <array>

#include "config/configuration.h"

inline std::array<ConfigurationValues, 2> alternatingConfigurations() {
  ConfigurationValues first;
  first.GLO_PANTALLA_Resolucion_H = 1600;
  first.GLO_PANTALLA_Resolucion_V = 900;
  first.GLO_PANTALLA_Tamano_H = 250;
  first.GLO_PANTALLA_Tamano_V = 140;
  first.GLO_PANTALLA_Pixel_milimetro = static_cast<float>(1600.0 / 250.0);
  first.GLO_Distancia_Exploracion = 3000;

  ConfigurationValues second;
  second.GLO_PANTALLA_Resolucion_H = 1366;
  second.GLO_PANTALLA_Resolucion_V = 768;
  second.GLO_PANTALLA_Tamano_H = 344;
  second.GLO_PANTALLA_Tamano_V = 194;
  second.GLO_PANTALLA_Pixel_milimetro = static_cast<float>(1366.0 / 344.0);
  second.GLO_Distancia_Exploracion = 2500;
  return {first, second};
}
