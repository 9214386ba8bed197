#pragma once
// The two binary forms of a LogFont that files carry: the 92-byte UTF-16 record (LOGFONTW)
// and the 60-byte 8-bit record (LOGFONTA). Both hold the five 32-bit fields (little-endian)
// and the eight byte fields in their declared order, then a zero-terminated face name of 32
// UTF-16 units or 32 bytes.

#include "LogFont.h"

#include <QtGlobal>
#include <span>

enum class LogFontForm { Utf16, Ansi };

constexpr qsizetype LogFontBytes(LogFontForm form) { return form == LogFontForm::Ansi ? 60 : 92; }

// Writes the record into the first LogFontBytes(form) bytes of out: the fields, the face name
// cut to 31 units (8-bit: 31 bytes, never inside a UTF-8 sequence) and one terminator. Bytes
// after the terminator keep what they hold, so a record read from a file and written back
// changes only where the font changed. False, with nothing written, when out is too short.
bool EncodeLogFont(const LogFont& font, LogFontForm form, std::span<char> out);

// Reads the record from the first LogFontBytes(form) bytes of in. The face name ends at its
// terminator or after 31 units (bytes), the most a LogFont holds; 8-bit names are decoded
// as the program reads all 8-bit text. False, with font unchanged, when in is too short.
bool DecodeLogFont(std::span<const char> in, LogFontForm form, LogFont& font);
