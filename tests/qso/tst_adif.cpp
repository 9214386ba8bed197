/*
 * Exercises the ADIF log reader end to end through Qt Test, from raw bytes on disk to contacts,
 * field names, messages and command output. Most tests come as a pair: a data method lists rows of
 * input bytes and expected text, and the method of the same name writes the bytes to a temporary
 * log, loads it into a Qsos and compares. The helpers at the top flatten contacts into strings, so
 * that one comparison shows every difference at once, and build fields whose lengths count bytes
 * or characters. Further down, whole loads run through LoadAdifInto, which words the result for
 * the user, and through RunAdifCommand, which prints tab-separated rows. Expected texts are exact,
 * so a changed message, column or separator has to change here too.
 */
#include "FixtureFiles.h"
#include "cli/CliAdif.h"
#include "platform/CodePage.h"
#include "qso/AdifLoad.h"
#include "qso/AdifSentLog.h"
#include "qso/Qsos.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

// Highest resident memory the process has reached so far, not what it uses now. The figure never
// falls, so the difference between two calls shows only growth beyond the earlier peak.
long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, hence the single division by 1024.
    return usage.ru_maxrss / 1024;
}

// One contact as a row of text, so that a whole list compares in one QCOMPARE.
QString Row(const QSO& q)
{
    // Empty columns keep their bars, so a contact with nothing but a call reads "ZZ8XY||||||N":
    // five empty columns between the call and the N.
    return QStringList{q.Call, q.Date, q.Time, q.Freq, q.Mode, q.RstSent, q.QslRcvd ? "Y" : "N"}.join('|');
}

// Keeps the order of the list, so a comparison also checks that contacts stay in the order they
// were read.
QStringList Rows(const Qsos& qsos)
{
    QStringList rows;
    for (int i = 0; i < qsos.GetCount(); ++i)
        rows << Row(qsos.GetAt(i));
    return rows;
}

// For tests that care only about which contacts were taken and in what order.
QStringList Calls(const Qsos& qsos)
{
    QStringList calls;
    for (int i = 0; i < qsos.GetCount(); ++i)
        calls << qsos.GetAt(i).Call;
    return calls;
}

// Every field of every contact, NAME=value in the record's order, a contact a line.
QStringList Fields(const Qsos& qsos)
{
    QStringList contacts;
    for (int i = 0; i < qsos.GetCount(); ++i) {
        // A field holds a numeric id and raw bytes. The name comes from the table the record
        // refers to, and the text from decoding each value separately.
        const AdifRecord& record = qsos.GetAt(i).Fields;
        QStringList fields;
        record.ForEach([&](const AdifRecord::Field& field) {
            fields << record.Names()->Name(field.id) + '=' + DecodeAnsiText(field.value);
        });
        // Values may hold spaces themselves, so the joined line is for comparing with another line
        // built the same way, not for splitting back into fields.
        contacts << fields.join(' ');
    }
    return contacts;
}

// Starts with plain text rather than "<", which marks it as a header. It carries a field of its
// own, ADIF_VER, which must not turn up among the fields of a contact.
const QByteArray kHeader = "Exported by a logger\r\n<ADIF_VER:5>3.1.4\r\n<EOH>\r\n";

// What a logger's length of a UTF-8 value counts: its bytes, as ADIF says, or its characters.
enum class Count { Bytes, Characters };

QByteArray Field(QByteArrayView name, const QString& value, Count count)
{
    const QByteArray bytes = value.toUtf8();
    // toUcs4 counts code points, whereas QString's own size counts UTF-16 units: "a😀b" is 3 code
    // points, 4 units and 6 bytes of UTF-8. The bytes written are the same for either count; only
    // the number in the tag differs.
    const qsizetype length = count == Count::Bytes ? bytes.size() : value.toUcs4().size();
    return '<' + name.toByteArray() + ':' + QByteArray::number(length) + '>' + bytes;
}

// Names in four scripts, of letters of two and three bytes.
const QStringList kNames{QString::fromUtf8("José Müller"), QString::fromUtf8("Дмитрий"), QString::fromUtf8("Γιώργος"),
                         QString::fromUtf8("山田太郎")};

// Every field of every record as a reader that takes a value's LENGTH bytes and nothing else,
// as ADIF defines it, reads them: NAME=value, the value as UTF-8.
QList<QStringList> FieldsReadInBytes(const QByteArray& log)
{
    // Deliberately shares no code with the reader under test, so that the two can be compared. The
    // log must have an <EOH>, as the search starts there; that tag has no length and is not EOR,
    // so the loop passes over it.
    QList<QStringList> records;
    QStringList record;
    qsizetype at = log.indexOf("<EOH>");
    while ((at = log.indexOf('<', at)) >= 0) {
        const qsizetype close = log.indexOf('>', at);
        const QList<QByteArray> tag = log.mid(at + 1, close - at - 1).split(':');
        // From here the position is the first byte of the value. Adding the length below jumps
        // over the whole value, so a "<" inside it is not mistaken for a tag.
        at = close + 1;
        if (tag.size() == 1 && tag[0].toUpper() == "EOR") {
            records << record;
            record.clear();
        } else if (tag.size() > 1) {
            // Only the second part of the tag matters: in NAME:14:S the type letter is split off
            // and ignored.
            const qsizetype length = tag[1].toLongLong();
            record << QString::fromLatin1(tag[0]) + '=' + QString::fromUtf8(log.mid(at, length));
            at += length;
        }
    }
    return records;
}

}  // namespace

// One instance serves all the tests, so the temporary directory lasts from the first data row to
// the end of the run and is removed with the object.
class TestAdif : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Number of the last log written. Counting up before use gives log1.adi, log2.adi and so on,
    // so a test that loads two logs, or a data method that writes them ahead of its rows, does not
    // overwrite an earlier one.
    int m_files = 0;

    // Returns the path to load. WriteFixture's result is passed straight on.
    QString WriteLog(const QByteArray& bytes)
    {
        return WriteFixture(m_dir.filePath(QStringLiteral("log%1.adi").arg(++m_files)), bytes);
    }

private slots:
    // One record: how each field lands in the contact.
    void fields_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("row");  // Call|Date|Time|Freq|Mode|RstSent|QslRcvd

        // The date is rearranged from 20240315 to 15Mar2024 and the time loses its seconds, while
        // the frequency and report stay the text they were.
        QTest::newRow("all shown fields")
            << QByteArray("<CALL:6>ZZ9ABC<QSO_DATE:8>20240315<TIME_ON:6>143005<FREQ:6>14.074<MODE:3>FT8"
                          "<RST_SENT:3>-10<QSL_RCVD:1>Y<QSL_SENT:1>Y")
            << "ZZ9ABC|15Mar2024|14:30|14.074|FT8|-10|Y";
        // Lower case is accepted in the names and also in the value of QSL_RCVD: "y" counts as
        // received.
        QTest::newRow("names in any case")
            << QByteArray("<call:6>ZZ9ABC<Mode:2>CW<qsl_rcvd:1>y<Rst_Sent:3>599") << "ZZ9ABC||||CW|599|Y";
        QTest::newRow("type letters") << QByteArray("<CALL:6:S>ZZ9ABC<FREQ:6:N>14.074<QSO_DATE:8:D>20240315")
                                      << "ZZ9ABC|15Mar2024||14.074|||N";
        QTest::newRow("tabs, spaces and line breaks between fields")
            << QByteArray("<CALL:6>ZZ9ABC\t   \r\n<MODE:2>CW \t\n\n  <RST_SENT:3>599   \r\n") << "ZZ9ABC||||CW|599|N";
        // After a value the reader looks for the next "<", so the text of a comment is passed over
        // without being understood as one.
        QTest::newRow("comments between fields")
            << QByteArray("<CALL:6>ZZ9ABC // Call\r\n<STATE:2>UT // Utah\r\n<MODE:2>CW // Mode\r\n")
            << "ZZ9ABC||||CW||N";
        // The length decides where a value ends, not the next "<": ZZ<9>ABC is 8 bytes and is
        // taken whole.
        QTest::newRow("value with < and >") << QByteArray("<CALL:8>ZZ<9>ABC<MODE:2>CW") << "ZZ<9>ABC||||CW||N";
        QTest::newRow("value with a line break") << QByteArray("<CALL:8>ZZ9\r\nABC<MODE:2>CW") << "ZZ9\r\nABC||||CW||N";
        // Three bytes from "ab<CALL" are "ab<". The "<" now belongs to the value, so CALL:3>BAD is
        // loose text and the call stays empty.
        QTest::newRow("value ending in <") << QByteArray("<NOTES:3>ab<CALL:3>BAD<MODE:2>CW") << "||||CW||N";
        // ZZ9 is 3 bytes, <MODE:2> is 8 and CW is 2, which makes 13: the mode is part of the call
        // and the mode column stays empty.
        QTest::newRow("value holding a tag") << QByteArray("<CALL:13>ZZ9<MODE:2>CW") << "ZZ9<MODE:2>CW||||||N";
        // Names have to match as a whole. Each column's field is followed by one whose name starts
        // or ends with the same letters and whose value differs, so a match on part of a name
        // would change the row.
        QTest::newRow("prefix-named fields after the real ones")
            << QByteArray("<FREQ:6>14.074<FREQ_RX:6>14.076<QSO_DATE:8>20240315<QSO_DATE_OFF:8>20240316"
                          "<TIME_ON:4>1430<TIME_OFF:4>1500<QSL_RCVD:1>Y<QSL_RCVD_VIA:1>B<EQSL_QSL_RCVD:1>N"
                          "<CALL:6>ZZ9ABC<CALLSIGN:5>ZZ1AA<MODE:3>SSB<SUBMODE:3>USB<RST_SENT:2>59<RST_SENT_EX:3>599")
            << "ZZ9ABC|15Mar2024|14:30|14.074|SSB|59|Y";
        QTest::newRow("the last of the same field wins") << QByteArray("<CALL:6>ZZ9ABC<CALL:5>ZZ8XY") << "ZZ8XY||||||N";
        // Four bytes of ZZ9ABC are ZZ9A; the leftover BC is skipped like any text between fields.
        QTest::newRow("length counted in characters") << QByteArray("<CALL:4>ZZ9ABC<MODE:2>CW") << "ZZ9A||||CW||N";
        // An empty value does not wipe the column: the call read before it stays.
        QTest::newRow("zero length changes nothing")
            << QByteArray("<CALL:6>ZZ9ABC<CALL:0><MODE:2>CW") << "ZZ9ABC||||CW||N";
        // A tag without a usable length is no field. Its text is skipped up to the next tag, as in
        // the two rows below, where the length is empty, a letter or negative.
        QTest::newRow("no length") << QByteArray("<CALL>ZZ9ABC<MODE:2>CW") << "||||CW||N";
        QTest::newRow("empty length") << QByteArray("<CALL:>ZZ9ABC<MODE:2>CW") << "||||CW||N";
        QTest::newRow("length not a number") << QByteArray("<CALL:x>ZZ9ABC<CALL:-6>ZZ9ABC<MODE:2>CW") << "||||CW||N";
        // The tag is given up at the next "<", so the broken CALL does not take MODE with it.
        QTest::newRow("tag missing its >") << QByteArray("<CALL:6 ZZ9ABC <MODE:2>CW") << "||||CW||N";
        QTest::newRow("stray < between fields") << QByteArray("<CALL:6>ZZ9ABC < <<MODE:2>CW") << "ZZ9ABC||||CW||N";
        // Fillers of tags: a skip that lands anywhere but right after the value reads them.
        const QByteArray filler = QByteArray("<CALL:3>BAD<EOR>").repeated(20000);
        // The filler repeats every 16 bytes, and 1000 is 62 times 16 plus 8. A reader that resumed
        // at the cut would stand just after a <CALL:3>, in front of BAD<EOR>, and end the record
        // early. Only after all 5000 bytes does the real CALL come next.
        QTest::newRow("value cut at 1000 bytes, the rest skipped")
            << QByteArray("<MODE:5000>") + filler.left(5000) + "<CALL:6>ZZ9ABC"
            << "ZZ9ABC||||" + QString::fromLatin1(filler.left(1000)) + "||N";
        // 20,000 times 16 bytes. Had any of it been read as tags, the call would be BAD and there
        // would be more than one contact.
        QTest::newRow("unknown field of 320 KB skipped")
            << QByteArray("<CALL:6>ZZ9ABC<NOTES:") + QByteArray::number(filler.size()) + ">" + filler + "<MODE:2>CW"
            << "ZZ9ABC||||CW||N";
        // A damaged log's call is no headline for a card: the shown call is as long as a call can be.
        QTest::newRow("call longer than any call sign")
            << QByteArray("<CALL:31>VP2V/W1ABC/QRP/ABCDEFGHIJKLMNOP") << "VP2V/W1ABC/QRP/ABCDE||||||N";
        // Both long calls are shown as their first 20 characters. The cut is for the column only:
        // the record keeps more of the value, as the test of every field shows.
        QTest::newRow("call of 60,000 letters")
            << "<CALL:60000>" + QByteArray(60000, 'W') + "<MODE:2>CW" << QString(20, 'W') + "||||CW||N";
        QTest::newRow("QSL_RCVD N") << QByteArray("<QSL_RCVD:1>N") << "||||||N";
        // Of the values tried here only Y, in either case, counts as received; R gives N, just
        // like an explicit N.
        QTest::newRow("QSL_RCVD R") << QByteArray("<QSL_RCVD:1>R") << "||||||N";
        // The last value wins in this direction too: a later N takes back an earlier Y.
        QTest::newRow("QSL_RCVD Y then N") << QByteArray("<QSL_RCVD:1>Y<QSL_RCVD:1>N") << "||||||N";
        QTest::newRow("UTF-8 value") << QByteArray("<CALL:5>Jos\xC3\xA9") << QString::fromUtf8("José||||||N");
        // The byte E9 with nothing valid after it cannot be UTF-8, so the value is read as
        // Windows-1252, where E9 is é and 80 is €.
        QTest::newRow("Windows-1252 value")
            << QByteArray("<CALL:4>Jos\xE9<MODE:1>\x80") << QString::fromUtf8("José||||€||N");
        // The choice of encoding must not stick: a UTF-8 call is followed in the same record by a
        // Windows-1252 mode, and both come out right.
        QTest::newRow("each value decoded on its own")
            << QByteArray("<CALL:5>Jos\xC3\xA9<MODE:6>M\xFCller") << QString::fromUtf8("José||||Müller||N");
        // These three bytes would spell "/" in a longer form than UTF-8 permits. The whole value
        // then falls back to Windows-1252, one character for each byte.
        QTest::newRow("overlong UTF-8 is not UTF-8")
            << QByteArray("<CALL:3>\xE0\x80\xAF") << QString::fromUtf8("à€¯||||||N");
        // The bytes spell U+D800, half of a surrogate pair, which UTF-8 does not permit either;
        // again each byte becomes a character, the middle one a no-break space.
        QTest::newRow("UTF-8 surrogate is not UTF-8")
            << QByteArray("<CALL:3>\xED\xA0\x80") << QString::fromUtf8("í\u00A0€||||||N");
    }

    void fields()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, row);
        Qsos qsos;
        // The <EOR> is added here, not in the rows, because a record without one is dropped.
        QVERIFY(qsos.ReadAdif(WriteLog(kHeader + record + "<EOR>\r\n")).Ok());
        // Comparing with a list of one row also proves that the record made exactly one contact.
        QCOMPARE(Rows(qsos), QStringList{row});
    }

    // Every field of a record is kept, whether a QSO field element shows it or not.
    void everyField_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("fields");  // NAME=value in the record's order

        // Only names are put in upper case. JO31aa keeps its lower-case letters, and the date
        // stays 20240315 because a record holds raw values, not the formatted column.
        QTest::newRow("names upper-cased, values as read")
            << QByteArray("<call:6>ZZ9ABC<Gridsquare:6>JO31aa<my_rig:9>IC-7300 x<qso_date:8>20240315")
            << QStringList{"CALL=ZZ9ABC", "GRIDSQUARE=JO31aa", "MY_RIG=IC-7300 x", "QSO_DATE=20240315"};
        // Two empty MODE fields make one field with an empty value, and the blanks between them
        // add nothing.
        QTest::newRow("empty value twice, nothing else") << QByteArray("<MODE:0> <MODE:0> ") << QStringList{"MODE="};
        QTest::newRow("long call kept whole") << QByteArray("<CALL:31>VP2V/W1ABC/QRP/ABCDEFGHIJKLMNOP")
                                              << QStringList{"CALL=VP2V/W1ABC/QRP/ABCDEFGHIJKLMNOP"};
        // Here an empty value counts: the record lists COMMENT, though an empty value leaves a
        // shown column alone.
        QTest::newRow("empty value kept")
            << QByteArray("<CALL:3>AAA<COMMENT:0><NAME:3>Bob") << QStringList{"CALL=AAA", "COMMENT=", "NAME=Bob"};
        // A repeated name overwrites the value in place. NAME was first, so it stays before CALL
        // even though Alice was read last.
        QTest::newRow("the last of the same field wins, in its first place")
            << QByteArray("<NAME:3>Bob<CALL:3>AAA<name:5>Alice") << QStringList{"NAME=Alice", "CALL=AAA"};
        QTest::newRow("application fields")
            << QByteArray("<APP_N1MM_EXCHANGE1:2>14<CALL:3>AAA") << QStringList{"APP_N1MM_EXCHANGE1=14", "CALL=AAA"};
        QTest::newRow("each value decoded on its own")
            << QByteArray("<NAME:5>Jos\xC3\xA9<QTH:4>K\xF6ln")
            << QStringList{QString::fromUtf8("NAME=José"), QString::fromUtf8("QTH=Köln")};
        // The cut at 1000 bytes seen for the mode column does not apply to what the record keeps.
        QTest::newRow("long comment kept whole")
            << "<COMMENT:3000>" + QByteArray(3000, 'x') << QStringList{"COMMENT=" + QString(3000, 'x')};
        // A name with a space is refused together with its value, and reading goes on at the next
        // tag.
        QTest::newRow("name ADIF does not allow") << QByteArray("<MY NAME:3>Bob<CALL:3>AAA") << QStringList{"CALL=AAA"};
        QTest::newRow("field without length") << QByteArray("<NOTES>hello<CALL:3>AAA") << QStringList{"CALL=AAA"};
    }

    void everyField()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, fields);
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(kHeader + record + "<EOR>\r\n")).Ok());
        QCOMPARE(qsos.GetCount(), 1);
        // A reference into the list, so the list must stay as it is until the end of the test.
        const QSO& contact = qsos.GetAt(0);
        QStringList kept;
        contact.Fields.ForEach([&](const AdifRecord::Field& field) {
            kept << contact.Fields.Names()->Name(field.id) + '=' + DecodeAnsiText(field.value);
        });
        QCOMPARE(kept, fields);
        QStringList names;
        // Splits the expected NAME=value at the first "=" only; a value holding another "=" would
        // stay whole. The lookup uses the name in lower case to show that letter case does not
        // matter.
        for (const QString& field : fields) {
            const QString name = field.section('=', 0, 0);
            names << name;
            // By name in any letter case.
            QCOMPARE(contact.Field(name.toLower()), field.section('=', 1));
        }
        // With a single record loaded, the list's names are that record's names in the same order.
        QCOMPARE(qsos.FieldNames(), names);
        // Asking for a field the contact lacks, or for an empty name, gives an empty text rather
        // than an error.
        QCOMPARE(contact.Field(u"QSL_VIA"), QString());
        QCOMPARE(contact.Field(u""), QString());
    }

    void fieldNamesOfTheLoadedLogs()
    {
        // Header fields are no contact's fields; names are listed in the order the logs first
        // had them, each once; Clear forgets contacts, names and logs, while a contact still
        // held elsewhere keeps its fields.
        Qsos qsos;
        const QString first = WriteLog("Log <ADIF_VER:5>3.1.4 <PROGRAMID:3>abc <EOH>\n"
                                       "<CALL:3>AAA<BAND:3>20m<EOR>\n<CALL:3>BBB<QTH:4>Graz<EOR>\n");
        QVERIFY(qsos.ReadAdif(first).Ok());
        QVERIFY(qsos.ReadAdif(WriteLog("<ADIF_VER:5>3.1.4<EOH><call:3>CCC<NAME:3>Eve<EOR>")).Ok());
        // CALL, BAND and QTH come from the first log and NAME from the second. The second log's
        // lower-case "call" is the name already known, so it adds no entry.
        QCOMPARE(qsos.FieldNames(), (QStringList{"CALL", "BAND", "QTH", "NAME"}));
        QVERIFY(qsos.IsLoadedLog(first));
        QVERIFY(!qsos.IsLoadedLog(m_dir.filePath("other.adi")));

        // A copy, not a reference: Clear empties the list, and the copy must still find its field
        // by name afterwards.
        const QSO kept = qsos.GetAt(1);
        qsos.Clear();
        QCOMPARE(qsos.GetCount(), 0);
        QCOMPARE(qsos.FieldNames(), QStringList{});
        QVERIFY(!qsos.IsLoadedLog(first));
        QCOMPARE(kept.Field(u"QTH"), QString("Graz"));
        // Loading after Clear starts the names afresh; CALL, BAND and QTH must not come back.
        QVERIFY(qsos.ReadAdif(WriteLog(kHeader + "<NAME:3>Ann<EOR>")).Ok());
        QCOMPARE(qsos.FieldNames(), QStringList{"NAME"});
    }

    // Whole files: headers, record ends, what a log must or must not be.
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("two records") << kHeader + "<CALL:6>ZZ9ABC<EOR>\r\n<CALL:5>ZZ8XY<EOR>\r\n"
                                     << true << QStringList{"ZZ9ABC", "ZZ8XY"};
        QTest::newRow("end of record in any case")
            << kHeader + "<CALL:3>AAA<eor><CALL:3>BBB<Eor><CALL:3>CCC<eOR>" << true << QStringList{"AAA", "BBB", "CCC"};
        // A missing end is no failure: the load succeeds with the contacts that were complete.
        QTest::newRow("last record without end is dropped") << kHeader + "<CALL:3>AAA<EOR><CALL:3>BBB\r\n"
                                                            << true << QStringList{"AAA"};
        // Before the <EOH> even an <EOR> ends nothing, so the logger's own call in the header
        // makes no contact.
        QTest::newRow("tags in the header are not contacts")
            << QByteArray("Log of ZZ1AA <CALL:5>ZZ1AA\r\n<PROGRAMID:4>Test<EOR>\r\n<eoh>\r\n<CALL:3>AAA<EOR>") << true
            << QStringList{"AAA"};
        // The header is read by lengths as well. COMMENT:5 covers the first <EOH>, so the header
        // runs on to the second one, and BAD is still inside it.
        QTest::newRow("header value reading <EOH>")
            << QByteArray("Log\r\n<COMMENT:5><EOH> <CALL:3>BAD<EOR> <EOH><CALL:3>AAA<EOR>") << true
            << QStringList{"AAA"};
        QTest::newRow("record on the header's line")
            << QByteArray("Log <EOH><CALL:3>AAA<EOR>") << true << QStringList{"AAA"};
        QTest::newRow("no header") << QByteArray("<CALL:3>AAA<EOR>\n<CALL:3>BBB<EOR>\n") << true
                                   << QStringList{"AAA", "BBB"};
        // The byte-order mark is skipped before the first character is judged. The file then
        // starts with a tag and a complete record, so there is no header and the later <EOH> is
        // passed over.
        QTest::newRow("no header, byte-order mark")
            << QByteArray("\xEF\xBB\xBF<CALL:3>AAA<EOR><EOH><CALL:3>BBB<EOR>") << true << QStringList{"AAA", "BBB"};
        QTest::newRow("header, byte-order mark")
            << QByteArray("\xEF\xBB\xBFLog<EOH><CALL:3>AAA<EOR>") << true << QStringList{"AAA"};
        // A file that starts with a tag can still have a header: here <EOH> comes before any
        // <EOR>, so ZZ1AA is a header value. The one contact has only a mode, hence the empty
        // call.
        QTest::newRow("header fields without free text")
            << QByteArray("<ADIF_VER:5>3.1.4<CALL:5>ZZ1AA<EOH>\n<MODE:2>CW<EOR>") << true << QStringList{""};
        // The counterpart of the row above: an <EOR> comes first, so AAA is already a contact when
        // <EOH> turns up, and it is kept.
        QTest::newRow("a file starting with a tag has no header")
            << QByteArray("<CALL:3>AAA<EOR><EOH><CALL:3>BBB<EOR>") << true << QStringList{"AAA", "BBB"};
        // A file starting with something else would have a header, but no <EOH> follows, so the
        // fields are read from the start after all.
        QTest::newRow("text and no header end before fields")
            << QByteArray("\r\n<CALL:3>AAA<EOR>") << true << QStringList{"AAA"};
        QTest::newRow("tag without length is skipped")
            << QByteArray("<CALL:3>AAA<EOR>\n<APP_LoTW_EOF>\n<CALL:3>BBB<EOR>") << true << QStringList{"AAA", "BBB"};
        // A header alone is a valid log without contacts. An empty file is not a log, and neither
        // is text in which no tag has a length, such as <b>.
        QTest::newRow("header only") << QByteArray("Log<EOH>\r\n") << true << QStringList{};
        QTest::newRow("empty file") << QByteArray() << false << QStringList{};
        QTest::newRow("text, no header end, no field")
            << QByteArray("Dear OM, <b>tnx</b> 73\r\n") << false << QStringList{};
    }

    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QStringList, calls);
        Qsos qsos;
        // The calls are compared after a failed load too: a file that is no log must leave the
        // list empty.
        QCOMPARE(qsos.ReadAdif(WriteLog(bytes)).Ok(), ok);
        QCOMPARE(Calls(qsos), calls);
    }

    // Loggers writing UTF-8 count a value's length in bytes or in characters. Both read as the
    // logger meant; the count is taken in characters only where in bytes it cannot be meant.
    void lengthsInBytesOrCharacters_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("fields");  // NAME=value in the record's order

        const QByteArray call = "<CALL:5>ZZ1AA";
        // Each name gives two rows with the same value and different lengths. Дмитрий is 14 bytes
        // or 7 characters; seven bytes would end in the middle of its fourth letter, which tells
        // the reader that characters are meant.
        for (const QString& name : kNames) {
            const QStringList fields{"NAME=" + name, "CALL=ZZ1AA"};
            QTest::newRow(qPrintable(name + " in bytes")) << Field("NAME", name, Count::Bytes) + call << fields;
            QTest::newRow(qPrintable(name + " in characters"))
                << Field("NAME", name, Count::Characters) + call << fields;
        }
        const QString jose = QString::fromUtf8("José");
        // José is 4 characters and 5 bytes. Four bytes end inside the é, four characters end
        // before a blank, so the count is taken in characters; the comment after it is skipped as
        // usual.
        QTest::newRow("in characters, before a comment")
            << Field("NAME", jose, Count::Characters) + " // the name\r\n" + call
            << QStringList{"NAME=" + jose, "CALL=ZZ1AA"};
        QTest::newRow("in characters, before a line break")
            << Field("NAME", jose, Count::Characters) + "\r\n" + call << QStringList{"NAME=" + jose, "CALL=ZZ1AA"};
        // One letter here takes four bytes. The length is 3, so a reader counting UTF-16 units
        // would stop before the b.
        QTest::newRow("in characters, past the Basic Multilingual Plane")
            << Field("NAME", QString::fromUtf8("a😀b"), Count::Characters) + call
            << QStringList{QString::fromUtf8("NAME=a😀b"), "CALL=ZZ1AA"};
        // Counted in bytes, the value would end inside the tag it holds.
        QTest::newRow("in characters, holding a tag")
            << Field("COMMENT", QString::fromUtf8("Ж<CALL:3>BAD"), Count::Characters) + call
            << QStringList{QString::fromUtf8("COMMENT=Ж<CALL:3>BAD"), "CALL=ZZ1AA"};
        // Where both counts end before a tag or white space, ADIF's count of bytes wins.
        QTest::newRow("both counts end cleanly")
            << QByteArray("<NAME:2>\xC3\xA9 ") + call << QStringList{QString::fromUtf8("NAME=é"), "CALL=ZZ1AA"};
        // Nor can a count in characters whose count in bytes ends at white space be told from one.
        QTest::newRow("in characters, the count in bytes ending at a space")
            << QByteArray("<NAME:4>\xC3\xA9\xC3\xA9 x") + call
            << QStringList{QString::fromUtf8("NAME=éé"), "CALL=ZZ1AA"};
        // Where neither does, the value is the bytes the length says.
        QTest::newRow("neither count ends cleanly")
            << QByteArray("<NAME:4>Jos\xC3\xA9p") + call << QStringList{QString::fromUtf8("NAME=JosÃ"), "CALL=ZZ1AA"};
        // The bytes are not UTF-8, so there is no second count to try: three bytes are Jör, and
        // the g is skipped.
        QTest::newRow("Windows-1252 is counted in bytes")
            << QByteArray("<NAME:3>J\xF6rg") + call << QStringList{QString::fromUtf8("NAME=Jör"), "CALL=ZZ1AA"};
        // 80,000 bytes, more than a record keeps of a value: it keeps whole letters, still UTF-8.
        const QChar zhe(0x0416);
        // Each of these letters takes two bytes, so half the limit is the number of letters kept.
        // The division rounds down: under an odd limit the last byte stays unused, rather than
        // holding half a letter.
        QTest::newRow("in characters, longer than a value is kept")
            << Field("COMMENT", QString(40000, zhe), Count::Characters) + call
            << QStringList{"COMMENT=" + QString(AdifRecord::kMaxValueBytes / 2, zhe), "CALL=ZZ1AA"};
    }

    void lengthsInBytesOrCharacters()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, fields);
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(kHeader + record + "<EOR>\r\n")).Ok());
        // One line is expected, so a value that ended too early and spilled out tags or records
        // would show.
        QCOMPARE(Fields(qsos), QStringList{fields.join(' ')});
    }

    // Both counts in one log, field after field and record after record, in the header too, with
    // values of up to some kilobytes falling across the reader's blocks.
    void bothCountsInOneLog()
    {
        // The header value is counted in characters too, 6 for 12 bytes, and must be stepped over
        // correctly for the <EOH> to be found.
        QByteArray log =
            "Exported " + Field("PROGRAMID", QString::fromUtf8("Журнал"), Count::Characters) + " <EOH>\r\n";
        QStringList fields;
        QStringList calls;
        for (int i = 0; i < 4000; ++i) {
            const QString& name = kNames[i % kNames.size()];
            // Changes every four records, which is once round the four names, so each name occurs
            // under both counts. The comment always uses the opposite count, so every record mixes
            // the two.
            const Count one = i / 4 % 2 ? Count::Characters : Count::Bytes;
            const Count other = one == Count::Bytes ? Count::Characters : Count::Bytes;
            // Without white space, where a count in bytes could end as cleanly (see above).
            const QString comment = QString(name).remove(u' ').repeated(i * 7 % 400);
            // The comment's repeat count steps by 7 and wraps at 400: none in record 0, 7 in
            // record 1, 399 in record 57, where Дмитрий makes 5,586 bytes.
            const QString call = "ZZ" + QString::number(i);
            // The name ends directly before a tag and the comment before a space, so both kinds of
            // clean ending are met in each record.
            log += Field("NAME", name, one) + Field("COMMENT", comment, other) + ' ' + Field("CALL", call, one) +
                   "<EOR>\r\n";
            fields << "NAME=" + name + " COMMENT=" + comment + " CALL=" + call;
            calls << call;
        }
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        QCOMPARE(Fields(qsos), fields);
        QCOMPARE(Calls(qsos), calls);
    }

    // The sent log gives every value the count of its bytes: this reader and one that counts
    // bytes and nothing else read the values of a log counted in characters as it was meant.
    void sentLogOfALogCountedInCharacters()
    {
        QByteArray log = kHeader;
        QList<QStringList> records;
        for (int i = 0; i < kNames.size(); ++i) {
            const QString call = "ZZ" + QString::number(i);
            // The next name in the list, wrapping round, so one record holds two scripts: one
            // counted in characters, the other in bytes.
            const QString& qth = kNames[(i + 1) % kNames.size()];
            log += Field("CALL", call, Count::Characters) + Field("NAME", kNames[i], Count::Characters) +
                   Field("QTH", qth, Count::Bytes) + "<EOR>\r\n";
            records << QStringList{"CALL=" + call, "NAME=" + kNames[i], "QTH=" + qth};
        }
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        // Pointers into the list, not copies. The list must outlive them and must not be changed
        // before the sent log is written.
        std::vector<const QSO*> printed;
        printed.reserve(size_t(qsos.GetCount()));
        for (int i = 0; i < qsos.GetCount(); ++i)
            printed.push_back(&qsos.GetAt(i));
        const QString path = m_dir.filePath("sent.adi");
        const Result<> written =
            WriteSentAdif(path, printed, QDateTime(QDate(2026, 12, 15), QTime(9, 30)), QslRoute::Bureau);
        QVERIFY2(written.Ok(), written.Ok() ? "" : qPrintable(written.Error().Describe()));

        const QByteArray sent = ReadFixture(path);
        // Read as 7 characters, written as 14 bytes. The rewritten length is the point of the
        // test, so the tag is checked literally.
        QVERIFY(sent.contains("<NAME:14>" + kNames[1].toUtf8() + ' '));
        // Only the fields read are compared: the sent marks after them are the sent log's own.
        QList<QStringList> inBytes = FieldsReadInBytes(sent);
        // Each record was given three fields, and they come first in the sent log too.
        for (QStringList& record : inBytes)
            record = record.mid(0, 3);
        QCOMPARE(inBytes, records);
        Qsos back;
        QVERIFY(back.ReadAdif(path).Ok());
        const QStringList ours = Fields(back);
        QCOMPARE(ours.size(), records.size());
        // The trailing space in the expected start makes sure that QTH ends there and a further
        // field follows, so a value that had grown longer would not pass.
        for (int i = 0; i < ours.size(); ++i)
            QVERIFY2(ours[i].startsWith(records[i].join(' ') + ' '), qPrintable(ours[i]));
    }

    void lotwReport()
    {
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(MEV_TEST_DATA "/adif/lotw-report.adi").Ok());
        // The frequency keeps the digits of the file, 14.07400, because it is shown as text and
        // not as a number. The empty column before the flag is the report, which this log lacks.
        QCOMPARE(Rows(qsos),
                 (QStringList{"ZZ9ABC|15Mar2024|14:30|14.07400|FT8||Y", "ZZ8XY|16Mar2024|09:05|7.030|CW||N"}));
    }

    // Tags and values that fall across the reader's blocks.
    void logLargerThanAReadBlock()
    {
        QByteArray log = kHeader;
        QStringList expected;
        // The comments run through the lengths 0 to 96 in turn, so tags and values keep shifting
        // against any fixed block size.
        for (int i = 0; i < 3000; ++i) {
            const QByteArray call = "ZZ" + QByteArray::number(i);
            expected << QString::fromLatin1(call);
            log += "<CALL:" + QByteArray::number(call.size()) + ">" + call + " <COMMENT:" + QByteArray::number(i % 97) +
                   ">" + QByteArray(i % 97, 'x') + "<EOR>\r\n";
        }
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        QCOMPARE(Calls(qsos), expected);
    }

    // Long values and the tags after them land wherever the reader's blocks end: every record
    // keeps its whole value (up to the longest a record keeps) and finds the next tag. The name
    // of the call comes in three spellings, one field for all.
    void longValuesAcrossReadBlocks()
    {
        const char* const spellings[] = {"CALL", "call", "Call"};
        QByteArray log = kHeader;
        QStringList calls;
        QList<int> lengths;
        for (int i = 0; i < 40; ++i) {
            // Spreads the lengths from 0 to just under 70,000 without a simple pattern: record 1
            // gets 7,919, and record 9 gets 71,271 less 70,000, which is 1,271.
            const int length = (i * 7919) % 70000;
            const QByteArray call = "ZZ" + QByteArray::number(i);
            // The value repeats a letter that changes with the record, so bytes left over from a
            // neighbouring record or block would show in the comparison.
            log += "<NOTES:" + QByteArray::number(length) + ">" + QByteArray(length, char('a' + i % 26)) + "<" +
                   spellings[i % 3] + ":" + QByteArray::number(call.size()) + ">" + call + "<EOR>\r\n";
            calls << QString::fromLatin1(call);
            // Some lengths go over the limit. Those values come back cut, but the reader must
            // still skip their full length to find the call after them.
            lengths << int(qMin<qsizetype>(length, AdifRecord::kMaxValueBytes));
        }
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        QCOMPARE(Calls(qsos), calls);
        // Three spellings of the call, one name in upper case. NOTES is first because every record
        // starts with it.
        QCOMPARE(qsos.FieldNames(), (QStringList{"NOTES", "CALL"}));
        for (int i = 0; i < qsos.GetCount(); ++i) {
            QCOMPARE(qsos.GetAt(i).Field(u"notes"), QString(lengths[i], QChar(u'a' + i % 26)));
            QCOMPARE(qsos.GetAt(i).Field(u"CALL"), calls[i]);
        }
    }

    // Text too long for a tag, after a stray "<", that reaches exactly to where a read block
    // ends: the reader goes on past it. Blocks are read in a power of two between 64 KB and 1 MB.
    void longTextAtTheEndOfAReadBlock_data()
    {
        QTest::addColumn<int>("blockEnd");
        // Tries each size the block could have, so the test does not depend on which of them the
        // reader uses.
        for (int kilobytes = 64; kilobytes <= 1024; kilobytes *= 2)
            QTest::newRow(qPrintable(QString::number(kilobytes) + " KB")) << kilobytes * 1024;
    }

    void longTextAtTheEndOfAReadBlock()
    {
        QFETCH(int, blockEnd);
        const QByteArray first = "<CALL:3>AAA<EOR>";
        // 1,002 bytes: a "<" and a run of letters with no ">" to close it.
        const QByteArray text = "<" + QByteArray(1001, 'x');
        // Spaces pad the file so that the text ends exactly at blockEnd: for 64 KB, 65,536 less
        // 1,002 less 16 leaves 64,518 of them. BBB then starts with the first byte after the
        // boundary, and CCC comes at least a whole block later.
        QByteArray log = first + QByteArray(blockEnd - text.size() - first.size(), ' ') + text + "<CALL:3>BBB<EOR>" +
                         QByteArray(blockEnd, ' ') + "<CALL:3>CCC<EOR>";
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        QCOMPARE(Calls(qsos), (QStringList{"AAA", "BBB", "CCC"}));
    }

    // The reader expects each name where it came last time; whatever a record has instead is read
    // as what it is.
    void namesFromRecordToRecord_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("contacts");  // the shown call, then every field
        QTest::addColumn<QStringList>("names");

        // Two records teach the reader the order, the first field of a record included.
        const QByteArray taught = "<CALL:3>AAA<MODE:2>CW<EOR><CALL:3>AAB<MODE:2>CW<EOR>";
        // What the two teaching records must read as; each row that starts with them puts this in
        // front of its own contacts.
        const QStringList read{"AAA|CALL=AAA MODE=CW", "AAB|CALL=AAB MODE=CW"};
        QTest::newRow("other letter case")
            << taught + "<call:3>BBB<mode:3>SSB<EOR><Call:3>CCC<Mode:3>FT8<EOR>"
            << read + QStringList{"BBB|CALL=BBB MODE=SSB", "CCC|CALL=CCC MODE=FT8"} << QStringList{"CALL", "MODE"};
        // Where CALL is expected comes CALLSIGN. Comparing only the expected letters would put
        // ZZ1AA into the call; instead it is a new name, listed after the known ones.
        QTest::newRow("a longer name starting with the expected one")
            << taught + "<CALLSIGN:5>ZZ1AA<CALL:3>BBB<MODE_X:1>x<MODE:3>SSB<EOR>"
            << read + QStringList{"BBB|CALLSIGN=ZZ1AA CALL=BBB MODE_X=x MODE=SSB"}
            << QStringList{"CALL", "MODE", "CALLSIGN", "MODE_X"};
        // The other way round: CALL comes where CALLSIGN is expected. The first two contacts have
        // no CALL field, so nothing stands before their bar.
        QTest::newRow("a shorter one") << QByteArray("<CALLSIGN:5>ZZ1AA<MODE:2>CW<EOR><CALLSIGN:5>ZZ1AB<EOR>"
                                                     "<CALL:3>BBB<MODE:3>SSB<EOR>")
                                       << QStringList{"|CALLSIGN=ZZ1AA MODE=CW", "|CALLSIGN=ZZ1AB",
                                                      "BBB|CALL=BBB MODE=SSB"}
                                       << QStringList{"CALLSIGN", "MODE", "CALL"};
        // The record keeps its own order, MODE before CALL, while the list of names keeps the
        // order of first appearance.
        QTest::newRow("another order") << taught + "<MODE:3>SSB<CALL:3>BBB<EOR>"
                                       << read + QStringList{"BBB|MODE=SSB CALL=BBB"} << QStringList{"CALL", "MODE"};
        // The repeat comes where MODE is expected and in another letter case. It must still find
        // the CALL of the same record and replace its value.
        QTest::newRow("the same name twice in other cases")
            << taught + "<CALL:3>BBB<call:3>CCC<MODE:2>CW<EOR><CALL:3>DDD<call:3>EEE<MODE:2>CW<EOR>"
            << read + QStringList{"CCC|CALL=CCC MODE=CW", "EEE|CALL=EEE MODE=CW"} << QStringList{"CALL", "MODE"};
        // The names are 18 letters long and share the first 17, so a comparison of 16 letters
        // would take B for A.
        QTest::newRow("names past 16 letters differing at the end")
            << QByteArray("<APP_LOGGER_QSOID_A:1>1<CALL:3>AAA<EOR><APP_LOGGER_QSOID_A:1>2<CALL:3>BBB<EOR>"
                          "<APP_LOGGER_QSOID_B:1>3<CALL:3>CCC<EOR>")
            << QStringList{"AAA|APP_LOGGER_QSOID_A=1 CALL=AAA", "BBB|APP_LOGGER_QSOID_A=2 CALL=BBB",
                           "CCC|APP_LOGGER_QSOID_B=3 CALL=CCC"}
            << QStringList{"APP_LOGGER_QSOID_A", "CALL", "APP_LOGGER_QSOID_B"};
        // The refused name stands at the start of three records in a row, so it must not be
        // learned as the expected one either.
        QTest::newRow("a name ADIF does not allow")
            << QByteArray("<MY NAME:3>Bob<CALL:3>AAA<EOR><MY NAME:3>Ann<CALL:3>BBB<EOR><MY NAME:3>Eve<CALL:3>CCC<EOR>")
            << QStringList{"AAA|CALL=AAA", "BBB|CALL=BBB", "CCC|CALL=CCC"} << QStringList{"CALL"};
        // Matching the name is not enough: without a length there is no value, so BBB is skipped
        // and the call stays empty.
        QTest::newRow("the expected name without a length")
            << taught + "<CALL>BBB<MODE:3>SSB<EOR>" << read + QStringList{"|MODE=SSB"} << QStringList{"CALL", "MODE"};
        // Blanks around the name and the length are ignored.
        QTest::newRow("the expected name spaced")
            << taught + "< CALL : 3 >BBB<EOR>" << read + QStringList{"BBB|CALL=BBB"} << QStringList{"CALL", "MODE"};
        // A file that stops inside a tag, at any point of the expected name, is no error: the open
        // record is dropped and the two complete ones stay.
        QTest::newRow("the file ends inside the expected name")
            << taught + "<CAL" << read << QStringList{"CALL", "MODE"};
        QTest::newRow("the file ends after it") << taught + "<CALL" << read << QStringList{"CALL", "MODE"};
        // Names are numbered in a table of 65,535; a tag without a value takes none of them.
        QByteArray valueless;
        // More names than the table can number. If each took an entry, there would be none left
        // for CALL at the end.
        for (int i = 0; i < 70000; ++i)
            valueless += "<X" + QByteArray::number(i) + ">";
        QTest::newRow("70,000 names of tags without a value")
            << valueless + "<CALL:3>AAA<EOR>" << QStringList{"AAA|CALL=AAA"} << QStringList{"CALL"};
    }

    void namesFromRecordToRecord()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, names);
        Qsos qsos;
        // No header is put in front: these logs start with a tag and are read as records from the
        // first byte.
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        QStringList read;
        const QStringList fields = Fields(qsos);
        for (int i = 0; i < qsos.GetCount(); ++i)
            read << qsos.GetAt(i).Call + '|' + fields[i];
        QCOMPARE(read, contacts);
        QCOMPARE(qsos.FieldNames(), names);
    }

    // Contacts share the texts of their shown columns; each contact's still comes from its own
    // value.
    void shownColumnsFromRecordToRecord_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("rows");  // Call|Date|Time|Freq|Mode|RstSent|QslRcvd

        // Four digits decide the text, so 143005, 143059 and 1430 all give 14:30. 143 is hour 14
        // and minute 3, thus 14:03, and must not be given the text of its neighbours.
        QTest::newRow("times by the minute")
            << QByteArray("<TIME_ON:6>143005<EOR><TIME_ON:6>143059<EOR><TIME_ON:4>1430<EOR><TIME_ON:3>143<EOR>"
                          "<TIME_ON:4>0930<EOR><TIME_ON:6>143005<EOR>")
            << true << QStringList{"||14:30||||N", "||14:30||||N", "||14:30||||N",
                                   "||14:03||||N", "||09:30||||N", "||14:30||||N"};
        // In the first four bytes a UTF-8 letter is one character, a Windows-1252 one two.
        QTest::newRow("times with other letters")
            << QByteArray("<TIME_ON:5>1430\xE9<EOR><TIME_ON:6>1430\xC3\xA9<EOR><TIME_ON:4>1\xC3\xA9"
                          "4<EOR>"
                          "<TIME_ON:5>1\xC3\xA9"
                          "4\xFF<EOR>")
            << true << QStringList{"||14:30||||N", "||14:30||||N", "||01:04||||N", "||01:00||||N"};
        // Different bytes, same text. A shared text must belong to the bytes it was decoded from,
        // and going back to the first form must work as well.
        QTest::newRow("one text in two code pages")
            << QByteArray("<CALL:4>Jos\xE9<EOR><CALL:5>Jos\xC3\xA9<EOR><CALL:4>Jos\xE9<EOR>") << true
            << QStringList{QString::fromUtf8("José||||||N"), QString::fromUtf8("José||||||N"),
                           QString::fromUtf8("José||||||N")};
        // The empty MODE in the second record must not pick up CW from the record before it, while
        // in the third it leaves that record's own CW in place.
        QTest::newRow("a column left as it was by an empty value")
            << QByteArray("<MODE:2>CW<EOR><MODE:0><EOR><MODE:2>CW<MODE:0><EOR>") << true
            << QStringList{"||||CW||N", "||||||N", "||||CW||N"};
        // Month 13 ends the load with an error. The two contacts before it stay in the list.
        QTest::newRow("dates shared, then a month out of range")
            << QByteArray("<QSO_DATE:8>20240315<EOR><QSO_DATE:8>20240315<EOR><QSO_DATE:8>20241315<EOR>") << false
            << QStringList{"|15Mar2024|||||N", "|15Mar2024|||||N"};
        // More distinct calls than the reader keeps texts of.
        QByteArray calls;
        QStringList rows;
        // Each call is used once, so later ones arrive after the reader has run out of room for
        // new shared texts and must still come out right.
        for (int i = 0; i < 6000; ++i) {
            const QByteArray call = "ZZ" + QByteArray::number(i);
            calls += "<CALL:" + QByteArray::number(call.size()) + ">" + call + "<EOR>";
            rows << QString::fromLatin1(call) + "||||||N";
        }
        QTest::newRow("6000 calls") << calls << true << rows;
    }

    void shownColumnsFromRecordToRecord()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, ok);
        QFETCH(QStringList, rows);
        Qsos qsos;
        QCOMPARE(qsos.ReadAdif(WriteLog(kHeader + log)).Ok(), ok);
        QCOMPARE(Rows(qsos), rows);
    }

    // The records of a log share large blocks of memory; one bigger than the largest of them
    // keeps every value too, and so does the record after it.
    void recordLargerThanTheReadersMemoryBlocks()
    {
        // 80 values of 65,535 bytes are 5,242,800 bytes in a single record.
        QByteArray log = kHeader;
        for (int i = 0; i < 80; ++i)
            log += "<APP_X_" + QByteArray::number(i) + ":65535>" + QByteArray(65535, char('a' + i % 26));
        log += "<CALL:3>AAA<EOR><CALL:3>BBB<NOTES:4>last<EOR>";
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(WriteLog(log)).Ok());
        QCOMPARE(Calls(qsos), (QStringList{"AAA", "BBB"}));
        const QSO& big = qsos.GetAt(0);
        // The 80 long fields and the call.
        QCOMPARE(big.Fields.Count(), 81);
        for (int i = 0; i < 80; ++i)
            QCOMPARE(big.Field(QStringLiteral("APP_X_%1").arg(i)), QString(65535, QChar(u'a' + i % 26)));
        // Read last, to show that the contact after the oversized one has its own values intact.
        QCOMPARE(qsos.GetAt(1).Field(u"NOTES"), QString("last"));
    }

    void dates_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("date");

        // The rows below fix how the text is cut up: the year is the first four characters, the
        // month the next two, the day the last two.
        QTest::newRow("full") << "20240315"
                              << "15Mar2024";
        QTest::newRow("December") << "19991231"
                                  << "31Dec1999";
        // Month 0 has a name of its own, "Empty", and is no error, unlike month 13 or a negative
        // one.
        QTest::newRow("month 0") << "20240015"
                                 << "15Empty2024";
        // 2024031 has month 03, and its last two characters are 31. The parts may overlap: in
        // 20243 the day is 43, made of the last digit of the year and the month.
        QTest::newRow("7 characters") << "2024031"
                                      << "31Mar2024";
        QTest::newRow("6 characters") << "202403"
                                      << "03Mar2024";
        QTest::newRow("5 characters") << "20243"
                                      << "43Mar2024";
        QTest::newRow("4 characters") << "2024"
                                      << "24Empty2024";
        // With one character, year and day are both read from the same 7 and padded to two digits;
        // the missing month counts as 0.
        QTest::newRow("1 character") << "7"
                                     << "07Empty07";
        // Text that is no number counts as 0 in each part.
        QTest::newRow("not digits") << "YYYYMMDD"
                                    << "00Empty00";
        // The last two characters are -5. The sign comes before the padding, which gives -05.
        QTest::newRow("negative day") << "202403-5"
                                      << "-05Mar2024";
    }

    void dates()
    {
        QFETCH(QString, value);
        QFETCH(QString, date);
        // Called on a fresh, empty Qsos: formatting a date needs no loaded log. FormatTime below
        // is called on the class itself.
        QCOMPARE(Qsos().FormatDate(value), date);
    }

    void times_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("time");

        QTest::newRow("with seconds") << "143005"
                                      << "14:30";
        QTest::newRow("hours and minutes") << "0905"
                                           << "09:05";
        // The hour is the first two characters and the minute what follows, so 143 is 14 and 3,
        // padded to 14:03. The single 9 below has no minute, which counts as 0.
        QTest::newRow("3 characters") << "143"
                                      << "14:03";
        QTest::newRow("1 character") << "9"
                                     << "09:00";
        QTest::newRow("not digits") << "ab"
                                    << "00:00";
    }

    void times()
    {
        QFETCH(QString, value);
        QFETCH(QString, time);
        QCOMPARE(Qsos::FormatTime(value), time);
    }

    void monthOutOfRangeStopsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::newRow("13") << QByteArray("20241315");
        // The month is characters five and six, here "-1", and the day is the 15 after it.
        QTest::newRow("negative") << QByteArray("2024-115");
    }

    void monthOutOfRangeStopsTheLoad()
    {
        QFETCH(QByteArray, date);
        const QString path = WriteLog(kHeader + "<CALL:3>AAA<EOR><CALL:3>BBB<EOR><CALL:3>CCC<QSO_DATE:8>" + date +
                                      "<EOR><CALL:3>DDD<EOR>");
        Qsos qsos;
        // Loaded first, to show that a failing load keeps the contacts of earlier logs.
        QVERIFY(qsos.ReadAdif(WriteLog(kHeader + "<CALL:3>OLD<EOR>")).Ok());
        const Result<> read = qsos.ReadAdif(path);
        QVERIFY2(!read.Ok(), "the load went on");
        const QString& reason = read.Error().reason;
        // Records are counted from 1 within the file being read, so OLD does not count. The blank
        // after the 3 keeps 30 from matching.
        QVERIFY2(reason.contains("record 3 "), qPrintable(reason));
        QVERIFY2(reason.contains(QString::fromLatin1(date)), qPrintable(reason));
        // CCC holds the bad date and is dropped, DDD comes after it and is never reached; what was
        // complete before them stays.
        QCOMPARE(Calls(qsos), (QStringList{"OLD", "AAA", "BBB"}));
    }

    // Damaged files load what they can, in bounded time and memory. The files are written in
    // pieces, so that the peak memory before reading is small next to a fault's growth.
    void hostileInput_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<int>("fill");  // the byte repeated after the prefix; -1: random bytes
        QTest::addColumn<int>("fillMegabytes");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("calls");

        // Random bytes may spell a few tags of their own; the contact before them must stay.
        QTest::newRow("binary") << kHeader + "<CALL:3>AAA<EOR>" << -1 << 1 << QByteArray() << true
                                << QStringList{"AAA"};
        // 2,147,483,648 is one more than a signed 32-bit number holds. The length reaches past the
        // end of the file, so the value takes in BBB as well and the open record is dropped.
        QTest::newRow("2 GB length") << kHeader + "<CALL:3>AAA<EOR><CALL:2147483648>ZZ<EOR><CALL:3>BBB<EOR>" << 0 << 0
                                     << QByteArray() << true << QStringList{"AAA"};
        // One more than a signed 64-bit number holds. It counts as a length too large for the
        // file, not as a missing one: the AAA after it is swallowed.
        QTest::newRow("length of 2^63") << kHeader + "<NOTES:9223372036854775808>x<EOR><CALL:3>AAA<EOR>" << 0 << 0
                                        << QByteArray() << true << QStringList{};
        QTest::newRow("length of 30 digits") << kHeader + "<NOTES:999999999999999999999999999999>x<EOR>" << 0 << 0
                                             << QByteArray() << true << QStringList{};
        // Three megabytes without a "<": neither an <EOH> nor a field is found, so this is no log.
        QTest::newRow("header that never ends")
            << QByteArray() << int('h') << 3 << QByteArray() << false << QStringList{};
        // 48 MB after an open "<". The limit on growth is 32 MB, so a reader that collected the
        // tag in memory would fail the check; the contact after the run must still be found.
        QTest::newRow("tag that never ends")
            << kHeader + "<" << int('T') << 48 << QByteArray("<CALL:3>AAA<EOR>") << true << QStringList{"AAA"};
        QTest::newRow("only <") << QByteArray() << int('<') << 1 << QByteArray() << false << QStringList{};
        QTest::newRow("zero bytes") << QByteArray() << 0 << 1 << QByteArray() << false << QStringList{};
    }

    void hostileInput()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(int, fill);
        QFETCH(int, fillMegabytes);
        QFETCH(QByteArray, suffix);
        QFETCH(bool, ok);
        QFETCH(QStringList, calls);

        const QString path = m_dir.filePath("hostile.adi");
        {
            // Opened in a block of its own, so that the file is flushed and closed before it is
            // read. Rows share the path, and opening for writing empties what the last row left.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(prefix);
            QByteArray megabyte(1 << 20, static_cast<char>(fill));
            // A fixed seed, so the random bytes are the same on every run and a failure can be
            // repeated.
            QRandomGenerator random(4);
            for (int i = 0; i < fillMegabytes; ++i) {
                // Filled anew for each megabyte; for the other rows the buffer keeps the one
                // repeated byte it was made with.
                if (fill < 0)
                    for (char& c : megabyte)
                        c = static_cast<char>(random.bounded(256));
                QCOMPARE(file.write(megabyte), qint64(megabyte.size()));
            }
            file.write(suffix);
        }

        // Taken after the file is written, so that the buffer used for writing is already part of
        // the peak.
        const long before = PeakMegabytes();
        Qsos qsos;
        const Result<> result = qsos.ReadAdif(path);
        // Random bytes may well spell a date with month 47, which ends the load early.
        const bool read = result.Ok() || result.Error().reason.contains("QSO_DATE");
        QCOMPARE(read, ok);
        // For random bytes only the first contact is certain, so the exact list is not compared.
        if (fill < 0)
            QVERIFY(qsos.GetCount() > 0 && qsos.GetAt(0).Call == calls.first());
        else
            QCOMPARE(Calls(qsos), calls);
        QVERIFY2(PeakMegabytes() - before < 32, "memory grew with a declared length or an open tag");
    }

    // The message counts what the file held and what the list took of it; the list's total only
    // when other logs were loaded before.
    void loadMessages_data()
    {
        QTest::addColumn<QList<QByteArray>>("logs");  // loaded in turn, as first.adi, second.adi...
        QTest::addColumn<QString>("message");         // after the last
        QTest::addColumn<int>("total");
        const QByteArray two = kHeader + "<CALL:3>AAA<EOR><CALL:3>BBB<EOR>";
        const QByteArray headerOnly = "Log<EOH>\r\n";
        QTest::newRow("the first log") << QList<QByteArray>{two}
                                       << "Loaded 2 QSOs from first.adi.\r\nReady to Print QSLs." << 2;
        QTest::newRow("one contact") << QList<QByteArray>{kHeader + "<CALL:3>AAA<EOR>"}
                                     << "Loaded 1 QSO from first.adi.\r\nReady to Print QSLs." << 1;
        QTest::newRow("a second log adds to the first")
            << QList<QByteArray>{two, two} << "Loaded 2 QSOs from second.adi (4 in the list).\r\nReady to Print QSLs."
            << 4;
        QTest::newRow("only a header, after a log")
            << QList<QByteArray>{two, headerOnly}
            << "Loaded 0 QSOs from second.adi (2 in the list).\r\nReady to Print QSLs." << 2;
        // With nothing in the list there is nothing to print, so the second line of the message is
        // missing, though the load itself succeeds.
        QTest::newRow("only a header, nothing loaded")
            << QList<QByteArray>{headerOnly} << "Loaded 0 QSOs from first.adi." << 0;
    }
    void loadMessages()
    {
        QFETCH(QList<QByteArray>, logs);
        QFETCH(QString, message);
        QFETCH(int, total);
        // A directory for each row, because the messages contain the file names and these have to
        // be the same every time.
        const QTemporaryDir dir;
        const char* const names[] = {"first.adi", "second.adi"};
        Qsos qsos;
        // Overwritten by each load, so what is checked below is the outcome of the last log.
        AdifLoadResult result;
        for (int i = 0; i < logs.size(); ++i)
            result = LoadAdifInto(qsos, WriteFixture(dir.filePath(QLatin1String(names[i])), logs[i]));
        QVERIFY(result.ok);
        QCOMPARE(result.message, message);
        QCOMPARE(result.total, total);
        QCOMPARE(qsos.GetCount(), total);
    }

    void loadErrors()
    {
        Qsos qsos;
        // Two contacts to begin with, so that the failing loads below can be seen to leave the
        // total at 2.
        QVERIFY(LoadAdifInto(qsos, WriteLog(kHeader + "<CALL:3>AAA<EOR><CALL:3>BBB<EOR>")).ok);
        AdifLoadResult result;
        // The fixed first line, then the file's name and why on the second.
        const QString notALog = WriteLog("not a log");
        // Three ways to fail before any contact is read: no file, a file that is no log, and a
        // directory, which exists but cannot be opened as a file.
        const std::pair<QString, QString> bad[] = {
            {m_dir.filePath("missing.adi"), "missing.adi: no such file"},
            {notALog, QFileInfo(notALog).fileName() + ": not an ADIF log (no <EOH> and no field)"},
            {m_dir.path(), QFileInfo(m_dir.path()).fileName() + ": cannot be opened for reading"},
        };
        for (const auto& [path, second] : bad) {
            result = LoadAdifInto(qsos, path);
            QVERIFY(!result.ok);
            QCOMPARE(result.message, "Error reading ADIF file\n" + second);
            QCOMPARE(result.total, 2);
        }

        const QString badMonth = WriteLog(kHeader + "<CALL:3>CCC<EOR><QSO_DATE:8>20241315<EOR>");
        result = LoadAdifInto(qsos, badMonth);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.startsWith("Error reading ADIF file\n" + QFileInfo(badMonth).fileName() + ": ") &&
                     result.message.contains("record 2 ") && result.message.contains("20241315"),
                 qPrintable(result.message));
        QVERIFY(!result.message.contains("Loaded"));
        // Failure does not mean nothing was added: CCC was complete before the bad month, so the
        // total goes from 2 to 3.
        QCOMPARE(result.total, 3);
    }

    void contactsAlreadyLoaded_data()
    {
        QTest::addColumn<int>("answer");  // RepeatedContacts
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("secondLogKept");
        QTest::addColumn<QString>("message");
        // The second log repeats AAA (other letter case, seconds in the time) and BBB; its BBB on
        // another band and CCC are new.
        QTest::newRow("add them again") << int(RepeatedContacts::AddAgain)
                                        << QStringList{"AAA", "BBB", "aaa", "BBB", "BBB", "CCC"} << true
                                        << "Loaded 4 QSOs from second.adi (6 in the list).\r\nReady to Print QSLs.";
        // Of four contacts two are repeats, so two are added to the two already there. The message
        // gives all three numbers.
        QTest::newRow("skip them") << int(RepeatedContacts::Skip) << QStringList{"AAA", "BBB", "BBB", "CCC"} << true
                                   << "Loaded 2 of the 4 QSOs in second.adi, 2 were loaded already (4 in the "
                                      "list).\r\nReady to Print QSLs.";
        // Cancelling takes nothing from the second log, not even its new contacts, and gives no
        // message.
        QTest::newRow("cancel") << int(RepeatedContacts::Cancel) << QStringList{"AAA", "BBB"} << false << QString();
    }

    void contactsAlreadyLoaded()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        QFETCH(bool, secondLogKept);
        QFETCH(QString, message);
        const QByteArray same = "<QSO_DATE:8>20240315<TIME_ON:4>1430<BAND:3>20m<MODE:2>CW";
        Qsos qsos;
        int asked = 0;
        int repeatedCount = 0;
        // Stands in for the question to the user: counts how often it is put, keeps the number of
        // repeats it was told, and gives the row's answer.
        const auto ask = [&](int repeated) {
            ++asked;
            repeatedCount = repeated;
            return RepeatedContacts(answer);
        };
        QVERIFY(
            LoadAdifInto(qsos, WriteLog(kHeader + "<CALL:3>AAA" + same + "<EOR><CALL:3>BBB" + same + "<EOR>"), ask).ok);
        QCOMPARE(asked, 0);  // nothing to ask about the first log

        // "aaa", "20M" and "cw" match AAA, 20m and CW, and 143059 matches 1430. The second BBB
        // differs in its band alone, which is enough to make it new. MY_NAME is given only to CCC,
        // for the check of the names below.
        const QString second = WriteFixture(m_dir.filePath("second.adi"),
                                            kHeader +
                                                "<CALL:3>aaa<QSO_DATE:8>20240315<TIME_ON:6>143059<BAND:3>20M"
                                                "<MODE:2>cw<EOR><CALL:3>BBB" +
                                                same +
                                                "<EOR>"
                                                "<CALL:3>BBB<QSO_DATE:8>20240315<TIME_ON:4>1430<BAND:3>40m<MODE:2>CW"
                                                "<EOR><CALL:3>CCC" +
                                                same + "<MY_NAME:3>Ann<EOR>");
        const AdifLoadResult result = LoadAdifInto(qsos, second, ask);
        // One question for the whole log, not one for each of the two repeats.
        QCOMPARE(asked, 1);
        QCOMPARE(repeatedCount, 2);
        QCOMPARE(Calls(qsos), calls);
        QCOMPARE(result.cancelled, !secondLogKept);
        QCOMPARE(result.total, int(calls.size()));
        // Skipping the repeats still counts the log as loaded; only cancelling leaves it out.
        QCOMPARE(qsos.IsLoadedLog(second), secondLogKept);
        // A field only the taken-back contacts had is no longer offered.
        QCOMPARE(qsos.FieldNames().contains("MY_NAME"), secondLogKept);
        QCOMPARE(result.message, message);
    }

    void cliAdif_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errPart");

        // The heading line is part of the expected output, and the columns are those of Row in the
        // same order.
        QTest::newRow("LoTW report") << MEV_TEST_DATA "/adif/lotw-report.adi" << 0
                                     << "CALL\tDATE\tTIME\tFREQ\tMODE\tRST_SENT\tQSL_RCVD\n"
                                        "ZZ9ABC\t15Mar2024\t14:30\t14.07400\tFT8\t\tY\n"
                                        "ZZ8XY\t16Mar2024\t09:05\t7.030\tCW\t\tN\n"
                                     << "";
        // Tabs and line breaks would split a row, so each such character becomes a blank: "C\r\nW"
        // turns into C, two blanks, W. The file is written while the rows are built and read
        // later.
        QTest::newRow("tab and line break in values")
            << WriteLog("<CALL:4>A\tBC<MODE:4>C\r\nW<RST_SENT:2>59<EOR>") << 0
            << "CALL\tDATE\tTIME\tFREQ\tMODE\tRST_SENT\tQSL_RCVD\nA BC\t\t\t\tC  W\t59\tN\n"
            << "";
        // A log without contacts is a success: the heading alone and status 0.
        QTest::newRow("no contacts") << WriteLog("Log<EOH>") << 0
                                     << "CALL\tDATE\tTIME\tFREQ\tMODE\tRST_SENT\tQSL_RCVD\n"
                                     << "";
        QTest::newRow("missing file") << m_dir.filePath("none.adi") << 1 << ""
                                      << "none.adi: no such file";
        QTest::newRow("not a log") << WriteLog("hello") << 1 << ""
                                   << "not an ADIF log";
        // AAA was read before the bad month, yet nothing is printed: after a failure the output
        // stays empty, without even the heading.
        QTest::newRow("bad month") << WriteLog("<CALL:3>AAA<EOR><QSO_DATE:8>20241315<EOR>") << 1 << ""
                                   << "20241315";
    }

    void cliAdif()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, errPart);
        QString outText;
        QString errText;
        QTextStream outStream(&outText);
        QTextStream errStream(&errText);
        QCOMPARE(RunAdifCommand(path, outStream, errStream), status);
        QCOMPARE(outText, out);
        // An empty errPart asks for complete silence on the error stream. Otherwise the message
        // must be exactly one line, closed by its line break.
        if (errPart.isEmpty())
            QCOMPARE(errText, QString());
        else
            QVERIFY2(errText.contains(errPart) && errText.endsWith('\n') && errText.count('\n') == 1,
                     qPrintable(errText));
    }
};

// Runs the tests without a GUI application, so no display is needed. The include after it brings
// in the meta-object code for the class, which is needed here because the class is declared in a
// source file.
QTEST_GUILESS_MAIN(TestAdif)
#include "tst_adif.moc"
