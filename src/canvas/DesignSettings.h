#pragma once
// The setting that remembers the last design opened, so that the next start shows it again.

#include <QString>

namespace DesignSettings {
QString LastFileOpened();
void SetLastFileOpened(const QString& path);
}
