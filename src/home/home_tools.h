#pragma once
// The lower half of the home page: the accessory group (the tests besides
// the distance charts, the Amsler grids among them), the utility group and
// the exit group. Their clicks run handlers of other pages, found by name.
#include <array>

class GroupBox;
class HandlerRegistry;
class Picture;
class QWidget;

struct HomeTools {
  explicit HomeTools(QWidget* home);

  // Every icon's click runs its handler of `registry` by name.
  void bindHandlers(HandlerRegistry& registry) const;

  GroupBox* GRP_Accesorios;
  GroupBox* GRP_Utilidades;
  GroupBox* GRP_Salida;
  std::array<Picture*, 8> accessoryIcons{};  // six accessories, then the two Amsler grids
  std::array<Picture*, 3> utilityIcons{};    // help, about, configuration
  Picture* BTN_Salir;
};
