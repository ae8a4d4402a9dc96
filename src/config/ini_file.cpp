#include "config/ini_file.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/ini_replace.h"

namespace {

using Kind = IniFailure::Kind;

// What stands at `st` cannot be the configuration: why, or nothing.
std::optional<IniFailure> notAConfiguration(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return IniFailure::of(Kind::FolderInPlace);
  if (!S_ISREG(st.st_mode)) return IniFailure::of(Kind::NotRegularFile);
  if (st.st_size > IniFile::kMostBytes) return IniFailure::of(Kind::TooLarge);
  return std::nullopt;
}

}  // namespace

IniFile::IniFile(const QString& path) : path_(path) { load(); }

IniFile IniFile::fromBytes(const QByteArray& bytes) {
  IniFile ini;
  ini.parse(bytes);
  return ini;
}

void IniFile::load() {
  const QByteArray name = QFile::encodeName(path_);
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) {
    if (errno != ENOENT) {
      readError_ = IniFailure::system(errno);
    } else if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
      // Something else in the file's place: a save through it would make a
      // file wherever the link points.
      readError_ = IniFailure::of(Kind::DanglingLink);
    }
    return;
  }
  readError_ = notAConfiguration(st);
  if (readError_) return;

  // Non-blocking, in case a pipe took the file's place since.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    readError_ = IniFailure::system(errno);
    return;
  }
  QByteArray data;
  if (::fstat(fd, &st) != 0) {
    readError_ = IniFailure::system(errno);
  } else if (readError_ = notAConfiguration(st); !readError_) {
    // One byte past the limit tells a file that grew since.
    data.resize(kMostBytes + 1);
    qsizetype size = 0;
    while (size < data.size()) {
      const ssize_t got = ::read(fd, data.data() + size, static_cast<size_t>(data.size() - size));
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        readError_ = IniFailure::system(errno);
        break;
      }
      size += got;
    }
    if (!readError_ && size > kMostBytes) readError_ = IniFailure::of(Kind::TooLarge);
    data.resize(size);
  }
  ::close(fd);
  if (!readError_) parse(data);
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

void IniFile::writeInteger(const char* section, const char* key, int32_t value) {
  document_.setValue(section, key, QByteArray::number(value));
}

void IniFile::writeFloat(const char* section, const char* key, double value,
                         const NumberFormat& format) {
  document_.setValue(section, key, formatGeneral(value, 15, format).toUtf8());
}

std::optional<IniFailure> IniFile::save() const {
  if (path_.isEmpty()) return IniFailure::of(Kind::NoFile);
  // Saving over a file that could not be read would wipe what it holds.
  if (isUnreadable()) return readError_;
  // The next start would take a larger file for something else.
  if (document_.text().size() > kMostBytes) return IniFailure::of(Kind::WouldBeTooLarge);
  return replaceFile(path_, document_.text());
}
