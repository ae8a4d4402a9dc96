#pragma once
// The lower half of the home page: the accessory group (the tests besides
// the distance charts, the Amsler grids among them), the utility group and
// the exit group. Their clicks run handlers of other areas, which the window
// binds by the page table.
#include <array>

class GroupBox;
class Picture;
class QWidget;

struct HomeTools {
  explicit HomeTools(QWidget* home);

  GroupBox* GRP_Accesorios;
  GroupBox* GRP_Utilidades;
  GroupBox* GRP_Salida;
  std::array<Picture*, 8> accessoryIcons{};  // the accessory pages in page order, the Amsler grids last
  std::array<Picture*, 3> utilityIcons{};    // help, about, configuration: the utility pages in page order
  Picture* BTN_Salir;
};
