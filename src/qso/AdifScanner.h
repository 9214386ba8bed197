#pragma once
// The ADIF scanner: an open log's bytes, read in blocks and handed out as tags and values. It
// knows nothing of contacts; the reader (Qsos) decides what a tag means.
//
// A field is <NAME:LENGTH[:TYPE]>, its value the LENGTH bytes right after the ">", and whatever
// lies between fields is ignored. Loggers that write UTF-8 do not agree on what LENGTH counts:
// most count bytes, as ADIF says, some count characters. A value is taken in bytes unless the
// byte after them could not follow a value (it is no "<", no white space and not the file's
// end; a count of bytes ending inside a UTF-8 character is such a case), and the same number of
// characters of valid UTF-8 does end cleanly: then it is taken in characters. A count in
// characters whose count in bytes happens to end before white space cannot be told from a count
// in bytes, and is taken as one. Either way the value is the file's own bytes, so a log written
// back with byte counts reads the same in any reader.
//
// Most tags are read in one pass over their bytes, without looking at the name's letters: the
// reader tells the scanner which name it expects (AdifTagNames), and a log spells its names the
// same way in the same order record after record.

#include "AdifFieldNames.h"
#include "MevFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

// The white space C's isspace knows in the "C" locale.
constexpr bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// ADIF names are ASCII; letter case carries no meaning. `expected` is upper case.
template <qsizetype N>
bool AdifNameIs(QByteArrayView name, const char (&expected)[N])
{
    if (name.size() != N - 1)
        return false;
    for (qsizetype i = 0; i < N - 1; ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != expected[i])
            return false;
    }
    return true;
}

// <NAME:LENGTH[:TYPE]>, or a bare <NAME> such as <EOR>.
struct AdifTag {
    QByteArrayView name;
    bool hasLength = false;
    bool lengthValid = false;
    qint64 length = 0;
    bool expected = false;  // the name is the one the scanner was told to expect
};

// A name as the scanner compares it with the bytes after a tag's "<": its first 16 bytes as two
// words with the bytes past the name cleared, so that a tag of a name up to 16 bytes long is
// recognised by two compares.
class AdifSpelling {
public:
    // Found nowhere.
    AdifSpelling() = default;
    explicit AdifSpelling(QByteArrayView name);

    qsizetype Size() const { return m_size; }
    bool Is(QByteArrayView name) const { return m_size >= 0 && QByteArrayView(m_text) == name; }
    // Whether the bytes at `at` start with the name; kHeadBytes bytes past `at` must be
    // readable, and Size() bytes before `end`.
    bool StartsAt(const char* at, const char* end) const
    {
        // A spelling found nowhere has the largest size of all.
        if (size_t(m_size) > size_t(end - at))
            return false;
        std::uint64_t words[2];
        std::memcpy(words, at, sizeof words);
        if ((words[0] & m_mask[0]) != m_head[0] || (words[1] & m_mask[1]) != m_head[1])
            return false;
        return m_size <= kHeadBytes ||
               std::memcmp(at + kHeadBytes, m_text.constData() + kHeadBytes, size_t(m_size - kHeadBytes)) == 0;
    }

    static constexpr qsizetype kHeadBytes = 16;

private:
    std::uint64_t m_head[2] = {};
    std::uint64_t m_mask[2] = {};
    QByteArray m_text;
    qsizetype m_size = -1;  // found nowhere
};

namespace AdifScan {
// A real tag is a name of a few dozen letters and a length. Past this, a "<" was plain text.
inline constexpr qsizetype kMaxTagBytes = 1000;
// Lengths of up to this many digits cannot reach the length past any file ParseTag caps at.
inline constexpr qsizetype kPlainLengthDigits = 15;

// The bytes a name may have in the shape every logger writes a tag in: no white space, no
// colon, no angle bracket.
inline constexpr std::array<bool, 256> kPlainNameBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = '!'; c < 256; ++c)
        plain[size_t(c)] = c != ':' && c != '<' && c != '>';
    return plain;
}();

// The bytes that may follow a value: the next tag's "<", or white space before it.
inline constexpr std::array<bool, 256> kAfterValueBytes = [] {
    std::array<bool, 256> after{};
    for (int c = 0; c < 256; ++c)
        after[size_t(c)] = c == '<' || IsAsciiSpace(static_cast<char>(c));
    return after;
}();

// A tag's body (between "<" and ">") in any shape.
AdifTag ParseTag(QByteArrayView body);

// The tag after its "<" in the shape every logger writes, NAME:DIGITS>, NAME:DIGITS:TYPE> or
// NAME>, read in one pass; the tag's ">", or null for any other shape, which ParseTag reads
// as it reads them all. When the tag has the expected name the name's bytes are not looked at
// one by one: a name never holds ":", "<" or ">", and has no white space at its ends, so the
// name would have ended where the expected one does. Only bytes before `end` are looked at,
// and AdifSpelling::kHeadBytes past `body` must be readable. Inlined: it reads almost every tag.
Q_ALWAYS_INLINE const char* ReadPlainTag(const char* body, const char* end, const AdifSpelling& expected, AdifTag& tag)
{
    const char* const limit = body + qMin<qsizetype>(end - body, kMaxTagBytes);
    const bool isExpected = expected.StartsAt(body, limit);
    const char* at = body + (isExpected ? expected.Size() : 0);
    if (!isExpected)
        while (at < limit && kPlainNameBytes[static_cast<unsigned char>(*at)])
            ++at;
    if (at == limit)
        return nullptr;
    tag = AdifTag{QByteArrayView(body, at), false, false, 0, isExpected};
    if (*at == '>')
        return at;
    if (*at != ':')
        return nullptr;
    const char* const digits = ++at;
    const char* const digitsLimit = qMin(limit, digits + kPlainLengthDigits);
    qint64 length = 0;
    for (; at < digitsLimit && static_cast<unsigned char>(*at - '0') < 10; ++at)
        length = length * 10 + (*at - '0');
    if (at == digits || at == digitsLimit)
        return nullptr;
    if (*at == ':') {
        while (++at < limit && *at != '>' && *at != '<') {}
    }
    if (at == limit || *at != '>')
        return nullptr;
    tag.hasLength = true;
    tag.lengthValid = true;
    tag.length = length;
    return at;
}
}  // namespace AdifScan

// Reads the file in blocks and hands out tags and values. The block slides: when little of it
// is left, the rest moves to its front and the file fills it up again, so a tag and a kept value
// always lie whole in the block and are handed out where they are.
class AdifScanner {
public:
    explicit AdifScanner(MEV_CLASS::MevFile& file);

    qint64 Position() const { return m_blockStart + m_pos; }
    // The next byte, or -1 at the end of the file.
    int Peek();
    void SkipByteOrderMark();
    void Rewind(qint64 position);
    // Runs up to and over the header's <EOH>; header fields are skipped by their values, so a
    // value that happens to read "<EOH>" does not end the header. False when no <EOH> came.
    bool SkipHeader();

    // The next tag. A "<" met before the ">" means the earlier one opened no tag (a stray "<"
    // between fields, or a tag missing its ">"): the tag starts again there. False at the end of
    // the file. The tag's name is valid until the next call.
    Q_ALWAYS_INLINE bool NextTag(AdifTag& tag, const AdifSpelling& expected = AdifSpelling())
    {
        // Almost every tag is plain, lies whole in the block and follows its field's value
        // right away or after one space or line break.
        if (m_len - m_pos > kWholeTag) {
            const char* const block = m_block.get();
            const char* const from = block + m_pos;
            const char* const open = from[0] == '<' ? from : from[1] == '<' ? from + 1 : nullptr;
            if (open) {
                if (const char* const close = AdifScan::ReadPlainTag(open + 1, block + m_len, expected, tag)) {
                    m_pos = close + 1 - block;
                    return true;
                }
            }
        }
        return FindTag(tag, expected);
    }

    // The first `keep` bytes of the value of a tag of `length`, in bytes or characters (see
    // above); the rest is skipped. A value running past the end of the file is what the file
    // has. The view is valid until the next call, and may slide the block: a tag's name read
    // before is gone.
    Q_ALWAYS_INLINE QByteArrayView TakeValue(qint64 length, qsizetype keep)
    {
        // Almost every value is counted in bytes, lies whole in the block and is followed by
        // the next tag or a line break.
        if (length <= keep && length < m_len - m_pos &&
            AdifScan::kAfterValueBytes[static_cast<unsigned char>(m_block[m_pos + length])]) {
            const QByteArrayView value(m_block.get() + m_pos, length);
            m_pos += length;
            return value;
        }
        return TakeAnyValue(length, keep);
    }

    // Passes over the value of a tag of `length`, in bytes or characters.
    void SkipValue(qint64 length) { Skip(ValueBytes(length)); }

    // The longest value counted in characters, in characters: such a value spans at most four
    // bytes a character, all of which must fit the block with the byte after them.
    static constexpr qint64 kMaxCharacterCount = 0xFFFF;

private:
    // NextTag for every tag, in any shape, wherever it lies.
    bool FindTag(AdifTag& tag, const AdifSpelling& expected);
    QByteArrayView TakeAnyValue(qint64 length, qsizetype keep);
    // The bytes the value of a tag of `length` takes from the scanner's position, whether the
    // length counts bytes or characters. May slide the block.
    qint64 ValueBytes(qint64 length);
    void Skip(qint64 length);
    // Moves what is left of the block to its front and fills the rest from the file.
    void Slide();

    static constexpr qsizetype kBlock = 256 * 1024;
    static_assert(kBlock > 4 * kMaxCharacterCount + 1);
    // The block's padding past its end is zeros: ReadPlainTag may look a few bytes past a tag.
    static constexpr qsizetype kPadding = AdifSpelling::kHeadBytes;
    // The "<", the longest tag and its ">".
    static constexpr qsizetype kWholeTag = AdifScan::kMaxTagBytes + 2;
    MEV_CLASS::MevFile& m_file;
    std::unique_ptr<char[]> m_block;
    qint64 m_blockStart = 0;  // file position of m_block[0]
    qsizetype m_pos = 0;
    qsizetype m_len = 0;
    bool m_atEnd = false;  // the file has nothing more for the block
};

// Tag names as the file spells them, to their numbers in the table and what they mean to the
// reader. A log spells the same few dozen names the same way millions of times, and mostly in
// the same order in every record: each spelling remembers the one that came after it, which the
// scanner is told to expect next, so most tags are recognised without reading their names or
// looking them up. The table's upper-casing and hashing, and the reader's own look at a name
// (its kind), run once per spelling.
class AdifTagNames {
public:
    enum class Mark : std::uint8_t { Field, EndOfRecord, EndOfHeader };
    struct Name {
        int id;  // -1: no field's (a name ADIF does not allow, or a record's or the header's end)
        std::uint8_t kind;
        Mark mark;
    };
    // What a name is to the reader, asked once per spelling.
    using KindOf = std::uint8_t (*)(QByteArrayView name);

    AdifTagNames(AdifFieldNames& names, KindOf kindOf) : m_names(names), m_kindOf(kindOf) {}

    const AdifSpelling& Expected() const { return m_slots[m_expected].spelling; }

    // A name becomes a field's once a tag with a length carries it.
    Name Of(const AdifTag& tag)
    {
        const size_t index = tag.expected ? m_expected : Find(tag.name);
        Slot& slot = m_slots[index];
        if (slot.name.id == kNotAdded && tag.lengthValid)
            slot.name.id = slot.name.mark == Mark::Field ? m_names.Add(tag.name) : -1;
        m_slots[m_last].next = std::uint16_t(index);
        m_last = index;
        m_expected = slot.next;
        return slot.name;
    }

private:
    static constexpr int kNotAdded = -2;
    static constexpr size_t kProbes = 8;
    struct Slot {
        AdifSpelling spelling;
        Name name{kNotAdded, 0, Mark::Field};
        std::uint16_t next = 0;  // the slot of the spelling that came after this one last
    };

    // Spellings that meet at a slot go to the next free ones, so that two names of every record
    // never keep replacing each other; past a few steps the first one is replaced.
    size_t Find(QByteArrayView name);

    AdifFieldNames& m_names;
    KindOf m_kindOf;
    std::array<Slot, 256> m_slots;
    size_t m_last = 0;      // the slot of the last tag's name
    size_t m_expected = 0;  // the slot of the name expected next
};
