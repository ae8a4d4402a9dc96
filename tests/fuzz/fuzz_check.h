#pragma once
// A property of the fuzz targets: on failure it names the line and the
// condition, then aborts so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#define CHECK(condition)                                                            \
  do {                                                                              \
    if (!(condition)) {                                                             \
      std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)
