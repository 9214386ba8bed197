#pragma once
// mevqslprint-cli adif LOG.adi: the contacts of a log as the cards would show them, one
// tab-separated line each under a line of column names.

#include <QString>
#include <QTextStream>

class Qsos;

// Appends the log's contacts to qsos; when the log cannot be read or stops early, writes one
// line on err saying why and returns false.
bool ReadLogFile(const QString& logPath, Qsos& qsos, QTextStream& err);

// Returns the exit status: 0, or 1 after a message on err when the log cannot be loaded.
int RunAdifCommand(const QString& logPath, QTextStream& out, QTextStream& err);
