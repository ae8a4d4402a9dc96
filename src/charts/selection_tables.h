#pragma once
// The family row and the size row of the home page: one row per family and
// per chart line, with the names of their controls and handlers.
#include <array>

#include "charts/chart_lines.h"
#include "charts/families.h"

struct FamilyChoice {
  int family;            // 1..11
  const char* panel;     // PAN_Optotipos_…
  const char* icon;      // BTN_Optotipo_…
  const char* label;     // LBL_Optotipos_…
  const char* handler;   // BTN_Optotipo_…Click
  int iconPicture;       // picture of the list shown by the icon; −1: the colour group
};

extern const std::array<FamilyChoice, kFamilyCount> kFamilyChoices;

struct LineChoice {
  int line;              // chart line 1..14
  const char* panel;     // PAN_Tamano_…
  const char* picture;   // IMG_Tamano_…
  const char* label;     // LBL_Tamano_…
  const char* button;    // BTN_Tamano_…
  const char* handler;   // BTN_Tamano_…Click
  int side, left, top;   // the E picture within the 68 × 85 panel
};

extern const std::array<LineChoice, kLineCount> kLineChoices;
