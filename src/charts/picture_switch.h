#pragma once
// Which picture a cell shows in each family.
#include <array>
#include <cstdint>

#include "charts/cell_table.h"
#include "charts/picture_list.h"

// The picture of `cell` in `family`, or −1 for a number that names no family.
// Families drawn by orientation take base + orientation; the others a picture
// fixed per cell.
int pictureFor(int family, const OptotypeCell& cell,
               const std::array<int32_t, optotypes::kOrientationEntries>& orientation);
