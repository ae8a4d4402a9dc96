/*
 * Builds the screen and default-optotype groups on one page and registers both groups' handlers,
 * screen first.
 */
#include "config/configuration_page.h"

ConfigurationPage::ConfigurationPage(QWidget* page, const ConfigurationPageLinks& links)
    : screen(page, links), optotypeDefault(page, links) {}

void ConfigurationPage::registerHandlers(HandlerRegistry& registry) {
  screen.registerHandlers(registry);
  optotypeDefault.registerHandlers(registry);
}
