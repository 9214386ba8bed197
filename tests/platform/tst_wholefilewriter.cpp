// The one writer every file goes through: a file is replaced only by a whole new one, a full disk
// fails with the system's reason and leaves the old file and no stray file behind, and a link at
// the name is replaced itself, never written through.

#include "FixtureFiles.h"
#include "Said.h"
#include "SmallDisk.h"
#include "platform/WholeFileWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(IoError::Stage)

namespace {
const QByteArray kOld = "the card as it was saved before";

// Every name in the folder, hidden ones too: a failed write leaves nothing behind.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t Permissions(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}
}  // namespace

class TestWholeFileWriter : public QObject {
    Q_OBJECT

private slots:
    void replacesTheFileWholeAndKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir.filePath(QStringLiteral("card.mevqsl")), kOld);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

        WholeFileWriter file(path);
        QCOMPARE(Said(file.Open()), kOk);
        QCOMPARE(file.write("new "), 4);
        QCOMPARE(file.write("card"), 4);
        // Until the commit the old file is there as it was.
        QCOMPARE(ReadFixture(path), kOld);
        QCOMPARE(Said(file.Commit()), kOk);
        QCOMPARE(ReadFixture(path), QByteArray("new card"));
        QCOMPARE(Permissions(path), mode_t(0600));
        QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("card.mevqsl")});
    }

    // The disk fills up before the file is whole, at its first byte or half way; or the file
    // cannot even be begun. The old file stays as it was, and no part of the new one is left.
    void aFailedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("room");  // bytes the disk takes; -1: as much as asked
        QTest::addColumn<QString>("reason");
        QTest::addColumn<IoError::Stage>("stage");

        QTest::newRow("disk full") << "card.mevqsl" << qint64(0) << "No space left on device" << IoError::Stage::Write;
        QTest::newRow("full half way") << "card.mevqsl" << qint64(10) << "No space left on device"
                                       << IoError::Stage::Write;
        QTest::newRow("no such folder") << "gone/card.mevqsl" << qint64(-1) << "No such file or directory"
                                        << IoError::Stage::Open;
        QTest::newRow("a folder at the name") << "folder" << qint64(-1) << "Is a directory" << IoError::Stage::Open;
    }
    void aFailedWriteLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(qint64, room);
        QFETCH(QString, reason);
        QFETCH(IoError::Stage, stage);
        QTemporaryDir dir;
        const QString old = WriteFixture(dir.filePath(QStringLiteral("card.mevqsl")), kOld);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QStringList before = Names(dir.path());

        std::optional<SimulatedFullDisk> full;
        if (room >= 0)
            full.emplace(dir.path(), room);
        const Result<> written = WriteWholeFile(dir.filePath(name), QByteArray(1000, 'n'));
        QVERIFY(!written.Ok());
        QCOMPARE(written.Error().reason, reason);
        QCOMPARE(written.Error().stage, stage);
        QCOMPARE(ReadFixture(old), kOld);
        QCOMPARE(Names(dir.path()), before);
    }

    // A streaming writer (the PDF, the sent log) goes on writing after the disk filled up; every
    // write after the first failed one fails too, and the commit gives the first reason.
    void writesAfterAFailureFailAndTheCommitSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        const SimulatedFullDisk full(dir.path(), 6);
        WholeFileWriter file(path);
        QCOMPARE(Said(file.Open()), kOk);
        QCOMPARE(file.write("%PDF-"), 5);
        QCOMPARE(file.write("1.4\n"), -1);
        QCOMPARE(file.write("%%EOF"), -1);
        QVERIFY(file.Failure());
        QCOMPARE(Said(file.Commit()), QStringLiteral("No space left on device"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(Names(dir.path()).isEmpty());
    }

    // A link in a folder the user named, pointing at a file elsewhere: the link is replaced by
    // the new file, and the file it pointed at is not touched.
    void aLinkAtTheNameIsReplacedNotWrittenThrough()
    {
        QTemporaryDir outside;
        QTemporaryDir folder;
        const QString target = WriteFixture(outside.filePath(QStringLiteral("passwords.txt")), kOld);
        const QString link = folder.filePath(QStringLiteral("W1AW.jpg"));
        QVERIFY(QFile::link(target, link));

        QCOMPARE(Said(WriteWholeFile(link, "picture")), kOk);
        QCOMPARE(ReadFixture(target), kOld);
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(link).isFile());
        QCOMPARE(ReadFixture(link), QByteArray("picture"));
    }

    void checkingWhetherAFileCanBeWrittenWritesNothing()
    {
        QTemporaryDir dir;
        QCOMPARE(Said(CheckWritable(dir.filePath(QStringLiteral("cards.pdf")))), kOk);
        QCOMPARE(Said(CheckWritable(dir.filePath(QStringLiteral("gone/cards.pdf")))),
                 QStringLiteral("No such file or directory"));
        QVERIFY(Names(dir.path()).isEmpty());
    }

    // The same on a disk that is really full: every write and the flush are checked.
    void aRealDiskThatFillsUp()
    {
        const SmallDisk disk(64 * 1024);
        MEV_REQUIRE_SMALL_DISK(disk);
        const QString path = WriteFixture(disk.FilePath(QStringLiteral("card.mevqsl")), kOld);
        const Result<> written = WriteWholeFile(path, QByteArray(256 * 1024, 'n'));
        QCOMPARE(Said(written), QStringLiteral("No space left on device"));
        QCOMPARE(ReadFixture(path), kOld);
        QCOMPARE(Names(QFileInfo(path).path()), QStringList{QStringLiteral("card.mevqsl")});
    }
};

QTEST_GUILESS_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"
