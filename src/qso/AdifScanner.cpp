#include "AdifScanner.h"

#include "platform/CodePage.h"

namespace {

using MEV_CLASS::MevFile;

// Any declared length beyond the end of every file; kept small enough that adding it to a file
// position cannot overflow.
constexpr qint64 kLengthPastAnyFile = qint64(1) << 53;

QByteArrayView Trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsAsciiSpace(text[begin]))
        ++begin;
    while (end > begin && IsAsciiSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

AdifSpelling::AdifSpelling(QByteArrayView name) : m_text(name.toByteArray()), m_size(name.size())
{
    char head[kHeadBytes] = {};
    char mask[kHeadBytes] = {};
    const auto n = size_t(qMin<qsizetype>(m_size, kHeadBytes));
    if (n) {
        std::memcpy(head, name.data(), n);
        std::memset(mask, 0xFF, n);
    }
    std::memcpy(m_head, head, sizeof m_head);
    std::memcpy(m_mask, mask, sizeof m_mask);
}

AdifTag AdifScan::ParseTag(QByteArrayView body)
{
    AdifTag tag;
    const auto* colon = static_cast<const char*>(std::memchr(body.data(), ':', size_t(body.size())));
    if (!colon) {
        tag.name = Trimmed(body);
        return tag;
    }
    tag.name = Trimmed(QByteArrayView(body.data(), colon));
    tag.hasLength = true;
    const char* const end = body.data() + body.size();
    const auto* typeColon = static_cast<const char*>(std::memchr(colon + 1, ':', size_t(end - colon - 1)));
    const QByteArrayView length = Trimmed(QByteArrayView(colon + 1, typeColon ? typeColon : end));
    if (length.isEmpty())
        return tag;
    qint64 value = 0;
    for (char c : length) {
        if (c < '0' || c > '9')
            return tag;
        value = qMin(value * 10 + (c - '0'), kLengthPastAnyFile);
    }
    tag.length = value;
    tag.lengthValid = true;
    return tag;
}

AdifScanner::AdifScanner(MevFile& file) : m_file(file), m_block(std::make_unique<char[]>(kBlock + kPadding)) {}

int AdifScanner::Peek()
{
    if (m_pos == m_len)
        Slide();
    return m_pos < m_len ? static_cast<unsigned char>(m_block[m_pos]) : -1;
}

void AdifScanner::SkipByteOrderMark()
{
    Slide();
    if (m_len - m_pos >= 3 && std::memcmp(m_block.get() + m_pos, "\xEF\xBB\xBF", 3) == 0)
        m_pos += 3;
}

void AdifScanner::Rewind(qint64 position)
{
    m_pos = m_len = 0;
    m_atEnd = m_file.Seek(position, MEV_CLASS::SeekMethod::Begin) < 0;
    m_blockStart = position;
}

bool AdifScanner::SkipHeader()
{
    AdifTag tag;
    while (NextTag(tag)) {
        if (AdifNameIs(tag.name, "EOH"))
            return true;
        if (tag.lengthValid)
            SkipValue(tag.length);
    }
    return false;
}

QByteArrayView AdifScanner::TakeAnyValue(qint64 length, qsizetype keep)
{
    const qint64 bytes = ValueBytes(length);
    qint64 wanted = qMin<qint64>(bytes, keep);
    if (wanted > m_len - m_pos)
        Slide();
    wanted = qMin<qint64>(wanted, m_len - m_pos);
    // A value counted in characters is valid UTF-8: cut short, it keeps whole characters, so that
    // it still reads as UTF-8.
    if (bytes != length && wanted < bytes)
        while (wanted > 0 && IsContinuationByte(m_block[m_pos + wanted]))
            --wanted;
    const QByteArrayView value(m_block.get() + m_pos, wanted);
    m_pos += wanted;
    Skip(bytes - wanted);
    return value;
}

qint64 AdifScanner::ValueBytes(qint64 length)
{
    // Longer values are far past any a logger writes in characters; they are counted in bytes,
    // which keeps the look ahead within the block.
    if (length > kMaxCharacterCount)
        return length;
    // The bytes of `length` characters of up to four bytes each, and the one after them.
    if (m_len - m_pos <= 4 * length)
        Slide();
    const qsizetype held = m_len - m_pos;
    // At the file's end, or running past it: the value is what the file has.
    if (length >= held)
        return length;
    const char* const value = m_block.get() + m_pos;
    if (AdifScan::kAfterValueBytes[static_cast<unsigned char>(value[length])])
        return length;
    const qsizetype characters = Utf8CharactersSpan(QByteArrayView(value, held), length);
    if (characters <= length)
        return length;  // not UTF-8, or no character of more than a byte
    // Slide left the whole block to look at unless the file ended inside it.
    const bool endsCleanly =
        characters == held ? m_atEnd : AdifScan::kAfterValueBytes[static_cast<unsigned char>(value[characters])];
    return endsCleanly ? characters : length;
}

void AdifScanner::Skip(qint64 length)
{
    if (length <= m_len - m_pos) {
        m_pos += length;
        return;
    }
    // Jump instead of reading what nobody keeps: a damaged length may say gigabytes.
    Rewind(Position() + length);
}

bool AdifScanner::FindTag(AdifTag& tag, const AdifSpelling& expected)
{
    for (;;) {
        if (m_len - m_pos < kWholeTag)
            Slide();
        const char* const block = m_block.get();
        const char* const end = block + m_len;
        const auto* open = static_cast<const char*>(std::memchr(block + m_pos, '<', size_t(m_len - m_pos)));
        if (!open) {
            m_pos = m_len;
            if (m_atEnd)
                return false;
            continue;
        }
        if (end - open < kWholeTag && !m_atEnd) {
            m_pos = open - block;
            Slide();
            continue;
        }
        const char* const body = open + 1;
        if (const char* const close = AdifScan::ReadPlainTag(body, end, expected, tag)) {
            m_pos = close + 1 - block;
            return true;
        }
        const char* const limit = body + qMin<qsizetype>(end - body, AdifScan::kMaxTagBytes + 1);
        const char* stop = body;
        while (stop < limit && *stop != '>' && *stop != '<')
            ++stop;
        m_pos = stop - block;
        if (stop - body > AdifScan::kMaxTagBytes)
            continue;  // too long for a tag: that "<" was plain text
        if (stop == end)
            return false;
        if (*stop == '>') {
            ++m_pos;
            tag = AdifScan::ParseTag(QByteArrayView(body, stop - body));
            return true;
        }
    }
}

void AdifScanner::Slide()
{
    if (m_atEnd)
        return;
    const qsizetype left = m_len - m_pos;
    std::memmove(m_block.get(), m_block.get() + m_pos, size_t(left));
    m_blockStart += m_pos;
    m_pos = 0;
    m_len = left;
    while (m_len < kBlock) {
        const qint64 n = m_file.Read(m_block.get() + m_len, kBlock - m_len);
        if (n <= 0) {
            m_atEnd = true;
            return;
        }
        m_len += n;
    }
}

size_t AdifTagNames::Find(QByteArrayView name)
{
    // The length and the letters at both ends tell apart the names a log has; a name that shares
    // them with another only takes a slot further on.
    size_t home = size_t(name.size());
    if (const qsizetype n = name.size()) {
        const auto at = [&name](qsizetype i) { return size_t(static_cast<unsigned char>(name[i])); };
        for (qsizetype i : {qsizetype(0), qMin<qsizetype>(1, n - 1), qMax<qsizetype>(n - 2, 0), n - 1})
            home = home * 31 + at(i);
    }
    size_t index = home % m_slots.size();
    for (size_t step = 0; step < kProbes; ++step) {
        const size_t probe = (home + step) % m_slots.size();
        const AdifSpelling& spelling = m_slots[probe].spelling;
        if (spelling.Is(name))
            return probe;
        if (spelling.Size() < 0) {
            index = probe;
            break;
        }
    }
    const Mark mark = AdifNameIs(name, "EOR")   ? Mark::EndOfRecord
                      : AdifNameIs(name, "EOH") ? Mark::EndOfHeader
                                                : Mark::Field;
    m_slots[index] = Slot{AdifSpelling(name), Name{kNotAdded, m_kindOf(name), mark}};
    return index;
}
