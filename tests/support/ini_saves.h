#pragma once
// The saves that the configuration file tests make: the three of the
// configuration page over one saved file, and a save that must fail.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

#include "alternating_configurations.h"
#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_failure_print.h"
#include "number_formats.h"

// The configuration in the working folder: the file itself, or a link to a
// file beside it. Both are named relative to the folder, which may have no
// path the system takes, or another by now.
struct Placement {
  const char* name;
  bool throughLink;
  // The file that holds the text.
  const char* file() const { return throughLink ? "settings.ini" : kConfigFileName; }
  // What stands beside the configuration.
  QList<QByteArray> beside() const { return throughLink ? QList<QByteArray>{file()} : QList<QByteArray>{}; }
};
inline constexpr Placement kPlacements[] = {{"the file itself", false}, {"a link to a file beside it", true}};

// Writes `text` to a file named relative to the working folder.
inline bool writeHere(const char* name, const QByteArray& text) {
  QFile file(QFile::decodeName(name));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

inline QByteArray readHere(const char* name) {
  QFile file(QFile::decodeName(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The configuration holding `text`, placed so; false when the system refuses.
inline bool placeHere(const Placement& placement, const QByteArray& text) {
  return writeHere(placement.file(), text) &&
         (!placement.throughLink || symlink(placement.file(), kConfigFileName) == 0);
}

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

// The save of `ini` as a child's exit code: 0 when it saved, 1 when it
// failed, and why on standard error.
inline int savedAsExitCode(IniFile& ini) {
  const std::optional<IniFailure> reason = ini.save();
  if (reason) std::fprintf(stderr, "the save failed: %s\n", describe(*reason).c_str());
  return reason ? 1 : 0;
}

// What a save that must fail did, also as the exit code of a child.
constexpr int kRefusedAsExpected = 0;
constexpr int kReportedSaved = 1;
constexpr int kOtherReason = 2;

// The save of `ini` must fail with `reason`.
inline int expectFailure(IniFile& ini, const IniFailure& reason) {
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
