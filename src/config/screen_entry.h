#pragma once
// What the screen group accepts from its edits before it calculates or saves:
// every field a whole number from 1 to 2147483647, or a warning that names
// the field. The warnings are the same in every interface language.
#include <QString>

#include <cstdint>

// The texts of the five edits of the screen group.
struct ScreenEdits {
  QString resolutionH, resolutionV, sizeH, sizeV, distance;
};

struct ScreenEntry {
  int32_t resolutionH = 0, resolutionV = 0, sizeH = 0, sizeV = 0, distance = 0;
};

// A whole number from 1 to 2147483647, blanks around allowed.
bool readPositiveWholeNumber(const QString& text, int32_t& value);

// The calculation's check of the two size edits: an empty edit first, the
// horizontal one before the vertical one, then one that is not a positive
// whole number. Returns the warning, or an empty text when both sizes are set.
QString readCalibrationSizes(const QString& sizeH, const QString& sizeV, int32_t& horizontal,
                             int32_t& vertical);

// The screen save's check of its five edits, in the order it reads them: the
// two resolutions, the two sizes, the distance. Returns the warning naming the
// first field that is not a positive whole number, or an empty text.
QString readScreenEntry(const ScreenEdits& edits, ScreenEntry& entry);

// Pixels per millimetre: divided in double precision, kept in single.
float pixelsPerMillimetre(int32_t resolution, int32_t size);
