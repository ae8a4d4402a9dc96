#pragma once
// The configuration file: loaded once, read with defaults, and saved whole
// after every write so each value reaches the disk at once.
#include <QString>

#include <cstdint>
#include <memory>

#include "config/number_text.h"

class IniFile {
 public:
  // Loads the file at once. A missing file reads as empty; a file that exists
  // but cannot be read (a directory, no permission, not text) also reads as
  // empty, and then refuses every write so its contents are never rebuilt
  // from nothing.
  explicit IniFile(const QString& path);
  ~IniFile();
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
  // section to the end, then save the whole file atomically. On failure the
  // value stays in memory and `error` receives a message for the user.
  bool writeInteger(const char* section, const char* key, int32_t value,
                    QString* error = nullptr);
  bool writeFloat(const char* section, const char* key, double value,
                  const NumberFormat& format, QString* error = nullptr);

 private:
  struct Document;

  const char* rawValue(const char* section, const char* key) const;
  bool writeText(const char* section, const char* key, const QByteArray& text, QString* error);
  void load();

  QString path_;
  std::unique_ptr<Document> document_;
  bool unreadable_ = false;
  QString readError_;
};
