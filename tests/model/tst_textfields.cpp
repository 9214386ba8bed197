// Texts with fields as a card bound to a contact shows them: each field the contact's value or
// the station's, a line whose fields are all empty left out with its words, braces of the text
// written twice, what is no field left as it stands, the call-sign stand-in of old read as the
// station's call, dates in the element's style; and texts built to hurt, read whole.

#include "FixtureFiles.h"
#include "model/PaintContext.h"
#include "qso/FieldText.h"
#include "qso/Qsos.h"
#include "qso/StationDetails.h"

#include <QTemporaryDir>
#include <QTest>

// Lets the date style be a column of the test tables. It has to stand at global scope, ahead of
// the first use as a column.
Q_DECLARE_METATYPE(DateStyle)

namespace {
// The one contact of a log of one record.
class Contact {
public:
    // Goes through a real log file, so the record is read by the same parser as a user's log. A
    // constructor cannot end the test as QVERIFY does, so a fixture that does not read stops the
    // program. The check for exactly one record is what makes GetAt(0) in Get valid.
    explicit Contact(const QByteArray& record)
    {
        const QString path = WriteFixture(m_dir.filePath(QStringLiteral("log.adi")), "<EOH>\n" + record + "<EOR>\n");
        if (!m_log.ReadAdif(path).Ok() || m_log.GetCount() != 1)
            qFatal("the fixture's log does not read");
    }
    // The reference points into the log, so the Contact must outlive whatever keeps it.
    const QSO& Get() const { return m_log.GetAt(0); }

private:
    // Declared before the log, so the folder is removed after the log is gone.
    QTemporaryDir m_dir;
    Qsos m_log;
};

StationDetails Station()
{
    StationDetails station;
    station.call = QStringLiteral("DL1ABC");
    station.name = QStringLiteral("Hans");
    return station;
}

// Builds one ADIF field, with the length counted from the value: Field("CALL", "EA8XYZ") gives
// <CALL:6>EA8XYZ. A length that did not match would make the parser cut the value or run into the
// next field.
QByteArray Field(const char* name, const QByteArray& value)
{
    return '<' + QByteArray(name) + ':' + QByteArray::number(value.size()) + '>' + value;
}
}  // namespace

// The first test binds texts to a contact through PaintContext, as a card does; the later ones
// call the field parser and the date formatting directly, with no log behind them.
class TestTextFields : public QObject {
    Q_OBJECT

private slots:
    void aCardShowsItsContactsFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<DateStyle>("dates");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("empty");
        const QByteArray call = Field("CALL", "EA8XYZ");
        const QByteArray managed = call + Field("QSL_VIA", "EA5XX");
        const QByteArray named = call + Field("NAME", "Gwendolyn") + Field("QTH", "Heidelberg");
        const DateStyle asLogged = DateStyle::AsLogged;
        // clang-format off
        QTest::newRow("a manager")               << "via {QSL_VIA}" << managed << asLogged << "via EA5XX" << QStringList();
        // The line's one field is empty, so the word "via" goes with it, and the field's name is
        // reported in the last column.
        QTest::newRow("no manager: no line")     << "via {QSL_VIA}" << call << asLogged << "" << QStringList{"QSL_VIA"};
        // A line left out takes one line break with it, so no blank line stays behind: here the
        // one before it, in the next row the one after it.
        QTest::newRow("the line under it goes")  << "Gwendolyn\r\nvia {QSL_VIA}" << call << asLogged << "Gwendolyn" << QStringList{"QSL_VIA"};
        QTest::newRow("the line over it goes")   << "via {QSL_VIA}\r\n73" << call << asLogged << "73" << QStringList{"QSL_VIA"};
        // In the middle the break after the line goes and the one before it stays, so A and B
        // remain parted by \r\n. Both kinds of line break are recognised.
        QTest::newRow("between two lines")       << "A\r\nvia {QSL_VIA}\nB" << call << asLogged << "A\r\nB" << QStringList{"QSL_VIA"};
        QTest::newRow("two fields")              << "{NAME}, {QTH}" << named << asLogged << "Gwendolyn, Heidelberg" << QStringList();
        // One filled field is enough to keep the line. The empty one becomes nothing, which leaves
        // the comma standing, and is still reported.
        QTest::newRow("one of two stays")        << "{NAME}, {QTH}" << call + Field("QTH", "Oslo") << asLogged << ", Oslo" << QStringList{"NAME"};
        QTest::newRow("any letter case")         << "{name} in {Qth}" << named << asLogged << "Gwendolyn in Heidelberg" << QStringList();
        QTest::newRow("a line without fields")   << "73!\r\n{NAME}" << call << asLogged << "73!" << QStringList{"NAME"};
        // A doubled brace becomes a single one and is not read again, so the result holds {CALL}
        // as text beside the filled field.
        QTest::newRow("braces of the text")      << "{{CALL}} is {CALL}" << call << asLogged << "{CALL} is EA8XYZ" << QStringList();
        // A single closing brace with nothing open before it stays as it is.
        QTest::newRow("closing and opening")     << "}} and {{ and }" << call << asLogged << "} and { and }" << QStringList();
        QTest::newRow("not closed")              << "{CALL and more" << call << asLogged << "{CALL and more" << QStringList();
        QTest::newRow("a space is no name")      << "{2 m}" << call << asLogged << "{2 m}" << QStringList();
        // A brace group that is no field does not stop the reading; the field after it is still
        // filled.
        QTest::newRow("nor a colon")             << "{A:B} {CALL}" << call << asLogged << "{A:B} EA8XYZ" << QStringList();
        QTest::newRow("nor nothing")             << "{}" << call << asLogged << "{}" << QStringList();
        QTest::newRow("the station's call")      << "73 de {MY_CALL}" << call << asLogged << "73 de DL1ABC" << QStringList();
        // A call recorded with the contact comes before the one in the station's details, so a
        // portable call is shown as it was used.
        QTest::newRow("the log's call first")    << "{MY_CALL}" << call + Field("STATION_CALLSIGN", "DL1ABC/P") << asLogged << "DL1ABC/P" << QStringList();
        QTest::newRow("the station's name")      << "{MY_NAME}" << call << asLogged << "Hans" << QStringList();
        QTest::newRow("the stand-in of old")     << "MYCALL" << call << asLogged << "DL1ABC" << QStringList();
        QTest::newRow("only as the whole text")  << "MYCALL MYCALL" << call << asLogged << "MYCALL MYCALL" << QStringList();
        QTest::newRow("a date as logged")        << "on {QSO_DATE}" << call + Field("QSO_DATE", "20240601") << asLogged << "on 20240601" << QStringList();
        QTest::newRow("a date in its style")     << "on {QSO_DATE}" << call + Field("QSO_DATE", "20240601") << DateStyle::RomanMonth << "on 01-VI-2024" << QStringList();
        // "2024" is not a full date, so it is shown as logged even though a style is set.
        QTest::newRow("no date, no style")       << "on {QSO_DATE}" << call + Field("QSO_DATE", "2024") << DateStyle::Iso << "on 2024" << QStringList();
        // clang-format on
    }
    void aCardShowsItsContactsFields()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, record);
        QFETCH(DateStyle, dates);
        QFETCH(QString, shown);
        QFETCH(QStringList, empty);
        const Contact contact(record);
        const StationDetails station = Station();
        PaintContext card;
        card.bindContact = true;
        // The card holds plain pointers, so the contact and the station above must live until the
        // text is bound.
        card.contact = &contact.Get();
        card.station = &station;
        QStringList emptyFields;
        QCOMPARE(card.BindText(text, dates, &emptyFields), shown);
        QCOMPARE(emptyFields, empty);
        // While designing, the braces show.
        QCOMPARE(PaintContext().BindText(text, dates), text);
    }

    void fieldsAreFoundOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        // Doubled braces and a name with a space are no fields here either; finding fields must
        // follow the same rules as filling them.
        QTest::newRow("none") << "73 {{CALL}} {2 m}" << QStringList();
        // Names are compared in upper case and listed in the order they first appear, so {Call}
        // adds nothing after {call}.
        QTest::newRow("each once, in upper case")
            << "{call} {NAME}\r\n{Call}" << QStringList{QStringLiteral("CALL"), QStringLiteral("NAME")};
        QTest::newRow("the stand-in") << "MYCALL" << QStringList{QStringLiteral("MY_CALL")};
    }
    void fieldsAreFoundOnce()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QCOMPARE(FieldText::FieldNames(text), fields);
        // The quick question must agree with the full list.
        QCOMPARE(FieldText::HasFields(text), !fields.isEmpty());
    }

    // Texts and values no card would hold, read whole: every field filled, the braces left
    // standing as they are.
    void hostileTextsAreReadWhole()
    {
        // Answers with the field's own name in lower case, so the result shows which name was
        // asked for at each place.
        const FieldText::Values value = [](QStringView field) { return field.toString().toLower(); };
        QString thousand;
        for (int i = 0; i < 1000; ++i)
            thousand += QStringLiteral("{F%1}").arg(i);
        const QString filled = FieldText::Bind(thousand, value);
        QVERIFY(filled.startsWith(QStringLiteral("f0f1f2")));
        QVERIFY(filled.endsWith(QStringLiteral("f999")));

        // 200,000 opening braces are 100,000 doubled ones, and each pair leaves one.
        const QString braces(200000, u'{');
        QCOMPARE(FieldText::Bind(braces, value), QString(100000, u'{'));
        // None of the 50,000 braces is closed, so the text stays as it is. Searching to the end of
        // the text from each of them would make the time grow with the square of the length.
        const QString open = QStringLiteral("{ABC").repeated(50000);
        QCOMPARE(FieldText::Bind(open, value), open);

        // A value far longer than the text it goes into; the signs on both sides show that nothing
        // is cut off or moved.
        const QString huge(100000, u'x');
        QCOMPARE(FieldText::Bind(QStringLiteral("<{V}>"), [&huge](QStringView) -> const QString& { return huge; }),
                 u'<' + huge + u'>');
    }

    void datesAreWrittenInTheirStyle_data()
    {
        QTest::addColumn<DateStyle>("style");
        QTest::addColumn<QString>("written");
        QTest::newRow("as cards always have") << DateStyle::DayMonthYear << "01Jun2024";
        QTest::newRow("ISO") << DateStyle::Iso << "2024-06-01";
        QTest::newRow("dotted") << DateStyle::Dotted << "01.06.2024";
        QTest::newRow("month first") << DateStyle::MonthFirst << "06/01/2024";
        QTest::newRow("Roman month") << DateStyle::RomanMonth << "01-VI-2024";
        // The spoken form has no leading zero, unlike the others that begin with the day.
        QTest::newRow("spoken") << DateStyle::Spoken << "1 Jun 2024";
    }
    void datesAreWrittenInTheirStyle()
    {
        QFETCH(DateStyle, style);
        QFETCH(QString, written);
        QCOMPARE(FormatDate(QDate(2024, 6, 1), style), written);
        // The same date by way of a field name: QSLRDATE is known to hold a date, so its eight
        // digits are parsed and then written in the style.
        QCOMPARE(StyledFieldValue(u"QSLRDATE", QStringLiteral("20240601"), style), written);
        // A field that holds no dates keeps its digits.
        QCOMPARE(StyledFieldValue(u"SRX", QStringLiteral("20240601"), style), QStringLiteral("20240601"));
        // The style's number must lead back to the same style. The result is an optional, which
        // leaves room for numbers that are no style.
        QCOMPARE(DateStyleOf(std::int32_t(style)), std::optional(style));
    }
};

QTEST_MAIN(TestTextFields)
#include "tst_textfields.moc"
