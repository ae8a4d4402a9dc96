/*
 * Turns a page's entry in the page table into a registered handler that runs the optional hooks
 * around the page change, then leaves only that page's indicator lit.
 */
#include "accessories/page_opening.h"

#include <stdexcept>

#include "navigation/page_table.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"

void addPageHandler(HandlerRegistry& registry, const PageRoutes& routes, QWidget* page,
                    std::function<void()> before, std::function<void()> afterShowing) {
  const int index = routes.pages->indexOf(page);
  // A page that is not found, or that has no handler name, fails here at registration rather than
  // on a click.
  if (index < 0 || !kPages[index].opens) throw std::logic_error("no opening handler for this page");
  registry.add(QString::fromLatin1(kPages[index].opens),
               [routes, page, index, before = std::move(before), afterShowing = std::move(afterShowing)] {
                 if (before) before();
                 routes.pages->setActivePage(page);
                 if (afterShowing) afterShowing();
                 routes.clearIndicators();
                 routes.lightIndicator(indicatorOfPage(index));
               });
}
