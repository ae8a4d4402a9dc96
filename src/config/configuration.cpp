#include "config/configuration.h"

void readConfiguration(const IniFile& ini, const NumberFormat& format,
                       ConfigurationValues& values) {
  values.GLO_PANTALLA_Tamano_H = ini.readInteger(kScreenSection, "GLO_PANTALLA_Tamano_H", 0);
  values.GLO_PANTALLA_Tamano_V = ini.readInteger(kScreenSection, "GLO_PANTALLA_Tamano_V", 0);
  values.GLO_PANTALLA_Resolucion_H = ini.readInteger(kScreenSection, "GLO_PANTALLA_Resolucion_H", 0);
  values.GLO_PANTALLA_Resolucion_V = ini.readInteger(kScreenSection, "GLO_PANTALLA_Resolucion_V", 0);
  // A value beyond the float range becomes an infinity here, as IEEE rounding gives.
  values.GLO_PANTALLA_Pixel_milimetro =
      static_cast<float>(ini.readFloat(kScreenSection, "GLO_PANTALLA_Pixel_milimetro", 0.0, format));
  values.GLO_Distancia_Exploracion = ini.readInteger(kScreenSection, "GLO_Distancia_Exploracion", 0);
  values.GLO_Primera_Vez = ini.readInteger(kFirstRunSection, "GLO_Primera_Vez", 0);
  values.GLO_OPT_Optotipo_Defecto = ini.readInteger(kOptotypeSection, "GLO_OPT_Optotipo_Defecto", 1);
  values.GLO_Optotipo_Actual = values.GLO_OPT_Optotipo_Defecto;
  values.GLO_Idioma_Activo = ini.readInteger(kLanguageSection, "GLO_Idioma_Activo", 1);
}

bool applyFirstRunDefaults(ConfigurationValues& values, int screenWidth, int screenHeight) {
  if (values.GLO_Primera_Vez == 1) return false;
  values.GLO_PANTALLA_Tamano_H = 550;
  values.GLO_PANTALLA_Tamano_V = 320;
  values.GLO_PANTALLA_Resolucion_H = screenWidth;
  values.GLO_PANTALLA_Resolucion_V = screenHeight;
  values.GLO_PANTALLA_Pixel_milimetro = static_cast<float>(static_cast<double>(screenWidth) / 550.0);
  values.GLO_Distancia_Exploracion = 2500;
  values.GLO_OPT_Optotipo_Defecto = 1;
  values.GLO_Optotipo_Actual = 1;
  values.GLO_Idioma_Activo = 1;
  return true;
}

QString pixelRatioText(float ratio, const NumberFormat& format) {
  return formatGeneral(static_cast<double>(ratio), 10, format);
}

void putScreenData(IniFile& ini, const ConfigurationValues& values, const NumberFormat& format) {
  ini.writeInteger(kScreenSection, "GLO_PANTALLA_Resolucion_H", values.GLO_PANTALLA_Resolucion_H);
  ini.writeInteger(kScreenSection, "GLO_PANTALLA_Resolucion_V", values.GLO_PANTALLA_Resolucion_V);
  ini.writeInteger(kScreenSection, "GLO_PANTALLA_Tamano_H", values.GLO_PANTALLA_Tamano_H);
  ini.writeInteger(kScreenSection, "GLO_PANTALLA_Tamano_V", values.GLO_PANTALLA_Tamano_V);
  ini.writeFloat(kScreenSection, "GLO_PANTALLA_Pixel_milimetro",
                 static_cast<double>(values.GLO_PANTALLA_Pixel_milimetro), format);
  ini.writeInteger(kScreenSection, "GLO_Distancia_Exploracion", values.GLO_Distancia_Exploracion);
  ini.writeInteger(kFirstRunSection, "GLO_Primera_Vez", 1);
}

bool writeScreenData(IniFile& ini, ConfigurationValues& values, const NumberFormat& format,
                     QString* error) {
  putScreenData(ini, values, format);
  if (!ini.save(error)) return false;
  values.GLO_Primera_Vez = 1;
  return true;
}

bool writeOptotypeDefault(IniFile& ini, const ConfigurationValues& values, QString* error) {
  ini.writeInteger(kOptotypeSection, "GLO_OPT_Optotipo_Defecto", values.GLO_OPT_Optotipo_Defecto);
  ini.writeInteger(kOptotypeSection, "GLO_OPT_EscalaPorDefecto", 1);
  return ini.save(error);
}

bool writeLanguage(IniFile& ini, int32_t language, QString* error) {
  ini.writeInteger(kLanguageSection, "GLO_Idioma_Activo", language);
  return ini.save(error);
}
