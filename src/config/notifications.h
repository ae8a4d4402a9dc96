#pragma once
// The notices of the configuration page and the one timer that clears them:
// a saved-data message in the label beside the save button that was pressed,
// and a warning in the popup notifier.
#include <QString>
#include <vector>

#include "platform/timer.h"

class HandlerRegistry;
class PopupNotifier;
class QLabel;
class QWidget;

class Notifications {
 public:
  static constexpr int kInterval = 3000;

  // `window` is the main window: the popup stays with it and is placed from
  // its client size. Without a clock the timer runs on a QTimer.
  explicit Notifications(QWidget* window, PeriodClock* clock = nullptr);

  // The saved-data labels, in the order the tick clears them.
  void setSavedLabels(std::vector<QLabel*> labels) { savedLabels_ = std::move(labels); }
  // Timer_NotificacionesTimer, which the timer's tick runs by its name.
  void registerHandlers(HandlerRegistry& registry);

  // A save's message in its own label, until the tick.
  void showSaved(QLabel* label, const QString& message);
  // A warning in the popup at the middle of the window, until the tick or a
  // click. Like a save's message, it ends with the period already running.
  void showWarning(const QString& message);
  // A save that failed: the warning with a full period of its own, so that it
  // can be read whenever it comes. The saved-data message of the save's own
  // label goes, should an earlier save have left it on the screen.
  void showFailure(QLabel* label, const QString& message);

  // Clears every saved-data label, hides the popup and stops the timer.
  void Timer_NotificacionesTimer();

  Timer Timer_Notificaciones;
  PopupNotifier* Notificador_General;

 private:
  QWidget* window_;
  std::vector<QLabel*> savedLabels_;
};
