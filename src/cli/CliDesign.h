#pragma once
// The design commands of mevqslprint-cli: list a design, render it as printed, write it back.
// Each returns the process exit status: 0 on success, 1 when a file cannot be read or written.

#include <QString>
#include <QTextStream>

int RunDumpCommand(const QString& designPath, QTextStream& out, QTextStream& err);
int RunRenderCommand(const QString& designPath, const QString& pngPath, int zoom, QTextStream& err);
int RunResaveCommand(const QString& designPath, const QString& outPath, QTextStream& err);
