/*
 * Builds a fresh IniFile from the configuration path, lets `put` write into it, and saves once; a
 * refused save shows the failure and its reason through `notifications`.
 */
#include "config/configuration_save.h"

#include "config/configuration.h"
#include "config/ini_file.h"
#include "config/notifications.h"
#include "config/save_failure_text.h"

bool saveConfiguration(Notifications& notifications, QLabel* savedLabel,
                       const std::function<void(IniFile&)>& put, const QString& failure) {
  IniFile ini(QString::fromLatin1(kConfigFileName));
  put(ini);
  const std::optional<IniFailure> reason = ini.save();
  if (!reason) return true;
  notifications.showFailure(savedLabel, QStringLiteral("%1 (%2)").arg(failure, spanishFailureText(*reason)));
  return false;
}
