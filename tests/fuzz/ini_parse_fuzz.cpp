// Feeds arbitrary bytes to the configuration reading in memory and checks:
// that the document reads every key as SimpleIni, the INI library, reads it
// (so reading is as tolerant as the library's), that every key written reads
// back, and that a save changes no line but those of the keys it writes.
#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QString>

#include <SimpleIni.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>

#include "config/configuration.h"
#include "config/ini_document.h"
#include "config/ini_file.h"
#include "config/number_text.h"
#include "fuzz_check.h"
#include "number_formats.h"
#include "text_lines.h"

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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmed(QByteArray text) {
  while (!text.isEmpty() && isBlank(text.front())) text.remove(0, 1);
  while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
  return text;
}

// SimpleIni reads a header without its closing bracket as the start of a
// section name that runs on over the following lines; the document reads
// it as a line that means nothing. The library is asked about the text
// with such lines turned into comments.
QByteArray withoutOpenHeaders(const QByteArray& text) {
  QByteArray out = text.startsWith("\xEF\xBB\xBF") ? QByteArray("\xEF\xBB\xBF") : QByteArray();
  qsizetype begin = out.size();
  for (qsizetype i = begin; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    const QByteArray line = text.mid(begin, i - begin);
    const QByteArray content = trimmed(line);
    if (content.startsWith('[') && !content.contains(']')) out += ';';
    out += line;
    if (i < text.size()) out += text[i];
    begin = i + 1;
  }
  return out;
}

void checkReadsAsTheLibrary(const QByteArray& bytes, const IniDocument& document) {
  CSimpleIniA library(false, true, false);
  const QByteArray text = withoutOpenHeaders(bytes);
  CHECK(library.LoadData(text.constData(), static_cast<size_t>(text.size())) >= 0);
  std::list<CSimpleIniA::Entry> sections;
  library.GetAllSections(sections);
  for (const CSimpleIniA::Entry& section : sections) {
    std::list<CSimpleIniA::Entry> keys;
    library.GetAllKeys(section.pItem, keys);
    for (const CSimpleIniA::Entry& key : keys) {
      const std::optional<QByteArray> ours = document.value(section.pItem, key.pItem);
      CHECK(ours.has_value());
      CHECK(*ours == library.GetValue(section.pItem, key.pItem));
    }
  }
  // And no value where the library finds none, for the keys the program reads.
  for (const IniKey& key : {inikey::GLO_PANTALLA_Resolucion_H, inikey::GLO_PANTALLA_Pixel_milimetro,
                            inikey::GLO_Primera_Vez, inikey::GLO_OPT_Optotipo_Defecto,
                            inikey::GLO_Idioma_Activo}) {
    const char* value = library.GetValue(key.section, key.name, nullptr);
    const std::optional<QByteArray> ours = document.value(key.section, key.name);
    CHECK(ours.has_value() == (value != nullptr));
  }
}

// A line that a save may change or add: an entry named as one of its keys.
bool isKeyOfTheProgram(const QByteArray& line) {
  static const IniKey kKeys[] = {
      inikey::GLO_PANTALLA_Resolucion_H, inikey::GLO_PANTALLA_Resolucion_V,
      inikey::GLO_PANTALLA_Tamano_H,     inikey::GLO_PANTALLA_Tamano_V,
      inikey::GLO_PANTALLA_Pixel_milimetro, inikey::GLO_Distancia_Exploracion,
      inikey::GLO_Primera_Vez,           inikey::GLO_OPT_Optotipo_Defecto,
      inikey::GLO_OPT_EscalaPorDefecto,  inikey::GLO_Idioma_Activo};
  const QByteArray content = trimmed(line);
  if (content.startsWith('[') || content.startsWith(';') || content.startsWith('#')) return false;
  const qsizetype equals = content.indexOf('=');
  if (equals <= 0) return false;
  const QByteArray name = trimmed(content.left(equals));
  for (const IniKey& key : kKeys)
    if (name.compare(key.name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// A line that a save may add after every other: a blank line or the
// header of a section the program writes, each as it writes them.
bool mayBeAppended(const QByteArray& line) {
  static const char* const kSections[] = {kScreenSection, kFirstRunSection, kOptotypeSection,
                                          kLanguageSection};
  if (line.isEmpty()) return true;
  for (const char* section : kSections)
    if (line == '[' + QByteArray(section) + ']') return true;
  return false;
}

QByteArrayList keptLines(const QByteArray& text) {
  QByteArrayList lines = linesOf(text);
  lines.removeIf(isKeyOfTheProgram);
  return lines;
}

// Every line that is no key of the program, blank lines included, is where
// it was, as it was; after them may come new sections.
bool keepsEveryOtherLine(const QByteArray& saved, const QByteArray& before) {
  const QByteArrayList old = keptLines(before);
  const QByteArrayList now = keptLines(saved);
  if (now.size() < old.size() || now.mid(0, old.size()) != old) return false;
  for (qsizetype i = old.size(); i < now.size(); ++i)
    if (!mayBeAppended(now[i])) return false;
  return true;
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
  CHECK(ini.toBytes() == bytes);
  checkReadsAsTheLibrary(bytes, IniDocument(bytes));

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
  putOptotypeDefault(ini, written.GLO_OPT_Optotipo_Defecto);
  putLanguage(ini, written.GLO_Idioma_Activo);

  const QByteArray text = ini.toBytes();
  const IniFile again = IniFile::fromBytes(text);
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
  checkReadsAsTheLibrary(text, IniDocument(text));

  CHECK(keepsEveryOtherLine(text, bytes));
  // And the same writes again change nothing at all.
  IniFile twice = IniFile::fromBytes(text);
  putScreenData(twice, written, format);
  putOptotypeDefault(twice, written.GLO_OPT_Optotipo_Defecto);
  putLanguage(twice, written.GLO_Idioma_Activo);
  CHECK(twice.toBytes() == text);
  return 0;
}
