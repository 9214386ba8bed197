/*
 * Exercises MevFile on real files in a temporary folder: reads by byte, line and block, seeking,
 * mixed reads and writes, the ways of opening, and the stored forms of strings and fonts. A slot
 * whose name ends in _data fills a table, and the slot of the same name without that ending runs
 * once per row and fetches the row by column name. Files written through MevFile are closed first
 * and then compared byte by byte through QFile, so a mistake shared by its writer and its reader
 * still shows. The slots share one folder, which is removed with the test object.
 */
#include "FixtureFiles.h"
#include "qso/MevFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace MEV_CLASS;

// Makes Disposition usable as a column type for openDispositions. The macro has to stand at global
// scope, hence the qualified name.
Q_DECLARE_METATYPE(MEV_CLASS::Disposition)

namespace {

// Peak resident memory of this process in MB.
long PeakMegabytes()
{
    // Zeroed first, so a failed call gives 0 and not garbage.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 51200 becomes 50. It is a high-water mark that
    // never falls: the difference of two calls shows only growth past the earlier peak.
    return usage.ru_maxrss / 1024;
}

}  // namespace

class TestMevFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Takes a bare file name and returns the path WriteFixture hands back, so a call can stand
    // directly inside OpenRead.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        return WriteFixture(m_dir.filePath(name), bytes);
    }

    // Reads through QFile, independently of MevFile. The marker text keeps a file that cannot be
    // opened apart from an empty one. Callers end their MevFile first, by scope or by Close, so
    // the check does not depend on when its writes reach the disk.
    static QByteArray ReadBack(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    // The lists in results and lines run in parallel, one entry per call. A result is the length
    // of the text, 0 for an empty line and -1 at the end of the file, where the buffer must still
    // hold an empty string.
    void readLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("raw");
        // Every call's result and text, in order, ending with the call that finds the end.
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<QByteArrayList>("lines");

        // The unfinished "cd" counts as a full line with result 2; only the call after it reports
        // the end.
        QTest::newRow("last line without LF")
            << QByteArray("ab\ncd") << 100 << false << QList<int>{2, 2, -1} << QByteArrayList{"ab", "cd", ""};
        QTest::newRow("empty lines") << QByteArray("\n\r\nx\n") << 100 << false << QList<int>{0, 0, 1, -1}
                                     << QByteArrayList{"", "", "x", ""};
        // ReadLine drops a CR anywhere, not just before the LF: the four bytes before the LF come
        // back as "ab" with result 2.
        QTest::newRow("CR dropped") << QByteArray("a\rb\r\n") << 100 << false << QList<int>{2, -1}
                                    << QByteArrayList{"ab", ""};
        // ReadLineRaw takes off the LF alone, so the same bytes give 4 and both CRs stay.
        QTest::newRow("raw keeps CR") << QByteArray("a\rb\r\n") << 100 << true << QList<int>{4, -1}
                                      << QByteArrayList{"a\rb\r", ""};
        // With max 3 the seven letters come as 3, 3 and 1. The LF is consumed along with "g", so
        // no empty line appears before "h".
        QTest::newRow("long line in pieces") << QByteArray("abcdefg\nh") << 3 << false << QList<int>{3, 3, 1, 1, -1}
                                             << QByteArrayList{"abc", "def", "g", "h", ""};
        QTest::newRow("empty file") << QByteArray() << 10 << false << QList<int>{-1} << QByteArrayList{""};
    }

    void readLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, max);
        QFETCH(bool, raw);
        QFETCH(QList<int>, results);
        QFETCH(QByteArrayList, lines);

        MevFile file;
        QVERIFY(file.OpenRead(WriteFile("lines.txt", content)));
        for (int i = 0; i < results.size(); ++i) {
            // max leaves out the terminating zero, so the buffer has one byte more. The 0x7F
            // filling makes a missing terminator visible as extra characters in the text compared
            // below.
            QByteArray buffer(max + 1, '\x7F');
            const int n = raw ? file.ReadLineRaw(buffer.data(), max) : file.ReadLine(buffer.data(), max);
            QCOMPARE(n, results[i]);
            QCOMPARE(QByteArray(buffer.constData()), lines[i]);  // zero-terminated
        }
    }

    // The reader relies on a byte given back being read again, also where the read-ahead
    // block ends, and on a write landing where the reads left off.
    void seekGivesBytesBack()
    {
        QByteArray content(200 * 1024, '\0');
        // The second term makes bytes 256 apart differ: index 0 holds 0 and index 256 holds 1,
        // where i * 7 alone would repeat.
        for (int i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>(i * 7 + i / 256);
        MevFile file;
        QVERIFY(file.OpenRead(WriteFile("bytes.bin", content)));

        // The first byte, both sides of the 64 KB mark, the last byte before 128 KB and the last
        // byte of the file, which has 204800. That one must stay last, since the check after the
        // loop needs the position it leaves.
        for (qint64 at : {qint64(0), qint64(65535), qint64(65536), qint64(131071), qint64(204799)}) {
            QCOMPARE(file.Seek(at, SeekMethod::Begin), at);
            const int ch = file.GetChar();
            // GetChar returns 0 to 255, which keeps -1 free for the end of the file. Without the
            // cast a byte above 127 would compare as a negative number where char is signed.
            QCOMPARE(ch, static_cast<unsigned char>(content[at]));
            // The step back counts from the byte last handed out, however far the file has read
            // ahead. After reading byte 65535 the position is 65536, and this must give 65535
            // again.
            QCOMPARE(file.Seek(-1, SeekMethod::Current), at);
            QCOMPARE(file.GetChar(), ch);
            // A move by 0 from the current place only reports the position.
            QCOMPARE(file.Seek(0, SeekMethod::Current), at + 1);
        }
        // The last round left the position at 204800, one past the last byte, so this read finds
        // the end.
        QCOMPARE(file.GetChar(), -1);
        QVERIFY(file.IsEof());
        // Having met the end does not stop later moves: the position becomes 204798 and the next
        // read succeeds.
        QCOMPARE(file.Seek(-2, SeekMethod::End), qint64(content.size() - 2));
        QCOMPARE(file.GetChar(), static_cast<unsigned char>(content[content.size() - 2]));
        // A target before the start of the file is refused with -1.
        QCOMPARE(file.Seek(-1, SeekMethod::Begin), qint64(-1));

        // Read: a part from the block already read, then a large part past it.
        QCOMPARE(file.Seek(10, SeekMethod::Begin), qint64(10));
        // Reading byte 10 leaves the position at 11, which is why the comparison below starts
        // there.
        QCOMPARE(file.GetChar(), static_cast<unsigned char>(content[10]));
        QByteArray block(150 * 1024, '\0');
        QCOMPARE(file.Read(block.data(), block.size()), qint64(block.size()));
        QCOMPARE(block, content.mid(11, block.size()));
        QByteArray tail(100 * 1024, '\0');
        // After 11 + 153600 bytes, 51189 remain of the 102400 asked for. A short read returns the
        // bytes it got and is no failure.
        QCOMPARE(file.Read(tail.data(), tail.size()), qint64(content.size() - 11 - block.size()));
    }

    void writeLandsWhereReadsStopped()
    {
        const QString path = WriteFile("rw.txt", "abcdefgh");
        {
            // The inner block closes the file before its bytes are read back.
            MevFile file;
            QVERIFY(file.OpenReadWrite(path));
            QCOMPARE(file.GetChar(), int('a'));
            QCOMPARE(file.GetChar(), int('b'));
            // Two bytes were read, so the write must land at offset 2, over "cd", and not where
            // any read-ahead ended. The next read then goes on at offset 4 with "e", which shows
            // that reading picks up the position after a write.
            QCOMPARE(file.Write("XY", 2), qint64(2));
            QCOMPARE(file.GetChar(), int('e'));
        }
        QCOMPARE(ReadBack(path), QByteArray("abXYefgh"));
    }

    // With no file open, calls that return a character or a line length answer -1 and calls that
    // count bytes answer 0. Seek gives 0 here, unlike the -1 for a bad target in an open file.
    void closedFileIsHarmless()
    {
        MevFile file;
        char buffer[8] = {};
        char16_t units[8] = {};
        QString text;
        LogFont font;
        QVERIFY(!file.IsOpen());
        QCOMPARE(file.GetChar(), -1);
        QCOMPARE(file.GetWChar(), -1);
        QCOMPARE(file.Read(buffer, 4), qint64(0));
        QCOMPARE(file.ReadLine(buffer, 4), -1);
        QCOMPARE(file.ReadLineW(units, 4), -1);
        QCOMPARE(file.ReadString(text, true), qint64(0));
        QCOMPARE(file.ReadLogFont(font, false), qint64(0));
        QCOMPARE(file.ReadLineConverted(text), -1);
        QCOMPARE(file.Write("ab", 2), qint64(0));
        QCOMPARE(file.WriteString("AB"), qint64(0));
        QCOMPARE(file.Seek(5, SeekMethod::Begin), qint64(0));
        QVERIFY(!file.Flush());
        // Closing with nothing open counts as success, so openModes can call Close even after an
        // open that failed.
        QVERIFY(file.Close());
        QVERIFY(!file.IsEof());
    }

    // Create and OpenAlways both make a missing file; they differ on an existing one, which Create
    // empties and OpenAlways keeps. The other two modes need the file to exist and must not leave
    // one behind when they fail.
    void openModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("existsBefore");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QByteArray>("contentAfter");  // "<missing>" when no file is left

        QTest::newRow("read, existing") << "read" << true << true << QByteArray("old");
        QTest::newRow("read, missing") << "read" << false << false << QByteArray("<missing>");
        QTest::newRow("read-write, existing") << "readwrite" << true << true << QByteArray("old");
        QTest::newRow("read-write, missing") << "readwrite" << false << false << QByteArray("<missing>");
        QTest::newRow("create truncates") << "create" << true << true << QByteArray();
        QTest::newRow("create, missing") << "create" << false << true << QByteArray();
        QTest::newRow("always, existing") << "always" << true << true << QByteArray("old");
        QTest::newRow("always creates") << "always" << false << true << QByteArray();
    }

    void openModes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, existsBefore);
        QFETCH(bool, opens);
        QFETCH(QByteArray, contentAfter);

        // The row's tag goes into the name, so each row works on a file of its own. It is still
        // removed first, because the rows for a missing file depend on there being none.
        const QString path = m_dir.filePath("mode " + QString::fromLatin1(QTest::currentDataTag()));
        QFile::remove(path);
        // WriteFile adds the folder itself, so the path is cut back to its last part.
        if (existsBefore)
            WriteFile(QFileInfo(path).fileName(), "old");
        MevFile file;
        bool opened = false;
        if (mode == "read")
            opened = file.OpenRead(path);
        else if (mode == "readwrite")
            opened = file.OpenReadWrite(path);
        else if (mode == "create")
            opened = file.Create(path);
        else
            opened = file.OpenAlways(path);
        QCOMPARE(opened, opens);
        QCOMPARE(file.IsOpen(), opens);
        file.Close();
        QCOMPARE(ReadBack(path), contentAfter);
    }

    // The general Open: every disposition with a handle that may only read or only write,
    // which the file system itself would not create or truncate through.
    void openDispositions_data()
    {
        QTest::addColumn<unsigned>("access");
        QTest::addColumn<Disposition>("disposition");
        QTest::addColumn<bool>("existsBefore");
        QTest::addColumn<bool>("opens");
        // Existing files hold "oldest"; a handle that may write writes "new" at the start.
        QTest::addColumn<QByteArray>("contentAfter");

        // A value streamed into a row must have exactly the column's type. These constants are
        // therefore unsigned like the access column, and the last row says 0u.
        const unsigned r = AccessRead;
        const unsigned w = AccessWrite;
        QTest::newRow("read, create new, missing") << r << Disposition::CreateNew << false << true << QByteArray();
        QTest::newRow("read, create new, existing")
            << r << Disposition::CreateNew << true << false << QByteArray("oldest");
        // The handle may only read, yet the old content must be gone after opening.
        QTest::newRow("read, create always") << r << Disposition::CreateAlways << true << true << QByteArray();
        QTest::newRow("read, open always, missing") << r << Disposition::OpenAlways << false << true << QByteArray();
        QTest::newRow("read, open always, existing")
            << r << Disposition::OpenAlways << true << true << QByteArray("oldest");
        QTest::newRow("read, truncate existing") << r << Disposition::TruncateExisting << true << true << QByteArray();
        QTest::newRow("read, truncate missing")
            << r << Disposition::TruncateExisting << false << false << QByteArray("<missing>");
        // The file is not emptied, so "new" replaces just the first three letters of "oldest" and
        // "est" stays: "newest". With TruncateExisting below, "new" alone is left.
        QTest::newRow("write, open existing") << w << Disposition::OpenExisting << true << true << QByteArray("newest");
        QTest::newRow("write, open always, existing")
            << w << Disposition::OpenAlways << true << true << QByteArray("newest");
        QTest::newRow("write, create new, existing")
            << w << Disposition::CreateNew << true << false << QByteArray("oldest");
        QTest::newRow("write, truncate existing")
            << w << Disposition::TruncateExisting << true << true << QByteArray("new");
        // Asking for neither access is refused and leaves the file as it was.
        QTest::newRow("neither") << 0u << Disposition::OpenExisting << true << false << QByteArray("oldest");
    }

    void openDispositions()
    {
        QFETCH(unsigned, access);
        QFETCH(Disposition, disposition);
        QFETCH(bool, existsBefore);
        QFETCH(bool, opens);
        QFETCH(QByteArray, contentAfter);

        const QString path = m_dir.filePath("disposition " + QString::fromLatin1(QTest::currentDataTag()));
        QFile::remove(path);
        if (existsBefore)
            WriteFile(QFileInfo(path).fileName(), "oldest");
        MevFile file;
        QCOMPARE(file.Open(path, access, ShareRead | ShareWrite, disposition), opens);
        // Rows that only read write nothing, so their contentAfter is what opening alone left.
        if (opens && (access & AccessWrite)) {
            QCOMPARE(file.Write("new", 3), qint64(3));
            QCOMPARE(file.GetChar(), -1);  // write-only stays write-only
        }
        file.Close();
        QCOMPARE(ReadBack(path), contentAfter);
    }

    void readOnlyRefusesWritesAndWriteOnlyReads()
    {
        const QString path = WriteFile("ro.txt", "abc");
        MevFile reader;
        QVERIFY(reader.OpenRead(path));
        QCOMPARE(reader.Write("x", 1), qint64(0));
        MevFile writer;
        // Create gives a file for writing only, so the read that follows is refused.
        QVERIFY(writer.Create(m_dir.filePath("wo.txt")));
        QCOMPARE(writer.GetChar(), -1);
        QVERIFY(!writer.IsEof());                 // a refused read is no end of file
        QVERIFY(!reader.OpenRead(m_dir.path()));  // a folder is no file
    }

    // A string is stored as a four-byte little-endian byte count, then UTF-16 with its terminator.
    // "AB" takes (2 + 1) * 2 = 6 bytes, and 6 is both the count and the result. An empty string is
    // a zero count with nothing after it, so the file has 4 + 6 + 4 = 14 bytes.
    void stringRoundTrip()
    {
        const QString path = m_dir.filePath("string.bin");
        {
            MevFile file;
            QVERIFY(file.Create(path));
            QCOMPARE(file.WriteString("AB"), qint64(6));
            QCOMPARE(file.WriteString(QString()), qint64(0));
        }
        QCOMPARE(ReadBack(path), QByteArray("\x06\0\0\0A\0B\0\0\0\0\0\0\0", 14));

        MevFile file;
        QVERIFY(file.OpenRead(path));
        // The old text shows that reading replaces the string and does not append to it.
        QString text = "stale";
        QCOMPARE(file.ReadString(text, false), qint64(6));
        QCOMPARE(text, QString("AB"));
        QCOMPARE(file.ReadString(text, false), qint64(0));
        QCOMPARE(text, QString());
        QCOMPARE(file.ReadString(text, false), qint64(0));  // end of file
    }

    // The result is the count as stored, even where the text is shorter or the file ends early.
    // The array lengths are given because the bytes contain zeros.
    void readString_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ansi");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<QString>("text");

        // FC and DF do not form valid UTF-8, so these bytes are taken as Windows-1252. The next
        // row holds the same word as valid UTF-8 and is read as such.
        QTest::newRow("ansi, Windows-1252")
            << QByteArray("\x05\0\0\0Gr\xFC\xDF\0", 9) << true << qint64(5) << QString::fromUtf8("Grüß");
        QTest::newRow("ansi, UTF-8") << QByteArray("\x06\0\0\0Gr\xC3\xBC\xC3\x9F", 10) << true << qint64(6)
                                     << QString::fromUtf8("Grüß");
        QTest::newRow("ansi, stops at zero") << QByteArray("\x04\0\0\0ab\0c", 8) << true << qint64(4) << QString("ab");
        // Three bytes make one and a half units. The lone last byte still counts, as if its high
        // byte were zero, and gives "B".
        QTest::newRow("utf16, odd count") << QByteArray("\x03\0\0\0A\0B", 7) << false << qint64(3) << QString("AB");
        // Two bytes are too few for the count itself, so nothing is read.
        QTest::newRow("short count") << QByteArray("\x01\0", 2) << true << qint64(0) << QString();
        QTest::newRow("count past the end")
            << QByteArray("\x10\0\0\0A\0B\0", 8) << false << qint64(16) << QString("AB");
    }

    void readString()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ansi);
        QFETCH(qint64, result);
        QFETCH(QString, text);
        MevFile file;
        QVERIFY(file.OpenRead(WriteFile("read-string.bin", bytes)));
        QString read;
        QCOMPARE(file.ReadString(read, ansi), result);
        QCOMPARE(read, text);
    }

    // A damaged count must cost no more memory than the file has bytes.
    void readStringWithHugeCount()
    {
        MevFile file;
        // The count claims 2147483647 bytes where four follow. The literal is split because the
        // "A" would otherwise be read as part of the hex escape before it.
        QVERIFY(file.OpenRead(WriteFile("huge.bin", QByteArray("\xFF\xFF\xFF\x7F"
                                                               "A\0B\0",
                                                               8))));
        const long before = PeakMegabytes();
        QString text;
        QCOMPARE(file.ReadString(text, false), qint64(0x7FFFFFFF));
        QCOMPARE(text, QString("AB"));
        // The 64 MB leave room for ordinary growth, yet lie far below the 2 GB that filling a
        // buffer of the declared size would take.
        QVERIFY2(PeakMegabytes() - before < 64, "reading grew with the declared count");
    }

    // The sizes are 20 bytes for five 32-bit numbers, 8 single bytes and a fixed name field: 32
    // units make 92, 32 bytes make 60.
    void logFontRoundTrip_data()
    {
        QTest::addColumn<bool>("ansi");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("faceBack");

        QTest::newRow("unicode") << false << QString::fromUtf8("Ärial Ω") << 92 << QString::fromUtf8("Ärial Ω");
        QTest::newRow("ansi") << true << QString::fromUtf8("Ärial") << 60 << QString::fromUtf8("Ärial");
        // 31 units or bytes of name and a terminator fit; a UTF-8 sequence is never split.
        QTest::newRow("unicode, long") << false << QString(40, 'x') << 92 << QString(31, 'x');
        // Thirty letters and the two bytes of "Ä" would need 32, one more than fits, so the name
        // ends before the "Ä".
        QTest::newRow("ansi, long") << true << QString(30, 'x') + QString::fromUtf8("ÄÖ") << 60 << QString(30, 'x');
    }

    void logFontRoundTrip()
    {
        QFETCH(bool, ansi);
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(QString, faceBack);

        // Every number differs from the others, so two fields swapped in the file cannot cancel
        // out. The negative height shows that the sign survives.
        LogFont font;
        font.lfHeight = -17;
        font.lfWidth = 3;
        font.lfEscapement = 900;
        font.lfOrientation = 450;
        font.lfWeight = FW_BOLD;
        font.lfItalic = 1;
        font.lfUnderline = 2;
        font.lfStrikeOut = 3;
        font.lfCharSet = 4;
        font.lfOutPrecision = 5;
        font.lfClipPrecision = 6;
        font.lfQuality = 7;
        font.lfPitchAndFamily = 8;
        font.lfFaceName = face;

        const QString path = m_dir.filePath("font.bin");
        {
            MevFile file;
            QVERIFY(file.Create(path));
            QCOMPARE(file.WriteLogFont(font, ansi), qint64(size));
        }
        const QByteArray bytes = ReadBack(path);
        QCOMPARE(bytes.size(), size);
        QCOMPARE(bytes.left(4), QByteArray("\xEF\xFF\xFF\xFF", 4));       // height -17
        // Weight follows height, width, escapement and orientation, 4 bytes each, so it starts at
        // 16. 700 is 0x02BC, low byte first.
        QCOMPARE(bytes.mid(16, 4), QByteArray("\xBC\x02\0\0", 4));        // weight 700
        QCOMPARE(bytes.mid(20, 8), QByteArray("\1\2\3\4\5\6\7\x08", 8));  // the eight bytes in order
        QCOMPARE(bytes.back(), '\0');

        MevFile file;
        QVERIFY(file.OpenRead(path));
        LogFont back;
        QCOMPARE(file.ReadLogFont(back, ansi), qint64(size));
        // Only the name may change on the way, by being cut; everything else must come back equal.
        font.lfFaceName = faceBack;
        QCOMPARE(back, font);
    }

    // Wide and narrow output can be mixed in one file. Results count bytes, not characters:
    // PrintfW returns 4 for its two units.
    void formattedAndUnicodeWrites()
    {
        const QString path = m_dir.filePath("printf.bin");
        {
            MevFile file;
            QVERIFY(file.Create(path));
            QCOMPARE(file.WriteUnicodeMark(), qint64(2));
            // %ls is given UTF-16 units here; wchar_t has four bytes on Linux.
            const char16_t omega[] = u"\u03A9";
            QCOMPARE(file.PrintfW("%d%ls", 7, omega), qint64(4));
            QCOMPARE(file.Printf("<%s:%d>", "CALL", 6), qint64(8));
        }
        QCOMPARE(ReadBack(path), QByteArray("\xFF\xFE"
                                            "7\0\xA9\x03"
                                            "<CALL:6>",
                                            14));

        MevFile file;
        QVERIFY(file.OpenRead(path));
        // The byte-order mark is handed out like any other unit; GetWChar does not skip it.
        QCOMPARE(file.GetWChar(), 0xFEFF);
        QCOMPARE(file.GetWChar(), int('7'));
        QCOMPARE(file.GetWChar(), 0x03A9);
    }

    void readLineW()
    {
        MevFile file;
        QVERIFY(file.OpenRead(WriteFile("wide.txt", QByteArray("a\0\r\0\n\0b\0", 8))));
        char16_t line[8];
        // The result counts units, not bytes, and leaves out the CR and LF. The limit of 7 leaves
        // room in the array for the zero.
        QCOMPARE(file.ReadLineW(line, 7), 1);
        QCOMPARE(QString::fromUtf16(line), QString("a"));
        QCOMPARE(file.ReadLineW(line, 7), 1);
        QCOMPARE(QString::fromUtf16(line), QString("b"));
        QCOMPARE(file.ReadLineW(line, 7), -1);
    }

    // The character set is chosen by the call, not by the file: both calls read on from one
    // position, each with its own table. At the end the text is cleared as well.
    void convertedLines()
    {
        MevFile file;
        QVERIFY(file.OpenRead(WriteFile("oem.txt", "Gr\xFC\xDF\r\n\x81\x9A\n")));
        QString text;
        QCOMPARE(file.ReadLineConverted(text), 4);
        QCOMPARE(text, QString::fromUtf8("Grüß"));  // each byte on its own: Windows-1252
        QCOMPARE(file.ReadOemLine(text), 2);
        QCOMPARE(text, QString::fromUtf8("üÜ"));  // code page 437
        QCOMPARE(file.ReadOemLine(text), -1);
        QCOMPARE(text, QString());
    }
};

// No display is needed, as only a QCoreApplication is made. The include below brings in the moc
// output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestMevFile)
#include "tst_mevfile.moc"
