#pragma once
// The calibration, distance, default family and language kept in the
// configuration file, and the plain rules that read and write them.
#include <QString>

#include <cstdint>

#include "config/ini_file.h"
#include "config/number_text.h"

// Opened by its bare name: it lives in the current working directory.
inline constexpr char kConfigFileName[] = "Miravanta_Vision.INI";

inline constexpr char kScreenSection[] = "Pantalla";
inline constexpr char kFirstRunSection[] = "Configuracion";
inline constexpr char kOptotypeSection[] = "Optotipos";
inline constexpr char kLanguageSection[] = "Idioma";

struct IniKey {
  const char* section;
  const char* name;
};

// Every key of the file, each named as the variable it stores.
namespace inikey {
inline constexpr IniKey GLO_PANTALLA_Resolucion_H{kScreenSection, "GLO_PANTALLA_Resolucion_H"};
inline constexpr IniKey GLO_PANTALLA_Resolucion_V{kScreenSection, "GLO_PANTALLA_Resolucion_V"};
inline constexpr IniKey GLO_PANTALLA_Tamano_H{kScreenSection, "GLO_PANTALLA_Tamano_H"};
inline constexpr IniKey GLO_PANTALLA_Tamano_V{kScreenSection, "GLO_PANTALLA_Tamano_V"};
inline constexpr IniKey GLO_PANTALLA_Pixel_milimetro{kScreenSection, "GLO_PANTALLA_Pixel_milimetro"};
inline constexpr IniKey GLO_Distancia_Exploracion{kScreenSection, "GLO_Distancia_Exploracion"};
inline constexpr IniKey GLO_Primera_Vez{kFirstRunSection, "GLO_Primera_Vez"};
inline constexpr IniKey GLO_OPT_Optotipo_Defecto{kOptotypeSection, "GLO_OPT_Optotipo_Defecto"};
inline constexpr IniKey GLO_OPT_EscalaPorDefecto{kOptotypeSection, "GLO_OPT_EscalaPorDefecto"};
inline constexpr IniKey GLO_Idioma_Activo{kLanguageSection, "GLO_Idioma_Activo"};
}  // namespace inikey

// Members are named as the keys that store them.
struct ConfigurationValues {
  int32_t GLO_PANTALLA_Resolucion_H = 0;
  int32_t GLO_PANTALLA_Resolucion_V = 0;
  int32_t GLO_PANTALLA_Tamano_H = 0;
  int32_t GLO_PANTALLA_Tamano_V = 0;
  float GLO_PANTALLA_Pixel_milimetro = 0.0f;
  int32_t GLO_Distancia_Exploracion = 0;
  int32_t GLO_Primera_Vez = 0;
  int32_t GLO_OPT_Optotipo_Defecto = 1;
  int32_t GLO_OPT_EscalaPorDefecto = 1;  // written, never read
  int32_t GLO_Idioma_Activo = 1;
  // The family now shown; starts as the default family.
  int32_t GLO_Optotipo_Actual = 1;
};

// Every key with its default; the ratio is stored in single precision.
void readConfiguration(const IniFile& ini, const NumberFormat& format, ConfigurationValues& values);

// Until the screen data have been saved once (GLO_Primera_Vez = 1) every start
// uses 550 x 320 mm, the screen's resolution, 2500 mm, family 1 and language 1.
// Returns whether it applied. Writes nothing.
bool applyFirstRunDefaults(ConfigurationValues& values, int screenWidth, int screenHeight);

// The text of the pixel ratio label: at most 10 significant digits.
QString pixelRatioText(float ratio, const NumberFormat& format);

// The keys of the three saves, into the document only, in the order they
// are written; IniFile::save then stores them.
// The screen save: the six screen keys, then GLO_Primera_Vez = 1.
void putScreenData(IniFile& ini, const ConfigurationValues& values, const NumberFormat& format);
// The optotype save: the default family, then the scale, always 1.
void putOptotypeDefault(IniFile& ini, int32_t family);
void putLanguage(IniFile& ini, int32_t language);
