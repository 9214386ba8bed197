#include "AdifRecord.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

void AdifRecordStore::Grow(size_t bytes)
{
    const size_t open = size_t(m_end - m_open);
    const size_t size = std::max(m_nextChunk, 2 * (open + bytes));
    auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (open)
        std::memcpy(chunk.get(), m_open, open);
    // A chunk that held nothing but the open record holds nothing now.
    if (!m_chunks.empty() && m_open == m_chunks.back().get())
        m_chunks.back() = std::move(chunk);
    else
        m_chunks.push_back(std::move(chunk));
    m_open = m_chunks.back().get();
    m_end = m_open + open;
    m_limit = m_open + size;
    m_nextChunk = std::min(2 * m_nextChunk, kLargestChunk);
}

QByteArrayView AdifRecord::Raw(int id) const
{
    QByteArrayView found;
    Walk([&](const Field& field) {
        // The -1 that Find gives for an unknown name matches nothing here, as stored numbers are
        // not negative.
        if (field.id != id)
            return true;
        // Points into the store, so it is not null even when empty: the record has the field.
        found = field.value;
        return false;
    });
    return found;
}

QString AdifRecord::Value(QStringView name) const
{
    const AdifFieldNames* names = Names();
    if (!names)
        return {};
    return DecodeAnsiText(Raw(names->Find(name)));
}

AdifRecordBuilder::AdifRecordBuilder(std::shared_ptr<const AdifFieldNames> names)
    : m_store(std::make_shared<AdifRecordStore>(std::move(names)))
{
}

bool AdifRecordBuilder::AddSlots(int id)
{
    if (id < 0 || id >= AdifFieldNames::kMaxNames)
        return false;
    m_slotOf.resize(size_t(id) + 1);
    return true;
}

void AdifRecordBuilder::Compact()
{
    AdifRecordStore& store = *m_store;
    std::string values;
    for (Entry& entry : m_entries) {
        const size_t offset = values.size();
        values.append(reinterpret_cast<const char*>(store.m_open) + entry.offset, entry.length);
        entry.offset = std::uint32_t(offset);
    }
    // A record of nothing but empty values never asked for a chunk, so it may have none.
    if (!values.empty())
        std::memcpy(store.m_open, values.data(), values.size());
    store.m_end = store.m_open + values.size();
    m_replaced = false;
}

AdifRecord AdifRecordBuilder::Take()
{
    if (m_entries.empty()) {
        Clear();
        return {};
    }
    if (m_replaced)
        Compact();
    // A value set again may have left a wide length behind; that only costs two bytes a field.
    const bool narrow = !m_wide;
    const size_t entryBytes = narrow ? 2 : 4;
    AdifRecordStore& store = *m_store;
    const auto values = std::uint32_t(store.m_end - store.m_open);
    std::uint8_t* at = store.Room(AdifRecord::kHeaderBytes + m_entries.size() * entryBytes);
    // Room may have moved the record: the header goes where its values end now.
    const std::uint8_t* const block = at;
    const std::uint16_t header = std::uint16_t(m_entries.size()) | (narrow ? AdifRecord::kNarrow : 0);
    std::memcpy(at, &header, sizeof header);
    std::memcpy(at + sizeof header, &values, sizeof values);
    at += AdifRecord::kHeaderBytes;
    for (const Entry& entry : m_entries) {
        if (narrow) {
            at[0] = std::uint8_t(entry.id);
            at[1] = std::uint8_t(entry.length);
        } else {
            std::memcpy(at, &entry.id, 2);
            std::memcpy(at + 2, &entry.length, 2);
        }
        at += entryBytes;
    }
    store.m_open = store.m_end = at;
    Restart();
    return AdifRecord(m_store, block);
}

void AdifRecordBuilder::Clear()
{
    m_store->m_end = m_store->m_open;
    Restart();
}

void AdifRecordBuilder::Restart()
{
    m_entries.clear();
    m_wide = false;
    m_replaced = false;
    // Every slot names an earlier record now; after four billion records, one might not.
    if (++m_record == 0) {
        std::fill(m_slotOf.begin(), m_slotOf.end(), Slot{});
        m_record = 1;
    }
}
