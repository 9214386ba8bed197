#pragma once
// 8-bit text from outside (old design files, ADIF logs) carries no encoding. Text that is
// valid UTF-8 is taken as UTF-8; anything else as Windows-1252, the code page such files
// were written in.

#include <QByteArrayView>
#include <QString>

QString DecodeWindows1252(QByteArrayView bytes);
QString DecodeAnsiText(QByteArrayView bytes);
