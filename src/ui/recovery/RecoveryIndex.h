#pragma once
// The small index kept beside the recovery copies: for each copy, the design it keeps, when it
// was written and which process wrote it. Written whole (WholeFileWriter), so a reader always
// finds either the old index or the new one.

#include "FileStamp.h"
#include "ProcessIdentity.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct RecoveryEntry {
    // The copy's file name in the recovery folder.
    QString copy;
    // The design's file; empty for a design never saved.
    QString design;
    // When the copy was last written.
    QDateTime saved;
    ProcessIdentity writer;
    // The design's file as the design was read from or saved to it, so that a recovered design
    // still knows when another program has written the file since.
    FileStamp original;
};

namespace RecoveryIndex {
// The folder's own files, which are no recovery copies.
inline constexpr const char* kIndexName = "index.json";
inline constexpr const char* kLockName = "index.lock";

// The index in folder; empty when there is none. Fails when it cannot be read (a pipe, a file
// far larger than an index) or holds no index (Content). Only entries naming a copy in the folder
// are taken: a design file's name, never one of the folder's own files or one reaching elsewhere.
Result<std::vector<RecoveryEntry>> Read(const QString& folder);
// Replaces the index in folder, whole or not at all.
Result<> Write(const QString& folder, const std::vector<RecoveryEntry>& entries);
}  // namespace RecoveryIndex
