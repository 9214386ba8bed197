#pragma once
// mevqslprint-cli templates, and the station's details the card commands take from --station.

#include <QString>
#include <QTextStream>

#include <optional>

struct StationDetails;

// The shipped templates, one a line: the name, its face and the file's path, tab-separated.
// Returns the exit status: 0, or 1 after one line on err for each template that cannot be read.
int RunTemplatesCommand(QTextStream& out, QTextStream& err);

// The station's details from the INI file; nothing after one line on err when it cannot be read.
std::optional<StationDetails> ReadStationOption(const QString& path, QTextStream& err);
