/*
 * Turns a LogFont into its fixed-size binary record and back. Both directions walk the same
 * offsets: the 32-bit fields from byte 0, the byte fields from 20, the face name from 28. Only the
 * name differs between the two forms, so each function handles it last. The field order of one
 * function has to match that of the other.
 */
#include "LogFontCodec.h"

#include "CodePage.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int kFixedBytes = 28;  // five 32-bit fields and eight bytes
constexpr int kNameRoom = LogFont::kFaceNameCapacity - 1;

// An 8-bit face name has room for 31 bytes and its terminator.
QByteArray AnsiFaceName(const QString& name)
{
    QByteArray bytes = EncodeAnsiText(name);
    if (bytes.size() > kNameRoom) {
        qsizetype cut = kNameRoom;
        // bytes[cut] is the first byte to go. While it is a UTF-8 continuation byte the cut would
        // split a character, so it moves back: a three-byte character starting at byte 30 takes
        // the cut from 31 to 30 and is dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    return bytes;
}

}  // namespace

bool EncodeLogFont(const LogFont& font, LogFontForm form, std::span<char> out)
{
    if (static_cast<qsizetype>(out.size()) < LogFontBytes(form))
        return false;
    char* at = out.data();
    const std::int32_t ints[] = {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian(ints[i], at + 4 * i);
    const std::uint8_t bytes[] = {font.lfItalic,       font.lfUnderline,     font.lfStrikeOut, font.lfCharSet,
                                  font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,   font.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i)
        at[20 + i] = static_cast<char>(bytes[i]);

    char* name = at + kFixedBytes;
    if (form == LogFontForm::Ansi) {
        const QByteArray face = AnsiFaceName(font.lfFaceName);
        std::copy(face.cbegin(), face.cend(), name);
        // At most 31 bytes come before it, so the terminator lands no later than byte 59, the
        // record's last.
        name[face.size()] = '\0';
        return true;
    }
    const qsizetype units = qMin<qsizetype>(font.lfFaceName.size(), kNameRoom);
    for (qsizetype i = 0; i < units; ++i)
        qToLittleEndian<quint16>(font.lfFaceName[i].unicode(), name + 2 * i);
    qToLittleEndian<quint16>(0, name + 2 * units);
    return true;
}

bool DecodeLogFont(std::span<const char> in, LogFontForm form, LogFont& font)
{
    if (static_cast<qsizetype>(in.size()) < LogFontBytes(form))
        return false;
    const char* at = in.data();
    std::int32_t* ints[] = {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight};
    for (int i = 0; i < 5; ++i)
        *ints[i] = qFromLittleEndian<std::int32_t>(at + 4 * i);
    std::uint8_t* bytes[] = {&font.lfItalic,       &font.lfUnderline,     &font.lfStrikeOut, &font.lfCharSet,
                             &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality,   &font.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i)
        *bytes[i] = static_cast<std::uint8_t>(at[20 + i]);

    const char* name = at + kFixedBytes;
    if (form == LogFontForm::Ansi) {
        // The search stops after 31 bytes, so a name field without a terminator is not read past
        // the record's end.
        font.lfFaceName = DecodeAnsiText(QByteArrayView(name, qstrnlen(name, kNameRoom)));
        return true;
    }
    QString face;
    for (int i = 0; i < kNameRoom; ++i) {
        const auto unit = qFromLittleEndian<quint16>(name + 2 * i);
        if (unit == 0)
            break;
        face.append(QChar(unit));
    }
    font.lfFaceName = face;
    return true;
}
