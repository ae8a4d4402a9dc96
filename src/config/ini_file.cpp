#include "config/ini_file.h"

#include <QFile>

#include <cerrno>

#include <unistd.h>

#include "config/ini_replace.h"

namespace {

using Kind = IniFailure::Kind;

// A file that changes between each read of it and its replacement is given up on.
constexpr int kMostReadings = 5;

}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {
  readError_ = findFile(QFile::encodeName(path_), place_);
  load();
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
  IniFile ini;
  ini.parse(bytes);
  return ini;
}

void IniFile::load() {
  document_ = IniDocument();
  if (readError_ || !place_.file.isOpen()) return;
  if (place_.opened.st_size > kMostBytes) {
    readError_ = IniFailure::of(Kind::TooLarge);
    return;
  }
  // One byte past the limit tells a file that grew since.
  QByteArray data(kMostBytes + 1, Qt::Uninitialized);
  qsizetype size = 0;
  while (size < data.size()) {
    const ssize_t got = ::read(place_.file.get(), data.data() + size, static_cast<size_t>(data.size() - size));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      readError_ = IniFailure::system(errno);
      return;
    }
    size += got;
  }
  if (size > kMostBytes) {
    readError_ = IniFailure::of(Kind::TooLarge);
    return;
  }
  data.resize(size);
  parse(data);
}

void IniFile::parse(const QByteArray& data) {
  // Not text: a NUL in a configuration is a sign of something else.
  if (data.contains('\0')) {
    readError_ = IniFailure::of(Kind::NotText);
    return;
  }
  document_ = IniDocument(data);
}

int32_t IniFile::readInteger(const char* section, const char* key, int32_t def) const {
  const std::optional<QByteArray> value = document_.value(section, key);
  if (!value) return def;
  return parseInteger(QString::fromUtf8(*value)).value_or(def);
}

double IniFile::readFloat(const char* section, const char* key, double def,
                          const NumberFormat& format) const {
  const std::optional<QByteArray> value = document_.value(section, key);
  if (!value) return def;
  return parseFloat(QString::fromUtf8(*value), format).value_or(def);
}

void IniFile::write(const char* section, const char* key, const QByteArray& value) {
  document_.setValue(section, key, value);
  writes_.append({section, key, value});
}

void IniFile::writeInteger(const char* section, const char* key, int32_t value) {
  write(section, key, QByteArray::number(value));
}

void IniFile::writeFloat(const char* section, const char* key, double value,
                         const NumberFormat& format) {
  write(section, key, formatGeneral(value, 15, format).toUtf8());
}

std::optional<IniFailure> IniFile::save() {
  if (path_.isEmpty()) return IniFailure::of(Kind::NoFile);
  for (int reading = 1;; ++reading) {
    // Saving over a file that could not be read would wipe what it holds.
    if (isUnreadable()) return readError_;
    // The next start would take a larger file for something else.
    if (document_.text().size() > kMostBytes) return IniFailure::of(Kind::WouldBeTooLarge);
    const Replacement replacement = replaceFile(place_, document_.text());
    if (!replacement.notTheFileRead) return replacement.failure;
    if (reading == kMostReadings) return IniFailure::system(EAGAIN);
    readError_ = findFileAgain(place_);
    load();
    for (const Write& write : writes_) document_.setValue(write.section, write.key, write.value);
  }
}
