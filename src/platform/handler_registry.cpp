#include "platform/handler_registry.h"

#include <stdexcept>

void HandlerRegistry::add(const QString& name, Handler handler) {
  if (handlers_.contains(name)) throw std::logic_error("handler registered twice: " + name.toStdString());
  handlers_.insert(name, std::move(handler));
}

bool HandlerRegistry::run(const QString& name) const {
  const auto found = handlers_.constFind(name);
  if (found == handlers_.constEnd()) return false;
  // A copy: the handler may close the window that owns this registry.
  const Handler handler = found.value();
  handler();
  return true;
}
