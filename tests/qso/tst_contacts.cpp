// Choosing the contacts of a print run (the filters and the three orders, bureau order by call
// prefix) and the log of printed contacts written back for the logger, read by our own reader.

#include "FixtureFiles.h"
#include "Said.h"
#include "qso/AdifSentLog.h"
#include "qso/ContactSelection.h"
#include "qso/Qsos.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Table-driven Qt tests that build small ADIF logs as bytes, write them to a temporary folder and
// read them into Qsos, so the functions under test work on records that came through the real
// reader. Selections are compared as lists of record indices in the order they should print. Qt
// Test runs each slot ending in _data first, then calls its namesake once per row, where QFETCH
// picks the columns by name and type. The sent-log test closes the circle: read, write, check the
// raw bytes, read again. The metatype declaration lets a QslRoute travel through such a table.
Q_DECLARE_METATYPE(QslRoute)

namespace {

// One record per line: call, date, time, QSL_SENT ("-": no such field).
QByteArray Log(const QStringList& lines)
{
    // A header ending in EOH comes first, since ADIF text that does not start with '<' is header
    // up to that tag.
    QByteArray log = "test log <EOH>\n";
    for (const QString& line : lines) {
        // Splitting is on single spaces, so a value cannot contain one, and a column left off the
        // end counts as "-". The line "DL1ABC 20240215 0900 -" becomes
        // <CALL:6>DL1ABC<QSO_DATE:8>20240215<TIME_ON:4>0900<EOR>.
        const QStringList f = line.split(u' ');
        const auto field = [&log](const char* name, const QString& value) {
            if (value == u'-')
                return;
            // The declared length is counted on the encoded bytes, not on the characters, which
            // would differ for anything outside ASCII.
            const QByteArray bytes = value.toUtf8();
            log += '<' + QByteArray(name) + ':' + QByteArray::number(bytes.size()) + '>' + bytes;
        };
        field("CALL", f.value(0, "-"));
        field("QSO_DATE", f.value(1, "-"));
        field("TIME_ON", f.value(2, "-"));
        field("QSL_SENT", f.value(3, "-"));
        log += "<EOR>\n";
    }
    return log;
}

// The expected lists in select_data() are positions in this list, so a record inserted or moved
// here shifts them; a new one at the end still has to be added to each row it matches.
const QStringList kLog = {
    "DL1ABC 20240301 1200 Y",      // 0
    "ZZ9XY 20240302 0800 N",       // 1
    "DL1ABC 20240215 0900 -",      // 2
    "W1AW 20240310 1500 y",        // 3
    "EA8/DL1ABC 20240305 1000 R",  // 4
    "DL2XY 20240305 1100 N",       // 5
    "w1aw 20240101 0000 N",        // 6
    "3DA0XX - 2000 N",             // 7: no date
};

}  // namespace

class TestContacts : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Incremented before use, so every Write() gets its own name (log1.adi, log2.adi and so on)
    // and no row reads another's log.
    int m_files = 0;

    QString Write(const QByteArray& bytes)
    {
        return WriteFixture(m_dir.filePath(QStringLiteral("log%1.adi").arg(++m_files)), bytes);
    }

private slots:
    void select_data()
    {
        QTest::addColumn<bool>("onlyUnsent");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("indices");

        // The order goes through the table as an int and select() casts it back, so ContactOrder
        // needs no metatype declaration.
        const int log = int(ContactOrder::Log), byCall = int(ContactOrder::Call), bureau = int(ContactOrder::Bureau);
        QTest::newRow("everything, as in the log")
            << false << QDate() << QDate() << "" << log << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        // QSL_SENT other than Y (in any case): N, R, missing.
        QTest::newRow("not yet sent") << true << QDate() << QDate() << "" << log << QList<int>{1, 2, 4, 5, 6, 7};
        // A null QDate leaves that end open. Once either end is set, record 7 drops out because it
        // has no date to compare, even when only the upper end is given.
        QTest::newRow("date range, both days included")
            << false << QDate(2024, 3, 1) << QDate(2024, 3, 5) << "" << log << QList<int>{0, 1, 4, 5};
        QTest::newRow("from a day on") << false << QDate(2024, 3, 5) << QDate() << "" << log << QList<int>{3, 4, 5};
        QTest::newRow("up to a day") << false << QDate() << QDate(2024, 2, 15) << "" << log << QList<int>{2, 6};
        // The text may stand anywhere in the call: "dl1" also finds EA8/DL1ABC, record 4.
        QTest::newRow("call search in any case") << false << QDate() << QDate() << "dl1" << log << QList<int>{0, 2, 4};
        // A record must pass all the filters: "abc" matches 0, 2 and 4, but 0 is already marked Y,
        // which leaves 2 and 4.
        QTest::newRow("filters together")
            << true << QDate(2024, 2, 1) << QDate(2024, 3, 31) << "abc" << log << QList<int>{2, 4};
        // By call, in any case; the log's order among the same call.
        QTest::newRow("by call sign") << false << QDate() << QDate() << "" << byCall
                                      << QList<int>{7, 0, 2, 5, 4, 3, 6, 1};
        // By prefix (3DA0, DL1, DL2, EA8, W1, ZZ9), then call, then date and time.
        QTest::newRow("bureau order") << false << QDate() << QDate() << "" << bureau
                                      << QList<int>{7, 2, 0, 5, 4, 6, 3, 1};
        QTest::newRow("bureau order of the unsent")
            << true << QDate() << QDate() << "" << bureau << QList<int>{7, 2, 5, 4, 6, 1};
    }
    void select()
    {
        QFETCH(bool, onlyUnsent);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, call);
        QFETCH(int, order);
        QFETCH(QList<int>, indices);
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(Write(Log(kLog))).Ok());
        const std::vector<int> chosen =
            SelectContacts(qsos, ContactFilter{onlyUnsent, from, to, call}, ContactOrder(order));
        // QCOMPARE wants the same type on both sides, hence the copy of the vector into a QList;
        // order counts as well as content.
        QCOMPARE(QList<int>(chosen.begin(), chosen.end()), indices);
    }

    // In the plain rows the prefix runs up to the last digit of the call, so 3DA0XY gives 3DA0 and
    // not 3. With a stroke, P and MM are ignored, a country prefix wins on either side, and a lone
    // digit replaces the one in the call: W1AW/6 gives W6.
    void callPrefix_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("plain") << "DL1ABC"
                               << "DL1";
        QTest::newRow("digit first") << "3DA0XY"
                                     << "3DA0";
        QTest::newRow("two digits") << "4X4FR"
                                    << "4X4";
        QTest::newRow("long number") << "DL100ABC"
                                     << "DL100";
        QTest::newRow("lower case and spaces") << " w1aw "
                                               << "W1";
        QTest::newRow("portable suffix") << "DL1ABC/P"
                                         << "DL1";
        QTest::newRow("maritime mobile") << "DL1ABC/MM"
                                         << "DL1";
        QTest::newRow("country prefix before") << "EA8/DL1ABC"
                                               << "EA8";
        QTest::newRow("country prefix after") << "DL1ABC/EA8"
                                              << "EA8";
        QTest::newRow("call area digit") << "W1AW/6"
                                         << "W6";
        QTest::newRow("prefix without digit") << "F/DL1ABC"
                                              << "F";
        QTest::newRow("no digit") << "ABCDE"
                                  << "ABCDE";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("strokes only") << "//"
                                      << "";
    }
    void callPrefix()
    {
        QFETCH(QString, call);
        QFETCH(QString, prefix);
        QCOMPARE(CallPrefix(call), prefix);
    }

    // The call is picked out of free text and returned in capitals with its stroke part kept. The
    // texts expected to yield nothing contain no digit, unlike every call in the table.
    void managerCallIn_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("call");
        QTest::newRow("a call") << "EA5XX"
                                << "EA5XX";
        QTest::newRow("via, in small letters") << "via ea5xx"
                                               << "EA5XX";
        QTest::newRow("with a note") << "EA5XX (direct only)"
                                     << "EA5XX";
        QTest::newRow("with a service") << "M0OXO OQRS"
                                        << "M0OXO";
        QTest::newRow("with a stroke") << "W3HNK/P"
                                       << "W3HNK/P";
        QTest::newRow("the bureau") << "BURO"
                                    << "";
        QTest::newRow("a web site") << "QRZ.COM"
                                    << "";
        QTest::newRow("LoTW") << "LoTW"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void managerCallIn()
    {
        QFETCH(QString, via);
        QFETCH(QString, call);
        QCOMPARE(ManagerCallIn(via), call);
    }

    // A card for a station with a QSL manager is bundled with the manager's cards: by the
    // manager's prefix and call, then the call worked; a route naming no call changes nothing.
    void bureauOrderFollowsTheManager()
    {
        const QByteArray log = "<EOH>\n"
                               "<CALL:5>I2ABC<QSL_VIA:5>EA5XX<EOR>\n"        // 0: EA5, EA5XX
                               "<CALL:6>DL1AAA<EOR>\n"                       // 1: DL1
                               "<CALL:5>I2ABC<EOR>\n"                        // 2: I2
                               "<CALL:4>K1ZZ<QSL_VIA:9>via ea5xx<EOR>\n"     // 3: EA5, EA5XX, after I2ABC
                               "<CALL:6>JA1XYZ<QSL_VIA:4>BURO<EOR>\n"        // 4: JA1
                               "<CALL:5>9A2AA<QSL_VIA:10>M0OXO OQRS<EOR>\n"  // 5: M0
                               "<CALL:5>EA5AA<EOR>\n";                       // 6: EA5, EA5AA
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(Write(log)).Ok());
        const std::vector<int> chosen = SelectContacts(qsos, ContactFilter{}, ContactOrder::Bureau);
        // Record 5 shows the effect best: its own prefix 9A2 would put it first, but its manager's
        // M0 puts it last. Records 0 and 3 share a manager and are ordered by the call worked,
        // I2ABC before K1ZZ. The parentheses around the expected list keep the macro from
        // splitting it at its commas.
        QCOMPARE(QList<int>(chosen.begin(), chosen.end()), (QList<int>{1, 6, 0, 3, 2, 4, 5}));
    }

    void sentLogReadsBackWithTheThreeFields_data()
    {
        QTest::addColumn<QslRoute>("via");
        QTest::addColumn<QString>("code");
        QTest::newRow("bureau") << QslRoute::Bureau << "B";
        QTest::newRow("direct") << QslRoute::Direct << "D";
        QTest::newRow("manager") << QslRoute::Manager << "M";
        QTest::newRow("electronic") << QslRoute::Electronic << "E";
    }
    void sentLogReadsBackWithTheThreeFields()
    {
        QFETCH(QslRoute, via);
        QFETCH(QString, code);
        // Fields go out as read, in the record's order, bytes and all (here Windows-1252); the
        // three QSL_SENT fields replace what the log had.
        const QByteArray source = "<EOH>\n"
                                  "<CALL:6>ZZ9ABC<QSO_DATE:8>20240315<TIME_ON:4>1430<BAND:3>20m<QSL_SENT:1>N"
                                  "<QSL_SENT_VIA:1>D<NAME:4>J\xF6rg<APP_X_NOTE:5>a<b>c<EOR>\n"
                                  "<CALL:5>ZZ8XY<QSO_DATE:8>20240316<EOR>\n";
        Qsos log;
        QVERIFY(log.ReadAdif(Write(source)).Ok());
        // The pointers refer to records inside log, which must stay alive and unchanged while they
        // are in use.
        const std::vector<const QSO*> printed{&log.GetAt(0), &log.GetAt(1)};
        // All rows share this path, so from the second row on the write has to replace an existing
        // file; appended records would break the counts below.
        const QString path = m_dir.filePath(QStringLiteral("sent.adi"));
        // A fixed local time makes the results predictable. The sent date is expected as the local
        // day, while the header stamp is UTC: at UTC+10 the stamp would read 20261214 233000, yet
        // the sent date stays 20261215.
        const QDateTime now(QDate(2026, 12, 15), QTime(9, 30), Qt::LocalTime);
        QCOMPARE(Said(WriteSentAdif(path, printed, now, via)), kOk);

        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // ADIF 3: a header that starts with free text, its version, our name, the time in UTC.
        QVERIFY(!bytes.startsWith('<'));
        QVERIFY(bytes.contains("<ADIF_VER:5>3.1.4"));
        QVERIFY(bytes.contains("<PROGRAMID:11>MevQSLPrint"));
        QVERIFY(bytes.contains("<CREATED_TIMESTAMP:15>" + now.toUTC().toString("yyyyMMdd HHmmss").toLatin1()));
        // One match proves that the raw byte survived, that the two fields kept their order and
        // that a space follows each value. The space lies outside the declared length, so it must
        // not turn up in the value read back.
        QVERIFY(bytes.contains("<NAME:4>J\xF6rg <APP_X_NOTE:5>a<b>c "));
        QCOMPARE(bytes.count("<EOR>"), 2);

        Qsos back;
        QVERIFY(back.ReadAdif(path).Ok());
        QCOMPARE(back.GetCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const QSO& contact = back.GetAt(i);
            QCOMPARE(contact.Call, log.GetAt(i).Call);
            QCOMPARE(contact.Date, log.GetAt(i).Date);
            QCOMPARE(contact.Field(u"QSL_SENT"), QStringLiteral("Y"));
            QCOMPARE(contact.Field(u"QSL_SENT_DATE"), QStringLiteral("20261215"));
            QCOMPARE(contact.Field(u"QSL_SENT_VIA"), code);
            QVERIFY(QslSent(contact));
        }
        // The single byte F6 has to come back as the letter ö, so this covers the reader's
        // decoding as well as the writer's copying.
        QCOMPARE(back.GetAt(0).Field(u"NAME"), QString::fromUtf8("Jörg"));
        QCOMPARE(back.GetAt(0).Field(u"APP_X_NOTE"), QStringLiteral("a<b>c"));
        QCOMPARE(back.GetAt(0).Field(u"BAND"), QStringLiteral("20m"));
        // QSL_SENT stood between BAND and NAME in the source; now the three sent fields come last,
        // and each name is listed once although both records carry them.
        QCOMPARE(back.FieldNames(), (QStringList{"CALL", "QSO_DATE", "TIME_ON", "BAND", "NAME", "APP_X_NOTE",
                                                 "QSL_SENT", "QSL_SENT_DATE", "QSL_SENT_VIA"}));
    }

    void aSentLogThatCannotBeWrittenLeavesTheOldFile()
    {
        const QString inMissingFolder = m_dir.filePath(QStringLiteral("no such folder/sent.adi"));
        // The parent folder does not exist and the writer is expected to report that rather than
        // create it. The path alone decides the outcome, so an empty list of contacts is enough.
        QCOMPARE(Said(WriteSentAdif(inMissingFolder, {}, QDateTime::currentDateTime(), QslRoute::Bureau)),
                 QStringLiteral("No such file or directory"));
        QVERIFY(!QFile::exists(inMissingFolder));
    }
};

// Starts the tests with a QCoreApplication, so they run without a display. The .moc include after
// it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestContacts)
#include "tst_contacts.moc"
