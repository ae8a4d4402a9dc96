#pragma once
// What the navigation handlers need from the window: the page control and the
// indicator routines, which cross pages.
#include <functional>

class PageControl;

struct PageRoutes {
  PageControl* pages;                         // PAGE_Miravanta
  std::function<void()> clearIndicators;      // Barra_Navegacion_Inferior_QuitaColores
  std::function<void()> lightShowingPage;     // Barra_Navegacion_inferior_PoneColores
  std::function<void(int n)> lightIndicator;  // indicator n (1..26) yellow
};
