#include "PictureNames.h"

#include "qso/Qso.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("PictureNamePattern", text); }

// Longer names are cut: most file systems take 255 bytes, and the number and extension need room.
constexpr int kMaxNameLength = 180;

bool Unsafe(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
}
}  // namespace

PictureNamePattern::PictureNamePattern(const QString& pattern)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'}') {
            m_problem = Tr("The name pattern has a } without its {.");
            return;
        }
        if (pattern[i] != u'{') {
            text += pattern[i];
            continue;
        }
        const qsizetype close = pattern.indexOf(u'}', i + 1);
        const QString field = close < 0 ? QString() : pattern.mid(i + 1, close - i - 1).trimmed();
        if (close < 0 || field.contains(u'{')) {
            m_problem = Tr("The name pattern has a { without its }.");
            return;
        }
        if (field.isEmpty()) {
            m_problem = Tr("The name pattern has {} without a field name in it.");
            return;
        }
        m_parts << text << field;
        text.clear();
        i = close;
    }
    m_parts << text;
    if (m_parts.size() == 1)
        m_problem = Tr("The name pattern names no log field: put one in braces, such as {CALL}.");
}

QString PictureNamePattern::NameFor(const QSO& contact) const
{
    QString name;
    for (qsizetype i = 0; i < m_parts.size(); ++i)
        name += i % 2 == 0 ? m_parts[i] : contact.Field(m_parts[i]);
    return SafeFileName(name);
}

QString SafeFileName(const QString& name)
{
    QString safe = name.trimmed().left(kMaxNameLength);
    for (QChar& c : safe)
        if (Unsafe(c))
            c = u'-';
    if (safe.startsWith(u'.'))
        safe[0] = u'-';
    return safe.isEmpty() ? QStringLiteral("card") : safe;
}

QString UniqueNames::Take(const QString& name)
{
    QString unique = name;
    for (int number = 2; m_taken.contains(unique.toLower()); ++number)
        unique = QStringLiteral("%1_%2").arg(name).arg(number);
    m_taken.insert(unique.toLower());
    return unique;
}
