#pragma once
// The field names of the loaded logs, each kept once and numbered. A log of 200,000 contacts
// holds the same forty names millions of times; its records keep only the numbers.
//
// Names are stored upper-cased: ADIF names carry no meaning in their letter case, and "call" and
// "CALL" are one field.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class AdifFieldNames {
public:
    // Record entries keep a number in 16 bits.
    static constexpr int kMaxNames = 0xFFFF;
    // Application-defined names (APP_LOGGER_FIELD) run to a few dozen letters; past this a "<"
    // in free text opened what only looks like a tag.
    static constexpr qsizetype kMaxNameBytes = 100;

    AdifFieldNames() = default;
    AdifFieldNames(const AdifFieldNames&) = delete;
    AdifFieldNames& operator=(const AdifFieldNames&) = delete;

    // The number of the name as a tag carries it (ASCII, any case), added when new. -1 for a
    // name ADIF does not allow (empty, too long, spaces or , : < > { } in it, bytes outside
    // printable ASCII), or once the table is full.
    int Add(QByteArrayView name);
    // The number of a name in any case; -1 when no log had it.
    int Find(QStringView name) const;
    // The upper-cased name of a number from Add or Find.
    const QString& Name(int id) const { return m_names[id]; }
    QByteArrayView NameBytes(int id) const { return QByteArrayView(m_upper[size_t(id)]); }
    int Count() const { return int(m_names.size()); }

    // The fields loggers commonly write, in upper case: what a card can show before any log is
    // loaded.
    static const QStringList& Common();
    // Whether ADIF allows the name: 1 to kMaxNameBytes printable ASCII characters, none of them a
    // space or one of , : < > { }.
    static bool IsFieldName(QStringView name);

private:
    std::deque<std::string> m_upper;  // the map's keys point into these, so they never move
    std::unordered_map<std::string_view, int> m_ids;
    QStringList m_names;
    std::string m_lookup;  // scratch for upper-casing a name being looked up
};
