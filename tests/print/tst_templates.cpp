// The templates shipped with the program, cards (of one side or two) and labels and the backs of
// cards whose fronts came printed: each one reads, draws at both zooms, prints into a PDF on a
// stock that takes it and is written back byte for byte; a card shows the station's details and
// call sign, a label or a back for pre-printed cards the contact and the station's call sign; the
// copy built into the programs is the one in the data folder.

#include "FixtureFiles.h"
#include "PdfText.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "document/TemplateStore.h"
#include "fields/ComputedControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "print/StockFit.h"
#include "qso/FieldText.h"
#include "qso/Qsos.h"

#include <QDir>
#include <QMap>
#include <QRegion>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSource = QStringLiteral(MEV_TEMPLATE_SOURCE);

StationDetails Station()
{
    StationDetails station;
    station.call = QStringLiteral("ZZ2ST");
    station.name = QStringLiteral("Station Name");
    station.city = QStringLiteral("Springfield");
    station.grid = QStringLiteral("JO31aa");
    station.cqZone = QStringLiteral("14");
    station.ituZone = QStringLiteral("28");
    station.country = QStringLiteral("Freedonia");
    return station;
}

// Two contacts with one station, each value a word of its own that nothing else on a card shows.
constexpr const char* kLog = "<EOH>\n"
                             "<CALL:4>ZZ1A<QSO_DATE:8>20260315<TIME_ON:4>1430<FREQ:6>14.205<MODE:3>SSB<RST_SENT:2>57"
                             "<QSL_RCVD:1>Y<EOR>\n"
                             "<CALL:4>ZZ1A<QSO_DATE:8>20260316<TIME_ON:4>0812<FREQ:5>7.031<MODE:2>CW<RST_SENT:3>449"
                             "<EOR>\n";

// A picture that is not one colour all over.
bool HasInk(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// A card's text art of the station's call, the field {MY_CALL}, or null.
const CControlRect* CallSignArt(const Design& design)
{
    for (const CControlRect* element : design.Elements().Elements())
        if (element->_nType == enumOutlinedText &&
            FieldText::FieldNames(element->_Properties.Text) == QStringList{QStringLiteral("MY_CALL")})
            return element;
    return nullptr;
}

// A label's log field of the station's call, or null.
const CControlRect* StationCallField(const Design& design)
{
    for (const CControlRect* element : design.Elements().Elements())
        if (element->_nType == enumField && element->_Properties.Text == QLatin1String("STATION_CALLSIGN"))
            return element;
    return nullptr;
}

// Whether the template goes onto cards printed elsewhere, as a label or as the back of a card
// whose front came printed: it holds the contact and the station's call sign, not its lines.
bool HoldsTheContactOnly(const Design& design) { return !design.Face().IsCard() || design.HasBackOnly(); }

// The elements of both sides.
std::vector<const CControlRect*> ElementsOfBothSides(const Design& design)
{
    std::vector<const CControlRect*> all;
    for (const Side side : {Side::Front, Side::Back})
        if (side == Side::Front || design.HasBack())
            for (const CControlRect* element : design.GetSide(side).elements.Elements())
                all.push_back(element);
    return all;
}

// Where the design shows the station's call but in `call`: its other log fields of the station's
// call and texts of the field, each box a pixel or two larger for smoothed edges.
QRegion OtherStationCalls(const Design& design, const CControlRect* call)
{
    QRegion others;
    for (const CControlRect* element : design.Elements().Elements()) {
        const QString& text = element->_Properties.Text;
        const bool field = element->_nType == enumField && text == QLatin1String("STATION_CALLSIGN");
        if (element != call && (field || FieldText::FieldNames(text).contains(QStringLiteral("MY_CALL"))))
            others += element->m_rect.ToQRect().adjusted(-2, -2, 2, 2);
    }
    return others;
}

// The pixels where two pictures of one size differ inside area, and outside both it and others.
struct Difference {
    int inside = 0;
    int outside = 0;
};
Difference DifferentPixels(const QImage& a, const QImage& b, const QRect& area, const QRegion& others)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (area.contains(x, y))
                    ++d.inside;
                else if (!others.contains(QPoint(x, y)))
                    ++d.outside;
            }
    return d;
}
}  // namespace

class TestTemplates : public QObject {
    Q_OBJECT

private slots:
    void shippedTemplate_data()
    {
        QTest::addColumn<QString>("path");
        for (const TemplateEntry& entry : TemplateStore(kSource, QString()).Shipped())
            QTest::newRow(qPrintable(entry.name)) << entry.path;
    }
    void shippedTemplate()
    {
        QFETCH(QString, path);
        Design design;
        QVERIFY(design.Load(path).Ok());
        QCOMPARE(design.ToBytes(), ReadFixture(path));  // written back byte for byte

        const QSO contact = SampleContact();
        const StationDetails station = Station();
        for (const int zoom : {1, 2}) {
            design.SetZoom(zoom);
            const QImage card = TemplatePicture(design, contact, station, 96);
            QCOMPARE(card.size(), design.Face().Pixels() * zoom);
            QVERIFY(HasInk(card));
        }
    }

    // The call sign is the card's headline: its text art draws the station's call in the room the
    // template gave it, and nothing but the other places of the station's call (a "73 de" line)
    // changes with it. A label shows it in its log field of the station's call.
    void shippedTemplateDrawsTheCallSign_data() { shippedTemplate_data(); }
    void shippedTemplateDrawsTheCallSign()
    {
        QFETCH(QString, path);
        const QSO contact = SampleContact();
        StationDetails station = Station();
        StationDetails other = station;
        other.call = QStringLiteral("W9XYZ");
        Design design;
        QVERIFY(LoadTemplate(design, path).Ok());
        const bool card = !HoldsTheContactOnly(design);
        const CControlRect* call = card ? CallSignArt(design) : StationCallField(design);
        QVERIFY(call);
        // The text art's room, and its edges smoothed a pixel or two beyond; the field's box.
        const QRect place = call->m_rect.ToQRect().adjusted(card ? -4 : -2, card ? -4 : -2, card ? 4 : 2, card ? 4 : 2);
        const Difference d =
            DifferentPixels(TemplatePicture(design, contact, station, 96), TemplatePicture(design, contact, other, 96),
                            place, OtherStationCalls(design, call));
        // Glyphs of other letters cover much of a call sign's place; a text art that lost its
        // glyphs, or drew them elsewhere, does not. A label's field is small type in a wide box: a
        // few letters' worth of pixels.
        const int least = card ? place.width() * place.height() / 10 : 100;
        QVERIFY2(d.inside > least, qPrintable(QString::number(d.inside)));
        QCOMPARE(d.outside, 0);
    }

    // Printed for a log, every card shows its contacts' values in the QSO fields (a grid's cells
    // among them) and the station's details in the station lines, read from the PDF's words.
    void shippedTemplatePrintsTheContactsAndTheStation_data() { shippedTemplate_data(); }
    void shippedTemplatePrintsTheContactsAndTheStation()
    {
        QFETCH(QString, path);
        REQUIRE_PDFTOTEXT();
        Design design;
        QVERIFY(LoadTemplate(design, path).Ok());
        const QByteArray before = design.ToBytes();
        QTemporaryDir dir;
        Qsos log;
        QVERIFY(log.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")), kLog)).Ok());
        const StationDetails station = Station();
        PrintRunOptions options;
        options.contactsPerCard = 3;
        // The sides that hold something: both of a two-sided card, the back of one for cards
        // whose fronts came printed.
        options.sides = design.HasBackOnly() ? Sides::Back : design.HasBack() ? Sides::Both : Sides::Front;
        // A label on the first stock made for it.
        for (const CardStock& stock : CardStocks::BuiltIn())
            if (!options.stock && StockFit::ForFace(stock, design.Face().Mm()))
                options.stock = stock;
        QVERIFY(options.stock);
        QslPrintJob job(design, {&log.GetAt(0), &log.GetAt(1)}, options);
        job.SetStation(&station);
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(pdf, PdfFileOutput::ForStock(*options.stock), 150);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(design.ToBytes(), before);  // printing changed nothing

        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QCOMPARE(text.pages, job.PageCount());
        // The dates in the style of the template's date field.
        DateStyle dates = DateStyle::AsLogged;
        for (const CControlRect* element : design.Elements().Elements())
            if (element->_nType == enumQSOFieldDate)
                dates = element->_Properties.textSettings.dateStyle;
        QStringList shown{// the contacts: call, date, time, frequency, mode, report sent, the first one's QSL received
                          QStringLiteral("ZZ1A"), FormatDate({2026, 3, 15}, dates), FormatDate({2026, 3, 16}, dates),
                          QStringLiteral("14:30"), QStringLiteral("08:12"), QStringLiteral("14.205"),
                          QStringLiteral("7.031"), QStringLiteral("SSB"), QStringLiteral("CW"), QStringLiteral("57"),
                          QStringLiteral("449"), QStringLiteral("TNX"),
                          // the station
                          QStringLiteral("Station"), QStringLiteral("Name"), QStringLiteral("Springfield"),
                          QStringLiteral("JO31aa"), QStringLiteral("14"), QStringLiteral("28"),
                          QStringLiteral("Freedonia")};
        // A label or a back for a pre-printed card has room for the station's call alone.
        if (HoldsTheContactOnly(design))
            shown = shown.mid(0, 12) << station.call;
        for (const QString& word : shown)
            QVERIFY2(text.Count(word) > 0, qPrintable(word));
        // No field shows its name, nor the stand-in of old its letters.
        QCOMPARE(text.Count(QLatin1String(FieldText::kCallStandIn)), 0);
        QVERIFY(std::none_of(text.words.begin(), text.words.end(),
                             [](const PdfWord& word) { return word.text.contains(u'{'); }));
    }

    // Opened as a card, a template is its file as it stands, unnamed: its call sign is a field,
    // which every card fills with the station's call (a label's log field of the station's call).
    void shippedTemplateTakesTheCallSign_data() { shippedTemplate_data(); }
    void shippedTemplateTakesTheCallSign()
    {
        QFETCH(QString, path);
        Design design;
        QVERIFY(LoadTemplate(design, path).Ok());
        QCOMPARE(design.ToBytes(), ReadFixture(path));
        QVERIFY(design.FileName().isEmpty());
        QVERIFY(!design.IsModified());
        StationDetails station;
        station.call = QStringLiteral("ZZ9ZZZ");
        const PaintContext card = CardPaint(design, PrintedCard({}, &station));
        const CControlRect* call = !HoldsTheContactOnly(design) ? CallSignArt(design) : StationCallField(design);
        QVERIFY(call);
        QCOMPARE(call->ShownText(card), station.call);
    }

    // Each template is a whole QSL card: the station's call sign in text art, every field of a
    // contact, "TNX/PSE QSL" and the station's lines as log fields; among them, cards for up to
    // three contacts, one with the station's call sign as a log field and one with a picture.
    void shippedTemplatesAreWholeCards()
    {
        const QStringList station{QStringLiteral("MY_NAME"),       QStringLiteral("MY_CITY"),
                                  QStringLiteral("MY_GRIDSQUARE"), QStringLiteral("MY_CQ_ZONE"),
                                  QStringLiteral("MY_ITU_ZONE"),   QStringLiteral("MY_COUNTRY")};
        QSet<QString> everywhere;
        bool picture = false;
        int mostRows = 0;
        for (const TemplateEntry& entry : TemplateStore(kSource, QString()).Shipped()) {
            Design design;
            QVERIFY(design.Load(entry.path).Ok());
            if (HoldsTheContactOnly(design))
                continue;
            QSet<QString> fields;
            QSet<int> qsoFields;
            // A two-sided card has its call sign on the front and the rest on either side.
            for (const CControlRect* element : ElementsOfBothSides(design)) {
                const ControlProperties& p = element->_Properties;
                if (element->_nType == enumField && p.QueryName == QLatin1String(FieldControl::kAdifQuery))
                    fields << p.Text;
                if (IsQsoFieldType(element->_nType)) {
                    qsoFields << element->_nType;
                    mostRows = std::max(mostRows, ContactRow(p));
                }
                picture |= element->_nType == enumImage;
            }
            QVERIFY2(CallSignArt(design), qPrintable(entry.name));
            for (int kind = enumQSOFieldCall; kind <= enumQSOFieldTnxPseQSL; ++kind)
                QVERIFY2(qsoFields.contains(kind),
                         qPrintable(QStringLiteral("%1: QSO field %2").arg(entry.name).arg(kind)));
            for (const QString& field : station)
                QVERIFY2(fields.contains(field), qPrintable(QStringLiteral("%1: %2").arg(entry.name, field)));
            everywhere += fields;
        }
        QVERIFY(everywhere.contains(QStringLiteral("STATION_CALLSIGN")));
        QVERIFY(picture);
        QCOMPARE(mostRows, 3);
    }

    // The labels and the backs for pre-printed cards go on cards printed elsewhere: each holds
    // "To Radio" and the contact's call, every field of a contact, "TNX/PSE QSL" and the station's
    // call sign, and there is one for each label product QSL labels are mostly printed on, and a
    // back of a card, for one contact or for three. A back for pre-printed cards has nothing on its
    // front, so that a run prints its back, and opens on the back.
    void shippedLabelsHoldTheContact()
    {
        QMap<QString, int> rowsByFace;
        for (const TemplateEntry& entry : TemplateStore(kSource, QString()).Shipped()) {
            Design design;
            QVERIFY(design.Load(entry.path).Ok());
            if (!HoldsTheContactOnly(design))
                continue;
            QCOMPARE(design.ShownSide(), design.HasBack() ? Side::Back : Side::Front);
            QSet<int> qsoFields;
            bool toRadio = false;
            bool stationCall = false;
            int rows = 0;
            for (const CControlRect* element : design.Elements().Elements()) {
                const ControlProperties& p = element->_Properties;
                toRadio |= element->_nType == enmText && p.Text == QLatin1String("To Radio");
                stationCall |= element->_nType == enumField && p.Text == QLatin1String("STATION_CALLSIGN");
                if (IsQsoFieldType(element->_nType)) {
                    qsoFields << element->_nType;
                    rows = std::max(rows, ContactRow(p));
                }
            }
            QVERIFY2(toRadio && stationCall, qPrintable(entry.name));
            for (int kind = enumQSOFieldCall; kind <= enumQSOFieldTnxPseQSL; ++kind)
                QVERIFY2(qsoFields.contains(kind),
                         qPrintable(QStringLiteral("%1: QSO field %2").arg(entry.name).arg(kind)));
            rowsByFace.insert(design.Face().IsCard() ? entry.name : design.Face().Text(QStringLiteral("x")), rows);
        }
        const QMap<QString, int> expected{{QStringLiteral("Back for pre-printed cards, 1 QSO"), 1},
                                          {QStringLiteral("Back for pre-printed cards, 3 QSOs"), 3},
                                          {QStringLiteral("63.5 x 38.1 mm"), 1},
                                          {QStringLiteral("70 x 36 mm"), 1},
                                          {QStringLiteral("99.1 x 38.1 mm"), 3},
                                          {QStringLiteral("101.6 x 50.8 mm"), 3},
                                          {QStringLiteral("62 x 29 mm"), 1}};
        QCOMPARE(rowsByFace, expected);
    }

    void builtInTemplatesAreTheDataFolders()
    {
        const std::vector<TemplateEntry> source = TemplateStore(kSource, QString()).Shipped();
        const std::vector<TemplateEntry> built = TemplateStore(QStringLiteral(":/templates"), QString()).Shipped();
        QCOMPARE(built.size(), source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            QCOMPARE(built[i].name, source[i].name);
            QCOMPARE(ReadFixture(built[i].path), ReadFixture(source[i].path));
        }
    }
};

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
