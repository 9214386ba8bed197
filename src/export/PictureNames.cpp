/*
 * Turns a pattern such as "{CALL}_{BAND}" into file names. The constructor splits the pattern once
 * into texts and field names, or records a problem for the user; NameFor then fills in a contact's
 * values and passes the result through SafeFileName, which shortens it and replaces characters.
 * Two contacts can still yield the same name, so UniqueNames::Take tells repeats apart; it
 * remembers them in the object, so one object has to serve a whole run.
 */
#include "PictureNames.h"

#include "qso/Qso.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qsizetype kMaxNameBytes = 200;

bool Unsafe(QChar c) { return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c); }

// The longest start of the name that fits the bytes, never half a character or half a pair of
// surrogates.
QString CutToBytes(const QString& name)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < name.size()) {
        const bool pair = name[end].isHighSurrogate() && end + 1 < name.size() && name[end + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(name[end], name[end + 1]) : name[end].unicode();
        // The character's length in UTF-8: with the limit of 200, 100 letters "ü" of two bytes
        // fit, but only 66 signs "€" of three, since the 67th would make 201.
        const qsizetype size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + size > kMaxNameBytes)
            break;
        bytes += size;
        end += pair ? 2 : 1;
    }
    return name.left(end);
}
}  // namespace

PictureNamePattern::PictureNamePattern(const QString& pattern)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The closing brace of a field is skipped by i = close below, so one met here has no
        // partner.
        if (pattern[i] == u'}') {
            m_problem = QCoreApplication::translate("PictureNamePattern", "The name pattern has a } without its {.");
            return;
        }
        if (pattern[i] != u'{') {
            text += pattern[i];
            continue;
        }
        const qsizetype close = pattern.indexOf(u'}', i + 1);
        const QString field = close < 0 ? QString() : pattern.mid(i + 1, close - i - 1).trimmed();
        // In "{CALL_{BAND}" the first } yields the field "CALL_{BAND"; the { inside it shows that
        // the earlier brace was left open.
        if (close < 0 || field.contains(u'{')) {
            m_problem = QCoreApplication::translate("PictureNamePattern", "The name pattern has a { without its }.");
            return;
        }
        if (field.isEmpty()) {
            m_problem = QCoreApplication::translate("PictureNamePattern",
                                                    "The name pattern has {} without a field name in it.");
            return;
        }
        // The text goes in even when empty, to keep fields at odd indices: "{CALL}_{BAND}" gives
        // "", CALL, "_", BAND and a last "".
        m_parts << text << field;
        text.clear();
        i = close;
    }
    m_parts << text;
    if (m_parts.size() == 1)
        m_problem = QCoreApplication::translate(
            "PictureNamePattern", "The name pattern names no log field: put one in braces, such as {CALL}.");
}

QString PictureNamePattern::NameFor(const QSO& contact) const
{
    QString name;
    for (qsizetype i = 0; i < m_parts.size(); ++i)
        name += i % 2 == 0 ? m_parts[i] : contact.Field(m_parts[i]);
    return SafeFileName(name);
}

QStringList PictureNamePattern::FieldsNoneHas(std::span<const QSO* const> contacts) const
{
    QStringList missing;
    for (qsizetype i = 1; i < m_parts.size(); i += 2) {
        const QString& field = m_parts[i];
        const bool someHave = std::any_of(contacts.begin(), contacts.end(),
                                          [&field](const QSO* contact) { return !contact->Field(field).isEmpty(); });
        if (!someHave && !missing.contains(field, Qt::CaseInsensitive))
            missing << field;
    }
    return missing;
}

QString SafeFileName(const QString& name)
{
    // Cutting before replacing is enough: each replacement puts a one-byte '-' for one character,
    // so the name cannot outgrow the limit again.
    QString safe = CutToBytes(name.trimmed());
    for (QChar& c : safe)
        if (Unsafe(c))
            c = u'-';
    if (safe.startsWith(u'.'))
        safe[0] = u'-';
    return safe.isEmpty() ? QStringLiteral("card") : safe;
}

QString UniqueNames::Take(const QString& name)
{
    const QString key = name.toLower();
    QString unique = name;
    QString uniqueKey = key;
    if (m_taken.contains(key)) {
        // A number is tried by one name only (the name is all before its last '_'), so every
        // number skipped here is one a name of its own took, and a run tries each at most once.
        auto next = m_next.find(key);
        if (next == m_next.end())
            next = m_next.insert(key, 2);
        // A reference, so the count moves on for the next repeat: a second "A" becomes "A_2" and
        // leaves 3 behind, while a later name "A_2" becomes "A_2_2".
        int& number = next.value();
        do {
            unique = QStringLiteral("%1_%2").arg(name).arg(number++);
            uniqueKey = unique.toLower();
        } while (m_taken.contains(uniqueKey));
    }
    m_taken.insert(uniqueKey);
    return unique;
}
