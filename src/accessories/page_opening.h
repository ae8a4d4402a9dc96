#pragma once
// The body of the accessory pages' handlers: show the page and light its
// indicator, through the routes the window gives.
#include <functional>

#include "navigation/page_routes.h"

class HandlerRegistry;
class QWidget;

// Registers the handler that shows `page` and lights its indicator, under the
// name that the page table gives the page's opening handler. `before` runs
// first; `afterShowing` right after the page change, before the indicators.
void addPageHandler(HandlerRegistry& registry, const PageRoutes& routes, QWidget* page,
                    std::function<void()> before = {}, std::function<void()> afterShowing = {});
