#pragma once
// The log loaded last, remembered so that the next start can offer it again ("Load Last Log:
// log.adi, 40 contacts"); it is loaded only when the user asks.

#include "platform/Result.h"

#include <QString>

#include <optional>

namespace LogSettings {
struct LastLog {
    QString path;
    int contacts = 0;  // what the file held when it was loaded
};
// None until a log was loaded, or when the setting holds no path.
std::optional<LastLog> Last();
Result<> SetLast(const LastLog& log);
}  // namespace LogSettings
