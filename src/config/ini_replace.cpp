#include "config/ini_replace.h"

#include <QByteArrayView>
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

// Root passes every check of the bits, so the bits themselves say
// "do not change": with none set, no one replaces the file. The file asked
// about is the one opened, not whatever bears its name by now.
std::optional<IniFailure> refusalToReplace(int file, const struct stat& old) {
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return IniFailure::of(Kind::ReadOnly);
  if (::faccessat(file, "", W_OK, AT_EMPTY_PATH) != 0)
    return errno == EACCES ? IniFailure::of(Kind::ReadOnly) : IniFailure::system(errno);
  return std::nullopt;
}

constexpr char kAccessAcl[] = "system.posix_acl_access";

bool noAttributeThere(int error) { return error == ENODATA || error == EOPNOTSUPP; }

// The access ACL of the open file, as the system stores it; nothing when it
// has none.
std::optional<IniFailure> accessAclOf(int file, std::optional<QByteArray>& acl) {
  for (;;) {
    const ssize_t size = ::fgetxattr(file, kAccessAcl, nullptr, 0);
    if (size < 0) {
      if (noAttributeThere(errno)) return std::nullopt;
      return IniFailure::system(errno);
    }
    QByteArray value(size, '\0');
    const ssize_t got = ::fgetxattr(file, kAccessAcl, value.data(), static_cast<size_t>(value.size()));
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
// locked; `made` is what it is. Only a name that another file holds is
// tried again: any other error would come back. Whatever fails once the
// file is made takes it away again.
std::optional<IniFailure> createBeside(int folder, const QByteArray& prefix, mode_t mode, Descriptor& fd,
                                       QByteArray& name, struct stat& made) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    Descriptor file(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.isOpen()) {
      if (errno == EEXIST) continue;
      return IniFailure::system(errno);
    }
    if (!lockAsOurs(file.get()) || ::fstat(file.get(), &made) != 0) {
      const int error = errno;
      ::unlinkat(folder, name.constData(), 0);
      return IniFailure::system(error);
    }
    // Another save may have taken it for a stale one before the lock; once
    // locked, no save takes it, so a file that still has its name is ours.
    if (made.st_nlink > 0) {
      fd = std::move(file);
      return std::nullopt;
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

// The folder's entries reach the disk at best effort, and the stale
// temporaries go. Nothing to say where that fails: the file is replaced by
// then.
void finishFolder(int folder, const QByteArray& prefix) {
  Descriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing.isOpen()) return;
  ::fsync(listing.get());
  removeStaleTemporaries(folder, std::move(listing), prefix);
}

// Whether the name still holds the file read, as it was read: the same
// file, of the same size and time of its last change. `old` becomes what
// the file opened is now.
std::optional<IniFailure> isStillTheFileRead(const IniPlace& place, bool& same, struct stat& old) {
  struct stat named {};
  const bool exists = ::fstatat(place.folder.get(), place.name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return IniFailure::system(errno);
  same = exists == place.file.isOpen();
  if (!same || !exists) return std::nullopt;
  if (::fstat(place.file.get(), &old) != 0) return IniFailure::system(errno);
  same = sameFile(named, old) && old.st_size == place.opened.st_size &&
         old.st_mtim.tv_sec == place.opened.st_mtim.tv_sec && old.st_mtim.tv_nsec == place.opened.st_mtim.tv_nsec;
  return std::nullopt;
}

Replacement failed(IniFailure failure) { return {false, failure}; }

}  // namespace

Replacement replaceFile(const IniPlace& place, const QByteArray& bytes) {
  const int folder = place.folder.get();
  const QByteArray& name = place.name;
  const bool exists = place.file.isOpen();
  bool same = false;
  struct stat old {};
  if (const std::optional<IniFailure> failure = isStillTheFileRead(place, same, old)) return failed(*failure);
  if (!same) return {true, std::nullopt};
  std::optional<QByteArray> acl;
  if (exists) {
    if (const std::optional<IniFailure> refusal = refusalToReplace(place.file.get(), old)) return failed(*refusal);
    if (const std::optional<IniFailure> failure = accessAclOf(place.file.get(), acl)) return failed(*failure);
  }

  const QByteArray prefix = temporaryPrefix(folder, name);
  QByteArray tempName;
  Descriptor fd;
  struct stat made {};
  if (const std::optional<IniFailure> failure =
          createBeside(folder, prefix, exists ? 0600 : 0666, fd, tempName, made))
    return failed(*failure);
  const auto fail = [&](IniFailure failure) {
    ::unlinkat(folder, tempName.constData(), 0);
    return failed(failure);
  };

  if (exists) {
    // Made 0600, it lets no one else in, whatever the folder's default ACL
    // gave it. It takes the file's owner and group first: in a folder that
    // gives new files its own group, an ACL given before would let that
    // group in. Replaced by a file of whoever saves, the file would no
    // longer be its owner's to write.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0)
      return fail({Kind::OwnerNotKept, errno});
    if (!giveAccessAcl(fd.get(), acl)) return fail(IniFailure::system(errno));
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
  return {};
}
