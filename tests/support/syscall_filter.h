#pragma once
// A child process under a seccomp filter that picks out system calls: the
// child dies at one as if killed right there, one fails with an error the
// test chooses (from its first call or from a later one), or one waits
// while the test acts. A filter cannot be taken
// off, so these run the code in a child that they fork, never in the test
// process itself; a child that dies on purpose dumps no core.
#include <functional>
#include <vector>

// The calls of one number; with an argument (0 to 5), only those whose
// argument, masked, equals `value`.
struct SystemCall {
  long number;
  int argument = -1;
  unsigned long value = 0;
  unsigned long mask = ~0UL;
};

// What the filter does at a call that it picks out.
struct SystemCallRule {
  SystemCall call;
  int error = 0;  // the call fails with this errno, the kernel never sees it; 0: the process dies there
};

// Runs `body` in a forked child with the rules in force from its start, and
// returns its exit code, or 128 + the signal that ended it. The first rule
// that picks a call out decides. 125: the kernel refused the filter.
int runUnderSystemCallRules(const std::vector<SystemCallRule>& rules, const std::function<int()>& body);

// What runUnderSystemCallRules returns for a child that died at a call.
int diedAtSystemCall();

// Runs `body` in a forked child in which the `nth` (from 1) of its calls of
// the numbers `calls` waits while `act` runs in another thread of the child,
// and then goes on. Returns as runUnderSystemCallRules does; `reached` tells
// whether the child made that many calls.
int runActingAtSystemCall(const std::vector<long>& calls, int nth, const std::function<void()>& act,
                          const std::function<int()>& body, bool& reached);

// Runs `body` in a forked child in which the calls that `call` picks out go
// through until the `nth` (from 1), which fails with `error`, as does each
// one after it. Returns as runUnderSystemCallRules does.
int runFailingFromSystemCall(const SystemCall& call, int nth, int error, const std::function<int()>& body);

// Runs `body` in a forked child in which each call that `calls` pick out
// waits for `answer`, run in another thread of the child: it is told how
// many such calls have come, this one included, and may act before it
// gives the errno that the call fails with, or 0 to let the call go on.
// Returns as runUnderSystemCallRules does.
int runAnsweringSystemCalls(const std::vector<SystemCall>& calls, const std::function<int(int)>& answer,
                            const std::function<int()>& body);
