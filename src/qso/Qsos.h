#pragma once
// The contacts of the loaded logs, as QSL cards need them, and the ADIF reader that fills them.
//
// The reader takes ADIF's tagged text form the way the format defines it, through AdifScanner:
// a field is <NAME:LENGTH[:TYPE]>, its value the LENGTH bytes (or, from loggers that count so,
// characters of UTF-8) right after the ">", and whatever lies between fields is ignored.
// Loggers disagree on everything else (letter case, line breaks, header or none, code page), so
// the reader accepts all of it. Every field of a record is kept (a card may show any of them,
// and a log written back must not lose any); the values the QSO field elements show are made
// from theirs. Names match exactly, in any letter case: FREQ_RX or QSO_DATE_OFF are other
// fields and never overwrite FREQ or QSO_DATE.

#include "AdifFieldNames.h"
#include "Qso.h"
#include "platform/Result.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace MEV_CLASS {
class MevFile;
}
enum class QslRoute;

// A log that cannot be loaded to the end although it could be read, raised while parsing and
// handed on by ReadAdif as its result. The message is meant for the user as it stands.
class AdifError : public std::runtime_error {
public:
    explicit AdifError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

class Qsos {
public:
    using QSO = ::QSO;

    Qsos();
    Qsos(const Qsos&) = delete;
    Qsos& operator=(const Qsos&) = delete;

    // Appends every complete record of the log (one closed by <EOR>) to the list. Fails when
    // the file cannot be opened, or holds neither a header end nor a single field, so is no
    // log at all, and at a QSO_DATE with a month past 12; the records read before it stay in
    // the list.
    Result<> ReadAdif(const QString& path);

    // 20240315 gives 15Mar2024; month 00 gives 15Empty2024. Throws AdifError for a month
    // outside 0 to 12, naming the record being read.
    QString FormatDate(QStringView value) const;
    // 143005 gives 14:30, 9 gives 09:00.
    static QString FormatTime(QStringView value);

    int GetCount() const { return static_cast<int>(m_arrQsos.size()); }
    const QSO& GetAt(int index) const { return *m_arrQsos.at(static_cast<size_t>(index)); }

    // The names of the fields the loaded contacts have, upper-cased, in the order the logs
    // first had them.
    QStringList FieldNames() const;
    // Whether path is one of the logs loaded into the list (the same file by any name).
    bool IsLoadedLog(const QString& path) const;
    // Empties the list, as if no log had been loaded.
    void Clear();
    // The indexes of the records from `first` on that repeat a contact of the records before
    // `first`: the same call, day, time to the minute, band and mode, in any letter case.
    std::vector<int> RepeatedContacts(int first) const;
    // Takes the records at `indexes` (ascending) out of the list.
    void Remove(const std::vector<int>& indexes);
    // No longer counts `path` as a loaded log (its load was taken back).
    void ForgetLog(const QString& path);
    // The contacts (of this list) whose cards went out on `day` by `via`: each carries QSL_SENT
    // Y, the day and the route from now on, as the log written for the logger has them.
    void MarkSent(const std::vector<const QSO*>& printed, const QDate& day, QslRoute via);

private:
    // Reads the open log into the list; false when it holds neither a header end nor a field.
    // Throws AdifError where the log cannot be loaded on.
    bool ReadRecords(MEV_CLASS::MevFile& file, const QString& path);
    void AppendRecord(std::unique_ptr<QSO> qso);
    // The number of a field name the list's records carry from now on.
    int RecordFieldId(QByteArrayView name);
    void NoteFieldsOf(const QSO& qso);
    // Counts the field number as one a record kept in the list has.
    void NoteField(int id);
    bool IsNoted(int id) const { return size_t(id) < m_nameInRecords.size() && m_nameInRecords[size_t(id)]; }

    // Loading appends: a second log is appended to the first, duplicates included.
    std::vector<std::unique_ptr<QSO>> m_arrQsos;
    std::array<QString, 13> m_arrMonths;
    // Records completed so far in the file being read, to name a faulty one.
    int m_nRecordsInFile = 0;
    // Shared with every record read, which keeps its names alive after Clear.
    std::shared_ptr<AdifFieldNames> m_names;
    // Per field number: whether a record kept in the list has it (header fields do not count).
    // Bytes, not bits: the reader asks for every field it reads.
    std::vector<std::uint8_t> m_nameInRecords;
    QStringList m_loadedLogs;  // canonical paths
};
