/*
 * Builds the bottom bar and routes its clicks. The picture fills the bar. One transparent button
 * per page row is placed at that row's barLeft. Each click handler clears the indicators, lights
 * its page's indicator, then runs the page's opening handler by name. A page with no opening
 * handler goes to the home page.
 */
#include "navigation/bottom_bar.h"

#include "navigation/bar_picture.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"

namespace {
constexpr int kButtonWidth = 22;
constexpr int kButtonHeight = 25;
}  // namespace

BottomBar::BottomBar(QWidget* bar) {
  IMG_Barra_Navegacion =
      makeControl<Picture>(bar, "IMG_Barra_Navegacion", 0, 0, barpicture::kWidth, barpicture::kHeight);
  IMG_Barra_Navegacion->setPainter(barpicture::paintNavigationBar);
  IMG_Barra_Navegacion->setCached(true);
  // The picture is client-aligned, so it fills the bar at any size.
  setAlign(IMG_Barra_Navegacion, Align::Client);
  // Made after the picture, so they stand over it.
  for (int i = 0; i < kPageCount; ++i)
    buttons[i] = makeControl<TransparentButton>(bar, QString::fromLatin1(kPages[i].barButton), kPages[i].barLeft, 0,
                                                kButtonWidth, kButtonHeight);
}

// Each handler copies routes and its page's indicator number and opening handler name. It holds
// the registry by reference, so the registry must outlive the buttons.
void BottomBar::registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) const {
  for (int i = 0; i < kPageCount; ++i) {
    const QString name = QString::fromStdString(barButtonHandler(i));
    registry.add(name, [&registry, routes, n = indicatorOfPage(i), opens = kPages[i].opens] {
      routes.clearIndicators();
      routes.lightIndicator(n);
      // A row with a null opens field switches straight to page::Inicio.
      if (opens)
        registry.run(QString::fromLatin1(opens));
      else
        routes.pages->setActivePage(routes.pages->page(page::Inicio));
    });
    // Button i is bound to handler i, so the buttons and kPages must share the same order.
    bindClick(buttons[i], registry, name);
  }
}
