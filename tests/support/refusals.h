#pragma once
// Cases that need what root is never refused: a permission, refused in a
// child process that drops to an unprivileged user, and room on the disk,
// taken away by a limit on the size of files.
#include <functional>

#include <sys/types.h>

// Who the child runs as: the user "nobody" when the tests run as root,
// else the test's own user, whom the permission bits already stop.
struct ChildUser {
  uid_t uid;
  gid_t gid;
};
ChildUser unprivilegedUser();

// Runs `body` in a forked child, as unprivilegedUser() when `unprivileged`,
// and returns its exit code (128 + the signal when it died of one).
int runInChild(const std::function<int()>& body, bool unprivileged = false);

// While it lives, no file may grow past `bytes`: a write beyond fails with
// EFBIG, as on a full disk, instead of killing the process. Only the
// process's soft limit moves, so the old one comes back.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long previous_;
};
