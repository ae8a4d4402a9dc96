#pragma once
// The two complete screen configurations that the save loop alternates
// between, and the kill test expects to find whole; and the screen section
// as a screen save writes each of them.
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

inline constexpr const char* kSavedScreenSections[2] = {
    "[Pantalla]\n"
    "GLO_PANTALLA_Resolucion_H=1600\n"
    "GLO_PANTALLA_Resolucion_V=900\n"
    "GLO_PANTALLA_Tamano_H=250\n"
    "GLO_PANTALLA_Tamano_V=140\n"
    "GLO_PANTALLA_Pixel_milimetro=6.40000009536743\n"
    "GLO_Distancia_Exploracion=3000\n",
    "[Pantalla]\n"
    "GLO_PANTALLA_Resolucion_H=1366\n"
    "GLO_PANTALLA_Resolucion_V=768\n"
    "GLO_PANTALLA_Tamano_H=344\n"
    "GLO_PANTALLA_Tamano_V=194\n"
    "GLO_PANTALLA_Pixel_milimetro=3.97093033790588\n"
    "GLO_Distancia_Exploracion=2500\n",
};
