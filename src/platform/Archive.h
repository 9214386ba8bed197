#pragma once
// The little-endian byte stream design files are made of.
//
// A loading archive reads from bytes held in memory, so that no length read from the file can
// make it allocate more than the file holds; a storing archive collects bytes in memory and the
// caller writes them out in one go. Every short read raises ArchiveError with the offset at which
// the missing item starts.

#include "ReadResult.h"
#include "Rect.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

class ArchiveError : public std::runtime_error {
public:
    ArchiveError(const QString& message, qint64 offset);

    const QString& Message() const { return m_message; }
    qint64 Offset() const { return m_offset; }
    // The same for whoever reads a file: its content is wrong, at the offset.
    ReadError Error() const { return {ReadError::Stage::Content, m_message, m_offset}; }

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

    // Loading.
    std::int32_t ReadInt32();
    std::uint8_t ReadByte();
    bool ReadBool();
    void ReadRaw(void* data, qsizetype size);
    QByteArray ReadBytes(qsizetype size);
    Rect ReadRect();
    QString ReadString();

    qint64 Position() const { return m_pos; }
    qint64 BytesLeft() const { return m_data.size() - m_pos; }

private:
    const char* Take(qsizetype size, const char* what);
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    void WriteUInt16(std::uint16_t value);
    qsizetype CheckedLength(std::uint64_t units, int unitSize, qint64 itemStart);

    Mode m_mode;
    QByteArray m_data;
    qsizetype m_pos = 0;
};
