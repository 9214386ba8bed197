#pragma once
// The little-endian byte stream design files are made of.
//
// A loading archive reads from bytes held in memory, so that no length read from the file can
// make it allocate more than the file holds; a storing archive collects bytes in memory and the
// caller writes them out in one go. Every short read raises ArchiveError with the offset at which
// the missing item starts.

#include "Rect.h"
#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <stdexcept>

class ArchiveError : public std::runtime_error {
public:
    ArchiveError(const QString& message, qint64 offset);

    const QString& Message() const { return m_message; }
    qint64 Offset() const { return m_offset; }
    // The same for whoever reads a file: its content is wrong, at the offset.
    IoError Error() const { return {IoError::Stage::Content, m_message, m_offset}; }

private:
    QString m_message;
    qint64 m_offset;
};

class Archive {
public:
    enum class Mode { Load, Store };

    // A loading archive over the given bytes.
    explicit Archive(QByteArray data);
    // An empty storing archive.
    Archive();

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }

    // Storing.
    void WriteInt32(std::int32_t value);
    void WriteByte(std::uint8_t value);
    void WriteBool(bool value);
    void WriteRaw(const void* data, qsizetype size);
    void WriteRect(const Rect& rect);  // raw16: left, top, right, bottom
    void WriteString(const QString& text);
    const QByteArray& Data() const { return m_data; }

    // Loading. The fixed-size reads are inline: a design file is thousands of them.
    std::int32_t ReadInt32()
    {
        return qFromLittleEndian<std::int32_t>(Take(4, QT_TRANSLATE_NOOP("Archive", "a 32-bit integer")));
    }
    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(*Take(1, QT_TRANSLATE_NOOP("Archive", "a byte"))); }
    bool ReadBool() { return *Take(1, QT_TRANSLATE_NOOP("Archive", "a flag")) != 0; }
    void ReadRaw(void* data, qsizetype size);
    QByteArray ReadBytes(qsizetype size);
    Rect ReadRect()
    {
        const char* at = Take(16, QT_TRANSLATE_NOOP("Archive", "a rectangle"));
        return {qFromLittleEndian<std::int32_t>(at), qFromLittleEndian<std::int32_t>(at + 4),
                qFromLittleEndian<std::int32_t>(at + 8), qFromLittleEndian<std::int32_t>(at + 12)};
    }
    QString ReadString();

    qint64 Position() const { return m_pos; }
    qint64 BytesLeft() const { return m_data.size() - m_pos; }

private:
    // The next `size` bytes; fewer left raises ArchiveError naming `what`, at the item's start.
    const char* Take(qsizetype size, const char* what)
    {
        if (size < 0 || size > BytesLeft()) [[unlikely]]
            ThrowShort(what);
        const char* at = m_data.constData() + m_pos;
        m_pos += size;
        return at;
    }
    [[noreturn]] void ThrowShort(const char* what) const;
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    void WriteUInt16(std::uint16_t value);
    qsizetype CheckedLength(std::uint64_t units, int unitSize, qint64 itemStart);

    Mode m_mode;
    QByteArray m_data;
    qsizetype m_pos = 0;
};
