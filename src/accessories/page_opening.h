#pragma once
// What an accessory page's handler needs from the window to open its page:
// the page change and the page indicators cross pages, so the window gives them.
#include <QString>
#include <functional>

class HandlerRegistry;
class QWidget;

struct PageOpening {
  std::function<void(QWidget* page)> setActivePage;
  std::function<void()> clearIndicators;               // every indicator to no colour
  std::function<void(QWidget* page)> lightIndicatorOf;  // the page's own indicator yellow
};

// Registers `name` as the handler that shows `page` and lights its indicator.
// `before` runs first; `afterShowing` right after the page change, before the
// indicators.
void addPageHandler(HandlerRegistry& registry, const QString& name, const PageOpening& opening,
                    QWidget* page, std::function<void()> before = {},
                    std::function<void()> afterShowing = {});
