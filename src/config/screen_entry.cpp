/*
 * Checks the screen group's edit texts before they are used. Every field goes through
 * readPositiveWholeNumber, which relies on parseInteger and then refuses values below 1. The
 * calibration check and the save check read into locals and write their outputs only when every
 * field passed. On failure they return the warning of the first failing field, and on success an
 * empty QString.
 */
#include "config/screen_entry.h"

#include "config/number_text.h"

namespace {

const char kSizeHNeeded[] = "Se necesita el Tamaño HORIZONTAL de la pantalla expresado en milímetros";
const char kSizeVNeeded[] = "Se necesita el Tamaño VERTICAL de la pantalla expresado en milímetros";
const char kSizeHInvalid[] =
    "El Tamaño HORIZONTAL de la pantalla debe ser un número entero de milímetros, de 1 a 2147483647";
const char kSizeVInvalid[] =
    "El Tamaño VERTICAL de la pantalla debe ser un número entero de milímetros, de 1 a 2147483647";
const char kResolutionHInvalid[] =
    "La Resolución HORIZONTAL de la pantalla debe ser un número entero de píxeles, de 1 a 2147483647";
const char kResolutionVInvalid[] =
    "La Resolución VERTICAL de la pantalla debe ser un número entero de píxeles, de 1 a 2147483647";
const char kDistanceInvalid[] =
    "La Distancia de exploración debe ser un número entero de milímetros, de 1 a 2147483647";

}  // namespace

bool readPositiveWholeNumber(const QString& text, int32_t& value) {
  const std::optional<int32_t> number = parseInteger(text);
  // parseInteger accepts 0 and negative numbers, so they are refused here. On refusal `value`
  // keeps what it had.
  if (!number || *number < 1) return false;
  value = *number;
  return true;
}

QString readCalibrationSizes(const QString& sizeH, const QString& sizeV, int32_t& horizontal,
                             int32_t& vertical) {
  // The empty check comes before parsing, so an empty edit gets the "needed" warning. An edit of
  // blanks only is not empty and gets the "invalid" one.
  if (sizeH.isEmpty()) return QString::fromUtf8(kSizeHNeeded);
  if (sizeV.isEmpty()) return QString::fromUtf8(kSizeVNeeded);
  int32_t h = 0, v = 0;
  if (!readPositiveWholeNumber(sizeH, h)) return QString::fromUtf8(kSizeHInvalid);
  if (!readPositiveWholeNumber(sizeV, v)) return QString::fromUtf8(kSizeVInvalid);
  // Both outputs are written only after both sizes pass, so a failure leaves them as they were.
  horizontal = h;
  vertical = v;
  return {};
}

QString readScreenEntry(const ScreenEdits& edits, ScreenEntry& entry) {
  struct Field {
    const QString& edit;
    const char* warning;
    // A pointer to member lets the one loop below fill each field of the local ScreenEntry in
    // turn.
    int32_t ScreenEntry::*value;
  };
  const Field fields[] = {{edits.resolutionH, kResolutionHInvalid, &ScreenEntry::resolutionH},
                          {edits.resolutionV, kResolutionVInvalid, &ScreenEntry::resolutionV},
                          {edits.sizeH, kSizeHInvalid, &ScreenEntry::sizeH},
                          {edits.sizeV, kSizeVInvalid, &ScreenEntry::sizeV},
                          {edits.distance, kDistanceInvalid, &ScreenEntry::distance}};
  ScreenEntry read;
  for (const Field& field : fields)
    if (!readPositiveWholeNumber(field.edit, read.*field.value)) return QString::fromUtf8(field.warning);
  // The entry is assigned whole, only after all five fields have passed.
  entry = read;
  return {};
}

float pixelsPerMillimetre(int32_t resolution, int32_t size) {
  // For example, 1920 pixels over 480 mm gives 4.0. The caller must not pass a size of 0.
  return static_cast<float>(static_cast<double>(resolution) / static_cast<double>(size));
}
