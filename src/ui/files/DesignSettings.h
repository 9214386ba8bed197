#pragma once
// The settings that remember designs: the last one opened or saved under a name, which the next
// start shows again, and the few opened most recently, which the File menu lists.

#include "platform/Result.h"

#include <QString>
#include <QStringList>

namespace DesignSettings {
QString LastFileOpened();
Result<> SetLastFileOpened(const QString& path);

// The designs opened or saved most recently, the latest first.
QStringList RecentDesigns();
Result<> AddRecentDesign(const QString& path);
Result<> RemoveRecentDesign(const QString& path);
inline constexpr int kRecentDesigns = 8;
}  // namespace DesignSettings
