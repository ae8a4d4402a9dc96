/*
 * The home page's family and size controls: one icon and one label per family, and one label and
 * one button per distance line.
 */
#pragma once
// The home page's family row and size row.
#include <array>

#include "charts/selection_tables.h"

class GroupBox;
class Label;
class Picture;
class TransparentButton;
class QWidget;

struct HomeRows {
  explicit HomeRows(QWidget* home);

  GroupBox* GRP_Optotipos;
  GroupBox* GRP_Tamanos;
  std::array<Picture*, kFamilyCount> familyIcons{};
  std::array<Label*, kFamilyCount> familyLabels{};
  std::array<Label*, kLineCount> lineLabels{};
  std::array<TransparentButton*, kLineCount> lineButtons{};
};
