#include "config/configuration_save.h"

#include "config/configuration.h"
#include "config/ini_file.h"
#include "config/notifications.h"

bool saveConfiguration(Notifications& notifications, const std::function<void(IniFile&)>& put,
                       const QString& failure) {
  IniFile ini(QString::fromLatin1(kConfigFileName));
  put(ini);
  const std::optional<QString> reason = ini.save();
  if (!reason) return true;
  notifications.showFailure(QStringLiteral("%1 (%2)").arg(failure, *reason));
  return false;
}
