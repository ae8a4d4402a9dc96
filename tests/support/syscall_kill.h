#pragma once
// A kill at an exact point of a save: from the call on, the process dies at
// the first system call `number` whose argument `argument` (0 to 5) is
// `value`, or at the first one of any argument when `argument` is -1, as if
// killed right there. Only for a child process (runInChild): there is no
// way back. False when the kernel refuses the filter.
bool dieAtSystemCall(long number, int argument = -1, unsigned long value = 0);

// What runInChild returns for a child that died at that call.
int diedAtSystemCall();
