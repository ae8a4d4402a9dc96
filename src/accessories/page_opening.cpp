#include "accessories/page_opening.h"

#include "platform/handler_registry.h"

void addPageHandler(HandlerRegistry& registry, const QString& name, const PageOpening& opening,
                    QWidget* page, std::function<void()> before, std::function<void()> afterShowing) {
  registry.add(name, [opening, page, before = std::move(before), afterShowing = std::move(afterShowing)] {
    if (before) before();
    opening.setActivePage(page);
    if (afterShowing) afterShowing();
    opening.clearIndicators();
    opening.lightIndicatorOf(page);
  });
}
