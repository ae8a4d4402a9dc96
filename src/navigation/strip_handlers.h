#pragma once
// The side strips of the line and accessory pages: a click on a left one
// shows the previous page, on a right one the next, with no bounds of their
// own (the page control ignores a step past the last page).
#include "navigation/page_routes.h"

class ControlIndex;
class HandlerRegistry;

enum class StripSide { Left, Right };

struct StripRow {
  const char* control;  // the strip, or the data box that takes its clicks
  const char* handler;
  StripSide side;
};

// Lines 0.8, 0.6 and 0.5 have no handler on their right strip: the data box
// in it takes the next-page handler, so there only the band between the box's
// two labels reacts.
inline constexpr StripRow kStrips[] = {
    {"PAN_Datos_P001_L01_IZ", "PAN_Datos_P001_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P001_L01_DE", "PAN_Datos_P001_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P002_L01_IZ", "PAN_Datos_P002_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P002_L01_DE", "PAN_Datos_P002_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P003_L01_IZ", "PAN_Datos_P003_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P003_L01_DE", "PAN_Datos_P003_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P004_L01_IZ", "PAN_Datos_P004_L01_IZClick", StripSide::Left},
    {"Datos_P004_L01_DE", "Datos_P004_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P005_L01_IZ", "PAN_Datos_P005_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P005_L01_DE", "PAN_Datos_P005_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P006_L01_IZ", "PAN_Datos_P006_L01_IZClick", StripSide::Left},
    {"Datos_P006_L01_DE", "Datos_P006_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P007_L01_IZ", "PAN_Datos_P007_L01_IZClick", StripSide::Left},
    {"Datos_P007_L01_DE", "Datos_P007_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P008_L01_IZ", "PAN_Datos_P008_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P008_L01_DE", "PAN_Datos_P008_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P009_L01_IZ", "PAN_Datos_P009_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P009_L01_DE", "PAN_Datos_P009_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P010_L01_IZ", "PAN_Datos_P010_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P010_L01_DE", "PAN_Datos_P010_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P011_L01_IZ", "PAN_Datos_P011_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P011_L01_DE", "PAN_Datos_P011_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P012_L01_IZ", "PAN_Datos_P012_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P012_L01_DE", "PAN_Datos_P012_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P013_L01_IZ", "PAN_Datos_P013_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P013_L01_DE", "PAN_Datos_P013_L01_DEClick", StripSide::Right},
    {"PAN_Datos_P014_L01_IZ", "PAN_Datos_P014_L01_IZClick", StripSide::Left},
    {"PAN_Datos_P014_L01_DE", "PAN_Datos_P014_L01_DEClick", StripSide::Right},
    {"PAN_Astigmatismo_01_IZDA", "PAN_Astigmatismo_01_IZDAClick", StripSide::Left},
    {"PAN_Astigmatismo_01_DCHA", "PAN_Astigmatismo_01_DCHAClick", StripSide::Right},
    {"PAN_Astigmatismo_01_IZDA1", "PAN_Astigmatismo_01_IZDAClick", StripSide::Left},
    {"PAN_Astigmatismo_01_DCHA1", "PAN_Astigmatismo_01_DCHAClick", StripSide::Right},
    {"PAN_Astigmatismo_01_IZDA2", "PAN_Astigmatismo_01_IZDAClick", StripSide::Left},
    {"PAN_Astigmatismo_01_DCHA2", "PAN_Astigmatismo_01_DCHAClick", StripSide::Right},
    {"PAN_Cerca_IZDA", "PAN_Cerca_IZDAClick", StripSide::Left},
    {"PAN_Cerca_DECH", "PAN_Cerca_DECHClick", StripSide::Right},
    {"PAN_Cerca_Letrado_IZDA", "PAN_Cerca_IZDAClick", StripSide::Left},
    {"PAN_Cerca_Letrado_DCHA", "PAN_Cerca_DECHClick", StripSide::Right},
    {"PAN_Amsler_Normal_IZDA", "PAN_Cerca_IZDAClick", StripSide::Left},
    {"PAN_Amsler_Normal_DCHA", "PAN_Cerca_DECHClick", StripSide::Right},
    {"PAN_Escotoma_IZDA", "PAN_Cerca_IZDAClick", StripSide::Left},
    {"PAN_Escotoma_DCHA", "PAN_Cerca_DECHClick", StripSide::Right},
};

// Registers each handler name of the table once and binds every row's
// control, found by name, to its handler.
void registerStripHandlers(HandlerRegistry& registry, const ControlIndex& controls, const PageRoutes& routes);
