#pragma once
// Where the recovery copies are kept and how often they are written.

#include "platform/Result.h"

#include <QString>
#include <chrono>

namespace RecoverySettings {
// A day: a longer wait keeps no work safe (and a setting edited by hand cannot overflow a timer).
inline constexpr int kMaxIntervalSeconds = 24 * 60 * 60;

// The program's folder in the user's state folder (XDG_STATE_HOME, ~/.local/state), else in its
// local data folder.
QString Folder();
// The least time between two copies of a design; 0 writes none. 30 seconds unless set.
std::chrono::milliseconds Interval();
// Kept in whole seconds.
Result<> SetInterval(std::chrono::milliseconds interval);
}  // namespace RecoverySettings
