#include "config/ini_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonOf(int error) { return QString::fromStdString(std::generic_category().message(error)); }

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

// A new file beside the old one, named so that no other file is taken.
int createBeside(const QString& target, QByteArray& name) {
  const QFileInfo info(target);
  const QString prefix = info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('.');
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = QFile::encodeName(prefix + QString::number(QRandomGenerator::global()->generate(), 16));
    // 0666 less the umask: a new file gets the mode any program would give it.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes) {
  QString target = path;
  const QFileInfo link(path);
  if (link.isSymLink() && !link.canonicalFilePath().isEmpty()) target = link.canonicalFilePath();
  const QByteArray targetName = QFile::encodeName(target);

  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return reasonOf(errno);
  if (exists && !S_ISREG(old.st_mode)) return QStringLiteral("not a regular file");

  QByteArray tempName;
  int fd = createBeside(target, tempName);
  if (fd < 0) return reasonOf(errno);
  const auto fail = [&](const QString& reason) -> std::optional<QString> {
    if (fd >= 0) ::close(fd);
    ::unlink(tempName.constData());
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
      return fail(QStringLiteral("its owner could not be kept: ") + reasonOf(errno));
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(reasonOf(errno));
  }
  // Every byte on the disk before the old file goes: a full disk or a
  // failing one says so here at the latest.
  if (::fsync(fd) != 0) return fail(reasonOf(errno));
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(reasonOf(errno));
  if (::rename(tempName.constData(), targetName.constData()) != 0) return fail(reasonOf(errno));

  // The rename itself survives a power cut only once the folder is synced.
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return QStringLiteral("the folder could not be synced: ") + reasonOf(errno);
  // Some file systems cannot sync a folder at all (EINVAL): nothing more to do there.
  const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(dir);
  if (!synced) return QStringLiteral("the folder could not be synced: ") + reasonOf(error);
  return std::nullopt;
}
