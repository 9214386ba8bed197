#pragma once
// The program's settings, QSettings("MevSoft", "MevQSLPrint"), which every feature keeps its own
// keys in, and the one way they are written: at once, and checked. QSettings writes its file
// whole through a file beside it, so a failed write leaves the old settings; but it tells only
// that the file could not be written (a full disk, a folder that takes no files), never why.

#include "Result.h"

#include <QSettings>

namespace SettingsFile {
QSettings Open();
// Writes what was set to the settings file now; fails naming the file.
Result<> Write(QSettings& settings);
// What the user is told when Write failed: "Your settings could not be kept: ...".
QString Failure(const IoError& error);
}  // namespace SettingsFile
