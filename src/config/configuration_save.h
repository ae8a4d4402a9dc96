#pragma once
// One save of the configuration page: the file opened afresh, the save's
// keys written into it, the file replaced once.
#include <QString>

#include <functional>

class IniFile;
class Notifications;
class QLabel;

// `put` writes the keys. When the file refuses them, the popup shows the
// Spanish sentence `failure` with the reason in Spanish too, "… (no queda
// espacio en el disco)", for a full period, the save's `savedLabel` loses
// any saved-data message an earlier save left in it, and false comes back:
// the file is as it was, and the caller keeps its settings, sizes and pages
// as they were too.
bool saveConfiguration(Notifications& notifications, QLabel* savedLabel,
                       const std::function<void(IniFile&)>& put, const QString& failure);
