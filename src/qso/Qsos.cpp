#include "Qsos.h"

#include "AdifSentLog.h"

#include "MevFile.h"
#include "platform/CodePage.h"

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

using MEV_CLASS::MevFile;

// No value a QSO field element shows is longer than a line. The record keeps up to
// AdifRecord::kMaxValueBytes of every field; the rest of a longer value is skipped, so a length
// that says gigabytes cannot make a damaged file eat the memory.
constexpr qsizetype kMaxShownValueBytes = 1000;
// A real tag is a name of a few dozen letters and a length. Past this, a "<" was plain text.
constexpr qsizetype kMaxTagBytes = 1000;
// Any declared length beyond the end of every file; kept small enough that adding it to a file
// position cannot overflow.
constexpr qint64 kLengthPastAnyFile = qint64(1) << 53;

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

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

// ADIF names are ASCII; letter case carries no meaning. `expected` is upper case.
template <qsizetype N>
bool NameIs(QByteArrayView name, const char (&expected)[N])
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

// The fields whose values the QSO field elements show. QSL_SENT is not among them: whether we
// sent our card is the user's business, not the card's.
enum class Shown : std::uint8_t { None, Call, Mode, Freq, QslRcvd, RstSent, Date, Time };

Shown ShownOf(QByteArrayView name)
{
    switch (name.size()) {
    case 4:
        return NameIs(name, "CALL")   ? Shown::Call
               : NameIs(name, "MODE") ? Shown::Mode
               : NameIs(name, "FREQ") ? Shown::Freq
                                      : Shown::None;
    case 7: return NameIs(name, "TIME_ON") ? Shown::Time : Shown::None;
    case 8:
        return NameIs(name, "QSL_RCVD")   ? Shown::QslRcvd
               : NameIs(name, "RST_SENT") ? Shown::RstSent
               : NameIs(name, "QSO_DATE") ? Shown::Date
                                          : Shown::None;
    default: return Shown::None;
    }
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
class Spelling {
public:
    // Found nowhere.
    Spelling() = default;
    explicit Spelling(QByteArrayView name) : m_text(name.toByteArray()), m_size(name.size())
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

AdifTag ParseTag(QByteArrayView body)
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

// The bytes a name may have in the shape every logger writes a tag in: no white space, no
// colon, no angle bracket.
constexpr std::array<bool, 256> kPlainNameBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = '!'; c < 256; ++c)
        plain[size_t(c)] = c != ':' && c != '<' && c != '>';
    return plain;
}();
// Lengths of up to this many digits cannot reach kLengthPastAnyFile.
constexpr qsizetype kPlainLengthDigits = 15;

// The tag after its "<" in the shape every logger writes, NAME:DIGITS>, NAME:DIGITS:TYPE> or
// NAME>, read in one pass; the tag's ">", or null for any other shape, which ParseTag reads
// as it reads them all. When the tag has the expected name the name's bytes are not looked at
// one by one: a name never holds ":", "<" or ">", and has no white space at its ends, so the
// name would have ended where the expected one does. Only bytes before `end` are looked at,
// and Spelling::kHeadBytes past `body` must be readable. Inlined: it reads almost every tag.
Q_ALWAYS_INLINE const char* ReadPlainTag(const char* body, const char* end, const Spelling& expected, AdifTag& tag)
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

// Calls f with the value as text. A short ASCII value, as dates and times are, is widened on
// the stack: these texts are only read, to make others.
template <typename F>
QString WithText(QByteArrayView value, F&& f)
{
    char16_t text[32];
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (value.size() > qsizetype(std::size(text)) || !std::all_of(value.begin(), value.end(), ascii))
        return f(QStringView(DecodeAnsiText(value)));
    std::copy(value.begin(), value.end(), text);
    return f(QStringView(text, value.size()));
}

// The texts a shown column had so far, by the bytes each was made from: contacts with the same
// value share one text, made once, which keeps a big log's memory near the number of distinct
// values. Past kMostTexts values (calls, frequencies) new ones are made and not kept.
class SharedTexts {
public:
    template <typename Make>
    QString Get(QByteArrayView key, Make&& make)
    {
        const size_t hash = Hash(key);
        size_t index = Home(hash);
        for (;; index = Next(index)) {
            const Entry& entry = m_entries[index];
            if (entry.text.isNull())
                break;
            if (entry.hash == hash && QByteArrayView(entry.key) == key)
                return entry.text;
        }
        QString text = make();
        if (m_count < kMostTexts && !text.isNull()) {
            m_entries[index] = Entry{hash, std::string(key.data(), size_t(key.size())), text};
            // Half the slots stay free, so that a search meets a free one soon.
            if (++m_count * 2 > m_entries.size())
                Grow();
        }
        return text;
    }

private:
    static constexpr size_t kMostTexts = 4096;

    struct Entry {
        size_t hash = 0;
        std::string key;
        QString text;  // null: a free slot
    };

    static size_t Hash(QByteArrayView key)
    {
        size_t hash = 14695981039346656037u;
        for (char c : key)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return hash ^ (hash >> 29);
    }
    size_t Home(size_t hash) const { return hash & (m_entries.size() - 1); }
    size_t Next(size_t index) const { return (index + 1) & (m_entries.size() - 1); }

    void Grow()
    {
        std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(2 * m_entries.size()));
        for (Entry& entry : old) {
            if (entry.text.isNull())
                continue;
            size_t index = Home(entry.hash);
            while (!m_entries[index].text.isNull())
                index = Next(index);
            m_entries[index] = std::move(entry);
        }
    }

    std::vector<Entry> m_entries = std::vector<Entry>(64);
    size_t m_count = 0;
};

// Makes the shown columns of the contact being read from its fields' values.
class ShownColumns {
public:
    explicit ShownColumns(const Qsos& qsos) : m_qsos(qsos) {}

    // An empty value leaves the column as it was.
    void Store(Shown shown, QByteArrayView value, QSO& qso)
    {
        if (value.isEmpty() || shown == Shown::None)
            return;
        // Only an ASCII byte decodes to a Y.
        if (shown == Shown::QslRcvd) {
            qso.QslRcvd = value[0] == 'Y' || value[0] == 'y';
            return;
        }
        value = value.first(qMin(value.size(), kMaxShownValueBytes));
        qso.*Column(shown) = m_texts[size_t(shown)].Get(KeyOf(shown, value), [&] { return Text(shown, value); });
    }

private:
    QString Text(Shown shown, QByteArrayView value) const
    {
        switch (shown) {
        case Shown::Date: return WithText(value, [this](QStringView text) { return m_qsos.FormatDate(text); });
        case Shown::Time: return WithText(value, &Qsos::FormatTime);
        default: return DecodeAnsiText(value);
        }
    }

    // The bytes the text is made from. A time's hour and minute are its first four characters,
    // so times logged with seconds share a text per minute; when these four are ASCII they read
    // so whatever code page the rest is in.
    static QByteArrayView KeyOf(Shown shown, QByteArrayView value)
    {
        if (shown != Shown::Time || value.size() < 4)
            return value;
        const QByteArrayView minute = value.first(4);
        const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        return std::all_of(minute.begin(), minute.end(), ascii) ? minute : value;
    }

    static QString QSO::*Column(Shown shown)
    {
        switch (shown) {
        case Shown::Call: return &QSO::Call;
        case Shown::Mode: return &QSO::Mode;
        case Shown::Freq: return &QSO::Freq;
        case Shown::RstSent: return &QSO::RstSent;
        case Shown::Date: return &QSO::Date;
        default: return &QSO::Time;
        }
    }

    const Qsos& m_qsos;
    std::array<SharedTexts, size_t(Shown::Time) + 1> m_texts;
};

// Reads the file in blocks and hands out tags and values. The block slides: when little of it
// is left, the rest moves to its front and the file fills it up again, so a tag and a kept value
// always lie whole in the block and are handed out where they are.
class AdifScanner {
public:
    // The block's padding past its end is zeros: ReadPlainTag may look a few bytes past a tag.
    explicit AdifScanner(MevFile& file) : m_file(file), m_block(std::make_unique<char[]>(kBlock + kPadding)) {}

    qint64 Position() const { return m_blockStart + m_pos; }

    int Peek()
    {
        if (m_pos == m_len)
            Slide();
        return m_pos < m_len ? static_cast<unsigned char>(m_block[m_pos]) : -1;
    }

    void SkipByteOrderMark()
    {
        Slide();
        if (m_len - m_pos >= 3 && std::memcmp(m_block.get() + m_pos, "\xEF\xBB\xBF", 3) == 0)
            m_pos += 3;
    }

    void Rewind(qint64 position)
    {
        m_pos = m_len = 0;
        m_atEnd = m_file.Seek(position, MEV_CLASS::SeekMethod::Begin) < 0;
        m_blockStart = position;
    }

    // The next tag. A "<" met before the ">" means the earlier one opened no tag (a stray "<"
    // between fields, or a tag missing its ">"): the tag starts again there. False at the end of
    // the file. The tag's name is valid until the next call.
    Q_ALWAYS_INLINE bool NextTag(AdifTag& tag, const Spelling& expected = Spelling())
    {
        // Almost every tag is plain, lies whole in the block and follows its field's value
        // right away or after one space or line break.
        if (m_len - m_pos > kWholeTag) {
            const char* const block = m_block.get();
            const char* const from = block + m_pos;
            const char* const open = from[0] == '<' ? from : from[1] == '<' ? from + 1 : nullptr;
            if (open) {
                if (const char* const close = ReadPlainTag(open + 1, block + m_len, expected, tag)) {
                    m_pos = close + 1 - block;
                    return true;
                }
            }
        }
        return FindTag(tag, expected);
    }

    // The first `keep` bytes of a value of `length` bytes; the rest is skipped. A value running
    // past the end of the file is what the file has. The view is valid until the next call.
    QByteArrayView TakeValue(qint64 length, qsizetype keep)
    {
        if (length <= keep && length <= m_len - m_pos) {
            const QByteArrayView value(m_block.get() + m_pos, length);
            m_pos += length;
            return value;
        }
        qint64 wanted = qMin<qint64>(length, keep);
        if (wanted > m_len - m_pos)
            Slide();
        wanted = qMin<qint64>(wanted, m_len - m_pos);
        const QByteArrayView value(m_block.get() + m_pos, wanted);
        m_pos += wanted;
        Skip(length - wanted);
        return value;
    }

    void Skip(qint64 length)
    {
        if (length <= m_len - m_pos) {
            m_pos += length;
            return;
        }
        // Jump instead of reading what nobody keeps: a damaged length may say gigabytes.
        Rewind(Position() + length);
    }

private:
    // NextTag for every tag, in any shape, wherever it lies.
    bool FindTag(AdifTag& tag, const Spelling& expected)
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
            if (const char* const close = ReadPlainTag(body, end, expected, tag)) {
                m_pos = close + 1 - block;
                return true;
            }
            const char* const limit = body + qMin<qsizetype>(end - body, kMaxTagBytes + 1);
            const char* stop = body;
            while (stop < limit && *stop != '>' && *stop != '<')
                ++stop;
            m_pos = stop - block;
            if (stop - body > kMaxTagBytes)
                continue;  // too long for a tag: that "<" was plain text
            if (stop == end)
                return false;
            if (*stop == '>') {
                ++m_pos;
                tag = ParseTag(QByteArrayView(body, stop - body));
                return true;
            }
        }
    }

    // Moves what is left of the block to its front and fills the rest from the file.
    void Slide()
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

    static constexpr qsizetype kBlock = 256 * 1024;
    static_assert(kBlock > 2 * AdifRecord::kMaxValueBytes);
    static constexpr qsizetype kPadding = Spelling::kHeadBytes;
    // The "<", the longest tag and its ">".
    static constexpr qsizetype kWholeTag = kMaxTagBytes + 2;
    MevFile& m_file;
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
// looking them up. The table's upper-casing and hashing run once per spelling.
class NameNumbers {
public:
    enum class Mark : std::uint8_t { Field, EndOfRecord, EndOfHeader };
    struct Name {
        int id;  // -1: no field's (a name ADIF does not allow, or a record's or the header's end)
        Shown shown;
        Mark mark;
    };

    explicit NameNumbers(AdifFieldNames& names) : m_names(names) {}

    const Spelling& Expected() const { return m_slots[m_expected].spelling; }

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
        Spelling spelling;
        Name name{kNotAdded, Shown::None, Mark::Field};
        std::uint16_t next = 0;  // the slot of the spelling that came after this one last
    };

    // Spellings that meet at a slot go to the next free ones, so that two names of every record
    // never keep replacing each other; past a few steps the first one is replaced.
    size_t Find(QByteArrayView name)
    {
        const size_t home = Hash(name);
        size_t index = home % m_slots.size();
        for (size_t step = 0; step < kProbes; ++step) {
            const size_t probe = (home + step) % m_slots.size();
            const Spelling& spelling = m_slots[probe].spelling;
            if (spelling.Is(name))
                return probe;
            if (spelling.Size() < 0) {
                index = probe;
                break;
            }
        }
        const Mark mark = NameIs(name, "EOR")   ? Mark::EndOfRecord
                          : NameIs(name, "EOH") ? Mark::EndOfHeader
                                                : Mark::Field;
        m_slots[index] = Slot{Spelling(name), Name{kNotAdded, ShownOf(name), mark}};
        return index;
    }

    // The length and the letters at both ends tell apart the names a log has; a name that
    // shares them with another only takes a slot further on.
    static size_t Hash(QByteArrayView name)
    {
        const qsizetype n = name.size();
        if (n == 0)
            return 0;
        const auto at = [&name](qsizetype i) { return size_t(static_cast<unsigned char>(name[i])); };
        size_t hash = size_t(n);
        for (qsizetype i : {qsizetype(0), qMin<qsizetype>(1, n - 1), qMax<qsizetype>(n - 2, 0), n - 1})
            hash = hash * 31 + at(i);
        return hash;
    }

    AdifFieldNames& m_names;
    std::array<Slot, 256> m_slots;
    size_t m_last = 0;      // the slot of the last tag's name
    size_t m_expected = 0;  // the slot of the name expected next
};

// Runs up to and over the header's <EOH>; header fields are skipped by their lengths, so a
// value that happens to read "<EOH>" does not end the header. False when no <EOH> came.
bool SkipHeader(AdifScanner& scan)
{
    AdifTag tag;
    while (scan.NextTag(tag)) {
        if (NameIs(tag.name, "EOH"))
            return true;
        if (tag.lengthValid)
            scan.Skip(tag.length);
    }
    return false;
}

// atoi: leading white space, a sign, then digits up to the first other character.
int Atoi(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() < 0x80 && IsAsciiSpace(static_cast<char>(text[i].unicode())))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = qMin<qint64>(value * 10 + (text[i].unicode() - u'0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

// printf's "%.2d": at least two digits, a minus sign before them.
void AppendTwoDigits(char16_t*& out, int value)
{
    char digits[16];
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (n < 2)
        digits[n++] = '0';
    if (negative)
        *out++ = u'-';
    while (n)
        *out++ = static_cast<char16_t>(digits[--n]);
}

}  // namespace

Qsos::Qsos()
    : m_arrMonths{QStringLiteral("Empty"), QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                  QStringLiteral("Apr"),   QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"),
                  QStringLiteral("Aug"),   QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"),
                  QStringLiteral("Dec")},
      m_names(std::make_shared<AdifFieldNames>())
{
}

QStringList Qsos::FieldNames() const
{
    QStringList names;
    for (int id = 0; id < int(m_nameInRecords.size()); ++id)
        if (m_nameInRecords[size_t(id)])
            names.append(m_names->Name(id));
    return names;
}

bool Qsos::IsLoadedLog(const QString& path) const
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && m_loadedLogs.contains(canonical);
}

void Qsos::Clear()
{
    m_arrQsos.clear();
    m_names = std::make_shared<AdifFieldNames>();
    m_nameInRecords.clear();
    m_loadedLogs.clear();
}

namespace {
QString ContactKey(const QSO& qso)
{
    const QChar separator(0x1f);
    return qso.Call.toUpper() + separator + qso.Date + separator + qso.Time + separator + qso.Field(u"BAND").toUpper() +
           separator + qso.Mode.toUpper();
}
}  // namespace

std::vector<int> Qsos::RepeatedContacts(int first) const
{
    std::unordered_set<QString> earlier;
    for (int i = 0; i < std::min(first, GetCount()); ++i)
        earlier.insert(ContactKey(GetAt(i)));
    std::vector<int> repeated;
    for (int i = std::max(first, 0); i < GetCount(); ++i)
        if (earlier.count(ContactKey(GetAt(i))))
            repeated.push_back(i);
    return repeated;
}

void Qsos::Remove(const std::vector<int>& indexes)
{
    if (indexes.empty())
        return;
    std::vector<std::unique_ptr<QSO>> kept;
    kept.reserve(m_arrQsos.size() - indexes.size());
    auto next = indexes.begin();
    for (size_t i = 0; i < m_arrQsos.size(); ++i) {
        if (next != indexes.end() && size_t(*next) == i)
            ++next;
        else
            kept.push_back(std::move(m_arrQsos[i]));
    }
    m_arrQsos = std::move(kept);
    // The field chooser offers only names that a contact in the list still has.
    m_nameInRecords.assign(m_nameInRecords.size(), false);
    for (const std::unique_ptr<QSO>& qso : m_arrQsos)
        NoteFieldsOf(*qso);
}

void Qsos::ForgetLog(const QString& path) { m_loadedLogs.removeAll(QFileInfo(path).canonicalFilePath()); }

int Qsos::RecordFieldId(QByteArrayView name)
{
    const int id = m_names->Add(name);
    NoteField(id);
    return id;
}

void Qsos::MarkSent(const std::vector<const QSO*>& printed, const QDate& day, QslRoute via)
{
    const int sent = RecordFieldId(SentMark::kSent);
    const int date = RecordFieldId(SentMark::kDate);
    const int viaId = RecordFieldId(SentMark::kVia);
    const QByteArray sentDate = SentMark::DateOf(day);
    const std::unordered_set<const QSO*> marked(printed.begin(), printed.end());
    AdifRecordBuilder builder(m_names);
    for (const std::unique_ptr<QSO>& qso : m_arrQsos) {
        if (!marked.count(qso.get()))
            continue;
        qso->Fields.ForEach([&](const AdifRecord::Field& field) {
            if (field.id != sent && field.id != date && field.id != viaId)
                builder.Set(field.id, field.value);
        });
        builder.Set(sent, SentMark::kYes);
        builder.Set(date, sentDate);
        builder.Set(viaId, SentMark::ViaCode(via));
        qso->Fields = builder.Take();
    }
}

Result<> Qsos::ReadAdif(const QString& path)
{
    MevFile file;
    if (!file.OpenRead(path)) {
        // A folder, or a file without read permission, exists but does not open.
        return IoError{IoError::Stage::Open,
                       QFileInfo::exists(path) ? QStringLiteral("cannot be opened for reading")
                                               : QStringLiteral("no such file"),
                       std::nullopt};
    }
    try {
        if (ReadRecords(file, path))
            return {};
    } catch (const AdifError& error) {
        return IoError{IoError::Stage::Content, error.Message(), std::nullopt};
    }
    return IoError{IoError::Stage::Content, QStringLiteral("not an ADIF log (no <EOH> and no field)"), std::nullopt};
}

bool Qsos::ReadRecords(MevFile& file, const QString& path)
{
    m_nRecordsInFile = 0;
    if (const QString canonical = QFileInfo(path).canonicalFilePath(); !m_loadedLogs.contains(canonical))
        m_loadedLogs.append(canonical);

    AdifScanner scan(file);
    scan.SkipByteOrderMark();
    const qint64 start = scan.Position();
    // A file that starts with a tag has no header (LoTW and TQSL write such files).
    bool headerEnded = false;
    if (scan.Peek() != '<') {
        headerEnded = SkipHeader(scan);
        // Text with no header end may still be followed by fields: read it all as records.
        if (!headerEnded)
            scan.Rewind(start);
    }

    bool sawField = false;
    auto current = std::make_unique<QSO>();
    AdifRecordBuilder fields(m_names);
    NameNumbers numbers(*m_names);
    ShownColumns shown(*this);
    // The open record's fields that no contact in the list had: they count once it is complete.
    std::vector<int> newNames;
    AdifTag tag;
    while (scan.NextTag(tag, numbers.Expected())) {
        // The name is looked up before the value is taken: taking it may slide the block.
        const NameNumbers::Name name = numbers.Of(tag);
        if (name.mark == NameNumbers::Mark::EndOfRecord) {
            sawField = true;
            for (const int id : newNames)
                NoteField(id);
            newNames.clear();
            current->Fields = fields.Take();
            AppendRecord(std::move(current));
            current = std::make_unique<QSO>();
            continue;
        }
        if (name.mark == NameNumbers::Mark::EndOfHeader) {
            // Header fields in a file that began with a tag: none of them belongs to a contact.
            sawField = true;
            *current = QSO();
            fields.Clear();
            newNames.clear();
            continue;
        }
        if (!tag.lengthValid)
            continue;  // no length (LoTW's <APP_LoTW_EOF>) or a broken one: nothing to take
        sawField = true;
        const QByteArrayView value = scan.TakeValue(tag.length, AdifRecord::kMaxValueBytes);
        if (fields.Set(name.id, value) && !IsNoted(name.id))
            newNames.push_back(name.id);
        shown.Store(name.shown, value, *current);
    }
    // A record that the file ends inside is not printed: half a contact is worse than none.
    return headerEnded || sawField;
}

void Qsos::AppendRecord(std::unique_ptr<QSO> qso)
{
    m_arrQsos.push_back(std::move(qso));
    ++m_nRecordsInFile;
}

void Qsos::NoteField(int id)
{
    if (id < 0)
        return;  // a name the full table refused
    if (size_t(id) >= m_nameInRecords.size())
        m_nameInRecords.resize(size_t(id) + 1, false);
    m_nameInRecords[size_t(id)] = true;
}

void Qsos::NoteFieldsOf(const QSO& qso)
{
    qso.Fields.ForEach([this](const AdifRecord::Field& field) { NoteField(field.id); });
}

QString Qsos::FormatDate(QStringView value) const
{
    const qsizetype size = value.size();
    const int year = Atoi(value.first(qMin<qsizetype>(size, 4)));
    const qsizetype monthDigits = size >= 6 ? 2 : size >= 4 ? size - 4 : 0;
    const int month = monthDigits > 0 ? Atoi(value.sliced(4, monthDigits)) : 0;
    const int day = Atoi(value.last(qMin<qsizetype>(size, 2)));
    if (month < 0 || month > 12) {
        throw AdifError(QStringLiteral("Cannot load record %1 of this ADIF file: its QSO_DATE \"%2\" has "
                                       "month %3, and months run from 01 to 12.\n"
                                       "QSOs loaded from this file before it: %4.")
                            .arg(m_nRecordsInFile + 1)
                            .arg(value)
                            .arg(month)
                            .arg(m_nRecordsInFile));
    }
    const QString& name = m_arrMonths[static_cast<size_t>(month)];
    char16_t text[64];
    char16_t* out = text;
    AppendTwoDigits(out, day);
    for (QChar c : name)
        *out++ = c.unicode();
    AppendTwoDigits(out, year);
    return QString(reinterpret_cast<const QChar*>(text), out - text);
}

QString Qsos::FormatTime(QStringView value)
{
    const qsizetype size = value.size();
    const int hour = Atoi(value.first(qMin<qsizetype>(size, 2)));
    const qsizetype minuteDigits = size >= 4 ? 2 : size >= 2 ? size - 2 : 0;
    const int minute = minuteDigits > 0 ? Atoi(value.sliced(2, minuteDigits)) : 0;
    char16_t text[32];
    char16_t* out = text;
    AppendTwoDigits(out, hour);
    *out++ = u':';
    AppendTwoDigits(out, minute);
    return QString(reinterpret_cast<const QChar*>(text), out - text);
}
