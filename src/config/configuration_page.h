#pragma once
// The configuration page's screen group and default-optotype group, stacked
// from the top of the page. (Its third group, the language choice, belongs to
// the interface languages.)
#include "config/optotype_default_group.h"
#include "config/page_links.h"
#include "config/screen_group.h"

class HandlerRegistry;
class QWidget;

struct ConfigurationPage {
  ConfigurationPage(QWidget* page, const ConfigurationPageLinks& links);

  void registerHandlers(HandlerRegistry& registry);

  ScreenGroup screen;
  OptotypeDefaultGroup optotypeDefault;
};
