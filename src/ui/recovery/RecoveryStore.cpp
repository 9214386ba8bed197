/*
 * Makes each change to the recovery folder one locked step: Update takes the lock, reads the
 * index, lets the caller's function edit the entries and touch the copy files, then writes the
 * index back. Write, Remove and Claim pass such functions in, while Orphans and ReadCopy only read
 * and take no lock. Ownership rests on the process recorded in an entry: once it no longer runs,
 * another program may claim or remove the copy.
 */
#include "RecoveryStore.h"

#include "document/Design.h"
#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>

namespace {
const QString kSuffix = QStringLiteral(".mevqsl");
// Long enough for a slow disk to write a big design; a lock older than this whose process is
// gone is taken over.
constexpr int kLockWaitMs = 5000;

auto Named(const QString& copy)
{
    // The name is captured by value, so the predicate does not depend on the argument staying
    // alive.
    return [copy](const RecoveryEntry& entry) { return entry.copy == copy; };
}

IoError Refused(IoError::Stage stage, const QString& reason) { return {stage, reason, std::nullopt}; }
}  // namespace

bool RecoveryStore::HeldByOther(const RecoveryEntry& entry) const
{
    // False for this process's own entries and for those of ended programs, so Remove and Claim
    // may act on both.
    return entry.writer != m_self && entry.writer.IsAlive();
}

RecoveryStore::RecoveryStore(QString folder, ProcessIdentity self)
    : m_folder(std::move(folder)), m_self(std::move(self))
{
}

QString RecoveryStore::PathOf(const QString& copy) const { return QDir(m_folder).filePath(copy); }

Result<> RecoveryStore::Update(const Change& change)
{
    // Comes before the lock, whose file lives in this folder; mkpath also succeeds when the folder
    // is there already.
    if (!QDir().mkpath(m_folder))
        return Refused(IoError::Stage::Open, QCoreApplication::translate("RecoveryStore", "the folder cannot be made"));
    // Released by the destructor on each return below, so on success only after the new index is
    // written.
    QLockFile lock(PathOf(QLatin1String(RecoveryIndex::kLockName)));
    if (!lock.tryLock(kLockWaitMs))
        return Refused(IoError::Stage::Open,
                       lock.error() == QLockFile::LockFailedError
                           ? QCoreApplication::translate("RecoveryStore", "another program holds the folder")
                           : QCoreApplication::translate("RecoveryStore", "the folder cannot be written"));
    Result<std::vector<RecoveryEntry>> read = RecoveryIndex::Read(m_folder);
    // A Content error passes through and leaves an empty list to start from; other errors stop
    // here, so an index that could not be read is not overwritten.
    if (!read.Ok() && read.Error().stage != IoError::Stage::Content)
        return IoError{read.Error().stage, read.Error().Message(QLatin1String(RecoveryIndex::kIndexName)),
                       std::nullopt};
    std::vector<RecoveryEntry> entries = read.Ok() ? std::move(*read) : std::vector<RecoveryEntry>{};
    // A change that fails returns before the index is written, so its edits to the entries are
    // dropped.
    if (Result<> changed = change(entries); !changed.Ok())
        return changed;
    return RecoveryIndex::Write(m_folder, entries);
}

QString RecoveryStore::NewName(const std::vector<RecoveryEntry>& entries, const QString& design) const
{
    const QString base = design.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(design).completeBaseName();
    // For card.mevqsl the names tried are "card.mevqsl", "card 1.mevqsl", "card 2.mevqsl"; an
    // unsaved design starts at "Untitled 1.mevqsl". The disk is checked as well as the entries,
    // since a copy can lie in the folder without an entry after a damaged index was begun anew.
    for (int number = design.isEmpty() ? 1 : 0;; ++number) {
        QString name = (number == 0 ? base : QStringLiteral("%1 %2").arg(base).arg(number)) + kSuffix;
        if (std::none_of(entries.begin(), entries.end(), Named(name)) && !QFileInfo::exists(PathOf(name)))
            return name;
    }
}

Result<> RecoveryStore::Write(QString* copy, const QString& design, const QByteArray& bytes, const FileStamp& original)
{
    return Update([&](std::vector<RecoveryEntry>& entries) -> Result<> {
        // Entries of ended programs whose copies are gone (removed by hand) are of no use.
        std::erase_if(entries, [this](const RecoveryEntry& entry) {
            // Both must hold: a running program's entry stays even without its file, as its next
            // write makes the file again.
            return !QFileInfo::exists(PathOf(entry.copy)) && !entry.writer.IsAlive();
        });
        const QString name = copy->isEmpty() ? NewName(entries, design) : *copy;
        // The file is written before its entry is made, so a failed write leaves *copy and the
        // index as they were.
        if (Result<> written = WriteWholeFile(PathOf(name), bytes); !written.Ok())
            return written;
        *copy = name;
        RecoveryEntry written{name, design, QDateTime::currentDateTimeUtc(), m_self, original};
        // A rewrite of the same copy replaces its entry, which keeps one entry for each name.
        if (auto found = std::find_if(entries.begin(), entries.end(), Named(name)); found != entries.end())
            *found = std::move(written);
        else
            entries.push_back(std::move(written));
        return {};
    });
}

Result<> RecoveryStore::Remove(const QString& copy)
{
    return Update([&](std::vector<RecoveryEntry>& entries) -> Result<> {
        // Two programs that started while the copy was an orphan may both have offered it; once
        // one of them has recovered it, the copy is that program's work and stays.
        const auto found = std::find_if(entries.begin(), entries.end(), Named(copy));
        // Counts as success: the copy is no longer the caller's concern.
        if (found != entries.end() && HeldByOther(*found))
            return {};
        QFile::remove(PathOf(copy));
        std::erase_if(entries, Named(copy));
        return {};
    });
}

Result<> RecoveryStore::Claim(const QString& copy)
{
    return Update([&](std::vector<RecoveryEntry>& entries) -> Result<> {
        const auto found = std::find_if(entries.begin(), entries.end(), Named(copy));
        // Checked under the lock, because the list the user chose from may be out of date by now.
        if (found == entries.end() || !QFileInfo::exists(PathOf(copy)))
            return Refused(IoError::Stage::Open,
                           QCoreApplication::translate("RecoveryStore", "the copy is no longer there"));
        if (HeldByOther(*found))
            return Refused(
                IoError::Stage::Write,
                QCoreApplication::translate("RecoveryStore", "another copy of the program has recovered it already"));
        // Only the owner changes; the design's path, the time and the file stamp stay as the ended
        // program recorded them.
        found->writer = m_self;
        return {};
    });
}

Result<std::vector<RecoveryEntry>> RecoveryStore::Orphans() const
{
    // Read without the lock: the index is replaced whole, never written in place.
    Result<std::vector<RecoveryEntry>> read = RecoveryIndex::Read(m_folder);
    // A folder without an index is no error here: Read gives an empty list for it.
    if (!read.Ok())
        return read.Error();
    std::vector<RecoveryEntry> orphans = std::move(*read);
    std::erase_if(orphans, [this](const RecoveryEntry& entry) {
        return entry.writer == m_self || entry.writer.IsAlive() || !QFileInfo::exists(PathOf(entry.copy));
    });
    std::sort(orphans.begin(), orphans.end(),
              [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.saved > b.saved; });
    return orphans;
}

Result<QByteArray> RecoveryStore::ReadCopy(const RecoveryEntry& entry) const
{
    return ReadWholeFile(PathOf(entry.copy), Design::kMaxFileBytes);
}
