#pragma once
// The help book as plain data: its nine sheets with their tab labels and
// actions.
#include <array>

inline constexpr int kHelpSheetCount = 9;

// Every sheet is filled by its picture, which stretches a smaller screenshot.
inline constexpr int kHelpSheetWidth = 1154;
inline constexpr int kHelpSheetHeight = 638;
inline constexpr int kHelpPictureWidth = 945;
inline constexpr int kHelpPictureHeight = 529;

struct HelpSheet {
  const char* sheet;     // the book's page
  const char* picture;   // the picture filling it
  const char* asset;     // the screenshot it shows, a resource path
  const char* tabLabel;  // the tab label that turns the book to it
  int tabLeft;
  int tabWidth;
  const char* action;  // executed by the tab label; its handler is the name + "Execute"
};

inline constexpr std::array<HelpSheet, kHelpSheetCount> kHelpSheets = {{
    {"TAB_Ayuda_Inicio", "IMG_Ayuda_Inicio", ":/help/inicio.png", "LBL_Ayuda_Inicio", 0, 56, "Ayuda_Voy_a_Inicio"},
    {"TAB_Ayuda_Pasos", "IMG_Ayuda_Pasos", ":/help/pasos.png", "LBL_Ayuda_Pasos", 56, 120, "Ayuda_PasosaSeguir"},
    {"TAB_Ayuda_Navegacion", "IMG_Ayuda_Navegacion", ":/help/navegacion.png", "LBL_Ayuda_Navegacion", 176, 120,
     "Ayuda_navegacion"},
    {"TAB_Ayuda__Configuracion", "IMG_Ayuda_Configuracion", ":/help/configuracion.png", "LBL_Ayuda_Configuracion", 296,
     120, "Ayuda_Configuracion"},
    {"TAB_Ayuda_Lejos", "IMG_Ayuda_Lejos", ":/help/lejos.png", "LBL_Ayuda_Lejos", 416, 120, "Ayuda_Lejos"},
    {"TAB_Ayuda_Cerca", "IMG_Ayuda_Cerca", ":/help/cerca.png", "LBL_Ayuda_Cerca", 536, 120, "Ayuda_Cerca"},
    {"TAB_Ayuda_Astigmatismo_Maddox", "IMG_Ayuda_Maddox", ":/help/maddox.png", "LBL_Ayuda_Maddox", 656, 120,
     "Ayuda_maddox"},
    {"TAB_Ayuda_Raubitschek", "IMG_Ayuda_Raubitscheck", ":/help/raubitscheck.png", "LBL_Ayuda_Raubitscheck", 776, 224,
     "Ayuda_Raubitscheck"},
    {"TAB_Ayuda_Amsler", "IMG_Ayuda_Amsler", ":/help/amsler.png", "LBL_Ayuda_Amsler", 1000, 104, "Ayuda_Amsler"},
}};

// The sheet the book shows before it is first turned.
inline constexpr int kHelpStoredSheet = 8;

