#include "config/ini_replace.h"

#include <QByteArrayView>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = IniFailure::Kind;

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

// A file's place as bytes, never decoded: its folder and its name there.
struct Place {
  QByteArray folder;
  QByteArray name;
};

Place placeOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return {QByteArrayLiteral("."), path};
  return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// The file a save replaces: the one at `path`, or the one a link there names.
std::optional<IniFailure> resolve(const QByteArray& path, QByteArray& target, bool& throughLink) {
  struct stat st {};
  throughLink = ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
  if (!throughLink) {
    target = path;
    return std::nullopt;
  }
  char* real = ::realpath(path.constData(), nullptr);
  if (!real) {
    if (errno == ENOENT || errno == ENOTDIR) return IniFailure::of(Kind::DanglingLink);
    return IniFailure::system(errno);
  }
  target = real;
  std::free(real);
  return std::nullopt;
}

// Root passes every check of the bits, so the bits themselves say
// "do not change": with none set, no one replaces the file.
std::optional<IniFailure> refusalToReplace(int folder, const QByteArray& name, const struct stat& old) {
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return IniFailure::of(Kind::ReadOnly);
  if (::faccessat(folder, name.constData(), W_OK, 0) != 0)
    return errno == EACCES ? IniFailure::of(Kind::ReadOnly) : IniFailure::system(errno);
  return std::nullopt;
}

QByteArray temporaryPrefix(const QByteArray& name) { return '.' + name + '.'; }

// What createBeside names: the prefix, then 1 to 8 lowercase hex digits.
bool isTemporaryName(QByteArrayView name, QByteArrayView prefix) {
  if (!name.startsWith(prefix)) return false;
  const qsizetype digits = name.size() - prefix.size();
  if (digits < 1 || digits > 8) return false;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A new file in the folder, named so that no other file is taken, and
// locked, so that no other save takes it for one left by a kill.
int createBeside(int folder, const QByteArray& prefix, mode_t mode, QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fd;
    }
    // Another save may have taken it for a stale one between the two steps:
    // only a name that still holds this file is ours.
    struct stat made {}, named {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &made) == 0 &&
        ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(made, named))
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Opens a stale temporary file only once it is seen to be a regular file:
// opening a pipe or a device can have effects of its own. No link is
// followed, and nothing waits, should something else take the name since.
int openIfRegular(int folder, const char* name, struct stat& named) {
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return -1;
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::openat(folder, name, O_RDONLY | flags);
  return fd >= 0 ? fd : ::openat(folder, name, O_WRONLY | flags);
}

// Removes the temporary files of saves that were killed: those of our name
// that no save holds locked. `listing` is the folder opened for reading;
// this closes it. Whatever fails here leaves the file alone.
void removeStaleTemporaries(int folder, int listing, const QByteArray& prefix) {
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name, prefix)) continue;
    struct stat named {}, opened {}, still {};
    const int fd = openIfRegular(folder, entry->d_name, named);
    if (fd < 0) continue;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(opened, named) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, entry->d_name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, still))
      ::unlinkat(folder, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// The folder's entries reach the disk, and the stale temporaries go. Nothing
// to say if it cannot be read: the file is replaced by then.
void finishFolder(int folder, const QByteArray& name) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  ::fsync(listing);
  removeStaleTemporaries(folder, listing, temporaryPrefix(name));
}

std::optional<IniFailure> replaceIn(int folder, const QByteArray& name, bool throughLink, const QByteArray& bytes) {
  struct stat old {};
  const bool exists = ::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return IniFailure::system(errno);
  // What the link named went away since.
  if (!exists && throughLink) return IniFailure::of(Kind::DanglingLink);
  if (exists && !S_ISREG(old.st_mode)) return IniFailure::of(Kind::NotRegularFile);
  if (exists)
    if (const std::optional<IniFailure> refusal = refusalToReplace(folder, name, old)) return refusal;

  QByteArray tempName;
  const int fd = createBeside(folder, temporaryPrefix(name), exists ? 0600 : 0666, tempName);
  if (fd < 0) return IniFailure::system(errno);
  const auto fail = [&](IniFailure failure) -> std::optional<IniFailure> {
    ::unlinkat(folder, tempName.constData(), 0);
    ::close(fd);
    return failure;
  };

  if (exists) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return fail(IniFailure::system(errno));
    // Replaced by a file of whoever saves, the file would no longer be its
    // owner's to write.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
      return fail({Kind::OwnerNotKept, errno});
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(IniFailure::system(errno));
  }
  if (!writeAll(fd, bytes)) return fail(IniFailure::system(errno));
  // Every byte on the disk before the old file goes: a full disk or a
  // failing one says so here at the latest.
  if (::fsync(fd) != 0) return fail(IniFailure::system(errno));
  // Renamed while still locked, so that no other save takes it for stale.
  if (::renameat(folder, tempName.constData(), folder, name.constData()) != 0)
    return fail(IniFailure::system(errno));
  ::close(fd);

  finishFolder(folder, name);
  return std::nullopt;
}

}  // namespace

std::optional<IniFailure> replaceFile(const QString& path, const QByteArray& bytes) {
  QByteArray target;
  bool throughLink = false;
  if (const std::optional<IniFailure> failure = resolve(QFile::encodeName(path), target, throughLink))
    return failure;
  const Place place = placeOf(target);
  // Opened once, by its bytes: every step after this is taken in this folder.
  const int folder = ::open(place.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return IniFailure::system(errno);
  const std::optional<IniFailure> failure = replaceIn(folder, place.name, throughLink, bytes);
  ::close(folder);
  return failure;
}
