#pragma once
// 8-bit text as logs and old files carry it. Logs come from Windows loggers writing their
// code page as well as from newer ones writing UTF-8, and nothing in an ADIF file says which,
// so we read UTF-8 whenever the bytes are valid UTF-8 (plain ASCII is both) and Windows-1252
// otherwise. What we write as 8-bit text is UTF-8, the code page of this system.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

bool IsValidUtf8(QByteArrayView bytes);
// The bytes the first `characters` characters of bytes take when they are valid UTF-8, as
// IsValidUtf8 judges it; -1 when they are not, or bytes end before them.
qsizetype Utf8CharactersSpan(QByteArrayView bytes, qsizetype characters);

// UTF-8 when valid, else Windows-1252. The five bytes Windows-1252 leaves undefined map to the
// control characters of the same number, as Windows itself converts them.
QString DecodeAnsiText(QByteArrayView bytes);

// Windows-1252 alone: old design files store their 8-bit strings in it.
QChar DecodeWindows1252(unsigned char byte);
QString DecodeWindows1252(QByteArrayView bytes);

// The console (OEM) code page of the loggers' home system: code page 437.
QString DecodeOemText(QByteArrayView bytes);

QByteArray EncodeAnsiText(QStringView text);
