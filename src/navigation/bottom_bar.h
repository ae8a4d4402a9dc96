#pragma once
// The bottom navigation bar: its picture, and over it one transparent
// button per page, each over its square and its page indicator.
#include <array>

#include "navigation/page_routes.h"
#include "navigation/page_table.h"

class HandlerRegistry;
class Picture;
class TransparentButton;
class QWidget;

// Button n (1..26) opens page n − 1 and lights indicator n.
struct BarButton {
  const char* name;    // its click handler is the name followed by Click
  int left;            // as stored: a pitch of 22 to 24 px
  const char* opens;   // the handler that opens the page; none for the home page
};

inline constexpr std::array<BarButton, kPageCount> kBarButtons{{
    {"BTN_Navegacion_Inicio", 0, nullptr},
    {"BTN_Navegacion_Ayuda", 22, "BTNUtilidades_AyudaClick"},
    {"BTN_Navegacion_Autor", 45, "BTN_Utilidades_AcercaClick"},
    {"BTN_Navegacion_Configuracion", 69, "BTN_Utilidades_ConfiguracionClick"},
    {"BTN_Navegacion_Logmar13", 92, "BTN_Tamano_13Click"},
    {"BTN_Navegacion_Logmar10", 115, "BTN_Tamano_10Click"},
    {"BTN_Navegacion_Logmar09", 137, "BTN_Tamano_09Click"},
    {"BTN_Navegacion_Logmar08", 161, "BTN_Tamano_08Click"},
    {"BTN_Navegacion_Logmar07", 183, "BTN_Tamano_07Click"},
    {"BTN_Navegacion_Logmar06", 206, "BTN_Tamano_06Click"},
    {"BTN_Navegacion_Logmar05", 229, "BTN_Tamano_05Click"},
    {"BTN_Navegacion_Logmar04", 252, "BTN_Tamano_04Click"},
    {"BTN_Navegacion_Logmar03", 276, "BTN_Tamano_03Click"},
    {"BTN_Navegacion_Logmar02", 298, "BTN_Tamano_02Click"},
    {"BTN_Navegacion_Logmar01", 321, "BTN_Tamano_01Click"},
    {"BTN_Navegacion_Logmar00", 345, "BTN_Tamano__0Click"},
    {"BTN_Navegacion_Logmar_01", 367, "BTN_Tamano__01Click"},
    {"BTN_Navegacion_Logmar_02", 390, "BTN_Tamano__02Click"},
    {"BTN_Navegacion_Duocrome", 413, "BTN_Accesorios_DuocromeClick"},
    {"BTN_Navegacion_Astigmatismo_Esfera", 436, "BTN_Accesorios_Astigmatismo_EsferaClick"},
    {"BTN_Navegacion_Astigmatismo_Maddox", 460, "BTN_Accesorios_Astigmatismo_Maddox_VClick"},
    {"BTN_Navegacion_Astigmatismo_Raubischek", 483, "BTN_Accesorios_Astigmatismo_RaubitscheckClick"},
    {"BTN_Navegacion_Cerca_Texto", 506, "BTN_Accesorios_Cerca_TextoClick"},
    {"BTN_Navegacion_Cerca_Iletrado", 529, "BTN_Accesorios_Cerca_LetradoClick"},
    {"BTN_Navegacion_Amsler_Normal", 551, "BTN_Amsler_Fondo_BlancoClick"},
    {"BTN_Navegacion_Amsler_Escotoma", 575, "BTN_Amsler_EscotomaClick"},
}};

class BottomBar {
 public:
  // Builds the picture and the buttons in `bar` (PAN_Barra_Navegacion).
  explicit BottomBar(QWidget* bar);

  // Registers the 26 click handlers and binds each button to its own. Each
  // clears the indicators, lights its own, then opens its page through the
  // handler its row names, run by name from `registry`.
  void registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) const;

  Picture* IMG_Barra_Navegacion;
  std::array<TransparentButton*, kPageCount> buttons{};
};
