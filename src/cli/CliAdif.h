#pragma once
// mevqslprint-cli adif LOG.adi: the contacts of a log as the cards would show them, one
// tab-separated line each under a line of column names; and fields LOG.adi: its field names.

#include <QString>
#include <QTextStream>

class Qsos;

// Appends the log's contacts to qsos; when the log cannot be read or stops early, writes one
// line on err saying why and returns false.
bool ReadLogFile(const QString& logPath, Qsos& qsos, QTextStream& err);

// Returns the exit status: 0, or 1 after a message on err when the log cannot be loaded.
int RunAdifCommand(const QString& logPath, QTextStream& out, QTextStream& err);

// mevqslprint-cli fields LOG.adi: the log's field names as the file spells them, in the order
// they first appear, each with the number of contacts that have a value for it. The same exit
// status.
int RunFieldsCommand(const QString& logPath, QTextStream& out, QTextStream& err);
