/*
 * Packs the fields of one log record into a single block and reads them back by walking it. The
 * builder gathers entries and value bytes through Set; Take then measures them, picks one entry
 * width for the whole record, copies everything over and resets the builder. The block does not
 * store its own size, so copying a record adds it up first. Copies share the names table.
 */
#include "AdifRecord.h"

#include "platform/CodePage.h"

#include <climits>
#include <cstdint>
#include <cstring>

AdifRecord::AdifRecord(std::shared_ptr<const AdifFieldNames> names, std::unique_ptr<std::uint8_t[]> block)
    : m_names(std::move(names)), m_block(std::move(block))
{
}

AdifRecord::AdifRecord(const AdifRecord& other) : m_names(other.m_names)
{
    if (other.m_block) {
        const size_t size = other.BlockSize();
        m_block = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        std::memcpy(m_block.get(), other.m_block.get(), size);
    }
}

AdifRecord& AdifRecord::operator=(const AdifRecord& other)
{
    // The copy is made in full before this record gives up its block, so a failed allocation
    // leaves it as it was.
    if (this != &other)
        *this = AdifRecord(other);
    return *this;
}

size_t AdifRecord::BlockSize() const
{
    size_t size = kHeaderBytes + size_t(Count()) * ((Header() & kNarrow) ? 2 : 4);
    Walk([&size](const Field& field) {
        size += size_t(field.value.size());
        return true;
    });
    return size;
}

QByteArrayView AdifRecord::Raw(int id) const
{
    QByteArrayView found;
    Walk([&](const Field& field) {
        // The -1 that Find gives for an unknown name matches nothing here, as stored numbers are
        // not negative.
        if (field.id != id)
            return true;
        // Points into the block, so it is not null even when empty: the record has the field.
        found = field.value;
        return false;
    });
    return found;
}

QString AdifRecord::Value(QStringView name) const
{
    if (!m_names)
        return {};
    return DecodeAnsiText(Raw(m_names->Find(name)));
}

void AdifRecordBuilder::Set(int id, QByteArrayView value)
{
    if (id < 0 || id >= AdifFieldNames::kMaxNames)
        return;
    value = value.first(qMin(value.size(), AdifRecord::kMaxValueBytes));
    // Offsets are 32 bits; only a file of gigabytes without a single <EOR> gets here.
    if (m_bytes.size() + size_t(value.size()) > UINT32_MAX)
        return;
    if (size_t(id) >= m_slotOf.size())
        m_slotOf.resize(size_t(id) + 1, 0);
    const Entry entry{std::uint16_t(id), std::uint16_t(value.size()), std::uint32_t(m_bytes.size())};
    m_bytes.append(value.data(), size_t(value.size()));
    // A repeated field keeps its first place but points to the new bytes; the old ones stay in
    // m_bytes and Take does not copy them.
    if (const std::uint32_t slot = m_slotOf[size_t(id)]) {
        m_entries[slot - 1] = entry;
        return;
    }
    if (m_entries.size() >= size_t(AdifRecord::kMaxFields))
        return;
    m_entries.push_back(entry);
    m_slotOf[size_t(id)] = std::uint32_t(m_entries.size());
}

AdifRecord AdifRecordBuilder::Take(std::shared_ptr<const AdifFieldNames> names)
{
    if (m_entries.empty()) {
        Clear();
        return {};
    }
    bool narrow = true;
    size_t values = 0;
    for (const Entry& entry : m_entries) {
        values += entry.length;
        // One number or length above 255 makes all entries wide. Forty narrow fields with 300
        // value bytes take 2 + 80 + 300 = 382 bytes; wide entries make that 2 + 160 + 300 = 462.
        narrow = narrow && entry.id <= 0xFF && entry.length <= 0xFF;
    }
    const size_t entryBytes = narrow ? 2 : 4;
    const size_t size = AdifRecord::kHeaderBytes + m_entries.size() * entryBytes + values;
    auto block = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const std::uint16_t header = std::uint16_t(m_entries.size()) | (narrow ? AdifRecord::kNarrow : 0);
    std::memcpy(block.get(), &header, sizeof header);
    std::uint8_t* entryAt = block.get() + AdifRecord::kHeaderBytes;
    std::uint8_t* valueAt = entryAt + m_entries.size() * entryBytes;
    for (const Entry& entry : m_entries) {
        if (narrow) {
            entryAt[0] = std::uint8_t(entry.id);
            entryAt[1] = std::uint8_t(entry.length);
        } else {
            std::memcpy(entryAt, &entry.id, 2);
            std::memcpy(entryAt + 2, &entry.length, 2);
        }
        entryAt += entryBytes;
        std::memcpy(valueAt, m_bytes.data() + entry.offset, entry.length);
        valueAt += entry.length;
    }
    Clear();
    return AdifRecord(std::move(names), std::move(block));
}

void AdifRecordBuilder::Clear()
{
    // Must come before the entries are cleared, as they tell which slots to reset; the cost
    // follows this record's fields, not the size of the names table.
    for (const Entry& entry : m_entries)
        m_slotOf[entry.id] = 0;
    m_entries.clear();
    m_bytes.clear();
}
