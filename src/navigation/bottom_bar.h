#pragma once
// The bottom navigation bar: its picture, and over it one transparent
// button per page, each over its square and its page indicator. The page
// table names the buttons, places them and says what each opens.
#include <array>

#include "navigation/page_routes.h"
#include "navigation/page_table.h"

class HandlerRegistry;
class Picture;
class TransparentButton;
class QWidget;

class BottomBar {
 public:
  // Builds the picture and the buttons in `bar` (PAN_Barra_Navegacion).
  explicit BottomBar(QWidget* bar);

  // Registers the 26 click handlers and binds each button to its own. Each
  // clears the indicators, lights its page's, then opens its page through
  // the handler the page's row names, run by name from `registry`.
  void registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) const;

  Picture* IMG_Barra_Navegacion;
  std::array<TransparentButton*, kPageCount> buttons{};
};
