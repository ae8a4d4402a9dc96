// What the screen group accepts from its edits, and the warning it gives
// otherwise, as tables of edit texts.
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/screen_entry.h"

namespace {

// Warnings are compared whole. The upper bound 2147483647 in these texts is the largest int32_t,
// the type of every field they guard.
const char kSizeHNeeded[] = "Se necesita el Tamaño HORIZONTAL de la pantalla expresado en milímetros";
const char kSizeVNeeded[] = "Se necesita el Tamaño VERTICAL de la pantalla expresado en milímetros";
const char kSizeH[] =
    "El Tamaño HORIZONTAL de la pantalla debe ser un número entero de milímetros, de 1 a 2147483647";
const char kSizeV[] =
    "El Tamaño VERTICAL de la pantalla debe ser un número entero de milímetros, de 1 a 2147483647";
const char kResolutionH[] =
    "La Resolución HORIZONTAL de la pantalla debe ser un número entero de píxeles, de 1 a 2147483647";
const char kResolutionV[] =
    "La Resolución VERTICAL de la pantalla debe ser un número entero de píxeles, de 1 a 2147483647";
const char kDistance[] = "La Distancia de exploración debe ser un número entero de milímetros, de 1 a 2147483647";

// readCalibrationSizes returns one warning, picked in this order: horizontal missing, vertical
// missing, horizontal bad, vertical bad. Traced: "0" with "" gives kSizeVNeeded and not kSizeH, so
// both fields are checked for emptiness before either is parsed. "000" is refused as zero, while
// "00344" is taken as 344. "2147483648", one past the int32_t maximum, is refused.
TEST(CalibrationSizes, WarningsInTheirOrder) {
  struct Case {
    const char* h;
    const char* v;
    const char* warning;  // "" when both are taken
    // The expected outputs are 0 whenever there is a warning, so nothing is written unless both
    // values are accepted. For example, "344" with "" leaves h at 0, not 344.
    int32_t takenH, takenV;
  } cases[] = {
      {"344", "194", "", 344, 194},
      {"", "", kSizeHNeeded, 0, 0},
      {"", "194", kSizeHNeeded, 0, 0},
      {"344", "", kSizeVNeeded, 0, 0},
      // An empty vertical size is asked for before a bad horizontal one.
      {"0", "", kSizeVNeeded, 0, 0},
      {"0", "194", kSizeH, 0, 0},
      {"344", "0", kSizeV, 0, 0},
      {"000", "0", kSizeH, 0, 0},
      {"2147483648", "194", kSizeH, 0, 0},
      {"344", "99999999999999999999", kSizeV, 0, 0},
      {"2147483647", "1", "", 2147483647, 1},
      {"00344", "0194", "", 344, 194},
  };
  for (const Case& c : cases) {
    // Reset before every call, so a value left by an earlier case cannot pass for one taken in
    // this case.
    int32_t h = 0, v = 0;
    EXPECT_EQ(readCalibrationSizes(QString::fromUtf8(c.h), QString::fromUtf8(c.v), h, v), QString::fromUtf8(c.warning))
        << c.h << " / " << c.v;
    EXPECT_EQ(h, c.takenH) << c.h;
    EXPECT_EQ(v, c.takenV) << c.v;
  }
}

// readScreenEntry checks resolution H, resolution V, size H, size V and then distance, and names
// the first that fails. Unlike readCalibrationSizes, an empty size gets the range warning
// (kSizeH), not the "needed" one. A distance is refused when it is empty, has letters, has a
// decimal comma or point, has a sign (even -0), uses an exponent, is zero, overflows int32_t, or
// has an inner blank or a unit.
TEST(ScreenEntry, FirstBadFieldIsNamed) {
  struct Case {
    const char* resolutionH;
    const char* resolutionV;
    const char* sizeH;
    const char* sizeV;
    const char* distance;
    const char* warning;
  } cases[] = {
      {"", "768", "344", "194", "2500", kResolutionH},
      {"1366", "0", "344", "194", "2500", kResolutionV},
      {"1366", "768", "", "194", "2500", kSizeH},
      {"1366", "768", "344", "4294967296", "2500", kSizeV},
      {"1366", "768", "344", "194", "", kDistance},
      {"1366", "768", "344", "194", "abc", kDistance},
      {"1366", "768", "344", "194", "2,5", kDistance},
      {"1366", "768", "344", "194", "2.5", kDistance},
      {"1366", "768", "344", "194", "-3", kDistance},
      {"1366", "768", "344", "194", "1e9", kDistance},
      {"1366", "768", "344", "194", "0", kDistance},
      {"1366", "768", "344", "194", "-0", kDistance},
      {"1366", "768", "344", "194", "2147483648", kDistance},
      {"1366", "768", "344", "194", "25 00", kDistance},
      {"1366", "768", "344", "194", "2500 mm", kDistance},
      // Several bad fields: the one read first.
      {"x", "", "0", "", "abc", kResolutionH},
      {"1366", "768", "0", "0", "abc", kSizeH},
  };
  for (const Case& c : cases) {
    // Seeded with distinct non-zero values, so the checks below can tell that a refused entry was
    // left untouched.
    ScreenEntry entry{1, 2, 3, 4, 5};
    const ScreenEdits edits{QString::fromUtf8(c.resolutionH), QString::fromUtf8(c.resolutionV),
                            QString::fromUtf8(c.sizeH), QString::fromUtf8(c.sizeV), QString::fromUtf8(c.distance)};
    EXPECT_EQ(readScreenEntry(edits, entry), QString::fromUtf8(c.warning)) << c.distance;
    // Nothing is taken from a refused entry.
    EXPECT_EQ(entry.resolutionH, 1);
    EXPECT_EQ(entry.distance, 5);
  }
}

// Blanks around the number and leading zeros are accepted (" 3000 " gives 3000, "0004000" gives
// 4000). A blank inside the number ("25 00") is refused, as FirstBadFieldIsNamed shows.
TEST(ScreenEntry, GoodFieldsAreTaken) {
  struct Case {
    const char* distance;
    int32_t taken;
  } cases[] = {{"2500", 2500}, {" 3000 ", 3000}, {"0004000", 4000}, {"1", 1}, {"2147483647", 2147483647}};
  for (const Case& c : cases) {
    ScreenEntry entry;
    EXPECT_TRUE(readScreenEntry({"1366", "768", "344", "194", QString::fromUtf8(c.distance)}, entry).isEmpty())
        << c.distance;
    EXPECT_EQ(entry.resolutionH, 1366);
    EXPECT_EQ(entry.resolutionV, 768);
    EXPECT_EQ(entry.sizeH, 344);
    EXPECT_EQ(entry.sizeV, 194);
    EXPECT_EQ(entry.distance, c.taken);
  }
}

// The shown text exposes float rounding. 1600 / 250 is exactly 6.4 as a double, but stored as a
// float it prints as 6.400000095, so the text is built from the float value, not the double
// quotient.
TEST(ScreenEntry, PixelRatioIsAFloatOfTheDoubleQuotient) {
  // A default NumberFormat. The expected texts use a point as the decimal separator.
  const NumberFormat point;
  struct Case {
    int32_t resolution, size;
    const char* shown;
  } cases[] = {{1366, 344, "3.970930338"}, {1600, 250, "6.400000095"}, {1920, 550, "3.4909091"}};
  for (const Case& c : cases)
    EXPECT_EQ(pixelRatioText(pixelsPerMillimetre(c.resolution, c.size), point), QString::fromLatin1(c.shown));
  EXPECT_EQ(pixelsPerMillimetre(1600, 250), 6.4f);
}

}  // namespace
