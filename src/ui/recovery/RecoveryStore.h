#pragma once
// The recovery folder: copies of designs with unsaved changes, one file each, and the index that
// says whose they are. Several copies of the program share the folder; each changes the index
// only while it holds the folder's lock, and each copy belongs to the process that wrote it. A
// copy whose process is gone is an orphan: the work of a program that ended without saving.

#include "RecoveryIndex.h"
#include "platform/Result.h"

#include <QByteArray>
#include <functional>

class RecoveryStore {
public:
    explicit RecoveryStore(QString folder, ProcessIdentity self = ProcessIdentity::Current());

    const QString& Folder() const { return m_folder; }
    const ProcessIdentity& Self() const { return m_self; }

    // Writes bytes as the copy named *copy, this process's; an empty *copy first gets a name made
    // from the design's file name ("Untitled 1" and so on for a design never saved) that no other
    // copy has. On failure nothing changes and the result says why.
    Result<> Write(QString* copy, const QString& design, const QByteArray& bytes, const FileStamp& original);
    // Removes the copy and its entry, unless another running program has made it its own.
    Result<> Remove(const QString& copy);
    // The copy becomes this process's: a recovered design's copy, kept until it is saved. Fails
    // when the copy is gone or another running program has claimed it first.
    Result<> Claim(const QString& copy);

    // The copies whose process is gone, the newest first; fails when the index cannot be read.
    Result<std::vector<RecoveryEntry>> Orphans() const;
    // The copy's bytes, or why they cannot be read: no regular file, or larger than a design.
    Result<QByteArray> ReadCopy(const RecoveryEntry& entry) const;

private:
    using Change = std::function<Result<>(std::vector<RecoveryEntry>&)>;
    // Runs change on the index under the folder's lock and writes the index back. An index that
    // holds no index (damaged) is begun anew; one that cannot be read fails the change.
    Result<> Update(const Change& change);
    // The entry belongs to another program that still runs.
    bool HeldByOther(const RecoveryEntry& entry) const;
    QString NewName(const std::vector<RecoveryEntry>& entries, const QString& design) const;
    QString PathOf(const QString& copy) const;

    QString m_folder;
    ProcessIdentity m_self;
};
