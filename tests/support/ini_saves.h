#pragma once
// The saves that the configuration file tests make: the three of the
// configuration page over one saved file, and a save that must fail.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "alternating_configurations.h"
#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_failure_print.h"
#include "number_formats.h"

// One write and its save, as each save button does.
inline std::optional<IniFailure> writeAndSave(const QString& path, int32_t value) {
  IniFile ini(path);
  ini.writeInteger("Idioma", "GLO_Idioma_Activo", value);
  return ini.save();
}

// The screen, optotype and language saves; each writes 330 bytes over kSavedFile.
struct SaveCase {
  const char* name;
  std::function<void(IniFile&)> put;
};

inline const SaveCase kSaves[] = {
    {"screen save", [](IniFile& ini) { putScreenData(ini, alternatingConfigurations()[1], kPoint); }},
    {"optotype save", [](IniFile& ini) { putOptotypeDefault(ini, 6); }},
    {"language save", [](IniFile& ini) { putLanguage(ini, 3); }},
};

inline const QByteArray kSavedFile =
    QByteArray(kSavedScreenSections[0]) +
    "[Configuracion]\n"
    "GLO_Primera_Vez=1\n"
    "[Optotipos]\n"
    "GLO_OPT_Optotipo_Defecto=1\n"
    "GLO_OPT_EscalaPorDefecto=1\n"
    "[Idioma]\n"
    "GLO_Idioma_Activo=2\n";

// What a save that must fail did, also as the exit code of a child.
constexpr int kRefusedAsExpected = 0;
constexpr int kReportedSaved = 1;
constexpr int kOtherReason = 2;

// The save of `ini` must fail with `reason`.
inline int expectFailure(const IniFile& ini, const IniFailure& reason) {
  const std::optional<IniFailure> got = ini.save();
  if (!got) return kReportedSaved;
  if (*got == reason) return kRefusedAsExpected;
  std::fprintf(stderr, "the save failed for another reason: %s\n", describe(*got).c_str());
  return kOtherReason;
}

// The save of the file in the working folder must fail with `reason`.
inline int saveExpectingFailure(const SaveCase& save, const IniFailure& reason) {
  IniFile ini(kConfigFileName);
  save.put(ini);
  return expectFailure(ini, reason);
}
