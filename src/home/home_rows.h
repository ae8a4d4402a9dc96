#pragma once
// The home page's family row and size row.
#include <array>
#include <functional>
#include <vector>

#include "charts/selection_tables.h"

class GroupBox;
class HandlerRegistry;
class Label;
class Picture;
class TransparentButton;
class QWidget;

// The optotype pictures that the home page draws: the family icons, the E of
// the size buttons and the letters of the accessory icons.
std::vector<int> homePagePictures();

struct HomeRows {
  explicit HomeRows(QWidget* home);

  // The click handlers of the family icons and size buttons, by their names;
  // their bodies cross pages, so the window gives them.
  void registerHandlers(HandlerRegistry& registry, const std::function<void(int family)>& chooseFamily,
                        const std::function<void(int line)>& chooseLine);

  // Every family (line) label to no colour, then the chosen one yellow.
  void markFamily(int family);
  void markLine(int line);
  void BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos();
  void BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos();

  GroupBox* GRP_Optotipos;
  GroupBox* GRP_Tamanos;
  std::array<Picture*, kFamilyCount> familyIcons{};
  std::array<Label*, kFamilyCount> familyLabels{};
  std::array<Label*, kLineCount> lineLabels{};
  std::array<TransparentButton*, kLineCount> lineButtons{};
};
