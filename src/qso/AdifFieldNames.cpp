/*
 * Numbers field names in the order they first arrive and finds them again without regard to letter
 * case. Add checks and upper-cases the bytes of a tag's name, then either returns the number the
 * name already has or enters it in the deque, the map and the string list together. Find takes the
 * same path for UTF-16 text but adds nothing. A name's number is its index in both the deque and
 * the list, so the two must grow in step and nothing may be removed from them.
 */
#include "AdifFieldNames.h"

#include <algorithm>

namespace {

bool AllowedInName(char c)
{
    // Bytes from 0x80 up fail here whether char is signed (negative, so below the space) or
    // unsigned (above the tilde).
    if (c <= ' ' || c > '~')
        return false;
    switch (c) {
    case ',':
    case ':':
    case '<':
    case '>':
    case '{':
    case '}': return false;
    default: return true;
    }
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

int AdifFieldNames::Add(QByteArrayView name)
{
    if (name.isEmpty() || name.size() > kMaxNameBytes)
        return -1;
    m_lookup.resize(size_t(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!AllowedInName(name[i]))
            return -1;
        m_lookup[size_t(i)] = Upper(name[i]);
    }
    // Looked up before the limit is checked, so a full table still returns the numbers of names it
    // has.
    if (const auto found = m_ids.find(m_lookup); found != m_ids.end())
        return found->second;
    if (Count() >= kMaxNames)
        return -1;
    // Taken before the append below, which raises Count(): the first name gets 0, the next 1.
    const int id = Count();
    m_upper.push_back(m_lookup);
    // The key must view the deque's copy; a view of m_lookup would change with the next Add.
    m_ids.emplace(m_upper.back(), id);
    m_names.append(QString::fromLatin1(m_upper.back().data(), qsizetype(m_upper.back().size())));
    return id;
}

bool AdifFieldNames::IsFieldName(QStringView name)
{
    if (name.isEmpty() || name.size() > kMaxNameBytes)
        return false;
    // The range test comes before the narrowing to char, which would turn U+0141 into 0x41, an
    // "A".
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() <= 0x7F && AllowedInName(char(c.unicode())); });
}

int AdifFieldNames::Find(QStringView name) const
{
    if (name.isEmpty() || name.size() > kMaxNameBytes)
        return -1;
    // A local buffer, as a const method cannot write to m_lookup. Characters Add refuses need no
    // check here: no stored name has them, so the search fails.
    std::string upper(size_t(name.size()), '\0');
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c > 0x7F)
            return -1;
        upper[size_t(i)] = Upper(char(c));
    }
    const auto found = m_ids.find(upper);
    return found == m_ids.end() ? -1 : found->second;
}

const QStringList& AdifFieldNames::Common()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList names = {
        QStringLiteral("CALL"),
        QStringLiteral("QSO_DATE"),
        QStringLiteral("TIME_ON"),
        QStringLiteral("TIME_OFF"),
        QStringLiteral("BAND"),
        QStringLiteral("FREQ"),
        QStringLiteral("MODE"),
        QStringLiteral("SUBMODE"),
        QStringLiteral("RST_SENT"),
        QStringLiteral("RST_RCVD"),
        QStringLiteral("NAME"),
        QStringLiteral("QTH"),
        QStringLiteral("GRIDSQUARE"),
        QStringLiteral("COUNTRY"),
        QStringLiteral("DXCC"),
        QStringLiteral("CQZ"),
        QStringLiteral("ITUZ"),
        QStringLiteral("CONT"),
        QStringLiteral("STATE"),
        QStringLiteral("CNTY"),
        QStringLiteral("IOTA"),
        QStringLiteral("TX_PWR"),
        QStringLiteral("PROP_MODE"),
        QStringLiteral("SAT_NAME"),
        QStringLiteral("COMMENT"),
        QStringLiteral("NOTES"),
        QStringLiteral("QSLMSG"),
        QStringLiteral("QSL_VIA"),
        QStringLiteral("QSL_SENT"),
        QStringLiteral("QSL_SENT_VIA"),
        QStringLiteral("QSL_RCVD"),
        QStringLiteral("CONTEST_ID"),
        QStringLiteral("SRX"),
        QStringLiteral("STX"),
        QStringLiteral("SRX_STRING"),
        QStringLiteral("STX_STRING"),
        QStringLiteral("SOTA_REF"),
        QStringLiteral("POTA_REF"),
        QStringLiteral("WWFF_REF"),
        QStringLiteral("OPERATOR"),
        QStringLiteral("STATION_CALLSIGN"),
        QStringLiteral("MY_GRIDSQUARE"),
        QStringLiteral("MY_CITY"),
        QStringLiteral("MY_STATE"),
        QStringLiteral("MY_CNTY"),
        QStringLiteral("MY_COUNTRY"),
        QStringLiteral("MY_IOTA"),
        QStringLiteral("MY_SOTA_REF"),
        QStringLiteral("MY_POTA_REF"),
        QStringLiteral("MY_WWFF_REF"),
        QStringLiteral("MY_RIG"),
        QStringLiteral("MY_ANTENNA"),
    };
    return names;
}
