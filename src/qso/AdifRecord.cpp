#include "AdifRecord.h"

#include "platform/CodePage.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

void PutU16(std::uint8_t* at, std::uint16_t value) { std::memcpy(at, &value, sizeof value); }

} // namespace

AdifRecord::AdifRecord(std::shared_ptr<const AdifFieldNames> names, std::unique_ptr<std::uint8_t[]> block, size_t size)
    : m_names(std::move(names)), m_block(std::move(block)), m_size(size)
{
}

AdifRecord::AdifRecord(const AdifRecord& other) : m_names(other.m_names), m_size(other.m_size)
{
    if (other.m_block) {
        m_block = std::make_unique_for_overwrite<std::uint8_t[]>(m_size);
        std::memcpy(m_block.get(), other.m_block.get(), m_size);
    }
}

AdifRecord& AdifRecord::operator=(const AdifRecord& other)
{
    if (this != &other)
        *this = AdifRecord(other);
    return *this;
}

int AdifRecord::Count() const { return m_block ? U16(m_block.get()) : 0; }

QByteArrayView AdifRecord::Raw(int id) const
{
    if (!m_block || id < 0)
        return {};
    const std::uint8_t* block = m_block.get();
    const int count = Count();
    size_t offset = kCountBytes + size_t(count) * kEntryBytes;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* entry = block + kCountBytes + size_t(i) * kEntryBytes;
        const std::uint16_t length = U16(entry + 2);
        if (U16(entry) == id)
            // Not null even when empty: the record has the field.
            return QByteArrayView(reinterpret_cast<const char*>(block + offset), length);
        offset += length;
    }
    return {};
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
    if (m_bytes.size() + value.size() > qsizetype(UINT32_MAX))
        return;
    if (size_t(id) >= m_slotOf.size())
        m_slotOf.resize(size_t(id) + 1, 0);
    const Entry entry{std::uint16_t(id), std::uint16_t(value.size()), std::uint32_t(m_bytes.size())};
    m_bytes.append(value);
    if (const std::uint32_t slot = m_slotOf[size_t(id)]) {
        m_entries[slot - 1] = entry;
        return;
    }
    if (m_entries.size() >= AdifFieldNames::kMaxNames)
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
    size_t values = 0;
    for (const Entry& entry : m_entries)
        values += entry.length;
    const size_t size = AdifRecord::kCountBytes + m_entries.size() * AdifRecord::kEntryBytes + values;
    auto block = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    PutU16(block.get(), std::uint16_t(m_entries.size()));
    std::uint8_t* entryAt = block.get() + AdifRecord::kCountBytes;
    std::uint8_t* valueAt = entryAt + m_entries.size() * AdifRecord::kEntryBytes;
    for (const Entry& entry : m_entries) {
        PutU16(entryAt, entry.id);
        PutU16(entryAt + 2, entry.length);
        entryAt += AdifRecord::kEntryBytes;
        std::memcpy(valueAt, m_bytes.constData() + entry.offset, entry.length);
        valueAt += entry.length;
    }
    Clear();
    return AdifRecord(std::move(names), std::move(block), size);
}

void AdifRecordBuilder::Clear()
{
    for (const Entry& entry : m_entries)
        m_slotOf[entry.id] = 0;
    m_entries.clear();
    m_bytes.resize(0);
}
