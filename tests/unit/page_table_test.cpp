// The page table: which page shows each chart line, and names that are no
// page's.
#include <gtest/gtest.h>

#include <stdexcept>

#include "navigation/page_table.h"

namespace {

TEST(PageTable, EachLineOnItsOwnPage) {
  const struct {
    int line;
    int index;
    const char* page;
  } cases[] = {{1, 4, "TAB_LEJOS_13"},   {2, 5, "TAB_LEJOS_10"},    {3, 6, "TAB_LEJOS_09"},
               {4, 7, "TAB_LEJOS_08"},   {5, 8, "TAB_LEJOS_07"},    {6, 9, "TAB_LEJOS_06"},
               {7, 10, "TAB_LEJOS_05"},  {8, 11, "TAB_LEJOS_04"},   {9, 12, "TAB_LEJOS_03"},
               {10, 13, "TAB_LEJOS_02"}, {11, 14, "TAB_LEJOS_01"},  {12, 15, "TAB_LEJOS_00"},
               {13, 16, "TAB_LEJOS__01"}, {14, 17, "TAB_LEJOS__02"}};
  for (const auto& c : cases) {
    EXPECT_EQ(linePage(c.line), c.index) << c.line;
    EXPECT_STREQ(kPages[linePage(c.line)].name, c.page);
    EXPECT_EQ(kPages[linePage(c.line)].group, PageGroup::Lines);
  }
}

// pageIndexOf returns a name's index and throws std::invalid_argument for any name not in the
// table, including the empty name.
TEST(PageTable, NamesThatAreNoPages) {
  EXPECT_EQ(pageIndexOf("TAB_Cerca_Letrado"), 23);
  EXPECT_THROW(pageIndexOf("TAB_LEJOS_11"), std::invalid_argument);
  EXPECT_THROW(pageIndexOf(""), std::invalid_argument);
}

}  // namespace
