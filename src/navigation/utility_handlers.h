#pragma once
// The utility buttons: the help, about and configuration pages, the way back
// home from the footer, and the end of the program.
#include <functional>

#include "navigation/page_routes.h"

class ControlIndex;
class HandlerRegistry;

// The exit's handler, which ends the program.
inline constexpr char kExitHandler[] = "BTN_SalirClick";

struct UtilityHooks {
  std::function<void()> closeWindow;  // closes the main window at once, asking and saving nothing
  // Turns the help book back to its first sheet; empty while the help page
  // has no book.
  std::function<void()> turnHelpBookToFirstSheet;
};

// Registers BTNUtilidades_AyudaClick, BTN_Utilidades_AcercaClick,
// BTN_Utilidades_ConfiguracionClick, BTN_SalirClick and
// BTN_VolverInicio_AyudaClick, and binds the footer's back-to-home picture.
// The window binds the home page's icons to them.
void registerUtilityHandlers(HandlerRegistry& registry, const ControlIndex& controls, const PageRoutes& routes,
                             const UtilityHooks& hooks);
