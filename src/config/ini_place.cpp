#include "config/ini_place.h"

#include <QList>

#include <cerrno>
#include <climits>

#include <fcntl.h>

namespace {

using Kind = IniFailure::Kind;

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;
// A name that keeps changing under the walk is given up on.
constexpr int kMostLooksAgain = 40;

// The names a path goes through, "." and empty ones left out.
QList<QByteArray> stepsOf(const QByteArray& path) {
  QList<QByteArray> steps = path.split('/');
  steps.removeIf([](const QByteArray& step) { return step.isEmpty() || step == "."; });
  return steps;
}

Descriptor openFolder(const char* path) { return Descriptor(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC)); }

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

// What stands at the end of the walk, seen by `st`, cannot be the file: why.
std::optional<IniFailure> notAFile(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return IniFailure::of(Kind::FolderInPlace);
  if (!S_ISREG(st.st_mode)) return IniFailure::of(Kind::NotRegularFile);
  return std::nullopt;
}

// Walks `left` from the place's folder. Each error that a name changed
// between two calls gives (it went, or is no longer a link, a folder or a
// file) makes the walk look at that name again.
std::optional<IniFailure> walk(IniPlace& place, QList<QByteArray> left) {
  int links = 0;
  int looksAgain = 0;
  const auto changed = [&](int error) {
    return (error == ENOENT || error == EINVAL || error == ENOTDIR || error == ELOOP) && ++looksAgain <= kMostLooksAgain;
  };
  while (!left.isEmpty()) {
    const QByteArray name = left.first();
    const bool last = left.size() == 1;
    struct stat st {};
    if (::fstatat(place.folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && place.throughLink) return IniFailure::of(Kind::DanglingLink);
      // No file yet: the save makes it.
      if (errno == ENOENT && last) {
        place.name = name;
        return std::nullopt;
      }
      return IniFailure::system(errno);
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMostLinks) return IniFailure::system(ELOOP);
      QByteArray target;
      if (const int error = readLink(place.folder.get(), name.constData(), st.st_size, target)) {
        if (changed(error)) continue;
        return IniFailure::system(error);
      }
      if (target.startsWith('/')) {
        place.folder = openFolder("/");
        if (!place.folder.isOpen()) return IniFailure::system(errno);
      }
      left.removeFirst();
      left = stepsOf(target) + left;
      place.throughLink = true;
      continue;
    }
    if (last) {
      if (const std::optional<IniFailure> refusal = notAFile(st)) return refusal;
      // Not followed, and never waited on, should a link or a pipe have taken its place since.
      Descriptor file(
          ::openat(place.folder.get(), name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
      if (!file.isOpen()) {
        if (changed(errno)) continue;
        return IniFailure::system(errno);
      }
      if (::fstat(file.get(), &place.opened) != 0) return IniFailure::system(errno);
      if (const std::optional<IniFailure> refusal = notAFile(place.opened)) return refusal;
      place.name = name;
      place.file = std::move(file);
      return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode)) return IniFailure::system(ENOTDIR);
    Descriptor next(::openat(place.folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.isOpen()) {
      if (changed(errno)) continue;
      return IniFailure::system(errno);
    }
    place.folder = std::move(next);
    left.removeFirst();
  }
  // The path, or a link on it, ends in a folder.
  return IniFailure::of(Kind::FolderInPlace);
}

}  // namespace

std::optional<IniFailure> findFile(const QByteArray& path, IniPlace& place) {
  place = IniPlace();
  place.folder = openFolder(path.startsWith('/') ? "/" : ".");
  if (!place.folder.isOpen()) return IniFailure::system(errno);
  return walk(place, stepsOf(path));
}

std::optional<IniFailure> findFileAgain(IniPlace& place) {
  place.file = Descriptor();
  place.opened = {};
  return walk(place, {place.name});
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
