#include "navigation/utility_handlers.h"

#include <stdexcept>

#include "navigation/page_table.h"
#include "platform/control_index.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"

namespace {

constexpr char kBackHome[] = "BTN_VolverInicio_Ayuda";

}  // namespace

void registerUtilityHandlers(HandlerRegistry& registry, const ControlIndex& controls, const PageRoutes& routes,
                             const UtilityHooks& hooks) {
  // Each utility page's handler opens its page and lights its indicator
  // itself; the help page always opens at its first sheet.
  for (int index = firstPageOf(PageGroup::Utility); index <= lastPageOf(PageGroup::Utility); ++index) {
    const std::function<void()> turnBook = index == page::Ayuda ? hooks.turnHelpBookToFirstSheet : nullptr;
    registry.add(QString::fromLatin1(kPages[index].opens), [routes, turnBook, index] {
      routes.pages->setActivePage(routes.pages->page(index));
      routes.clearIndicators();
      routes.lightIndicator(indicatorOfPage(index));
      if (turnBook) turnBook();
    });
  }
  registry.add(QString::fromLatin1(kExitHandler), [close = hooks.closeWindow] { close(); });
  // Lights nothing: the home page's entry handler does, when the focus enters it.
  registry.add(QStringLiteral("BTN_VolverInicio_AyudaClick"),
               [pages = routes.pages] { pages->setActivePage(pages->page(page::Inicio)); });
  auto* backHome = qobject_cast<Picture*>(controls.at(QString::fromLatin1(kBackHome)));
  if (!backHome) throw std::logic_error("the back-to-home control is no picture");
  bindClick(backHome, registry, QStringLiteral("BTN_VolverInicio_AyudaClick"));
}
