#include "ContactSelection.h"

#include "Qsos.h"

#include <QStringList>

#include <algorithm>

namespace {

// A field's value in contact after contact, with the name looked up once per names table. Only
// for as long as the contacts are held: a table freed and another made at its place would be
// taken for the same.
class FieldReader {
public:
    explicit FieldReader(const char* name) : m_name(QLatin1String(name)) {}

    QByteArrayView In(const QSO& contact)
    {
        const AdifFieldNames* names = contact.Fields.Names();
        // m_id starts at -1 to match the null m_names, so a first contact without fields finds
        // nothing.
        if (names != m_names) {
            m_names = names;
            m_id = names ? names->Find(m_name) : -1;
        }
        return contact.Fields.Raw(m_id);
    }

private:
    QString m_name;
    const AdifFieldNames* m_names = nullptr;
    int m_id = -1;
};

// YYYYMMDD as the number it reads, 0 when it is not eight digits.
int DateNumber(QByteArrayView value)
{
    value = value.trimmed();
    if (value.size() != 8)
        return 0;
    int number = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Same form as the text version, 2026-12-15 giving 20260000 + 1200 + 15 = 20261215, so the two
// compare directly.
int DateNumber(const QDate& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

bool IsSentY(QByteArrayView value)
{
    value = value.trimmed();
    return value.size() == 1 && (value[0] == 'Y' || value[0] == 'y');
}

// The letters after the call's last digit go; a call without digits is its own prefix.
QString PrefixOf(const QString& call)
{
    qsizetype last = call.size() - 1;
    while (last >= 0 && !call[last].isDigit())
        --last;
    return last < 0 ? call : call.first(last + 1);
}

bool IsOperatingSuffix(const QString& part)
{
    static const QStringList suffixes = {QStringLiteral("P"),  QStringLiteral("M"),   QStringLiteral("MM"),
                                         QStringLiteral("AM"), QStringLiteral("QRP"), QStringLiteral("A"),
                                         QStringLiteral("LH"), QStringLiteral("B"),   QStringLiteral("LGT")};
    return suffixes.contains(part);
}

// A word of a QSL_VIA text that reads as a call sign: letters, digits and strokes, with a letter
// and a digit, neither end a stroke.
bool IsCallSign(QStringView word)
{
    if (word.size() < 3 || word.front() == u'/' || word.back() == u'/')
        return false;
    bool letter = false;
    bool digit = false;
    for (const QChar c : word) {
        if (c >= u'A' && c <= u'Z')
            letter = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'/')
            return false;
    }
    return letter && digit;
}

struct SortKey {
    QString first;
    QString second;
    QString third;
    QString fourth;
};

// Largest unit first, so text order is time order; a missing date leaves a leading space, which
// sorts before the digits.
QString DateTimeKey(FieldReader& date, FieldReader& time, const QSO& contact)
{
    return QString::fromLatin1(date.In(contact).trimmed()) + u' ' + QString::fromLatin1(time.In(contact).trimmed());
}

}  // namespace

bool QslSent(const QSO& contact) { return IsSentY(FieldReader("QSL_SENT").In(contact)); }

QDate QsoDate(const QSO& contact)
{
    const int number = DateNumber(FieldReader("QSO_DATE").In(contact));
    // 20261215 splits into 2026, 12 and 15; eight digits that are no calendar day give an invalid
    // QDate.
    return number ? QDate(number / 10000, number / 100 % 100, number % 100) : QDate();
}

QString CallPrefix(QStringView call)
{
    const QStringList parts = call.trimmed().toString().toUpper().split(u'/', Qt::SkipEmptyParts);
    QString digit;
    QStringList calls;
    for (const QString& part : parts) {
        // A lone digit is held back as the replacement for the call's own, the last one winning if
        // there are several.
        if (part.size() == 1 && part[0].isDigit())
            digit = part;
        else if (!IsOperatingSuffix(part))
            calls.append(part);
    }
    // Nothing but digits and suffixes was found: 5/P gives 5, and an empty call gives an empty
    // prefix.
    if (calls.isEmpty())
        return parts.isEmpty() ? QString() : parts.first();
    // Of a call and a country prefix around a stroke, the shorter is the prefix.
    const QString& shortest = *std::min_element(calls.begin(), calls.end(),
                                                [](const QString& a, const QString& b) { return a.size() < b.size(); });
    QString prefix = PrefixOf(calls.size() > 1 ? shortest : calls.first());
    // Replaces the whole run of digits at the end: OE50XYZ/3 has the prefix OE50, digits falls
    // from 4 to 2, and OE with 3 gives OE3. A prefix that ends in a letter is left alone.
    if (!digit.isEmpty() && !prefix.isEmpty() && prefix.back().isDigit()) {
        qsizetype digits = prefix.size();
        while (digits > 0 && prefix[digits - 1].isDigit())
            --digits;
        prefix = prefix.first(digits) + digit;
    }
    return prefix;
}

QString ManagerCallIn(QStringView via)
{
    const auto inWord = [](QChar c) { return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'/'; };
    for (qsizetype at = 0; at < via.size();) {
        qsizetype end = at;
        while (end < via.size() && inWord(via[end]))
            ++end;
        if (end == at) {
            ++at;
            continue;
        }
        QString word = via.sliced(at, end - at).toString().toUpper();
        if (IsCallSign(word))
            return word;
        at = end;
    }
    return {};
}

namespace {
// The call a bureau files the card under: the QSL manager's when QSL_VIA names one, else the
// call worked.
QString BureauCall(FieldReader& via, const QSO& contact)
{
    const QByteArrayView route = via.In(contact);
    const QString manager = route.isEmpty() ? QString() : ManagerCallIn(QString::fromLatin1(route));
    return manager.isEmpty() ? contact.Call.trimmed().toUpper() : manager;
}
}  // namespace

std::vector<int> SelectContacts(const Qsos& qsos, const ContactFilter& filter, ContactOrder order)
{
    FieldReader sent("QSL_SENT");
    FieldReader date("QSO_DATE");
    const int from = filter.from.isValid() ? DateNumber(filter.from) : 0;
    const int to = filter.to.isValid() ? DateNumber(filter.to) : 0;
    const QString call = filter.call.trimmed();
    std::vector<int> indices;
    indices.reserve(size_t(qsos.GetCount()));
    for (int i = 0; i < qsos.GetCount(); ++i) {
        const QSO& contact = qsos.GetAt(i);
        if (filter.onlyUnsent && IsSentY(sent.In(contact)))
            continue;
        if (from || to) {
            const int day = DateNumber(date.In(contact));
            // A contact without a readable date is dropped only when a limit is set.
            if (!day || (from && day < from) || (to && day > to))
                continue;
        }
        if (!call.isEmpty() && !contact.Call.contains(call, Qt::CaseInsensitive))
            continue;
        indices.push_back(i);
    }
    SortContacts(qsos, indices, order);
    return indices;
}

void SortContacts(const Qsos& qsos, std::vector<int>& indices, ContactOrder order)
{
    if (order == ContactOrder::Log) {
        std::sort(indices.begin(), indices.end());
        return;
    }
    FieldReader date("QSO_DATE");
    FieldReader time("TIME_ON");
    FieldReader via("QSL_VIA");
    // Keys made once per contact, not once per comparison.
    std::vector<SortKey> keys(size_t(qsos.GetCount()));
    for (int i : indices) {
        const QSO& contact = qsos.GetAt(i);
        SortKey& key = keys[size_t(i)];
        const QString call = contact.Call.trimmed().toUpper();
        if (order == ContactOrder::Call) {
            key.first = call;
        } else {
            // A card for a station with a QSL manager goes in the manager's bundle.
            key.second = BureauCall(via, contact);
            key.first = CallPrefix(key.second);
            key.third = call;
            key.fourth = DateTimeKey(date, time, contact);
        }
    }
    std::stable_sort(indices.begin(), indices.end(), [&keys](int a, int b) {
        const SortKey& x = keys[size_t(a)];
        const SortKey& y = keys[size_t(b)];
        if (const int c = x.first.compare(y.first); c != 0)
            return c < 0;
        if (const int c = x.second.compare(y.second); c != 0)
            return c < 0;
        if (const int c = x.third.compare(y.third); c != 0)
            return c < 0;
        return x.fourth < y.fourth;
    });
}
