#include "Qsos.h"

#include "AdifScanner.h"
#include "AdifSentLog.h"
#include "CallSign.h"
#include "MevFile.h"
#include "platform/CodePage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

// No value a QSO field element shows is longer than a line. The record keeps up to
// AdifRecord::kMaxValueBytes of every field; the rest of a longer value is skipped, so a length
// that says gigabytes cannot make a damaged file eat the memory.
constexpr qsizetype kMaxShownValueBytes = 1000;

// The fields whose values the QSO field elements show. QSL_SENT is not among them: whether we
// sent our card is the user's business, not the card's.
enum class Shown : std::uint8_t { None, Call, Mode, Freq, QslRcvd, RstSent, Date, Time };

Shown ShownOf(QByteArrayView name)
{
    switch (name.size()) {
    case 4:
        return AdifNameIs(name, "CALL")   ? Shown::Call
               : AdifNameIs(name, "MODE") ? Shown::Mode
               : AdifNameIs(name, "FREQ") ? Shown::Freq
                                          : Shown::None;
    case 7: return AdifNameIs(name, "TIME_ON") ? Shown::Time : Shown::None;
    case 8:
        return AdifNameIs(name, "QSL_RCVD")   ? Shown::QslRcvd
               : AdifNameIs(name, "RST_SENT") ? Shown::RstSent
               : AdifNameIs(name, "QSO_DATE") ? Shown::Date
                                              : Shown::None;
    default: return Shown::None;
    }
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
        // A damaged log's call of thousands of letters would be laid out whole on every card.
        case Shown::Call: return BoundedCallSign(DecodeAnsiText(value));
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
    MEV_CLASS::MevFile file;
    if (!file.OpenRead(path)) {
        // A folder, or a file without read permission, exists but does not open.
        return IoError{IoError::Stage::Open,
                       QFileInfo::exists(path) ? QCoreApplication::translate("Qsos", "cannot be opened for reading")
                                               : QCoreApplication::translate("Qsos", "no such file"),
                       std::nullopt};
    }
    try {
        if (ReadRecords(file, path))
            return {};
    } catch (const AdifError& error) {
        return IoError{IoError::Stage::Content, error.Message(), std::nullopt};
    }
    return IoError{IoError::Stage::Content,
                   QCoreApplication::translate("Qsos", "not an ADIF log (no <EOH> and no field)"), std::nullopt};
}

bool Qsos::ReadRecords(MEV_CLASS::MevFile& file, const QString& path)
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
        headerEnded = scan.SkipHeader();
        // Text with no header end may still be followed by fields: read it all as records.
        if (!headerEnded)
            scan.Rewind(start);
    }

    bool sawField = false;
    auto current = std::make_unique<QSO>();
    AdifRecordBuilder fields(m_names);
    AdifTagNames tagNames(*m_names, [](QByteArrayView name) { return std::uint8_t(ShownOf(name)); });
    ShownColumns shown(*this);
    // The open record's fields that no contact in the list had: they count once it is complete.
    std::vector<int> newNames;
    AdifTag tag;
    while (scan.NextTag(tag, tagNames.Expected())) {
        // The name is looked up before the value is taken: taking it may slide the block.
        const AdifTagNames::Name name = tagNames.Of(tag);
        if (name.mark == AdifTagNames::Mark::EndOfRecord) {
            sawField = true;
            for (const int id : newNames)
                NoteField(id);
            newNames.clear();
            current->Fields = fields.Take();
            AppendRecord(std::move(current));
            current = std::make_unique<QSO>();
            continue;
        }
        if (name.mark == AdifTagNames::Mark::EndOfHeader) {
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
        shown.Store(Shown(name.kind), value, *current);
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
        throw AdifError(QCoreApplication::translate("Qsos",
                                                    "Cannot load record %1 of this ADIF file: its QSO_DATE \"%2\" has "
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
