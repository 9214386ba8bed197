#include "Qsos.h"

#include "AdifSentLog.h"

#include "platform/CodePage.h"
#include "MevFile.h"

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_set>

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

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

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
        return NameIs(name, "CALL") ? Shown::Call
             : NameIs(name, "MODE") ? Shown::Mode
             : NameIs(name, "FREQ") ? Shown::Freq
                                    : Shown::None;
    case 7: return NameIs(name, "TIME_ON") ? Shown::Time : Shown::None;
    case 8:
        return NameIs(name, "QSL_RCVD") ? Shown::QslRcvd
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

// Makes a shown column from the field's value; an empty value leaves the column as it was.
void StoreShown(const Qsos& qsos, Shown shown, QByteArrayView value, QSO& qso)
{
    if (value.isEmpty())
        return;
    switch (shown) {
    case Shown::None: break;
    case Shown::Call: qso.Call = DecodeAnsiText(value); break;
    case Shown::Mode: qso.Mode = DecodeAnsiText(value); break;
    case Shown::Freq: qso.Freq = DecodeAnsiText(value); break;
    // Only an ASCII byte decodes to a Y.
    case Shown::QslRcvd: qso.QslRcvd = value[0] == 'Y' || value[0] == 'y'; break;
    case Shown::RstSent: qso.RstSent = DecodeAnsiText(value); break;
    case Shown::Date:
        qso.Date = WithText(value, [&qsos](QStringView text) { return qsos.FormatDate(text); });
        break;
    case Shown::Time: qso.Time = WithText(value, &Qsos::FormatTime); break;
    }
}

// Reads the file in blocks and hands out tags and values. The block slides: when little of it
// is left, the rest moves to its front and the file fills it up again, so a tag and a kept value
// always lie whole in the block and are handed out where they are.
class AdifScanner {
public:
    explicit AdifScanner(MevFile& file) : m_file(file), m_block(std::make_unique<char[]>(kBlock)) {}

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

    // The text between the next "<" and its ">". A "<" met before the ">" means the earlier
    // one opened no tag (a stray "<" between fields, or a tag missing its ">"): the tag starts
    // again there. False at the end of the file. The view is valid until the next call.
    bool NextTag(QByteArrayView& tag)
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
                tag = QByteArrayView(body, stop - body);
                return true;
            }
        }
    }

    // The first `keep` bytes of a value of `length` bytes; the rest is skipped. A value running
    // past the end of the file is what the file has. The view is valid until the next call.
    QByteArrayView TakeValue(qint64 length, qsizetype keep)
    {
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
    // The "<", the longest tag and its ">".
    static constexpr qsizetype kWholeTag = kMaxTagBytes + 2;
    MevFile& m_file;
    std::unique_ptr<char[]> m_block;
    qint64 m_blockStart = 0;  // file position of m_block[0]
    qsizetype m_pos = 0;
    qsizetype m_len = 0;
    bool m_atEnd = false;  // the file has nothing more for the block
};

// Field names as the file spells them, to their numbers in the table and the column they fill.
// A log spells the same few dozen names the same way millions of times, so the table's
// upper-casing and hashing runs once per spelling, not once per field.
class NameNumbers {
public:
    struct Name {
        int id;
        Shown shown;
    };

    explicit NameNumbers(AdifFieldNames& names) : m_names(names) {}

    Name Of(QByteArrayView name)
    {
        // Spellings that meet at a slot go to the next free ones, so that two names of every
        // record never keep replacing each other; past a few steps the first one is replaced.
        const size_t home = Hash(name);
        Slot* free = nullptr;
        for (size_t step = 0; step < kProbes; ++step) {
            Slot& slot = m_slots[(home + step) % m_slots.size()];
            if (slot.name.id == kUnused) {
                free = &slot;
                break;
            }
            if (slot.spelling.size() == name.size() &&
                std::memcmp(slot.spelling.constData(), name.data(), size_t(name.size())) == 0)
                return slot.name;
        }
        Slot& slot = free ? *free : m_slots[home % m_slots.size()];
        slot.spelling = name.toByteArray();
        slot.name = Name{m_names.Add(name), ShownOf(name)};
        return slot.name;
    }

private:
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

    static constexpr int kUnused = -2;  // -1 is a name the table refused
    static constexpr size_t kProbes = 8;
    struct Slot {
        QByteArray spelling;
        Name name{kUnused, Shown::None};
    };
    AdifFieldNames& m_names;
    std::array<Slot, 256> m_slots;
};

// Runs up to and over the header's <EOH>; header fields are skipped by their lengths, so a
// value that happens to read "<EOH>" does not end the header. False when no <EOH> came.
bool SkipHeader(AdifScanner& scan)
{
    QByteArrayView body;
    while (scan.NextTag(body)) {
        const AdifTag tag = ParseTag(body);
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

} // namespace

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
    return qso.Call.toUpper() + separator + qso.Date + separator + qso.Time + separator +
           qso.Field(u"BAND").toUpper() + separator + qso.Mode.toUpper();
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

void Qsos::ForgetLog(const QString& path)
{
    m_loadedLogs.removeAll(QFileInfo(path).canonicalFilePath());
}

int Qsos::RecordFieldId(QByteArrayView name)
{
    const int id = m_names->Add(name);
    if (size_t(id) >= m_nameInRecords.size())
        m_nameInRecords.resize(size_t(id) + 1, false);
    m_nameInRecords[size_t(id)] = true;
    return id;
}

void Qsos::MarkSent(const std::vector<const QSO*>& printed, const QDate& day)
{
    const int sent = RecordFieldId(SentMark::kSent);
    const int date = RecordFieldId(SentMark::kDate);
    const int via = RecordFieldId(SentMark::kVia);
    const QByteArray sentDate = SentMark::DateOf(day);
    const std::unordered_set<const QSO*> marked(printed.begin(), printed.end());
    AdifRecordBuilder builder;
    for (const std::unique_ptr<QSO>& qso : m_arrQsos) {
        if (!marked.count(qso.get()))
            continue;
        qso->Fields.ForEach([&](const AdifRecord::Field& field) {
            if (field.id != sent && field.id != date && field.id != via)
                builder.Set(field.id, field.value);
        });
        builder.Set(sent, SentMark::kYes);
        builder.Set(date, sentDate);
        builder.Set(via, SentMark::kBureau);
        qso->Fields = builder.Take(m_names);
    }
}

ReadResult<> Qsos::ReadAdif(const QString& path)
{
    MevFile file;
    if (!file.OpenRead(path)) {
        // A folder, or a file without read permission, exists but does not open.
        return ReadError{ReadError::Stage::Open,
                         QFileInfo::exists(path) ? QStringLiteral("cannot be opened for reading")
                                                 : QStringLiteral("no such file"),
                         std::nullopt};
    }
    try {
        if (ReadRecords(file, path))
            return {};
    } catch (const AdifError& error) {
        return ReadError{ReadError::Stage::Content, error.Message(), std::nullopt};
    }
    return ReadError{ReadError::Stage::Content, QStringLiteral("not an ADIF log (no <EOH> and no field)"),
                     std::nullopt};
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
    QSO current;
    AdifRecordBuilder fields;
    NameNumbers numbers(*m_names);
    QByteArrayView body;
    while (scan.NextTag(body)) {
        const AdifTag tag = ParseTag(body);
        if (NameIs(tag.name, "EOR")) {
            sawField = true;
            current.Fields = fields.Take(m_names);
            AppendRecord(current);
            continue;
        }
        if (NameIs(tag.name, "EOH")) {
            // Header fields in a file that began with a tag: none of them belongs to a contact.
            sawField = true;
            current = QSO();
            fields.Clear();
            continue;
        }
        if (!tag.lengthValid)
            continue;  // no length (LoTW's <APP_LoTW_EOF>) or a broken one: nothing to take
        sawField = true;
        // The name is looked up before the value is taken: taking it may slide the block.
        const NameNumbers::Name name = numbers.Of(tag.name);
        const QByteArrayView value = scan.TakeValue(tag.length, AdifRecord::kMaxValueBytes);
        fields.Set(name.id, value);
        StoreShown(*this, name.shown, value.first(qMin(value.size(), kMaxShownValueBytes)), current);
    }
    // A record that the file ends inside is not printed: half a contact is worse than none.
    return headerEnded || sawField;
}

void Qsos::AppendRecord(QSO& qso)
{
    // Consecutive contacts mostly share date, mode and report; sharing the text with the
    // previous record keeps a big log's memory near the number of distinct values.
    if (!m_arrQsos.empty()) {
        const QSO& previous = *m_arrQsos.back();
        for (auto field : {&QSO::Call, &QSO::Date, &QSO::Time, &QSO::Freq, &QSO::Mode, &QSO::RstSent})
            if (qso.*field == previous.*field)
                qso.*field = previous.*field;
    }
    NoteFieldsOf(qso);
    m_arrQsos.push_back(std::make_unique<QSO>(std::move(qso)));
    qso = QSO();
    ++m_nRecordsInFile;
}

void Qsos::NoteFieldsOf(const QSO& qso)
{
    qso.Fields.ForEach([this](const AdifRecord::Field& field) {
        const auto id = size_t(field.id);
        if (id >= m_nameInRecords.size())
            m_nameInRecords.resize(id + 1, false);
        m_nameInRecords[id] = true;
    });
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
