/*
 * Turns bytes of known or uncertain encoding into QString, and text back into UTF-8. The
 * single-byte decoders look up high bytes in a table and yield one UTF-16 unit per byte, so their
 * result can be sized beforehand. The UTF-8 side rests on one routine that measures and validates
 * a character at a time; both the validity check and the character count step through the bytes
 * with it.
 */
#include "CodePage.h"

#include <cstdint>

namespace {

// Only 0x80..0x9F differ from Latin-1 in Windows-1252.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Indexed by the byte less 0x80: 0x82 is entry 2, U+00E9.
constexpr char16_t kCodePage437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

bool IsAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of the UTF-8 character at p, or 0 when p starts no valid one before end.
int Utf8CharacterBytes(const unsigned char* p, const unsigned char* end)
{
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
    int trail;
    std::uint32_t cp;
    std::uint32_t minimum;
    if (c >= 0xC2 && c <= 0xDF) {
        trail = 1;
        cp = c & 0x1F;
        minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        trail = 2;
        cp = c & 0x0F;
        minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        trail = 3;
        cp = c & 0x07;
        minimum = 0x10000;
    } else {
        return 0;  // a stray continuation byte, C0/C1 overlong leads, or F5..FF
    }
    // The character needs trail + 1 bytes in all; checking before the loop keeps one cut off at
    // the end from being read past it.
    if (end - p <= trail)
        return 0;
    for (int i = 1; i <= trail; ++i) {
        if (!IsContinuation(p[i]))
            return 0;
        // Each trailing byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, which is
        // above the 0x800 minimum.
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and code points past Unicode are not text.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return trail + 1;
}

}  // namespace

bool IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int n = Utf8CharacterBytes(p, end);
        if (n == 0)
            return false;
        p += n;
    }
    return true;
}

// Gives the byte length of the first `characters` code points: for C3 A9 31, two of them span 3
// bytes. Bytes that run out early or are not valid UTF-8 give -1; what follows the counted
// characters is not looked at.
qsizetype Utf8CharactersSpan(QByteArrayView bytes, qsizetype characters)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* p = begin;
    for (qsizetype i = 0; i < characters; ++i) {
        if (p == end)
            return -1;
        const int n = Utf8CharacterBytes(p, end);
        if (n == 0)
            return -1;
        p += n;
    }
    return p - begin;
}

QChar DecodeWindows1252(unsigned char byte)
{
    // 0x93 is entry 0x13, U+201C, while 0xE9 lies outside the table and is its own code point.
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kWindows1252High[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes)
        *out++ = DecodeWindows1252(static_cast<unsigned char>(c));
    return text;
}

// The order of the tests decides the result. Windows-1252 accepts any bytes, so it has to come
// last: C3 A9 is valid UTF-8 and reads as one é, while a lone E9 is not and becomes é through
// Windows-1252.
QString DecodeAnsiText(QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return DecodeWindows1252(bytes);
}

QString DecodeOemText(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b < 0x80 ? QChar(static_cast<char16_t>(b)) : QChar(kCodePage437High[b - 0x80]);
    }
    return text;
}

// Writes UTF-8, not a single-byte code page; DecodeAnsiText tries UTF-8 before Windows-1252, so it
// reads this back.
QByteArray EncodeAnsiText(QStringView text) { return text.toUtf8(); }
