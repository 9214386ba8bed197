/*
 * Writes and reads little-endian values over one byte array: writes append at its end, while reads
 * move a position forward through Take, which checks the remaining bytes first. Numbers and
 * rectangles carry no type tag, so a reader has to ask for them in the order they were written.
 * Strings are the one item with several forms; writing uses UTF-16 alone, and reading also accepts
 * single-byte text.
 */
#include "Archive.h"

#include "CodePage.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cstring>

ArchiveError::ArchiveError(const QString& message, qint64 offset)
    : std::runtime_error(message.toStdString()), m_message(message), m_offset(offset)
{
}

Archive::Archive(QByteArray data) : m_mode(Mode::Load), m_data(std::move(data)) {}

Archive::Archive() : m_mode(Mode::Store) {}

void Archive::WriteInt32(std::int32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 4);
}

void Archive::WriteUInt16(std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 2);
}

void Archive::WriteByte(std::uint8_t value) { m_data.append(static_cast<char>(value)); }

void Archive::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void Archive::WriteRaw(const void* data, qsizetype size) { m_data.append(static_cast<const char*>(data), size); }

void Archive::WriteRect(const Rect& rect)
{
    WriteInt32(rect.left);
    WriteInt32(rect.top);
    WriteInt32(rect.right);
    WriteInt32(rect.bottom);
}

void Archive::WriteString(const QString& text)
{
    // Always the UTF-16 form: the byte 0xFF, the marker 0xFFFE, then the shortest length form.
    const auto length = static_cast<std::uint64_t>(text.size());
    // "AB" becomes FF, FE FF, 02, 41 00 42 00: the marker's low byte goes first, and the length
    // counts UTF-16 units, not bytes.
    WriteByte(0xFF);
    WriteUInt16(0xFFFE);
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
    } else {
        WriteByte(0xFF);
        // 0xFFFE is kept out of this form as well as 0xFFFF, so 65533 units is the longest here;
        // 65534 already takes the 32-bit length.
        if (length < 0xFFFE) {
            WriteUInt16(static_cast<std::uint16_t>(length));
        } else {
            WriteUInt16(0xFFFF);
            WriteInt32(static_cast<std::int32_t>(length));
        }
    }
    const qsizetype start = m_data.size();
    m_data.resize(start + text.size() * 2);
    char* out = m_data.data() + start;
    for (QChar c : text) {
        qToLittleEndian(c.unicode(), out);
        out += 2;
    }
}

void Archive::ThrowShort(const char* what) const
{
    // Take throws before it moves m_pos, so the position still marks the start of the missing
    // item.
    throw ArchiveError(QCoreApplication::translate("Archive", "Unexpected end of file while reading %1")
                           .arg(QCoreApplication::translate("Archive", what)),
                       m_pos);
}

std::uint16_t Archive::ReadUInt16()
{
    return qFromLittleEndian<std::uint16_t>(Take(2, QT_TRANSLATE_NOOP("Archive", "a string length")));
}

std::uint32_t Archive::ReadUInt32()
{
    return qFromLittleEndian<std::uint32_t>(Take(4, QT_TRANSLATE_NOOP("Archive", "a string length")));
}

std::uint64_t Archive::ReadUInt64()
{
    return qFromLittleEndian<std::uint64_t>(Take(8, QT_TRANSLATE_NOOP("Archive", "a string length")));
}

void Archive::ReadRaw(void* data, qsizetype size)
{
    std::memcpy(data, Take(size, QT_TRANSLATE_NOOP("Archive", "a data block")), size);
}

QByteArray Archive::ReadBytes(qsizetype size)
{
    const qint64 start = m_pos;
    if (size < 0)
        throw ArchiveError(QCoreApplication::translate("Archive", "Negative data length %1").arg(size), start);
    return QByteArray(Take(size, QT_TRANSLATE_NOOP("Archive", "a data block")), size);
}

// Checks a length before a string is allocated for it. With 5 bytes left and 2-byte units, 5 / 2
// gives 2, so 3 units are refused, and the error points at the string's start, not its text.
qsizetype Archive::CheckedLength(std::uint64_t units, int unitSize, qint64 itemStart)
{
    // Compare in units so that a huge 64-bit length cannot overflow the byte count.
    if (units > static_cast<std::uint64_t>(BytesLeft()) / unitSize)
        throw ArchiveError(
            QCoreApplication::translate("Archive", "String length %1 runs past the end of the file").arg(units),
            itemStart);
    return static_cast<qsizetype>(units);
}

QString Archive::ReadString()
{
    const qint64 start = m_pos;
    const std::uint8_t first = ReadByte();
    // Below 0xFF the first byte is itself the length of a Windows-1252 string, so a single zero
    // byte is the empty string.
    if (first < 0xFF) {
        const qsizetype n = CheckedLength(first, 1, start);
        return DecodeWindows1252(QByteArrayView(Take(n, QT_TRANSLATE_NOOP("Archive", "a string")), n));
    }
    const std::uint16_t marker = ReadUInt16();
    if (marker == 0xFFFE) {
        std::uint64_t units = ReadByte();
        // An all-ones length means a wider one follows: FF, then FF FF, then FF FF FF FF lead from
        // 8 to 16, 32 and 64 bits.
        if (units == 0xFF) {
            units = ReadUInt16();
            if (units == 0xFFFF) {
                units = ReadUInt32();
                if (units == 0xFFFFFFFF)
                    units = ReadUInt64();
            }
        }
        const qsizetype n = CheckedLength(units, 2, start);
        const char* in = Take(n * 2, QT_TRANSLATE_NOOP("Archive", "a string"));
        QString text(n, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(in, n, text.data());
        return text;
    }
    // Without the UTF-16 marker these 16 bits are the length of a single-byte string, widened in
    // the same way.
    std::uint64_t length = marker;
    if (length == 0xFFFF) {
        length = ReadUInt32();
        if (length == 0xFFFFFFFF)
            length = ReadUInt64();
    }
    const qsizetype n = CheckedLength(length, 1, start);
    return DecodeWindows1252(QByteArrayView(Take(n, QT_TRANSLATE_NOOP("Archive", "a string")), n));
}
