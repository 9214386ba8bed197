// Log fields and contact rows: a query field bound to the "ADIF" query shows any field of the
// printed contact (drawn, not stored), of any length inside its element only; fields with a
// contact row show that row's contact of a shared card; and rows ride in the design file without
// changing designs that have none.

#include "EditRecord.h"
#include "Ink.h"
#include "LoadedLog.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "fields/ComputedControl.h"
#include "fields/QsoFieldControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "platform/Dc.h"
#include "qso/StationDetails.h"

#include <QFile>
#include <QTest>

namespace {

const CControlRect& AddLogField(Design& design, const QString& name, const QString& query, const Rect& rect,
                                const std::function<void(ControlProperties&)>& setUp = {})
{
    auto field = design.Factory().Create(enumField);
    field->_Properties.Text = name;
    field->_Properties.QueryName = query;
    field->_Properties.TextFormat = DT_SINGLELINE | DT_VCENTER;
    field->m_rect = rect;
    if (setUp)
        setUp(field->_Properties);
    return *design.AddWithoutHistory(std::move(field));
}

QImage Card(const Design& design, bool bind, const QSO* contact, std::span<const QSO* const> laterRows = {},
            const StationDetails* station = nullptr)
{
    RenderOptions options;
    options.printing = true;
    options.bindContact = bind;
    options.contact = contact;
    options.laterRows = laterRows;
    options.station = station;
    return RenderCardImage(design, 96, options);
}

// The card drawn with every element unbound and holding the given text as a plain field of no
// query, with "&" taken literally: what a bound card must look like.
QImage CardShowing(const Design& design, const QStringList& texts)
{
    Design shown;
    shown.SetZoom(design.Zoom());
    for (int i = 0; i < design.Elements().Count(); ++i) {
        const CControlRect& from = *design.Elements().At(i);
        auto copy = shown.Factory().Create(from._nType);
        copy->_Properties = from._Properties;
        copy->_Properties.Text = texts[i];
        if (from._nType == enumField) {
            copy->_Properties.QueryName.clear();
            copy->_Properties.TextFormat |= DT_NOPREFIX;
        }
        copy->m_rect = from.m_rect;
        shown.AddWithoutHistory(std::move(copy));
    }
    return Card(shown, false, nullptr);
}

// Whether any pixel darker than light grey lies outside the rectangle; and inside it.
bool InkOutside(const QImage& card, const QRect& inside)
{
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (!inside.contains(x, y) && qGray(card.pixel(x, y)) < 200)
                return true;
    return false;
}
const QByteArray kContact = "<CALL:6>ZZ9ABC<QSO_DATE:8>20240315<GRIDSQUARE:6>JO31aa<NAME:7>R&R Bob"
                            "<QSL_VIA:6>ZZ1QSL<COMMENT:0><EOR>\n";

}  // namespace

class TestLogFields : public QObject {
    Q_OBJECT

private slots:
    void logFieldShowsTheContactsValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("bind");
        QTest::addColumn<bool>("withContact");
        QTest::addColumn<QString>("shown");

        QTest::newRow("grid square") << "GRIDSQUARE"
                                     << "ADIF" << true << true << "JO31aa";
        QTest::newRow("name in any case") << "qsl_via"
                                          << "ADIF" << true << true << "ZZ1QSL";
        QTest::newRow("an & is no mnemonic") << "NAME"
                                             << "ADIF" << true << true << "R&R Bob";
        QTest::newRow("field the contact lacks") << "MY_RIG"
                                                 << "ADIF" << true << true << "";
        QTest::newRow("empty field") << "COMMENT"
                                     << "ADIF" << true << true << "";
        QTest::newRow("no contact left on the page") << "GRIDSQUARE"
                                                     << "ADIF" << true << false << "";
        QTest::newRow("designing: the name in brackets") << "GRIDSQUARE"
                                                         << "ADIF" << false << true << "<GRIDSQUARE>";
        QTest::newRow("query of another program: its text") << "GRIDSQUARE"
                                                            << "Sales" << true << true << "GRIDSQUARE";
        QTest::newRow("query name in other case is another query") << "CALL"
                                                                   << "adif" << true << true << "CALL";
    }
    void logFieldShowsTheContactsValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(bool, bind);
        QFETCH(bool, withContact);
        QFETCH(QString, shown);
        const LoadedLog log(AdiFile(kContact));
        Design design;
        design.SetZoom(1);
        AddLogField(design, name, query, {20, 20, 400, 60});
        const ControlProperties stored = design.Elements().At(0)->_Properties;

        const QImage card = Card(design, bind, withContact ? log.At(0) : nullptr);
        QCOMPARE(design.Elements().At(0)->_Properties, stored);  // binding draws, it stores nothing
        QVERIFY(card == CardShowing(design, {shown}));
    }

    // A station field the contact lacks shows the station's own detail; the contact's value wins,
    // and the station never stands in for the contact's own fields.
    void stationDetailsFillTheStationFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("withStation");
        QTest::addColumn<bool>("bind");
        QTest::addColumn<QString>("shown");

        const QByteArray lacking = "<CALL:6>ZZ9ABC<EOR>\n";
        const QByteArray having = "<CALL:6>ZZ9ABC<MY_NAME:8>Log Name<STATION_CALLSIGN:5>ZZ1LG<EOR>\n";
        QTest::newRow("log has it") << "MY_NAME" << having << true << true << "Log Name";
        QTest::newRow("log lacks it") << "MY_NAME" << lacking << true << true << "Station Name";
        QTest::newRow("log lacks it, no station") << "MY_NAME" << lacking << false << true << "";
        QTest::newRow("call sign from the log") << "STATION_CALLSIGN" << having << true << true << "ZZ1LG";
        QTest::newRow("call sign from the station") << "station_callsign" << lacking << true << true << "ZZ2ST";
        QTest::newRow("zone in any case") << "My_Cq_Zone" << lacking << true << true << "14";
        QTest::newRow("route, no logger field") << "MY_QSL_VIA" << lacking << true << true << "via bureau";
        QTest::newRow("no station field") << "NAME" << lacking << true << true << "";
        QTest::newRow("blank card: no contact") << "MY_CITY" << QByteArray() << true << true << "Springfield";
        QTest::newRow("designing: the name in brackets") << "MY_NAME" << lacking << true << false << "<MY_NAME>";
    }
    void stationDetailsFillTheStationFields()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, record);
        QFETCH(bool, withStation);
        QFETCH(bool, bind);
        QFETCH(QString, shown);
        StationDetails station;
        station.call = QStringLiteral("ZZ2ST");
        station.name = QStringLiteral("Station Name");
        station.city = QStringLiteral("Springfield");
        station.cqZone = QStringLiteral("14");
        station.qslRoute = QStringLiteral("via bureau");
        const LoadedLog log(AdiFile(record.isEmpty() ? kContact : record));
        Design design;
        design.SetZoom(1);
        AddLogField(design, name, QStringLiteral("ADIF"), {20, 20, 400, 60});

        const QImage card =
            Card(design, bind, record.isEmpty() ? nullptr : log.At(0), {}, withStation ? &station : nullptr);
        QVERIFY(card == CardShowing(design, {shown}));
    }

    void aValueOfAnyLengthStaysInsideItsElement_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<int>("border");

        const QByteArray words = QByteArray("TNX FER NICE QSO ES HPE CUAGN ").repeated(2000);  // 60 KB
        QTest::newRow("one line, 60 KB") << words << unsigned(DT_SINGLELINE | DT_VCENTER) << int(BorderNone);
        QTest::newRow("word wrap, 60 KB") << words << unsigned(DT_WORDBREAK) << int(BorderNone);
        QTest::newRow("line breaks") << QByteArray("line\r\n").repeated(500) << unsigned(DT_WORDBREAK)
                                     << int(BorderNone);
        // A design asking for no clipping does not get it for a log value.
        QTest::newRow("design says no clipping") << words << unsigned(DT_WORDBREAK | DT_NOCLIP) << int(BorderNone);
        QTest::newRow("inside a border") << words << unsigned(DT_WORDBREAK) << int(BorderSingleLine);
        QTest::newRow("control characters")
            << QByteArray("\t\x01\x02\x7F<EOR>&&&").repeated(300) << unsigned(DT_SINGLELINE) << int(BorderNone);
    }
    void aValueOfAnyLengthStaysInsideItsElement()
    {
        QFETCH(QByteArray, value);
        QFETCH(unsigned, format);
        QFETCH(int, border);
        const LoadedLog log(AdiFile("<NOTES:" + QByteArray::number(value.size()) + ">" + value + "<EOR>\n"));
        QCOMPARE(log.At(0)->Field(u"NOTES").size(), value.size());

        Design design;
        design.SetZoom(1);
        const Rect place{200, 150, 320, 190};
        const CControlRect& field =
            AddLogField(design, QStringLiteral("NOTES"), QStringLiteral("ADIF"), place, [&](ControlProperties& record) {
                record.TextFormat = format;
                record.BorderType = border;
                record.lf.lfHeight = -30;
            });
        const QImage card = Card(design, true, log.At(0));
        const QRect element = field.m_rect.ToQRect();
        QVERIFY(!InkBox(card, element).isEmpty());
        QVERIFY(!InkOutside(card, element));
    }

    void fieldsShowTheContactOfTheirRow()
    {
        // A card shared by three contacts with one station: call fields and log fields of rows
        // 1 to 3, and a row 4 that the card has no contact for.
        const LoadedLog log(AdiFile("<CALL:6>ZZ9ABC<BAND:3>20m<EOR>\n<CALL:6>ZZ9ABC<BAND:3>40m<EOR>\n"
                                    "<CALL:6>ZZ9ABC<BAND:3>80m<EOR>\n"));
        const QSO* later[] = {log.At(1), log.At(2)};
        Design design;
        design.SetZoom(1);
        for (int row = 1; row <= 4; ++row) {
            const int top = 10 + (row - 1) * 50;
            auto call = design.Factory().Create(enumQSOFieldCall);
            static_cast<QSOFieldControl&>(*call).InitField(QStringLiteral("CALL"), {10, top, 200, top + 40});
            SetContactRow(call->_Properties, row);
            design.AddWithoutHistory(std::move(call));
            AddLogField(design, QStringLiteral("BAND"), QStringLiteral("ADIF"), {250, top, 450, top + 40},
                        [row](ControlProperties& record) { SetContactRow(record, row); });
        }
        const QImage card = Card(design, true, log.At(0), later);
        QVERIFY(card == CardShowing(design, {"ZZ9ABC", "20m", "ZZ9ABC", "40m", "ZZ9ABC", "80m", "", ""}));
        // Without later rows, as on a card of one contact, only row 1 shows anything.
        QVERIFY(Card(design, true, log.At(0)) == CardShowing(design, {"ZZ9ABC", "20m", "", "", "", "", "", ""}));
    }

    void rowsInTheSettingsRecord_data()
    {
        QTest::addColumn<qint32>("spare");  // what the record held before
        QTest::addColumn<int>("setRow");    // 0: not set
        QTest::addColumn<int>("row");
        QTest::addColumn<qint32>("spareAfter");

        QTest::newRow("new element") << 0 << 0 << 1 << 0;
        QTest::newRow("an older program's leftovers are no row") << qint32(0x00ABCDEF) << 0 << 1 << qint32(0x00ABCDEF);
        QTest::newRow("row 1 keeps the leftovers") << qint32(0x00ABCDEF) << 1 << 1 << qint32(0x00ABCDEF);
        QTest::newRow("row 2") << 0 << 2 << 2 << qint32(0x52570002);
        QTest::newRow("row 6") << 0 << 6 << 6 << qint32(0x52570006);
        QTest::newRow("past the last row") << 0 << 9 << 6 << qint32(0x52570006);
        QTest::newRow("back to row 1") << qint32(0x52570003) << 1 << 1 << 0;
        QTest::newRow("a stored row past the last") << qint32(0x52570063) << 0 << 6 << qint32(0x52570063);
    }
    void rowsInTheSettingsRecord()
    {
        QFETCH(qint32, spare);
        QFETCH(int, setRow);
        QFETCH(int, row);
        QFETCH(qint32, spareAfter);
        ControlProperties record;
        record.ArtSpare = spare;
        if (setRow)
            SetContactRow(record, setRow);
        QCOMPARE(ContactRow(record), row);
        QCOMPARE(record.ArtSpare, spareAfter);
    }

    void rowsInTheDesignFile()
    {
        // A design without rows writes the same bytes with this program as before it knew rows;
        // a row written is read back.
        Design design;
        design.SetZoom(1);
        AddLogField(design, QStringLiteral("NAME"), QStringLiteral("ADIF"), {10, 10, 200, 40});
        auto call = design.Factory().Create(enumQSOFieldCall);
        static_cast<QSOFieldControl&>(*call).InitField(QStringLiteral("CALL"), {10, 50, 200, 80});
        call->_Properties.ArtSpare = 0x1234;  // as an older program may have left it
        design.AddWithoutHistory(std::move(call));
        const QByteArray before = design.ToBytes();
        for (const CControlRect* element : design.Elements().Elements())
            EditRecord(design, *element, [](ControlProperties& record) { SetContactRow(record, 1); });
        QCOMPARE(design.ToBytes(), before);

        EditRecord(design, *design.Elements().At(0), [](ControlProperties& record) { SetContactRow(record, 3); });
        Design reread;
        QVERIFY(reread.LoadBytes(design.ToBytes()).Ok());
        QCOMPARE(ContactRow(reread.Elements().At(0)->_Properties), 3);
        QCOMPARE(ContactRow(reread.Elements().At(1)->_Properties), 1);
        QCOMPARE(reread.Elements().At(1)->_Properties.ArtSpare, 0x1234);
    }
};

QTEST_MAIN(TestLogFields)
#include "tst_logfields.moc"
