// Feeds arbitrary bytes to the configuration reading in memory, writes every
// key into the document, and checks that the text it gives reads back with
// the values written and keeps its lines when saved again.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <bit>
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


// Values drawn from a hash of the input (splitmix64): cheap, and the same
// input always draws the same values.
class Draw {
 public:
  explicit Draw(uint64_t seed) : state_(seed) {}
  uint32_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // A whole number, often one at the edges of 32 bits.
  int32_t integer() {
    static constexpr int32_t kEdges[] = {0, 1, -1, INT32_MAX, INT32_MIN};
    const uint32_t bits = next();
    return bits % 4 == 0 ? kEdges[(bits >> 2) % 5] : static_cast<int32_t>(next());
  }
  // Any float: normal, subnormal, zero, infinite or NaN.
  float anyFloat() { return std::bit_cast<float>(next()); }

 private:
  uint64_t state_;
};

bool sameFloat(float a, float b) {
  return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// The byte order mark is a signature before the text, not part of a line.
QList<QByteArray> nonBlankLines(QByteArray text) {
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
  QList<QByteArray> lines = text.split('\n');
  lines.removeIf([](const QByteArray& line) { return line.isEmpty(); });
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Draw draw(qHash(bytes));
  // Either regional separator, as the input draws it.
  const NumberFormat& format = draw.next() % 2 ? kPoint : kComma;

  IniFile ini = IniFile::fromBytes(bytes);
  {
    ConfigurationValues values;
    readConfiguration(ini, format, values);
    applyFirstRunDefaults(values, 1920, 1080);
    (void)pixelRatioText(values.GLO_PANTALLA_Pixel_milimetro, format);
  }
  // Only a NUL makes text unreadable.
  CHECK(ini.isUnreadable() == bytes.contains('\0'));
  if (ini.isUnreadable()) return 0;

  // Every key, with values that vary with the input.
  ConfigurationValues written;
  written.GLO_PANTALLA_Resolucion_H = draw.integer();
  written.GLO_PANTALLA_Resolucion_V = draw.integer();
  written.GLO_PANTALLA_Tamano_H = draw.integer();
  written.GLO_PANTALLA_Tamano_V = draw.integer();
  written.GLO_PANTALLA_Pixel_milimetro = draw.anyFloat();
  written.GLO_Distancia_Exploracion = draw.integer();
  written.GLO_OPT_Optotipo_Defecto = draw.integer();
  written.GLO_Idioma_Activo = draw.integer();
  putScreenData(ini, written, format);
  ini.writeInteger(kOptotypeSection, "GLO_OPT_Optotipo_Defecto", written.GLO_OPT_Optotipo_Defecto);
  ini.writeInteger(kLanguageSection, "GLO_Idioma_Activo", written.GLO_Idioma_Activo);

  const std::optional<QByteArray> text = ini.toBytes();
  CHECK(text.has_value());
  const IniFile again = IniFile::fromBytes(*text);
  CHECK(!again.isUnreadable());
  ConfigurationValues read;
  readConfiguration(again, format, read);
  CHECK(read.GLO_PANTALLA_Resolucion_H == written.GLO_PANTALLA_Resolucion_H);
  CHECK(read.GLO_PANTALLA_Resolucion_V == written.GLO_PANTALLA_Resolucion_V);
  CHECK(read.GLO_PANTALLA_Tamano_H == written.GLO_PANTALLA_Tamano_H);
  CHECK(read.GLO_PANTALLA_Tamano_V == written.GLO_PANTALLA_Tamano_V);
  CHECK(sameFloat(read.GLO_PANTALLA_Pixel_milimetro, written.GLO_PANTALLA_Pixel_milimetro));
  CHECK(read.GLO_Distancia_Exploracion == written.GLO_Distancia_Exploracion);
  CHECK(read.GLO_Primera_Vez == 1);
  CHECK(read.GLO_OPT_Optotipo_Defecto == written.GLO_OPT_Optotipo_Defecto);
  CHECK(read.GLO_Idioma_Activo == written.GLO_Idioma_Activo);

  // Saved again, the text keeps its lines: nothing grows save by save. Only
  // blank lines may move while SimpleIni settles which comment opens the file.
  const std::optional<QByteArray> second = again.toBytes();
  CHECK(second.has_value());
  CHECK(nonBlankLines(*second) == nonBlankLines(*text));
  return 0;
}
