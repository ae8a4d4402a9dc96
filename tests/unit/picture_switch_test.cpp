// Which picture each cell shows in each family.
#include <gtest/gtest.h>
#include <set>

#include "charts/cell_table.h"
#include "charts/chart_lines.h"
#include "charts/picture_switch.h"

namespace {

const std::array<int32_t, 56>& orientation() {
  static const ChartTables tables = [] {
    ChartTables t;
    fillChartTables(t);
    return t;
  }();
  return tables.OPT_Orientacion;
}

const OptotypeCell& cell(const char* name) {
  for (const OptotypeCell& c : kOptotypeCells)
    if (std::string(c.picture) == name) return c;
  throw std::logic_error(name);
}

TEST(PictureSwitch, EdgeCases) {
  struct Case {
    int family;
    const char* cell;
    int picture;
  } cases[] = {
      {0, "Optotipo_Imagen_P001_L001_01", -1},
      {12, "Optotipo_Imagen_P001_L001_01", -1},
      {1, "Optotipo_Imagen_P001_L001_01", 0},
      {11, "Optotipo_Imagen_P001_L001_01", 41},
      {8, "Optotipo_Imagen_P002_L001_02", 27},
      {6, "Optotipo_Imagen_P012_L01_01", 71},
      {7, "Optotipo_Imagen_P012_L01_01", 66},
      {5, "Optotipo_Duocrome__L01_02", 24},
      {5, "Optotipo_Duocrome_L01_06", 18},
      {2, "Optotipo_Imagen_P003_L01_02", 7},
      {10, "Optotipo_Imagen_P001_L001_01", 37},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pictureFor(c.family, cell(c.cell), orientation()), c.picture) << c.family << " " << c.cell;
}

TEST(PictureSwitch, SharedEntryGivesTheSamePictureInOrientationFamilies) {
  for (int family : {1, 2, 3, 4, 8, 9, 11})
    EXPECT_EQ(pictureFor(family, cell("Optotipo_Duocrome__L01_02"), orientation()),
              pictureFor(family, cell("Optotipo_Duocrome_L01_06"), orientation()));
}

std::set<int> range(int first, int last) {
  std::set<int> pictures;
  for (int p = first; p <= last; ++p) pictures.insert(p);
  return pictures;
}

// Over all 74 cells each family shows exactly its own pictures: all four
// orientations, all ten digits, all seven animals, and of the letters only
// those its family shows.
TEST(PictureSwitch, EachFamilyShowsItsOwnPicturesAndNoOther) {
  const std::set<int> expected[11] = {
      range(0, 3),
      range(4, 7),
      range(8, 11),
      range(12, 15),
      range(16, 25),
      {71, 72, 73, 74, 75, 77, 80, 83, 85, 87, 90, 91, 95},  // serif B C D E F H K N P R U V Z
      {47, 48, 49, 50, 52, 55, 58, 60, 62, 65, 66, 69},      // sans C D E F H K N P R U V Z
      range(26, 29),
      range(30, 33),
      range(34, 40),
      range(41, 44),
  };
  for (int family = 1; family <= 11; ++family) {
    std::set<int> used;
    for (const OptotypeCell& c : kOptotypeCells) used.insert(pictureFor(family, c, orientation()));
    EXPECT_EQ(used, expected[family - 1]) << "family " << family;
  }
}

TEST(CellTable, EntriesAndPlaces) {
  std::set<std::string> names;
  for (const OptotypeCell& c : kOptotypeCells) {
    names.insert(c.picture);
    EXPECT_TRUE(c.entry >= 0 && c.entry < 56);
    EXPECT_TRUE(c.design >= 4 && c.design <= 7);
  }
  EXPECT_EQ(names.size(), kOptotypeCells.size());
  // The chart cells read their own entries 0..55 in table order.
  for (int i = 0; i < 56; ++i) EXPECT_EQ(kOptotypeCells[i].entry, i);
  // The optotypes of each distance line, then of each duochrome line.
  const int distance[kLineCount] = {1, 2, 2, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  for (int line = 1; line <= kLineCount; ++line) {
    int count = 0;
    for (const OptotypeCell& c : kOptotypeCells)
      if (c.kind == LineKind::Distance && c.line == line) ++count;
    EXPECT_EQ(count, distance[line - 1]) << line;
  }
  for (int line = 1; line <= 3; ++line) {
    int count = 0;
    for (const OptotypeCell& c : kOptotypeCells)
      if (c.kind == LineKind::Duochrome && c.line == line) ++count;
    EXPECT_EQ(count, 6) << "duochrome line " << line;
  }
}

}  // namespace
