#pragma once
// What a file looks like from outside: whether it is there, its size and when it was last
// written. Two stamps that differ mean that someone wrote or removed the file in between.

#include <QDateTime>
#include <QString>

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;

    bool operator==(const FileStamp&) const = default;

    // The file at path as it is now.
    static FileStamp Of(const QString& path);
};
