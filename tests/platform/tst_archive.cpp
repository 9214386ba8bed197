// The archive's integer and string forms, and the errors it raises on short or hostile input.

#include "platform/Archive.h"

#include <QTest>

// Checks the bytes Archive writes and reads, and the errors it raises on bad input. Created empty,
// an Archive collects bytes through its Write calls; created from bytes, it gives the values back
// through its Read calls, which must come in the order of the writes. Tests of good input end with
// BytesLeft at 0, so a reader that finds the right value but takes too few bytes still fails. Bad
// input must end in an ArchiveError that carries the expected offset.
class TestArchive : public QObject {
    Q_OBJECT

private slots:
    // The hex pins the layout itself: a round trip alone would not notice writer and reader
    // changing together.
    void integersAreLittleEndian()
    {
        Archive out;
        out.WriteInt32(-2);
        out.WriteByte(0xAB);
        out.WriteBool(true);
        out.WriteRect({1, 2, 3, -4});
        QCOMPARE(out.Data().toHex(), QByteArray("feffffff"
                                                "ab"
                                                "01"
                                                "01000000"
                                                "02000000"
                                                "03000000"
                                                "fcffffff"));

        Archive in(out.Data());
        QCOMPARE(in.ReadInt32(), -2);
        QCOMPARE(in.ReadByte(), 0xAB);
        QVERIFY(in.ReadBool());
        QCOMPARE(in.ReadRect(), (Rect{1, 2, 3, -4}));
        QCOMPARE(in.BytesLeft(), 0);
    }

    // The lengths lie on both sides of each switch to a wider count. After the marker ff fe ff, a
    // count below 255 takes one byte; a further ff announces a 16-bit count, and ff ff ff a 32-bit
    // one.
    void writtenStringForms_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("empty") << 0 << QByteArray::fromHex("fffeff00");
        QTest::newRow("254 units: one length byte") << 254 << QByteArray::fromHex("fffefffe");
        QTest::newRow("255 units: 16-bit length") << 255 << QByteArray::fromHex("fffeffffff00");
        QTest::newRow("0xFFFD units: 16-bit length") << 0xFFFD << QByteArray::fromHex("fffefffffdff");
        // 0xFFFE already needs the 32-bit form: as a 16-bit count it would stand after its ff as
        // fe ff, the same three bytes as the marker.
        QTest::newRow("0xFFFE units: 32-bit length") << 0xFFFE
                                                     << QByteArray::fromHex("fffeff"
                                                                            "ff"
                                                                            "ffff"
                                                                            "feff0000");
    }
    void writtenStringForms()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, prefix);
        // U+20AC is one UTF-16 unit of two different bytes, so length counts units exactly and a
        // swapped byte order shows.
        const QString text(length, QChar(0x20AC));
        Archive out;
        out.WriteString(text);
        QCOMPARE(out.Data().left(prefix.size()).toHex(), prefix.toHex());
        QCOMPARE(out.Data().size(), prefix.size() + 2 * length);
        if (length > 0)
            QCOMPARE(out.Data().mid(prefix.size(), 2).toHex(), QByteArray("ac20"));

        Archive in(out.Data());
        QCOMPARE(in.ReadString(), text);
        QCOMPARE(in.BytesLeft(), 0);
    }

    // Beyond what the writer test covers, the reader must take 8-bit text, which has no marker,
    // and counts stored wider than their value needs.
    void readStringForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("None, UTF-16") << QByteArray::fromHex("fffeff044e006f006e006500") << QStringLiteral("None");
        // Byte 80 is U+20AC in Windows-1252 but U+0080 in Latin-1, so this row tells the two
        // decodings apart.
        QTest::newRow("8-bit, one length byte, Windows-1252")
            << QByteArray::fromHex("03") + "a\x80\xe9" << QStringLiteral("a\u20AC\u00E9");
        QTest::newRow("8-bit, 16-bit length") << QByteArray::fromHex("ff0200") + "ok" << QStringLiteral("ok");
        QTest::newRow("8-bit, 32-bit length") << QByteArray::fromHex("ffffff02000000") + "ok" << QStringLiteral("ok");
        // A count of all ones passes on to the next width: ff to 16 bits, ffff to 32, ffffffff to
        // 64, where the 2 is found.
        QTest::newRow("8-bit, 64-bit length") << QByteArray::fromHex("ff"
                                                                     "ffff"
                                                                     "ffffffff"
                                                                     "0200000000000000") +
                                                     "ok"
                                              << QStringLiteral("ok");
        QTest::newRow("UTF-16, 32-bit length") << QByteArray::fromHex("fffeff"
                                                                      "ff"
                                                                      "ffff"
                                                                      "01000000"
                                                                      "4100")
                                               << QStringLiteral("A");
        QTest::newRow("UTF-16, 64-bit length") << QByteArray::fromHex("fffeff"
                                                                      "ff"
                                                                      "ffff"
                                                                      "ffffffff"
                                                                      "0100000000000000"
                                                                      "4100")
                                               << QStringLiteral("A");
    }
    void readStringForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        Archive in(bytes);
        QCOMPARE(in.ReadString(), text);
        QCOMPARE(in.BytesLeft(), 0);
    }

    void shortAndHostileInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("what");  // 0 int32, 1 string, 2 rect, 3 bytes(-1)
        QTest::addColumn<qint64>("offset");
        QTest::newRow("int32 with three bytes") << QByteArray::fromHex("010203") << 0 << qint64(0);
        // Fifteen bytes hold three of the four int32 values, yet the offset is the rectangle's
        // start, 0, and not 12.
        QTest::newRow("rectangle with 15 bytes") << QByteArray(15, '\0') << 2 << qint64(0);
        QTest::newRow("string cut in its units") << QByteArray::fromHex("fffeff044e006f") << 1 << qint64(0);
        // After the leading ff two more bytes are wanted at offset 1 and one is left, so here the
        // offset is not the string's start.
        QTest::newRow("string cut in its marker") << QByteArray::fromHex("fffe") << 1 << qint64(1);
        // The count is 2^63-1 units. Doubled to bytes it no longer fits a signed 64-bit number, so
        // it has to be compared with what is left before doubling.
        QTest::newRow("64-bit UTF-16 length far past the end") << QByteArray::fromHex("fffeff"
                                                                                      "ff"
                                                                                      "ffff"
                                                                                      "ffffffff"
                                                                                      "ffffffffffffff7f"
                                                                                      "41")
                                                               << 1 << qint64(0);
        // Read as a signed 64-bit number this count is -1, which a check for too large a count
        // alone would let through.
        QTest::newRow("64-bit 8-bit length of 2^64-1") << QByteArray::fromHex("ff"
                                                                              "ffff"
                                                                              "ffffffff"
                                                                              "ffffffffffffffff")
                                                       << 1 << qint64(0);
        // Eight bytes are there to read, so the error can come only from the count of -1.
        QTest::newRow("negative block length") << QByteArray(8, '\0') << 3 << qint64(0);
    }
    void shortAndHostileInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, what);
        QFETCH(qint64, offset);
        Archive in(bytes);
        try {
            switch (what) {
            case 0: in.ReadInt32(); break;
            case 1: in.ReadString(); break;
            case 2: in.ReadRect(); break;
            default: in.ReadBytes(-1); break;
            }
            // QFAIL returns from the test, so a read that wrongly succeeds ends here as a failure.
            QFAIL("no error raised");
        } catch (const ArchiveError& e) {
            QCOMPARE(e.Offset(), offset);
            QVERIFY(!e.Message().isEmpty());
            QVERIFY(e.Error().Describe().contains(QStringLiteral("at byte %1").arg(offset)));
        }
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
