/*
 * Runs test code in a forked child, optionally after dropping to an unprivileged user, and lets
 * the process cap the size of files it writes.
 */
#include "refusals.h"

#include <csignal>
#include <cstdio>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildUser unprivilegedUser() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* nobody = getpwnam("nobody");
  return nobody ? ChildUser{nobody->pw_uid, nobody->pw_gid} : ChildUser{65534, 65534};
}

int runInChild(const std::function<int()>& body, bool unprivileged) {
  // Flushing before the fork keeps buffered output from being written by both parent and child.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (unprivileged && geteuid() == 0) {
      const ChildUser user = unprivilegedUser();
      // Groups, then gid, then uid: after setuid the process may no longer change the others; on
      // any failure the child exits with 125 and the body never runs.
      if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(125);
    }
    const int code = body();
    std::fflush(nullptr);
    // _exit skips the parent's exit handlers and static destructors in the child.
    _exit(code);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

FileSizeLimit::FileSizeLimit(long bytes) {
  // With SIGXFSZ ignored, a write past the limit returns EFBIG instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previous_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previous_;
  setrlimit(RLIMIT_FSIZE, &limit);
}
