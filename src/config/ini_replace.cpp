#include "config/ini_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

IniFailure reasonOf(int error) { return IniFailure::system(error); }

bool writeAll(int fd, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += written;
    left -= written;
  }
  return true;
}

QString temporaryPrefix(const QFileInfo& target) {
  return QLatin1Char('.') + target.fileName() + QLatin1Char('.');
}

// What createBeside names: the prefix, then 1 to 8 lowercase hex digits.
bool isTemporaryName(const QString& name, const QString& prefix) {
  if (!name.startsWith(prefix)) return false;
  const qsizetype digits = name.size() - prefix.size();
  if (digits < 1 || digits > 8) return false;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const QChar c = name[i];
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
      return false;
  }
  return true;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A new file beside the old one, named so that no other file is taken, and
// locked, so that no other save takes it for one left by a kill.
int createBeside(const QFileInfo& target, QByteArray& name) {
  const QString prefix = target.absolutePath() + QLatin1Char('/') + temporaryPrefix(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = QFile::encodeName(prefix + QString::number(QRandomGenerator::global()->generate(), 16));
    // 0666 less the umask: a new file gets the mode any program would give it.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fd;
    }
    // Another save may have taken it for a stale one between the two steps:
    // only a name that still holds this file is ours.
    struct stat made {}, named {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &made) == 0 && ::lstat(name.constData(), &named) == 0 &&
        sameFile(made, named))
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Removes the temporary files of saves that were killed: those of our name
// that no save holds locked. Whatever fails here leaves the file alone.
void removeStaleTemporaries(const QFileInfo& target) {
  const QString prefix = temporaryPrefix(target);
  const QByteArray folder = QFile::encodeName(target.absolutePath());
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(QFile::decodeName(entry->d_name), prefix)) continue;
    const QByteArray name = folder + '/' + entry->d_name;
    int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.constData(), &named) == 0 && sameFile(opened, named))
      ::unlink(name.constData());
    ::close(fd);
  }
  ::closedir(dir);
}

// The folder's entries reach the disk. Nothing to say if it cannot: the
// file is replaced by then.
void syncFolder(const QFileInfo& target) {
  const QByteArray folder = QFile::encodeName(target.absolutePath());
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

std::optional<IniFailure> replaceFile(const QString& path, const QByteArray& bytes) {
  QString target = path;
  const QFileInfo link(path);
  if (link.isSymLink()) {
    target = link.canonicalFilePath();
    if (target.isEmpty()) return IniFailure::of(IniFailure::Kind::DanglingLink);
  }
  const QByteArray targetName = QFile::encodeName(target);

  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return reasonOf(errno);
  // What the link named went away since.
  if (!exists && target != path) return IniFailure::of(IniFailure::Kind::DanglingLink);
  if (exists && !S_ISREG(old.st_mode)) return IniFailure::of(IniFailure::Kind::NotRegularFile);
  if (exists && ::access(targetName.constData(), W_OK) != 0)
    return errno == EACCES ? IniFailure::of(IniFailure::Kind::ReadOnly) : reasonOf(errno);

  const QFileInfo targetInfo(target);
  QByteArray tempName;
  const int fd = createBeside(targetInfo, tempName);
  if (fd < 0) return reasonOf(errno);
  const auto fail = [&](IniFailure reason) -> std::optional<IniFailure> {
    ::unlink(tempName.constData());
    ::close(fd);
    return reason;
  };

  if (!writeAll(fd, bytes)) return fail(reasonOf(errno));
  if (exists) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return fail(reasonOf(errno));
    // Replaced by a file of whoever saves, the file would no longer be its
    // owner's to write.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
      return fail({IniFailure::Kind::OwnerNotKept, errno});
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(reasonOf(errno));
  }
  // Every byte on the disk before the old file goes: a full disk or a
  // failing one says so here at the latest.
  if (::fsync(fd) != 0) return fail(reasonOf(errno));
  // Renamed while still locked, so that no other save takes it for stale.
  if (::rename(tempName.constData(), targetName.constData()) != 0) return fail(reasonOf(errno));
  ::close(fd);

  syncFolder(targetInfo);
  removeStaleTemporaries(targetInfo);
  return std::nullopt;
}
