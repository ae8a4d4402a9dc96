#include "syscall_filter.h"

#include <atomic>
#include <csignal>
#include <cstddef>
#include <future>
#include <new>
#include <thread>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "refusals.h"

namespace {

#if defined(__x86_64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture known for this machine"
#endif

constexpr int kFilterRefused = 125;

sock_filter statement(unsigned short code, unsigned k) { return BPF_STMT(code, k); }
sock_filter jumpIfEqual(unsigned k, unsigned char ifTrue, unsigned char ifFalse) {
  return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, k, ifTrue, ifFalse);
}
unsigned low(unsigned long value) { return static_cast<unsigned>(value & 0xffffffffUL); }
unsigned high(unsigned long value) { return static_cast<unsigned>(value >> 32); }

// A filter that answers `action` for each call picked out and lets every
// other call through.
class Filter {
 public:
  Filter() {
    program_ = {statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)), jumpIfEqual(kArchitecture, 1, 0),
                allow()};
  }

  void pick(const SystemCall& call, unsigned action) {
    program_.push_back(statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    if (call.argument < 0) {
      program_.insert(program_.end(), {jumpIfEqual(static_cast<unsigned>(call.number), 0, 1),
                                       statement(BPF_RET | BPF_K, action)});
      return;
    }
    // Both halves of the 64-bit argument, the low one first on these machines.
    const unsigned offset =
        static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * static_cast<unsigned>(call.argument));
    program_.insert(program_.end(),
                    {jumpIfEqual(static_cast<unsigned>(call.number), 0, 7),
                     statement(BPF_LD | BPF_W | BPF_ABS, offset),
                     statement(BPF_ALU | BPF_AND | BPF_K, low(call.mask)),
                     jumpIfEqual(low(call.value & call.mask), 0, 4),
                     statement(BPF_LD | BPF_W | BPF_ABS, offset + 4),
                     statement(BPF_ALU | BPF_AND | BPF_K, high(call.mask)),
                     jumpIfEqual(high(call.value & call.mask), 0, 1),
                     statement(BPF_RET | BPF_K, action)});
  }

  // In force for this thread and the threads it starts from now on; the
  // listener's descriptor with `flags` SECCOMP_FILTER_FLAG_NEW_LISTENER.
  int install(unsigned flags = 0) {
    program_.push_back(allow());
    const sock_fprog filter{static_cast<unsigned short>(program_.size()), program_.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return static_cast<int>(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &filter));
  }

 private:
  static sock_filter allow() { return statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW); }
  std::vector<sock_filter> program_;
};

// A process killed on purpose leaves no core file beside what the test looks at.
void dumpNoCore() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

// Answers each call that the filter passes on: `answer` is told how many
// have come, this one included, and gives the errno it fails with, or 0 to
// let it go on.
void answerCalls(int listener, const std::function<int(int)>& answer) {
  for (int seen = 0;;) {
    seccomp_notif request{};
    if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
      if (errno == EINTR) continue;
      return;
    }
    const int error = answer(++seen);
    seccomp_notif_resp response{};
    response.id = request.id;
    if (error == 0) {
      response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    } else {
      response.error = -error;
    }
    ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
  }
}

}  // namespace

int runUnderSystemCallRules(const std::vector<SystemCallRule>& rules, const std::function<int()>& body) {
  return runInChild([&] {
    dumpNoCore();
    Filter filter;
    for (const SystemCallRule& rule : rules) {
      const unsigned fail = SECCOMP_RET_ERRNO | (static_cast<unsigned>(rule.error) & SECCOMP_RET_DATA);
      filter.pick(rule.call, rule.error == 0 ? SECCOMP_RET_KILL_PROCESS : fail);
    }
    if (filter.install() != 0) return kFilterRefused;
    return body();
  });
}

int diedAtSystemCall() { return 128 + SIGSYS; }

int runAnsweringSystemCalls(const std::vector<SystemCall>& calls, const std::function<int(int)>& answer,
                            const std::function<int()>& body) {
  return runInChild([&] {
    dumpNoCore();
    // Started before the filter, so that its own calls pass freely.
    std::promise<int> listener;
    std::thread([&, future = listener.get_future()]() mutable {
      const int fd = future.get();
      if (fd >= 0) answerCalls(fd, answer);
    }).detach();
    Filter filter;
    for (const SystemCall& call : calls) filter.pick(call, SECCOMP_RET_USER_NOTIF);
    const int fd = filter.install(SECCOMP_FILTER_FLAG_NEW_LISTENER);
    listener.set_value(fd);
    if (fd < 0) return kFilterRefused;
    return body();
  });
}

int runActingAtSystemCall(const std::vector<long>& calls, int nth, const std::function<void()>& act,
                          const std::function<int()>& body, bool& reached) {
  // Seen by the parent after the child ends.
  void* shared = mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return -1;
  auto* came = new (shared) std::atomic<bool>(false);
  std::vector<SystemCall> picked;
  for (const long number : calls) picked.push_back({number});
  const int code = runAnsweringSystemCalls(
      picked,
      [&](int seen) {
        if (seen == nth) {
          act();
          *came = true;
        }
        return 0;
      },
      body);
  reached = came->load();
  came->~atomic();
  munmap(shared, sizeof(std::atomic<bool>));
  return code;
}

int runFailingFromSystemCall(const SystemCall& call, int nth, int error, const std::function<int()>& body) {
  return runAnsweringSystemCalls({call}, [&](int seen) { return seen >= nth ? error : 0; }, body);
}
