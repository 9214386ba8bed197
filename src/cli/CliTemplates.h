#pragma once
// mevqslprint-cli templates, and the station's details the card commands take from --station.

#include <QString>
#include <QTextStream>

#include <optional>

struct StationDetails;

// The shipped templates, one a line: the name, a tab, the file's path. Returns the exit status.
int RunTemplatesCommand(QTextStream& out);

// The station's details from the INI file; nothing after one line on err when it cannot be read.
std::optional<StationDetails> ReadStationOption(const QString& path, QTextStream& err);
