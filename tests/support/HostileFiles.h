#pragma once
// What may lie at a path in one of the program's folders instead of a file of its kind: a pipe
// (opening it for reading waits for a writer, for ever), a link to /dev/zero (it never ends), a
// file far larger than its kind (sparse, so that no disk is filled).

#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>

enum class Hostile { Pipe, EndlessLink, Oversized };
Q_DECLARE_METATYPE(Hostile)

// Puts one at path; an oversized file is one byte larger than cap. False when it cannot be made.
inline bool PutHostile(Hostile kind, const QString& path, qint64 cap)
{
    switch (kind) {
    case Hostile::Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Hostile::EndlessLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::Oversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(cap + 1);
    }
    }
    return false;
}

// The rows of a table of the three, with what a reader says of each.
inline void AddHostileRows(const QString& tooLarge)
{
    QTest::addColumn<Hostile>("hostile");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << Hostile::Pipe << QStringLiteral("not a regular file");
    QTest::newRow("link to /dev/zero") << Hostile::EndlessLink << QStringLiteral("not a regular file");
    QTest::newRow("over the cap") << Hostile::Oversized << tooLarge;
}
