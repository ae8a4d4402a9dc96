/*
 * Moves the configuration values between the INI document and ConfigurationValues.
 * readConfiguration loads every stored key with its default, and applyFirstRunDefaults overrides
 * them until a screen save has marked the first run done. The put functions write the keys of each
 * save into the document.
 */
#include "config/configuration.h"

#include "config/screen_entry.h"

namespace {

int32_t read(const IniFile& ini, const IniKey& key, int32_t def) {
  return ini.readInteger(key.section, key.name, def);
}

void write(IniFile& ini, const IniKey& key, int32_t value) {
  ini.writeInteger(key.section, key.name, value);
}

}  // namespace

void readConfiguration(const IniFile& ini, const NumberFormat& format,
                       ConfigurationValues& values) {
  using namespace inikey;
  // Missing keys give 0 for the screen and distance data but 1 for the family and language.
  values.GLO_PANTALLA_Tamano_H = read(ini, GLO_PANTALLA_Tamano_H, 0);
  values.GLO_PANTALLA_Tamano_V = read(ini, GLO_PANTALLA_Tamano_V, 0);
  values.GLO_PANTALLA_Resolucion_H = read(ini, GLO_PANTALLA_Resolucion_H, 0);
  values.GLO_PANTALLA_Resolucion_V = read(ini, GLO_PANTALLA_Resolucion_V, 0);
  // A value beyond the float range becomes an infinity here, as IEEE rounding gives.
  values.GLO_PANTALLA_Pixel_milimetro = static_cast<float>(ini.readFloat(
      GLO_PANTALLA_Pixel_milimetro.section, GLO_PANTALLA_Pixel_milimetro.name, 0.0, format));
  values.GLO_Distancia_Exploracion = read(ini, GLO_Distancia_Exploracion, 0);
  values.GLO_Primera_Vez = read(ini, GLO_Primera_Vez, 0);
  values.GLO_OPT_Optotipo_Defecto = read(ini, GLO_OPT_Optotipo_Defecto, 1);
  values.GLO_Optotipo_Actual = values.GLO_OPT_Optotipo_Defecto;
  values.GLO_Idioma_Activo = read(ini, GLO_Idioma_Activo, 1);
}

bool applyFirstRunDefaults(ConfigurationValues& values, int screenWidth, int screenHeight) {
  // Only the exact value 1 skips the defaults; 0, a missing key or any other number applies them.
  if (values.GLO_Primera_Vez == 1) return false;
  values.GLO_PANTALLA_Tamano_H = 550;
  values.GLO_PANTALLA_Tamano_V = 320;
  values.GLO_PANTALLA_Resolucion_H = screenWidth;
  values.GLO_PANTALLA_Resolucion_V = screenHeight;
  // The ratio is derived from the detected width and the assumed 550 mm, not read back.
  values.GLO_PANTALLA_Pixel_milimetro = pixelsPerMillimetre(screenWidth, values.GLO_PANTALLA_Tamano_H);
  values.GLO_Distancia_Exploracion = 2500;
  values.GLO_OPT_Optotipo_Defecto = 1;
  values.GLO_Optotipo_Actual = 1;
  values.GLO_Idioma_Activo = 1;
  return true;
}

QString pixelRatioText(float ratio, const NumberFormat& format) {
  // Widened to double first; the conversion is exact, so the digits are those of the stored float.
  return formatGeneral(static_cast<double>(ratio), 10, format);
}

void putScreenData(IniFile& ini, const ConfigurationValues& values, const NumberFormat& format) {
  using namespace inikey;
  write(ini, GLO_PANTALLA_Resolucion_H, values.GLO_PANTALLA_Resolucion_H);
  write(ini, GLO_PANTALLA_Resolucion_V, values.GLO_PANTALLA_Resolucion_V);
  write(ini, GLO_PANTALLA_Tamano_H, values.GLO_PANTALLA_Tamano_H);
  write(ini, GLO_PANTALLA_Tamano_V, values.GLO_PANTALLA_Tamano_V);
  ini.writeFloat(GLO_PANTALLA_Pixel_milimetro.section, GLO_PANTALLA_Pixel_milimetro.name,
                 static_cast<double>(values.GLO_PANTALLA_Pixel_milimetro), format);
  write(ini, GLO_Distancia_Exploracion, values.GLO_Distancia_Exploracion);
  // Written last, so the next start reads these screen values instead of the first-run defaults.
  write(ini, GLO_Primera_Vez, 1);
}

void putOptotypeDefault(IniFile& ini, int32_t family) {
  write(ini, inikey::GLO_OPT_Optotipo_Defecto, family);
  write(ini, inikey::GLO_OPT_EscalaPorDefecto, 1);
}

void putLanguage(IniFile& ini, int32_t language) { write(ini, inikey::GLO_Idioma_Activo, language); }
