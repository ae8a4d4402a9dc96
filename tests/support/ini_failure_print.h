#pragma once
// How a test shows why a save failed: the kind's number, and the error's
// number with the system's words for it.
#include <cstring>
#include <ostream>
#include <string>

#include "config/ini_failure.h"

inline std::string describe(const IniFailure& failure) {
  std::string text = "kind " + std::to_string(static_cast<int>(failure.kind));
  if (failure.error != 0) text += ", error " + std::to_string(failure.error) + " (" + std::strerror(failure.error) + ")";
  return text;
}

// For GoogleTest's messages.
inline void PrintTo(const IniFailure& failure, std::ostream* out) { *out << describe(failure); }
