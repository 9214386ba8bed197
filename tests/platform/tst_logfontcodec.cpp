/*
 * Checks both directions between a font and its byte record, in a UTF-16 and an ANSI form, the
 * name field above all. Encoding runs on a record full of filler, which shows what was written;
 * decoding runs on a zeroed one with a few fields planted at fixed offsets. A record one byte
 * short must be refused either way, with the target left unchanged.
 */
#include "platform/LogFontCodec.h"

#include <QTest>

Q_DECLARE_METATYPE(LogFontForm)

namespace {

// Not zero, so a terminator that was written can be told from a byte that was left alone.
constexpr char kUntouched = '\x7E';
constexpr int kNameAt = 28;

}  // namespace

class TestLogFontCodec : public QObject {
    Q_OBJECT

private slots:
    // The face name and one terminator are written; what follows keeps its bytes, so a grid's
    // block read from a file is written back as it came.
    void encodeName_data()
    {
        QTest::addColumn<LogFontForm>("form");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QByteArray>("name");  // the name's bytes with their terminator

        QTest::newRow("utf16") << LogFontForm::Utf16 << QString::fromUtf8("Aé") << QByteArray("A\0\xE9\0\0\0", 6);
        QTest::newRow("utf16, empty") << LogFontForm::Utf16 << QString() << QByteArray("\0\0", 2);
        // 31 characters and a terminator take 64 bytes, the whole name field.
        QTest::newRow("utf16, cut to 31")
            << LogFontForm::Utf16 << QString(40, 'x') << QByteArray("x\0", 2).repeated(31) + QByteArray("\0\0", 2);
        QTest::newRow("ansi") << LogFontForm::Ansi << QString::fromUtf8("Aé") << QByteArray("A\xC3\xA9\0", 4);
        // Thirty x and the two bytes of é would fill all 32 bytes and leave none for the
        // terminator. Cutting after 31 would keep half of é, so it goes entirely and the
        // terminator lands at index 30.
        QTest::newRow("ansi, cut before a sequence") << LogFontForm::Ansi << QString(30, 'x') + QString::fromUtf8("é")
                                                     << QByteArray(30, 'x') + QByteArray(1, '\0');
    }

    void encodeName()
    {
        QFETCH(LogFontForm, form);
        QFETCH(QString, face);
        QFETCH(QByteArray, name);

        LogFont font;
        font.lfHeight = -13;
        font.lfFaceName = face;
        QByteArray record(LogFontBytes(form), kUntouched);
        QVERIFY(EncodeLogFont(font, form, record));
        // -13 as a 32-bit number is 0xFFFFFFF3, stored low byte first.
        QCOMPARE(record.left(4), QByteArray("\xF3\xFF\xFF\xFF", 4));
        QCOMPARE(record.mid(kNameAt, name.size()), name);
        QCOMPARE(record.mid(kNameAt + name.size()), QByteArray(record.size() - kNameAt - name.size(), kUntouched));
    }

    void decodeName_data()
    {
        QTest::addColumn<LogFontForm>("form");
        QTest::addColumn<QByteArray>("name");  // the bytes of the name field
        QTest::addColumn<QString>("face");

        QTest::newRow("utf16") << LogFontForm::Utf16 << QByteArray("A\0\xE9\0\0\0B\0", 8) << QString::fromUtf8("Aé");
        // With all 32 units taken, the last one is dropped, as its place belongs to the
        // terminator.
        QTest::newRow("utf16 without terminator")
            << LogFontForm::Utf16 << QByteArray("y\0", 2).repeated(32) << QString(31, 'y');
        QTest::newRow("ansi, UTF-8") << LogFontForm::Ansi << QByteArray("A\xC3\xA9\0B", 5) << QString::fromUtf8("Aé");
        // The byte FC cannot occur in UTF-8, so the name is read as Windows-1252 instead.
        QTest::newRow("ansi, Windows-1252")
            << LogFontForm::Ansi << QByteArray("Gr\xFC\xDF\0", 5) << QString::fromUtf8("Grüß");
        QTest::newRow("ansi without terminator") << LogFontForm::Ansi << QByteArray(32, 'z') << QString(31, 'z');
    }

    void decodeName()
    {
        QFETCH(LogFontForm, form);
        QFETCH(QByteArray, name);
        QFETCH(QString, face);

        QByteArray record(LogFontBytes(form), '\0');
        // Low byte first: 0x90 + 0x01 * 256 = 144 + 256.
        record[16] = '\x90';  // weight 400
        record[17] = '\x01';
        record[23] = '\xA1';  // character set
        record.replace(kNameAt, name.size(), name);
        LogFont font;
        QVERIFY(DecodeLogFont(record, form, font));
        QCOMPARE(font.lfFaceName, face);
        QCOMPARE(font.lfWeight, FW_NORMAL);
        QCOMPARE(font.lfCharSet, std::uint8_t(0xA1));
    }

    void shortSpansAreRefused()
    {
        LogFont font;
        font.lfFaceName = QStringLiteral("Arial");
        QByteArray record(LogFontBytes(LogFontForm::Utf16) - 1, kUntouched);
        QVERIFY(!EncodeLogFont(font, LogFontForm::Utf16, record));
        QCOMPARE(record, QByteArray(record.size(), kUntouched));
        // 59 is one byte less than the 28 before the name plus its 32. The font still holds the
        // name set above, which a refused decode must not overwrite.
        QVERIFY(!DecodeLogFont(QByteArray(59, '\0'), LogFontForm::Ansi, font));
        QCOMPARE(font.lfFaceName, QStringLiteral("Arial"));
    }
};

QTEST_GUILESS_MAIN(TestLogFontCodec)
#include "tst_logfontcodec.moc"
