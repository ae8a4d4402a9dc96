#pragma once
// The two regional number formats the tests write and read the ratio in.
#include "config/number_text.h"

inline const NumberFormat kPoint{QLatin1Char('.'), QLatin1Char(',')};
inline const NumberFormat kComma{QLatin1Char(','), QLatin1Char('.')};
