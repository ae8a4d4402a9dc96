#pragma once
// Where the configuration file lies, found once: the path is walked one name
// at a time from the working folder, and the folder that the walk reaches
// stays open, with the file itself, so that the file read is the file
// replaced, wherever a folder is moved or exchanged meanwhile.
#include <QByteArray>

#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "config/ini_failure.h"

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

struct IniPlace {
  // The folder that holds the file, and the file's name in it.
  Descriptor folder;
  QByteArray name;
  // Reached through a link: a missing file is the link's fault, and no file
  // is ever made where a link points.
  bool throughLink = false;
  // The file opened for reading, and what it was then; not open where there
  // is no file yet.
  Descriptor file;
  struct stat opened {};
};

// Walks `path` from the working folder (or from "/"), reading each link and
// walking on from the folder that holds it, so that no path is looked up
// twice: a folder renamed meanwhile, or one with a link put in its place,
// cannot send the walk into another folder, and a working folder whose path
// is longer than any path the system takes is no matter. A name that changes
// between two looks at it (a link that became a folder) is looked at again,
// so that the reason given is what stands there. Only a regular file is
// opened, never waited on.
std::optional<IniFailure> findFile(const QByteArray& path, IniPlace& place);

// The file's name looked at again in the folder found: a save that finds
// another file there than the one it read reads that one.
std::optional<IniFailure> findFileAgain(IniPlace& place);

bool sameFile(const struct stat& a, const struct stat& b);
