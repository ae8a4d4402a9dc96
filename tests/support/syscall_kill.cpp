/*
 * Builds a seccomp program that kills the process at one chosen system call, optionally only when
 * one argument equals a value, and installs it on the calling thread with no way to remove it.
 */
#include "syscall_kill.h"

#include <csignal>
#include <cstddef>
#include <vector>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture known for this machine"
#endif

sock_filter statement(unsigned short code, unsigned k) { return BPF_STMT(code, k); }
sock_filter jumpIfEqual(unsigned k, unsigned char ifTrue, unsigned char ifFalse) {
  return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, k, ifTrue, ifFalse);
}

}  // namespace

bool dieAtSystemCall(long number, int argument, unsigned long value) {
  const sock_filter allow = statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  const sock_filter kill = statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
  // On any other architecture the jump falls onto allow, so the numbers are compared only on the
  // machine they belong to.
  std::vector<sock_filter> program = {
      statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      jumpIfEqual(kArchitecture, 1, 0),
      allow,
      statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  if (argument < 0) {
    // A matching number falls through to kill; any other skips it and reaches allow.
    program.insert(program.end(), {jumpIfEqual(static_cast<unsigned>(number), 0, 1), kill, allow});
  } else {
    // Both halves of the 64-bit argument, the low one first on these machines.
    const unsigned offset = static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * static_cast<unsigned>(argument));
    // Jump counts skip instructions: a wrong number skips 5, a wrong low half 3, a wrong high half
    // 1, each landing on allow; e.g. value 0x100000002 matches only with low half 2 and high half
    // 1.
    program.insert(program.end(),
                   {jumpIfEqual(static_cast<unsigned>(number), 0, 5),
                    statement(BPF_LD | BPF_W | BPF_ABS, offset),
                    jumpIfEqual(static_cast<unsigned>(value & 0xffffffffUL), 0, 3),
                    statement(BPF_LD | BPF_W | BPF_ABS, offset + 4),
                    jumpIfEqual(static_cast<unsigned>(value >> 32), 0, 1), kill, allow});
  }
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  // Without privileges the kernel accepts a filter only after no-new-privs is set; false if either
  // step fails.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

// SECCOMP_RET_KILL_PROCESS ends the process with SIGSYS, so runInChild reports 128 + SIGSYS.
int diedAtSystemCall() { return 128 + SIGSYS; }
