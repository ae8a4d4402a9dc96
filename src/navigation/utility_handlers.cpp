#include "navigation/utility_handlers.h"

#include <stdexcept>

#include "navigation/page_table.h"
#include "platform/control_index.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"

namespace {

// Each opens its page and lights that page's indicator itself.
struct UtilityPage {
  const char* handler;
  int pageIndex;
  bool turnsHelpBook;  // the help page always opens at its first sheet
};

constexpr UtilityPage kUtilityPages[] = {
    {"BTNUtilidades_AyudaClick", page::Ayuda, true},
    {"BTN_Utilidades_AcercaClick", page::Autor, false},
    {"BTN_Utilidades_ConfiguracionClick", page::Configuracion, false},
};

constexpr char kBackHome[] = "BTN_VolverInicio_Ayuda";

}  // namespace

void registerUtilityHandlers(HandlerRegistry& registry, const ControlIndex& controls, const PageRoutes& routes,
                             const UtilityHooks& hooks) {
  for (const UtilityPage& u : kUtilityPages) {
    const std::function<void()> turnBook = u.turnsHelpBook ? hooks.turnHelpBookToFirstSheet : nullptr;
    registry.add(QString::fromLatin1(u.handler), [routes, turnBook, index = u.pageIndex] {
      routes.pages->setActivePage(routes.pages->page(index));
      routes.clearIndicators();
      routes.lightIndicator(index + 1);
      if (turnBook) turnBook();
    });
  }
  registry.add(QStringLiteral("BTN_SalirClick"), [close = hooks.closeWindow] { close(); });
  // Lights nothing: the home page's entry handler does, when the focus enters it.
  registry.add(QStringLiteral("BTN_VolverInicio_AyudaClick"),
               [pages = routes.pages] { pages->setActivePage(pages->page(page::Inicio)); });
  auto* backHome = qobject_cast<Picture*>(controls.at(QString::fromLatin1(kBackHome)));
  if (!backHome) throw std::logic_error("the back-to-home control is no picture");
  bindClick(backHome, registry, QStringLiteral("BTN_VolverInicio_AyudaClick"));
}
