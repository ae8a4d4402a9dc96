#pragma once
// The configuration file: loaded once, read with defaults, changed in memory
// and saved whole in one atomic replacement, so a save that is cut short
// leaves the old file.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "config/number_text.h"

class IniFile {
 public:
  // Loads the file at once. A missing file reads as empty; a file that exists
  // but cannot be read (a directory, no permission, not text) also reads as
  // empty, and then refuses every save so its contents are never rebuilt
  // from nothing.
  explicit IniFile(const QString& path);
  // A document read from bytes in memory, tied to no file: save() fails.
  // Bytes with a NUL count as unreadable, as in a file.
  static IniFile fromBytes(const QByteArray& bytes);
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const QString& path() const { return path_; }
  bool isUnreadable() const { return unreadable_; }

  // Section and key names match without regard to case; a key given twice
  // reads its first value.
  int32_t readInteger(const char* section, const char* key, int32_t def) const;
  double readFloat(const char* section, const char* key, double def,
                   const NumberFormat& format) const;

  // Replace the value in place, or append the key to its section and the
  // section to the end. Only the document in memory changes.
  void writeInteger(const char* section, const char* key, int32_t value);
  void writeFloat(const char* section, const char* key, double value, const NumberFormat& format);

  // The whole document as the file text; nullopt when it cannot be converted.
  std::optional<QByteArray> toBytes() const;

  // Replaces the whole file with the document in one atomic step: a file
  // written beside it and renamed over it; on failure the file stays as it
  // was and `error` receives a message for the user. Only in a folder that
  // takes no new file, while the file itself is writable, is the file
  // written in place, in one write, with no such guarantee.
  bool save(QString* error = nullptr);

 private:
  struct Document;

  IniFile();
  void load();
  void parse(const QByteArray& data);
  const char* rawValue(const char* section, const char* key) const;
  void writeText(const char* section, const char* key, const QByteArray& text);

  QString path_;
  std::unique_ptr<Document> document_;
  bool unreadable_ = false;
  QString readError_;
  // A write that could not reach the document (out of memory): the next
  // save refuses rather than store a document without it.
  QString writeError_;
};
