#pragma once
// The three astigmatism pages: the astigmatic dial, and the Maddox V and
// Raubitscheck figures that turn on their scales with a track bar.
#include <optional>

class HandlerRegistry;
class Label;
class Panel;
class Picture;
class QSlider;
class QWidget;
class RotatingPicture;
struct PageRoutes;

class AstigmatismPages {
 public:
  AstigmatismPages(QWidget* spherePage, QWidget* maddoxPage, QWidget* raubitscheckPage);

  // The three page handlers and the two bars' change handlers, by name; each
  // bar runs its handler through the registry.
  void registerHandlers(HandlerRegistry& registry, const PageRoutes& routes);

  // Start-up: every figure centred on its page and upright.
  void Astigmatismo_Inicializa();

  void TRACK_Astigmatismo_Maddox_V_AnguloChange();
  void TRACK_Astigmatismo_Raubitscheck_AnguloChange();

  QWidget* const TAB_Astigmatismo_Esfera_Astigmatica;
  QWidget* const TAB_Astigmatismo_Maddox_V;
  QWidget* const TAB_Astigmatismo_Raubitscheck;

  Panel* PAN_Astigmatismo_01_IZDA;
  Panel* PAN_Astigmatismo_01_DCHA;
  Picture* IMG_Esfera_Astigmatica;

  Panel* PAN_Astigmatismo_01_IZDA1;
  Panel* PAN_Astigmatismo_01_DCHA1;
  Panel* PAN_Astigmatismo_Maddox_V;
  Picture* IMG_Astigmatismo_Maddox_V_Externo;
  RotatingPicture* IMG_Astigmatismo_Maddox_V_Interno;
  QSlider* TRACK_Astigmatismo_Maddox_V_Angulo;
  Label* LBL_Astigmatismo_Maddox_V_AnguloActual;

  Panel* PAN_Astigmatismo_01_IZDA2;
  Panel* PAN_Astigmatismo_01_DCHA2;
  Panel* PAN_Astigmatismo_Raubitscheck_Todo;
  Panel* PAN_Astigmatismo_Raubitscheck;
  Picture* IMG_Astigmatismo_Raubitscheck_Externo;
  RotatingPicture* IMG_Astigmatismo_Raubitscheck_Interno;
  QSlider* TRACK_Astigmatismo_Raubitscheck_Angulo;
  Label* LBL_Astigmatismo_Raubitscheck_Angulo;
};
