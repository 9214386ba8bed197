// QSO fields and computed fields as cards show them: a bound contact in every kind (drawn, not
// stored), the texts the print jobs leave behind as one step each, text sizes per zoom, and the
// date and time a printed computed field shows.

#include "FixtureFiles.h"
#include "Ink.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/commands/SetTextsCommand.h"
#include "fields/QsoFieldControl.h"
#include "model/ControlRect.h"
#include "qso/Qsos.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every QSO field kind once and the call sign twice, each in a row of its own, plus a text box.
const int kFieldKinds[] = {enumQSOFieldCall, enumQSOFieldDate, enumQSOFieldGMT,       enumQSOFieldFrequency,
                           enumQSOFieldRST,  enumQSOFieldMode, enumQSOFieldTnxPseQSL, enumQSOFieldCall};

void AddFields(Design& design)
{
    design.SetZoom(1);
    int top = 5;
    for (int type : kFieldKinds) {
        auto field = design.Factory().Create(type);
        auto& qsoField = static_cast<QSOFieldControl&>(*field);
        qsoField.InitField(qsoField.CreationPlaceholder(), {10, top, 300, top + 30});
        design.AddWithoutHistory(std::move(field));
        top += 35;
    }
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = QStringLiteral("73 de ZZ1AA");
    text->m_rect = {320, 5, 540, 40};
    design.AddWithoutHistory(std::move(text));
}

QStringList Texts(const Design& design)
{
    QStringList texts;
    for (const auto& element : design.Elements().Elements())
        texts << element->_Properties.Text;
    return texts;
}

void SetTexts(Design& design, const QStringList& texts)
{
    std::vector<SetTextsCommand::Change> changes;
    for (int i = 0; i < texts.size(); ++i) {
        const CControlRect* element = design.Elements().At(i);
        changes.push_back({element, element->_Properties.Text, texts[i]});
    }
    design.UndoStack().push(new SetTextsCommand(design, std::move(changes), QStringLiteral("Texts")));
}

QImage Printed(const Design& design, const RenderOptions& base = {})
{
    RenderOptions options = base;
    options.printing = true;
    return RenderCardImage(design, 96, options);
}

// Contacts read from an ADIF log, as the print job gets them.
QSO ReadContact(const QByteArray& record)
{
    QTemporaryDir dir;
    Qsos qsos;
    if (!qsos.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")), "<EOH>\n" + record + "<EOR>\n")).Ok() ||
        qsos.GetCount() != 1)
        return {};
    return qsos.GetAt(0);
}
}  // namespace

class TestQsoFields : public QObject {
    Q_OBJECT

private slots:
    void aBoundContactShowsInEveryKind_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("withContact");
        QTest::addColumn<QStringList>("shown");  // the fields' texts, then the text box's
        const QByteArray contact = "<CALL:5>ZZ9AB<QSO_DATE:8>20240315<TIME_ON:6>143005<FREQ:6>14.074"
                                   "<MODE:3>FT8<RST_SENT:3>-10";
        QTest::newRow("QSL received") << contact + "<QSL_RCVD:1>Y" << true
                                      << QStringList{"ZZ9AB", "15Mar2024", "14:30", "14.074",     "-10",
                                                     "FT8",   "TNX QSL",   "ZZ9AB", "73 de ZZ1AA"};
        QTest::newRow("QSL not received")
            << contact + "<QSL_RCVD:1>N" << true
            << QStringList{"ZZ9AB", "15Mar2024", "14:30", "14.074", "-10", "FT8", "PSE QSL", "ZZ9AB", "73 de ZZ1AA"};
        QTest::newRow("no QSL_RCVD field")
            << contact << true
            << QStringList{"ZZ9AB", "15Mar2024", "14:30", "14.074", "-10", "FT8", "PSE QSL", "ZZ9AB", "73 de ZZ1AA"};
        QTest::newRow("no contact left: blank fields")
            << QByteArray() << false << QStringList{"", "", "", "", "", "", "", "", "73 de ZZ1AA"};
    }
    void aBoundContactShowsInEveryKind()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, withContact);
        QFETCH(QStringList, shown);
        const QSO contact = withContact ? ReadContact(record) : QSO{};
        Design design;
        AddFields(design);
        const QStringList designed = Texts(design);
        RenderOptions bound;
        bound.bindContact = true;
        bound.contact = withContact ? &contact : nullptr;
        const QImage card = Printed(design, bound);
        QCOMPARE(Texts(design), designed);  // binding draws, it stores nothing

        // The bound card is the card whose elements hold those texts.
        SetTexts(design, shown);
        QVERIFY(card == Printed(design));
    }

    void textSizePerZoom_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("em");  // pixels, for the default font of 13
        // Points, scaled by 96 pixels per inch and the zoom: MulDiv(13, 96, 72) = 17, times 2 = 34.
        QTest::newRow("QSO field, zoom 1") << int(enumQSOFieldCall) << 1 << 17;
        QTest::newRow("QSO field, zoom 2") << int(enumQSOFieldCall) << 2 << 34;
        // Pixels at 96 dpi, times the zoom like every other element's.
        QTest::newRow("computed, zoom 1") << int(enumComputed) << 1 << 13;
        QTest::newRow("computed, zoom 2") << int(enumComputed) << 2 << 26;
        QTest::newRow("query field, zoom 1") << int(enumField) << 1 << 13;
        QTest::newRow("query field, zoom 2") << int(enumField) << 2 << 26;
    }
    void textSizePerZoom()
    {
        QFETCH(int, type);
        QFETCH(int, zoom);
        QFETCH(int, em);
        Design design;
        design.SetZoom(zoom);
        auto element = design.Factory().Create(type);
        QCOMPARE(element->_Properties.lf.lfHeight, -13);
        element->_Properties.Text = QStringLiteral("H");
        element->m_rect = {10 * zoom, 10 * zoom, 100 * zoom, 40 * zoom};
        design.AddWithoutHistory(std::move(element));
        // Arial's capital H stands about 0.716 em tall.
        const int capHeight = InkBox(Printed(design)).height();
        QVERIFY2(std::abs(capHeight - qRound(em * 0.716)) <= 1, qPrintable(QString::number(capHeight)));
    }

    void computedFieldShowsItsValueOnlyWhenPrinted_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<bool>("printing");
        QTest::addColumn<QString>("shown");
        const QDateTime utc(QDate(2026, 12, 15), QTime(14, 5, 59), Qt::UTC);
        QTest::newRow("Today() printed") << "Today()" << utc << true << "15Dec2026";
        QTest::newRow("Now() printed") << "Now()" << utc << true << "15Dec2026 14:05";
        // A clock east of Greenwich, already on the next day: the card shows UTC.
        QTest::newRow("Now() printed, clock at +11:00")
            << "Now()" << QDateTime(QDate(2026, 12, 16), QTime(1, 5), Qt::OffsetFromUTC, 11 * 3600) << true
            << "15Dec2026 14:05";
        QTest::newRow("Now() on the canvas") << "Now()" << utc << false << "Now()";
        QTest::newRow("Today() on the canvas") << "Today()" << utc << false << "Today()";
        QTest::newRow("a new computed field printed") << "<Computed>" << utc << true << "<Computed>";
        QTest::newRow("another text printed") << "today()" << utc << true << "today()";
    }
    void computedFieldShowsItsValueOnlyWhenPrinted()
    {
        QFETCH(QString, expression);
        QFETCH(QDateTime, clock);
        QFETCH(bool, printing);
        QFETCH(QString, shown);
        for (int zoom : {1, 2}) {
            Design design;
            design.SetZoom(zoom);
            auto element = design.Factory().Create(enumComputed);
            element->_Properties.Text = expression;
            element->m_rect = {10 * zoom, 10 * zoom, 200 * zoom, 40 * zoom};
            design.AddWithoutHistory(std::move(element));
            RenderOptions options;
            options.printing = printing;
            options.printTime = clock;
            const QImage card = RenderCardImage(design, 96, options);
            QCOMPARE(design.Elements().At(0)->_Properties.Text, expression);

            SetTexts(design, {shown});
            options.printTime = QDateTime();
            QVERIFY2(card == RenderCardImage(design, 96, options), qPrintable(QStringLiteral("zoom %1").arg(zoom)));
        }
    }

    void computedFieldCellsAreFilledWithTheBackColour()
    {
        Design design;
        design.SetZoom(1);
        auto element = design.Factory().Create(enumComputed);
        element->_Properties.Text = QStringLiteral("Now()");
        element->_Properties.BackColor = 0x00FFFF;  // yellow
        element->m_rect = {10, 10, 200, 40};
        design.AddWithoutHistory(std::move(element));
        RenderOptions printed;
        printed.printing = true;
        const QImage card = RenderCardImage(design, 96, printed);
        // Inside the text's cell, left of the first glyph, and outside it, right of the text.
        QCOMPARE(card.pixel(11, 10) & 0xFFFFFF, 0xFFFF00u);
        QCOMPARE(card.pixel(190, 12) & 0xFFFFFF, 0xFFFFFFu);
    }
};

QTEST_MAIN(TestQsoFields)
#include "tst_qsofields.moc"
