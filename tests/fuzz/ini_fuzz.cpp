// Feeds arbitrary bytes to the configuration file through a real file, saves
// it, and checks what must hold whatever the file holds; and feeds them to
// the number parsers. Slower than the reading in memory (ini_parse_fuzz): it
// writes and saves a file at every input.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "config/configuration.h"
#include "config/ini_file.h"
#include "config/number_text.h"
#include "fuzz_check.h"
#include "number_formats.h"

namespace {


void checkNumbers(const QString& text) {
  if (const std::optional<int32_t> value = parseInteger(text))
    CHECK(parseInteger(QString::number(*value)) == value);
  for (const NumberFormat& format : {kPoint, kComma}) {
    const std::optional<double> value = parseFloat(text, format);
    if (!value || std::isnan(*value)) continue;
    // 17 digits hold every double: what is written reads back the same.
    const std::optional<double> again = parseFloat(formatGeneral(*value, 17, format), format);
    CHECK(again.has_value() && *again == *value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static const QString path = dir.filePath(QString::fromLatin1(kConfigFileName));

  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      return 0;
  }

  for (const NumberFormat& format : {kPoint, kComma}) {
    const IniFile ini(path);
    ConfigurationValues values;
    readConfiguration(ini, format, values);
    applyFirstRunDefaults(values, 1920, 1080);
    (void)pixelRatioText(values.GLO_PANTALLA_Pixel_milimetro, format);
  }

  // A save either stores exactly the document, readable again, or says why
  // and leaves the file as it was.
  {
    IniFile ini(path);
    putLanguage(ini, 7);
    const std::optional<IniFailure> reason = ini.save();
    CHECK(reason.has_value() == ini.isUnreadable());
    QFile file(path);
    CHECK(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    if (!reason) {
      CHECK(stored == ini.toBytes());
      const IniFile reread(path);
      CHECK(!reread.isUnreadable());
      CHECK(reread.readInteger(kLanguageSection, "GLO_Idioma_Activo", 0) == 7);
    } else {
      // A refusal by the system says which error it was.
      CHECK(reason->kind != IniFailure::Kind::System || reason->error != 0);
      CHECK(stored == bytes);
    }
  }

  checkNumbers(QString::fromUtf8(bytes));
  checkNumbers(QString::fromLatin1(bytes));
  return 0;
}
