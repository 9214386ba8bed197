#pragma once
// Every field of one log record, as the file holds it, in little memory: one block with the
// field count, a number and a length per field, then the values' bytes one after the other.
// The names live once in the log's AdifFieldNames. A typical record of forty fields costs its
// values' bytes plus two bytes a field.
//
// Values are kept as the bytes read, so that a log written back for the logger carries them
// unchanged whatever code page it was written in; Value() decodes them as every value of a log
// is decoded (UTF-8 when valid, else Windows-1252).

#include "AdifFieldNames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class AdifRecord {
public:
    // A value keeps at most this many bytes: lengths are stored in 16 bits. No logger writes a
    // field this long; a length beyond it was damaged.
    static constexpr qsizetype kMaxValueBytes = 0xFFFF;
    static constexpr int kMaxFields = 0x7FFF;

    struct Field {
        int id;
        QByteArrayView value;
    };

    AdifRecord() = default;
    AdifRecord(const AdifRecord& other);
    AdifRecord& operator=(const AdifRecord& other);
    AdifRecord(AdifRecord&&) noexcept = default;
    AdifRecord& operator=(AdifRecord&&) noexcept = default;

    int Count() const { return m_block ? Header() & kCountMask : 0; }
    // Calls f(Field) for every field in the order the file had them.
    template <typename F>
    void ForEach(F&& f) const
    {
        Walk([&f](const Field& field) {
            f(field);
            return true;
        });
    }
    // The value's bytes; a null view when the record has no such field.
    QByteArrayView Raw(int id) const;
    // The value of a field by name in any case, decoded; empty when the record lacks it.
    QString Value(QStringView name) const;
    // The table the numbers refer to; null for a record without fields.
    const AdifFieldNames* Names() const { return m_names.get(); }

private:
    friend class AdifRecordBuilder;
    // The block: a 16-bit header (the field count, and the top bit when every number and
    // length fits a byte), the entries (number and length, one byte each or two), then the
    // values. Most records have narrow entries: two bytes a field.
    static constexpr std::uint16_t kNarrow = 0x8000;
    static constexpr std::uint16_t kCountMask = 0x7FFF;
    static constexpr size_t kHeaderBytes = 2;

    static std::uint16_t U16(const std::uint8_t* at)
    {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::uint16_t Header() const { return U16(m_block.get()); }
    // Calls f(Field) until it returns false.
    template <typename F>
    void Walk(F&& f) const;
    size_t BlockSize() const;

    AdifRecord(std::shared_ptr<const AdifFieldNames> names, std::unique_ptr<std::uint8_t[]> block);

    std::shared_ptr<const AdifFieldNames> m_names;
    std::unique_ptr<std::uint8_t[]> m_block;
};

template <typename F>
void AdifRecord::Walk(F&& f) const
{
    if (!m_block)
        return;
    const std::uint16_t header = Header();
    const int count = header & kCountMask;
    const bool narrow = header & kNarrow;
    const size_t entryBytes = narrow ? 2 : 4;
    const std::uint8_t* entry = m_block.get() + kHeaderBytes;
    const std::uint8_t* value = entry + size_t(count) * entryBytes;
    for (int i = 0; i < count; ++i, entry += entryBytes) {
        const int id = narrow ? entry[0] : U16(entry);
        const int length = narrow ? entry[1] : U16(entry + 2);
        if (!f(Field{id, QByteArrayView(reinterpret_cast<const char*>(value), length)}))
            return;
        value += length;
    }
}

// Collects the fields of the record being read. A field that comes twice keeps its last value.
class AdifRecordBuilder {
public:
    void Set(int id, QByteArrayView value);
    bool IsEmpty() const { return m_entries.empty(); }
    // The record so far, built in one block; the builder starts a new record.
    AdifRecord Take(std::shared_ptr<const AdifFieldNames> names);
    void Clear();

private:
    struct Entry {
        std::uint16_t id;
        std::uint16_t length;
        std::uint32_t offset;  // into m_bytes
    };
    std::vector<Entry> m_entries;
    std::string m_bytes;
    // Per field number, its entry in this record plus one (0: not in it); reset entry by entry.
    std::vector<std::uint32_t> m_slotOf;
};
