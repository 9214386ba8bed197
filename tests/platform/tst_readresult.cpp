// What readers give back: the error's wording with and without an offset, and whole files read
// or refused at the stage where they fail, whatever lies at the path.

#include "FixtureFiles.h"
#include "HostileFiles.h"
#include "platform/Result.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestReadResult : public QObject {
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<qint64>("offset");  // -1: none
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("message");

        QTest::newRow("no offset") << "no such file" << qint64(-1) << "no such file"
                                   << "log.adi: no such file";
        QTest::newRow("offset") << "Unexpected end of file while reading a number" << qint64(12)
                                << "Unexpected end of file while reading a number at byte 12"
                                << "log.adi: Unexpected end of file while reading a number at byte 12";
        // Byte 0 is an offset like any other, not a missing one.
        QTest::newRow("offset 0") << "Negative data length -1" << qint64(0) << "Negative data length -1 at byte 0"
                                  << "log.adi: Negative data length -1 at byte 0";
        // Two-line reasons stay as they are; the file name goes before the first line only.
        QTest::newRow("two lines") << "month 13\nQSOs loaded: 2." << qint64(-1) << "month 13\nQSOs loaded: 2."
                                   << "log.adi: month 13\nQSOs loaded: 2.";
        // Placeholders in a reason are text, not something to fill.
        QTest::newRow("percent signs") << "100% %1 broken" << qint64(7) << "100% %1 broken at byte 7"
                                       << "log.adi: 100% %1 broken at byte 7";
    }
    void messages()
    {
        QFETCH(QString, reason);
        QFETCH(qint64, offset);
        QFETCH(QString, described);
        QFETCH(QString, message);
        IoError error{IoError::Stage::Content, reason, std::nullopt};
        if (offset >= 0)
            error.offset = offset;
        QCOMPARE(error.Describe(), described);
        QCOMPARE(error.Message(QStringLiteral("log.adi")), message);
    }

    void wholeFiles_data()
    {
        QTest::addColumn<QString>("name");  // in a fresh folder; empty: the folder itself
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reason");

        QTest::newRow("file") << "card.bin" << QByteArray("\x0c\0\0\0", 4) << true << "";
        QTest::newRow("empty file") << "empty.bin" << QByteArray() << true << "";
        QTest::newRow("at the cap") << "full.bin" << QByteArray(kCap, 'x') << true << "";
        QTest::newRow("missing") << "gone.bin" << QByteArray() << false << "No such file or directory";
        QTest::newRow("folder") << "" << QByteArray() << false << "Is a directory";
    }
    void wholeFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        if (ok)
            WriteFixture(path, bytes);

        const Result<QByteArray> read = ReadWholeFile(path, kCap);
        QCOMPARE(read.Ok(), ok);
        if (ok) {
            QCOMPARE(*read, bytes);
        } else {
            QCOMPARE(read.Error().stage, IoError::Stage::Open);
            QCOMPARE(read.Error().reason, reason);
            QVERIFY(!read.Error().offset);
        }
    }

    // What is no file of its kind is refused once it is open, before a byte is read: a pipe
    // does not block, a link to /dev/zero is not read for ever, a huge file is not read at all.
    void whatIsNoFileIsRefused_data() { AddHostileRows(QStringLiteral("too large (more than 4 KiB)")); }
    void whatIsNoFileIsRefused()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("card.mevqsl"));
        QVERIFY(PutHostile(hostile, path, kCap));
        const Result<QByteArray> read = ReadWholeFile(path, kCap);
        QVERIFY(!read.Ok());
        QCOMPARE(read.Error().stage, IoError::Stage::Open);
        QCOMPARE(read.Error().reason, reason);
    }

private:
    static constexpr qint64 kCap = 4096;
};

QTEST_GUILESS_MAIN(TestReadResult)
#include "tst_readresult.moc"
