#include "config/ini_replace.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using Kind = IniFailure::Kind;

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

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

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Where the file a save replaces lies: its folder, held open, and its name
// there; every step after this is taken in that folder.
struct Place {
  Descriptor folder;
  QByteArray name;
  bool throughLink = false;
};

// The names a path goes through, "." and empty ones left out.
QList<QByteArray> stepsOf(const QByteArray& path) {
  QList<QByteArray> steps = path.split('/');
  steps.removeIf([](const QByteArray& step) { return step.isEmpty() || step == "."; });
  return steps;
}

Descriptor openFolder(const char* path) { return Descriptor(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC)); }

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// What the link `name` in `folder` holds, or errno.
int readLink(int folder, const char* name, off_t sizeSeen, QByteArray& target) {
  qsizetype room = sizeSeen > 0 ? static_cast<qsizetype>(sizeSeen) : PATH_MAX;
  for (;;) {
    target.resize(room + 1);
    const ssize_t got = ::readlinkat(folder, name, target.data(), static_cast<size_t>(target.size()));
    if (got < 0) return errno;
    // It grew since it was looked at: more room.
    if (got > room) {
      room *= 2;
      continue;
    }
    target.resize(got);
    return 0;
  }
}

// Walks the path one name at a time from a folder held open, reading each
// link and walking on from the folder that holds it, so that no path is
// ever looked up twice: a folder that is renamed, or has a link put in its
// place, cannot send the save into another folder, and a working folder
// whose path is longer than any path the system takes is no matter.
std::optional<IniFailure> locate(const QByteArray& path, Place& place) {
  place.folder = openFolder(path.startsWith('/') ? "/" : ".");
  if (!place.folder.isOpen()) return IniFailure::system(errno);
  QList<QByteArray> left = stepsOf(path);
  int links = 0;
  while (!left.isEmpty()) {
    QByteArray name = left.takeFirst();
    struct stat st {};
    if (::fstatat(place.folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // The file itself may be missing: the save makes it, or finds the link dangling.
      if (errno == ENOENT && left.isEmpty()) {
        place.name = name;
        return std::nullopt;
      }
      if (errno == ENOENT && place.throughLink) return IniFailure::of(Kind::DanglingLink);
      return IniFailure::system(errno);
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMostLinks) return IniFailure::system(ELOOP);
      QByteArray target;
      if (const int error = readLink(place.folder.get(), name.constData(), st.st_size, target))
        return IniFailure::system(error);
      if (target.startsWith('/')) {
        place.folder = openFolder("/");
        if (!place.folder.isOpen()) return IniFailure::system(errno);
      }
      left = stepsOf(target) + left;
      place.throughLink = true;
      continue;
    }
    if (left.isEmpty()) {
      place.name = name;
      return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode)) return IniFailure::system(ENOTDIR);
    // Not followed: whatever took the folder's place since is refused.
    Descriptor next(::openat(place.folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.isOpen()) return IniFailure::system(errno);
    place.folder = std::move(next);
  }
  // The path, or a link on it, ends in a folder.
  return IniFailure::of(Kind::FolderInPlace);
}

// Root passes every check of the bits, so the bits themselves say
// "do not change": with none set, no one replaces the file.
std::optional<IniFailure> refusalToReplace(int folder, const QByteArray& name, const struct stat& old) {
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return IniFailure::of(Kind::ReadOnly);
  if (::faccessat(folder, name.constData(), W_OK, 0) != 0)
    return errno == EACCES ? IniFailure::of(Kind::ReadOnly) : IniFailure::system(errno);
  return std::nullopt;
}

constexpr char kAccessAcl[] = "system.posix_acl_access";

bool noAttributeThere(int error) { return error == ENODATA || error == EOPNOTSUPP; }

// The access ACL of the file `name`, as the system stores it; nothing when
// it has none. `old` becomes what the file opened is: only a regular file
// is opened, and never waited on.
std::optional<IniFailure> accessAclOf(int folder, const QByteArray& name, struct stat& old,
                                      std::optional<QByteArray>& acl) {
  const Descriptor file(
      ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (!file.isOpen()) return IniFailure::system(errno);
  if (::fstat(file.get(), &old) != 0) return IniFailure::system(errno);
  if (!S_ISREG(old.st_mode)) return IniFailure::of(Kind::NotRegularFile);
  for (;;) {
    const ssize_t size = ::fgetxattr(file.get(), kAccessAcl, nullptr, 0);
    if (size < 0) {
      if (noAttributeThere(errno)) return std::nullopt;
      return IniFailure::system(errno);
    }
    QByteArray value(size, '\0');
    const ssize_t got = ::fgetxattr(file.get(), kAccessAcl, value.data(), static_cast<size_t>(value.size()));
    if (got < 0) {
      // It grew since.
      if (errno == ERANGE) continue;
      if (noAttributeThere(errno)) return std::nullopt;
      return IniFailure::system(errno);
    }
    value.resize(got);
    acl = value;
    return std::nullopt;
  }
}

// The old file's access ACL, or none, in place of the one the folder's
// default ACL gave the new file. False with errno when it cannot be set.
bool giveAccessAcl(int fd, const std::optional<QByteArray>& acl) {
  if (acl) return ::fsetxattr(fd, kAccessAcl, acl->constData(), static_cast<size_t>(acl->size()), 0) == 0;
  return ::fremovexattr(fd, kAccessAcl) == 0 || noAttributeThere(errno);
}

// The digits createBeside puts after the prefix: 1 to 8 lowercase hex.
constexpr qsizetype kMostDigits = 8;

// "." + the file's name + ".", the name cut short where the temporary's
// name would pass the folder's limit, so that a file of any name can be
// saved. Two long names that begin alike share a prefix: each save then
// takes the other's stale temporaries away too, never one that is held.
QByteArray temporaryPrefix(int folder, const QByteArray& name) {
  long most = ::fpathconf(folder, _PC_NAME_MAX);
  if (most <= 0) most = NAME_MAX;
  const qsizetype room = static_cast<qsizetype>(most) - 2 - kMostDigits;
  return '.' + name.left(room > 0 ? room : 0) + '.';
}

bool isTemporaryName(QByteArrayView name, QByteArrayView prefix) {
  if (!name.startsWith(prefix)) return false;
  const qsizetype digits = name.size() - prefix.size();
  if (digits < 1 || digits > kMostDigits) return false;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Locks a save's own temporary file, so that no other save takes it for
// one a kill left. A file system with no locks (NFS without its lock
// service) has none to give: the save goes on without one, and no other
// save removes the file either, since none can lock it.
bool lockAsOurs(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    return errno == ENOLCK;
  }
  return true;
}

// A new file in the folder, named so that no other file is taken, and
// locked. Only a name that another file holds is tried again: any other
// error would come back.
std::optional<IniFailure> createBeside(int folder, const QByteArray& prefix, mode_t mode, Descriptor& fd,
                                       QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    Descriptor made(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!made.isOpen()) {
      if (errno == EEXIST) continue;
      return IniFailure::system(errno);
    }
    struct stat ours {};
    if (!lockAsOurs(made.get()) || ::fstat(made.get(), &ours) != 0) {
      const int error = errno;
      ::unlinkat(folder, name.constData(), 0);
      return IniFailure::system(error);
    }
    // Another save may have taken it for a stale one before the lock: only
    // a name that still holds this file is ours. What it holds now is not.
    struct stat named {};
    if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
      if (sameFile(ours, named)) {
        fd = std::move(made);
        return std::nullopt;
      }
    } else if (errno != ENOENT) {
      return IniFailure::system(errno);
    }
  }
  return IniFailure::system(EEXIST);
}

// Opens a stale temporary file only once it is seen to be a regular file:
// opening a pipe or a device can have effects of its own. No link is
// followed, and nothing waits, should something else take the name since.
Descriptor openIfRegular(int folder, const char* name, struct stat& named) {
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return Descriptor();
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  Descriptor fd(::openat(folder, name, O_RDONLY | flags));
  if (!fd.isOpen()) fd = Descriptor(::openat(folder, name, O_WRONLY | flags));
  return fd;
}

// Removes the temporary files of saves that were killed: those of our name
// that no save holds locked. One this saver cannot open (another user's)
// stays, as does every one on a file system without locks: nothing tells
// it from one another save is writing. `listing` is the folder opened for
// reading. Whatever fails here leaves the file alone.
void removeStaleTemporaries(int folder, Descriptor listing, const QByteArray& prefix) {
  DIR* dir = ::fdopendir(listing.get());
  if (!dir) return;
  listing.release();
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name, prefix)) continue;
    struct stat named {}, opened {}, still {};
    const Descriptor fd = openIfRegular(folder, entry->d_name, named);
    if (!fd.isOpen()) continue;
    if (::fstat(fd.get(), &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(opened, named) &&
        ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, entry->d_name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, still))
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

// The folder's entries reach the disk, and the stale temporaries go. Nothing
// to say if it cannot be read: the file is replaced by then.
void finishFolder(int folder, const QByteArray& prefix) {
  Descriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing.isOpen()) return;
  ::fsync(listing.get());
  removeStaleTemporaries(folder, std::move(listing), prefix);
}

std::optional<IniFailure> replaceIn(int folder, const QByteArray& name, bool throughLink, const QByteArray& bytes) {
  struct stat old {};
  const bool exists = ::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return IniFailure::system(errno);
  // What the link named went away since.
  if (!exists && throughLink) return IniFailure::of(Kind::DanglingLink);
  if (exists && !S_ISREG(old.st_mode)) return IniFailure::of(Kind::NotRegularFile);
  std::optional<QByteArray> acl;
  if (exists) {
    if (const std::optional<IniFailure> refusal = refusalToReplace(folder, name, old)) return refusal;
    if (const std::optional<IniFailure> failure = accessAclOf(folder, name, old, acl)) return failure;
  }

  const QByteArray prefix = temporaryPrefix(folder, name);
  QByteArray tempName;
  Descriptor fd;
  if (const std::optional<IniFailure> failure = createBeside(folder, prefix, exists ? 0600 : 0666, fd, tempName))
    return failure;
  const auto fail = [&](IniFailure failure) -> std::optional<IniFailure> {
    ::unlinkat(folder, tempName.constData(), 0);
    return failure;
  };

  if (exists) {
    // Made 0600, it lets no one else in, whatever the folder's default ACL
    // gave it; now it gets the old file's access ACL, owner and mode.
    if (!giveAccessAcl(fd.get(), acl)) return fail(IniFailure::system(errno));
    struct stat made {};
    if (::fstat(fd.get(), &made) != 0) return fail(IniFailure::system(errno));
    // Replaced by a file of whoever saves, the file would no longer be its
    // owner's to write.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0)
      return fail({Kind::OwnerNotKept, errno});
    if (::fchmod(fd.get(), old.st_mode & 07777) != 0) return fail(IniFailure::system(errno));
  }
  if (!writeAll(fd.get(), bytes)) return fail(IniFailure::system(errno));
  // Every byte on the disk before the old file goes: a full disk or a
  // failing one says so here at the latest.
  if (::fsync(fd.get()) != 0) return fail(IniFailure::system(errno));
  // Renamed while still locked, so that no other save takes it for stale.
  if (::renameat(folder, tempName.constData(), folder, name.constData()) != 0)
    return fail(IniFailure::system(errno));
  fd = Descriptor();

  finishFolder(folder, prefix);
  return std::nullopt;
}

}  // namespace

std::optional<IniFailure> replaceFile(const QString& path, const QByteArray& bytes) {
  Place place;
  if (const std::optional<IniFailure> failure = locate(QFile::encodeName(path), place)) return failure;
  return replaceIn(place.folder.get(), place.name, place.throughLink, bytes);
}
