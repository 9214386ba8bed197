#pragma once
// mevqslprint-cli adif LOG.adi: the contacts of a log as the cards would show them, one
// tab-separated line each under a line of column names.

#include <QString>
#include <QTextStream>

class Qsos;

// Appends the log's contacts to qsos; on failure writes one line saying why on err and returns
// false.
bool LoadLog(const QString& logPath, Qsos& qsos, QTextStream& err);

// Returns the exit status: 0, or 1 after a message on err when the log cannot be loaded.
int RunAdifCommand(const QString& logPath, QTextStream& out, QTextStream& err);
