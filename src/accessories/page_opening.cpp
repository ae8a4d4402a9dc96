#include "accessories/page_opening.h"

#include "platform/handler_registry.h"
#include "platform/page_control.h"

void addPageHandler(HandlerRegistry& registry, const QString& name, const PageRoutes& routes,
                    QWidget* page, std::function<void()> before, std::function<void()> afterShowing) {
  registry.add(name, [routes, page, before = std::move(before), afterShowing = std::move(afterShowing)] {
    if (before) before();
    routes.pages->setActivePage(page);
    if (afterShowing) afterShowing();
    routes.clearIndicators();
    // Indicator n belongs to page n − 1.
    routes.lightIndicator(routes.pages->indexOf(page) + 1);
  });
}
