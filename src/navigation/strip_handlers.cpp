/*
 * Registers one page-step handler for each distinct handler name in kStrips and binds every row's
 * control to it by click. A handler registered for a left row steps the page index back by one;
 * one registered for a right row steps it forward. After each step the indicators are cleared and
 * the shown page's indicator is lit.
 */
#include "navigation/strip_handlers.h"

#include <QSet>
#include <stdexcept>

#include "platform/control_index.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"

namespace {

void stepPage(const PageRoutes& routes, int step) {
  routes.pages->setPageIndex(routes.pages->pageIndex() + step);
  routes.clearIndicators();
  routes.lightShowingPage();
}

}  // namespace

void registerStripHandlers(HandlerRegistry& registry, const ControlIndex& controls, const PageRoutes& routes) {
  QSet<QString> registered;
  for (const StripRow& row : kStrips) {
    const QString handler = QString::fromLatin1(row.handler);
    // Rows that share a handler name reuse the first registration, so the first row with that name
    // decides the step.
    if (!registered.contains(handler)) {
      const int step = row.side == StripSide::Left ? -1 : 1;
      registry.add(handler, [routes, step] { stepPage(routes, step); });
      registered.insert(handler);
    }
    auto* control = qobject_cast<Panel*>(controls.at(QString::fromLatin1(row.control)));
    // A row whose control is not a Panel stops registration at once.
    if (!control) throw std::logic_error(std::string("a side strip that is no panel: ") + row.control);
    bindClick(control, registry, handler);
  }
}
