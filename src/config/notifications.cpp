/*
 * One timer, period kInterval (3000), ends every notice. showSaved and showWarning start it after
 * putting their text up. Its tick clears every saved-data label and hides the popup. The tick is
 * dispatched by name through the HandlerRegistry, so registerHandlers must run before any notice
 * can be cleared.
 */
#include "config/notifications.h"

#include <QLabel>

#include "platform/handler_registry.h"
#include "platform/popup_notifier.h"

Notifications::Notifications(QWidget* window, PeriodClock* clock)
    : Timer_Notificaciones(kInterval, clock),
      Notificador_General(new PopupNotifier(window, QStringLiteral("Notificador_General"))),
      window_(window) {
  Notificador_General->setTitle(QStringLiteral("Ventana de Mensajes"));
  Notificador_General->setText(QStringLiteral("Texto de Ayuda"));
}

void Notifications::registerHandlers(HandlerRegistry& registry) {
  const QString name = QStringLiteral("Timer_NotificacionesTimer");
  registry.add(name, [this] { Timer_NotificacionesTimer(); });
  // The tick goes through the registry by its name rather than calling the method, and the lambda
  // holds the registry by reference, so the registry must outlive the timer.
  Timer_Notificaciones.setOnTimer([&registry, name] { registry.run(name); });
}

void Notifications::showSaved(QLabel* label, const QString& message) {
  label->setText(message);
  Timer_Notificaciones.setEnabled(true);
}

void Notifications::showWarning(const QString& message) {
  Notificador_General->setText(message);
  Notificador_General->showAtPos(popupPoint(window_->size()));
  Timer_Notificaciones.setEnabled(true);
}

void Notifications::showFailure(QLabel* label, const QString& message) {
  label->clear();
  // Stopped before showWarning enables it again, so the warning does not carry on a period that an
  // earlier notice started.
  Timer_Notificaciones.setEnabled(false);
  showWarning(message);
}

void Notifications::Timer_NotificacionesTimer() {
  // Every label is cleared, not only the one a save wrote to, so one tick ends all notices at
  // once.
  for (QLabel* label : savedLabels_) label->clear();
  Notificador_General->hide();
  Timer_Notificaciones.setEnabled(false);
}
