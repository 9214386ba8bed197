#pragma once
// Every field of one log record, as the file holds it, in little memory. The records read from
// one log lie one after the other in a few big chunks of memory they share (AdifRecordStore), so
// a log of 200,000 contacts costs some dozens of allocations, not one a field or a record. A
// record is a pointer into a chunk and a share of its store: copying one is as cheap as that.
// In the chunk, a record is its values' bytes one after the other, then a header (the field
// count and the values' size) and a number and a length per field. The names live once in the
// log's AdifFieldNames. A typical record of forty fields costs its values' bytes plus two bytes
// a field.
//
// Values are kept as the bytes read, so that a log written back for the logger carries them
// unchanged whatever code page it was written in; Value() decodes them as every value of a log
// is decoded (UTF-8 when valid, else Windows-1252), only when asked.

#include "AdifFieldNames.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// The chunks holding the records of one AdifRecordBuilder: a log as it is read, or the contacts
// marked as sent at one time. A record never moves once built; only the record being built lies
// at the end of the newest chunk, and moves whole to a bigger chunk when it outgrows that one.
class AdifRecordStore {
public:
    explicit AdifRecordStore(std::shared_ptr<const AdifFieldNames> names) : m_names(std::move(names)) {}
    AdifRecordStore(const AdifRecordStore&) = delete;
    AdifRecordStore& operator=(const AdifRecordStore&) = delete;

    const AdifFieldNames* Names() const { return m_names.get(); }

private:
    friend class AdifRecordBuilder;
    // A chunk's size grows from the first up to the largest, so that a small log takes little
    // and a big one a few dozen allocations.
    static constexpr size_t kFirstChunk = 64 * 1024;
    static constexpr size_t kLargestChunk = 4 * 1024 * 1024;

    // Room for `bytes` more at the end of the open record, which moves to a new chunk when the
    // newest cannot hold them.
    std::uint8_t* Room(size_t bytes)
    {
        if (size_t(m_limit - m_end) < bytes)
            Grow(bytes);
        return m_end;
    }
    void Grow(size_t bytes);

    std::shared_ptr<const AdifFieldNames> m_names;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_chunks;
    size_t m_nextChunk = kFirstChunk;
    std::uint8_t* m_open = nullptr;   // where the record being built starts
    std::uint8_t* m_end = nullptr;    // the end of its bytes so far
    std::uint8_t* m_limit = nullptr;  // the end of the newest chunk
};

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
    const AdifFieldNames* Names() const { return m_store ? m_store->Names() : nullptr; }

private:
    friend class AdifRecordBuilder;
    // The header: the field count, with the top bit when every number and length fits a byte,
    // in 16 bits, then the size of the values before it in 32. The entries follow it (number
    // and length, one byte each or two). Most records have narrow entries: two bytes a field.
    static constexpr std::uint16_t kNarrow = 0x8000;
    static constexpr std::uint16_t kCountMask = 0x7FFF;
    static constexpr size_t kHeaderBytes = 6;

    static std::uint16_t U16(const std::uint8_t* at)
    {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    static std::uint32_t U32(const std::uint8_t* at)
    {
        std::uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::uint16_t Header() const { return U16(m_block); }
    // Calls f(Field) until it returns false.
    template <typename F>
    void Walk(F&& f) const;

    AdifRecord(std::shared_ptr<const AdifRecordStore> store, const std::uint8_t* block)
        : m_store(std::move(store)), m_block(block)
    {
    }

    std::shared_ptr<const AdifRecordStore> m_store;
    const std::uint8_t* m_block = nullptr;  // the header, in one of the store's chunks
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
    const std::uint8_t* value = m_block - U32(m_block + 2);
    const std::uint8_t* entry = m_block + kHeaderBytes;
    for (int i = 0; i < count; ++i, entry += entryBytes) {
        const int id = narrow ? entry[0] : U16(entry);
        const int length = narrow ? entry[1] : U16(entry + 2);
        if (!f(Field{id, QByteArrayView(reinterpret_cast<const char*>(value), length)}))
            return;
        value += length;
    }
}

// Collects the fields of the record being read, straight into its store. A field that comes
// twice keeps its last value, in its first place.
class AdifRecordBuilder {
public:
    explicit AdifRecordBuilder(std::shared_ptr<const AdifFieldNames> names);

    // False when the record cannot take the field: a number no name has, or a record full.
    bool Set(int id, QByteArrayView value);
    bool IsEmpty() const { return m_entries.empty(); }
    // The record so far; the builder starts a new record.
    AdifRecord Take();
    void Clear();

private:
    struct Entry {
        std::uint16_t id;
        std::uint16_t length;
        std::uint32_t offset;  // from the start of the record
    };
    // A field number's entry in the record numbered `record`; stale for any other record, so
    // that starting a record resets nothing field by field.
    struct Slot {
        std::uint32_t record = 0;
        std::uint32_t entry = 0;
    };
    // Most values are a few bytes: copied by two overlapping moves of a fixed size each, which
    // compilers make a handful of instructions, instead of a call.
    static void CopyValue(std::uint8_t* to, const char* from, size_t length)
    {
        if (length >= 8 && length <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + length - 8, from + length - 8, 8);
        } else if (length >= 4 && length < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + length - 4, from + length - 4, 4);
        } else if (length < 4) {
            for (size_t i = 0; i < length; ++i)
                to[i] = std::uint8_t(from[i]);
        } else {
            std::memcpy(to, from, length);
        }
    }
    // Slots up to the field number; false for a number no name has.
    bool AddSlots(int id);
    // Puts the values back in the entries' order after a field was set again.
    void Compact();
    void Restart();

    std::shared_ptr<AdifRecordStore> m_store;
    std::vector<Entry> m_entries;
    std::vector<Slot> m_slotOf;  // per field number
    std::uint32_t m_record = 1;
    bool m_wide = false;      // a number or a length does not fit a byte
    bool m_replaced = false;  // a value was set again
};

// Inline: the reader sets every field of a log through it.
inline bool AdifRecordBuilder::Set(int id, QByteArrayView value)
{
    // A negative number is past every slot too.
    if (size_t(id) >= m_slotOf.size() && !AddSlots(id))
        return false;
    AdifRecordStore& store = *m_store;
    const size_t length = size_t(qMin(value.size(), AdifRecord::kMaxValueBytes));
    const size_t offset = size_t(store.m_end - store.m_open);
    // Offsets are 32 bits; only a file of gigabytes without a single <EOR> gets here.
    if (offset + length > UINT32_MAX)
        return false;
    Slot& slot = m_slotOf[size_t(id)];
    const bool again = slot.record == m_record;
    const size_t count = m_entries.size();
    if (!again && count >= size_t(AdifRecord::kMaxFields))
        return false;
    CopyValue(store.Room(length), value.data(), length);
    store.m_end += length;
    const Entry entry{std::uint16_t(id), std::uint16_t(length), std::uint32_t(offset)};
    m_wide |= (size_t(id) | length) > 0xFF;
    if (again) {
        // The record's bytes hold a dead value from now on.
        m_entries[slot.entry] = entry;
        m_replaced = true;
        return true;
    }
    slot = Slot{m_record, std::uint32_t(count)};
    m_entries.push_back(entry);
    return true;
}
