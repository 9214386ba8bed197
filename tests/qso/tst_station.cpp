// The station's details from a station file, from the settings and as a card's log fields show
// them: a file that gives no details is said to be no station file, and no call is longer than a
// call sign can be.

#include "FixtureFiles.h"
#include "qso/CallSign.h"
#include "qso/Qsos.h"
#include "qso/StationDetails.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Covers three ways to a station's details or calls, which treat an overlong call differently:
// ReadStationFile refuses the file, while ReadStation and LogFieldValue cut the text to
// kMaxCallSignLength.
class TestStation : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    // Counts up before use, so every call writes a new file, from station1.ini on, and no row can
    // see what another left. The log test also writes its ADIF record through this, despite the
    // ending.
    QString Write(const QByteArray& bytes)
    {
        return WriteFixture(m_dir.filePath(QStringLiteral("station%1.ini").arg(++m_files)), bytes);
    }

private slots:
    // A row with a reason expects the file to be refused, and its call and city are then not
    // looked at.
    void stationFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");  // empty: read
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("city");

        const QByteArray longest(kMaxCallSignLength, 'W');
        // The picture holds a complete [Station] group, to show that the check for text comes
        // before the search for the group. Both arrays contain zeros, so the rows pass their
        // sizes, less the literal's own terminator.
        const char picture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR[Station]\nCall=ZZ2ST\n";
        const char utf16[] = "[\0S\0t\0a\0t\0i\0o\0n\0]\0";
        const QString noGroup = QStringLiteral("no [Station] group");
        const QString noText = QStringLiteral("not a station file (not text)");
        // clang-format off
        QTest::newRow("details")
            << QByteArray("[Station]\nCall=ZZ2ST\nCity=Springfield\n") << "" << "ZZ2ST" << "Springfield";
        QTest::newRow("line ends of Windows, blanks around values")
            << QByteArray("[Station]\r\nCall = ZZ2ST \r\nCity=Springfield\r\n") << "" << "ZZ2ST" << "Springfield";
        // The mark has to be skipped, or the first line would not be recognised as the [Station]
        // group.
        QTest::newRow("a byte-order mark, as Notepad writes")
            << QByteArray("\xEF\xBB\xBF[Station]\r\nCall=ZZ2ST\r\n") << "" << "ZZ2ST" << "";
        // To QSettings a comma makes a list; the user wrote one text.
        QTest::newRow("a comma in a value")
            << QByteArray("[Station]\nCity=Springfield, IL\n") << "" << "" << "Springfield, IL";
        // A single known key is enough for a station file; call and city simply stay empty.
        QTest::newRow("one detail")
            << QByteArray("; mine\n[Station]\nName=Station Name\n") << "" << "" << "";
        QTest::newRow("the longest real calls")
            << QByteArray("[Station]\nCall=VP2V/W1ABC/QRP\n") << "" << "VP2V/W1ABC/QRP" << "";
        QTest::newRow("a call as long as a call may be")
            << "[Station]\nCall=" + longest << "" << QString::fromLatin1(longest) << "";
        // One W and the 20 of longest make 21. The file is refused, not read with a shortened
        // call.
        QTest::newRow("a call one letter longer")
            << "[Station]\nCall=W" + longest << "its call sign has 21 characters, and a call sign has at most 20"
            << "" << "";
        QTest::newRow("a call of 60,000 letters")
            << "[Station]\nCall=" + QByteArray(60000, 'W')
            << "its call sign has 60000 characters, and a call sign has at most 20" << "" << "";
        // Bytes are counted from 0: byte 6 is the control character 1A. In the UTF-16 row it is
        // the zero right after the bracket.
        QTest::newRow("a picture")
            << QByteArray(picture, sizeof picture - 1) << noText + " at byte 6" << "" << "";
        QTest::newRow("text of UTF-16")
            << QByteArray(utf16, sizeof utf16 - 1) << noText + " at byte 1" << "" << "";
        QTest::newRow("the system's list of users")
            << QByteArray("root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n")
            << noGroup << "" << "";
        QTest::newRow("keys without a group") << QByteArray("Call=ZZ2ST\n") << noGroup << "" << "";
        // Group names must match in letter case, and so must keys: "call" in a later row does not
        // count as Call.
        QTest::newRow("another letter case") << QByteArray("[station]\nCall=ZZ2ST\n") << noGroup << "" << "";
        // A key counts only inside [Station] itself; the one under [Other] does not help.
        QTest::newRow("an empty group") << QByteArray("[Station]\n[Other]\nCall=ZZ2ST\n") << noGroup << "" << "";
        QTest::newRow("empty") << QByteArray() << noGroup << "" << "";
        QTest::newRow("none of the keys")
            << QByteArray("[Station]\ncall=ZZ2ST\nCallsign=ZZ2ST\n")
            << "its [Station] group holds none of the keys Call, Name, City, Grid, CqZone, ItuZone, Country, "
               "QslRoute, Email" << "" << "";
        // The valid Call before the broken line does not save the file.
        QTest::newRow("a group never closed")
            << QByteArray("[Station]\nCall=ZZ2ST\n[Other\n") << "not a station file (not an INI file)" << "" << "";
        // The filling is one long comment, so size is the only ground for refusing: 21 + 70000
        // bytes are more than 65536.
        QTest::newRow("larger than 64 KB")
            << "[Station]\nCall=ZZ2ST\n" + QByteArray(70000, ';')
            << "is larger than 64 KB, too large for a station's details" << "" << "";
        // clang-format on
    }

    void stationFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QString, call);
        QFETCH(QString, city);
        const Result<StationDetails> station = ReadStationFile(Write(bytes));
        // One comparison serves both outcomes: success gives an empty text, which equals the empty
        // reason, and an unexpected failure prints its description.
        QCOMPARE(station.Ok() ? QString() : station.Error().Describe(), reason);
        if (station.Ok()) {
            QCOMPARE(station->call, call);
            QCOMPARE(station->city, city);
        }
    }

    // A missing file and one that is there but unsuitable, here a folder and a device, must give
    // different reasons.
    void stationFilesThatCannotBeRead()
    {
        const Result<StationDetails> missing = ReadStationFile(m_dir.filePath(QStringLiteral("none.ini")));
        QVERIFY(!missing.Ok());
        QCOMPARE(missing.Error().stage, IoError::Stage::Open);
        QCOMPARE(missing.Error().reason, QStringLiteral("no such file"));
        // A device would be read for ever.
        for (const QString& path : {m_dir.path(), QStringLiteral("/dev/zero")}) {
            const Result<StationDetails> station = ReadStationFile(path);
            QVERIFY(!station.Ok());
            QCOMPARE(station.Error().reason, QStringLiteral("cannot be read"));
        }
    }

    // The window reads the settings as they are, whatever they hold; only the call is kept short.
    void settings()
    {
        const QString path = m_dir.filePath(QStringLiteral("settings.ini"));
        {
            // The block ends the object, and its destructor writes the settings out before they
            // are opened again below.
            QSettings settings(path, QSettings::IniFormat);
            // Settings without a station give default details, not an error.
            QCOMPARE(ReadStation(settings), StationDetails{});
            StationDetails station;
            station.call = QString(60000, u'W');
            station.city = QStringLiteral("Springfield, IL");
            WriteStation(settings, station);
        }
        QSettings settings(path, QSettings::IniFormat);
        const StationDetails station = ReadStation(settings);
        // 60000 letters went in and 20 come back. The city keeps its comma and stays one text.
        QCOMPARE(station.call, QString(kMaxCallSignLength, u'W'));
        QCOMPARE(station.city, QStringLiteral("Springfield, IL"));
    }

    // Call sign fields show no more than a call; other fields show what the log has.
    void logFieldsOfCalls_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("bounded");
        QTest::newRow("the contact's") << "CALL" << true;
        // The name is in lower case here, so the limit must not depend on the case of the field
        // name.
        QTest::newRow("the station's") << "station_callsign" << true;
        QTest::newRow("the operator's") << "OPERATOR" << true;
        QTest::newRow("the owner's") << "OWNER_CALLSIGN" << true;
        QTest::newRow("no call") << "COMMENT" << false;
    }

    void logFieldsOfCalls()
    {
        QFETCH(QString, field);
        QFETCH(bool, bounded);
        const QByteArray value(60, 'W');
        // The 60 in the tag must equal the length of value, since ADIF takes the data by that
        // length. The record starts with "<", so the file has no header.
        const QByteArray record = "<" + field.toLatin1() + ":60>" + value + "<EOR>";
        Qsos log;
        QVERIFY(log.ReadAdif(Write(record)).Ok());
        const QString shown = LogFieldValue(&log.GetAt(0), field, nullptr);
        // Of the 60 letters a call field shows the first 20; COMMENT shows them all.
        QCOMPARE(shown, QString::fromLatin1(bounded ? value.left(kMaxCallSignLength) : value));
    }
};

QTEST_GUILESS_MAIN(TestStation)
#include "tst_station.moc"
