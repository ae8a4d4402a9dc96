#pragma once
// Event handlers by their names. Every handler with a required name is
// registered once here, so that tables (the key map, the bottom bar) and
// tests reach it by name.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include <QObject>

class HandlerRegistry {
 public:
  using Handler = std::function<void()>;

  // A name registered twice is a programming error: std::logic_error.
  void add(const QString& name, Handler handler);
  bool contains(const QString& name) const { return handlers_.contains(name); }
  // Runs the handler of that name; false when there is none.
  bool run(const QString& name) const;

  // Names that controls were bound to with bindClick or bindChange; each
  // must be registered by the time the window is complete.
  void noteBound(const QString& name) { bound_.append(name); }
  const QStringList& boundNames() const { return bound_; }

 private:
  QHash<QString, Handler> handlers_;
  QStringList bound_;
};

// Each `signal` of `control` runs the handler `name` of `registry`, which
// must outlive the control.
template <typename Control, typename Signal>
void bindSignal(Control* control, Signal signal, HandlerRegistry& registry, const QString& name) {
  registry.noteBound(name);
  QObject::connect(control, signal, control, [&registry, name] { registry.run(name); });
}

// A click on `control` runs the handler `name`.
template <typename Control>
void bindClick(Control* control, HandlerRegistry& registry, const QString& name) {
  bindSignal(control, &Control::clicked, registry, name);
}

// Every change of a track bar's position, whoever moves it, runs the handler `name`.
template <typename Bar>
void bindChange(Bar* bar, HandlerRegistry& registry, const QString& name) {
  bindSignal(bar, &Bar::valueChanged, registry, name);
}
