#pragma once
// The configuration file: read once, read with defaults, changed in memory
// and saved whole by one replacement that never tears it (ini_replace.h).
// A save changes only the lines of the keys it writes, in the very file that
// was read (ini_place.h).
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

#include "config/ini_document.h"
#include "config/ini_failure.h"
#include "config/ini_place.h"
#include "config/number_text.h"

class IniFile {
 public:
  // Far above any real configuration: a bigger file is taken for something else.
  static constexpr qint64 kMostBytes = 1024 * 1024;

  // Reads the file at once. A missing file reads as empty. Only a regular
  // text file of at most kMostBytes is read, and opening it never waits (a
  // pipe); anything else (a directory, a device, a pipe, a link that names
  // no file, no permission, a NUL byte, too big) reads as empty and refuses
  // every save, so that what stands there is never replaced by a file
  // rebuilt from nothing.
  explicit IniFile(const QString& path);
  // A document read from bytes in memory, tied to no file: save() fails.
  // Bytes with a NUL count as unreadable, as in a file.
  static IniFile fromBytes(const QByteArray& bytes);

  const QString& path() const { return path_; }
  bool isUnreadable() const { return readError_.has_value(); }

  int32_t readInteger(const char* section, const char* key, int32_t def) const;
  double readFloat(const char* section, const char* key, double def,
                   const NumberFormat& format) const;

  // Only the document in memory changes.
  void writeInteger(const char* section, const char* key, int32_t value);
  void writeFloat(const char* section, const char* key, double value, const NumberFormat& format);

  // The whole document as the file text.
  QByteArray toBytes() const { return document_.text(); }

  // Replaces the file that was read with the document; why, when it could
  // not (no space left on the device, a document grown past kMostBytes,
  // which the next start would not read), and then the file is as it was.
  // Where another file has taken the name in its folder since it was read
  // (another program saved meanwhile), that one is read, the keys written
  // are written into it again, and it is the one replaced; a file that
  // keeps changing under the save refuses it, as one in use (EAGAIN).
  std::optional<IniFailure> save();

 private:
  // A key written since the read.
  struct Write {
    QByteArray section, key, value;
  };

  IniFile() = default;
  void load();
  void parse(const QByteArray& data);
  void write(const char* section, const char* key, const QByteArray& value);

  QString path_;
  IniPlace place_;
  IniDocument document_;
  QList<Write> writes_;
  std::optional<IniFailure> readError_;
};
