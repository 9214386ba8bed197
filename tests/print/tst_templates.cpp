// The templates shipped with the program: each one reads, draws at both zooms and is written back
// byte for byte; printed into a PDF it shows the station's call sign in its text art, the
// contacts in its QSO fields and the station's details in its log fields; the copy built into
// the programs is the one in the data folder.

#include "FixtureFiles.h"
#include "PdfText.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "document/TemplateStore.h"
#include "fields/ComputedControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qsos.h"

#include <QDir>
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

// The template's call-sign text art once it reads call, or null.
const CControlRect* CallSignArt(const Design& design, const QString& call)
{
    for (const CControlRect* element : design.Elements().Elements())
        if (element->_nType == enumOutlinedText && element->_Properties.Text == call)
            return element;
    return nullptr;
}

// The pixels where two pictures of one size differ, inside and outside area.
struct Difference {
    int inside = 0;
    int outside = 0;
};
Difference DifferentPixels(const QImage& a, const QImage& b, const QRect& area)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(area.contains(x, y) ? d.inside : d.outside);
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
            QCOMPARE(card.size(), QSize(550, 350) * zoom);
            QVERIFY(HasInk(card));
        }
    }

    // The call sign is the card's headline: its text art draws the station's call where the
    // template put it, and changes nothing else on the card.
    void shippedTemplateDrawsTheCallSign_data() { shippedTemplate_data(); }
    void shippedTemplateDrawsTheCallSign()
    {
        QFETCH(QString, path);
        const QSO contact = SampleContact();
        const StationDetails station = Station();
        Design ours;
        Design theirs;
        QVERIFY(LoadTemplate(ours, path, QStringLiteral("ZZ2ST")).Ok());
        QVERIFY(LoadTemplate(theirs, path, QStringLiteral("W9XYZ")).Ok());
        const CControlRect* art = CallSignArt(ours, QStringLiteral("ZZ2ST"));
        const CControlRect* other = CallSignArt(theirs, QStringLiteral("W9XYZ"));
        QVERIFY(art && other);
        // Text art spans its text, and its edges are smoothed a pixel or two beyond.
        const QRect place = (art->m_rect.ToQRect() | other->m_rect.ToQRect()).adjusted(-4, -4, 4, 4);

        const Difference d = DifferentPixels(TemplatePicture(ours, contact, station, 96),
                                             TemplatePicture(theirs, contact, station, 96), place);
        // Glyphs of other letters cover much of a call sign's place; a text art that lost its
        // glyphs, or drew them elsewhere, does not.
        QVERIFY2(d.inside > place.width() * place.height() / 10, qPrintable(QString::number(d.inside)));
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
        QVERIFY(LoadTemplate(design, path, QStringLiteral("ZZ2ST")).Ok());
        const QByteArray before = design.ToBytes();
        QTemporaryDir dir;
        Qsos log;
        QVERIFY(log.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")), kLog)).Ok());
        const StationDetails station = Station();
        PrintRunOptions options;
        options.contactsPerCard = 3;
        QslPrintJob job(design, {&log.GetAt(0), &log.GetAt(1)}, options);
        job.SetStation(&station);
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(pdf, PdfFileOutput::A4(), 150);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(design.ToBytes(), before);  // printing changed nothing

        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QCOMPARE(text.pages, 1);
        const QStringList shown{
            // the contacts: call, date, time, frequency, mode, report sent, the first one's QSL received
            QStringLiteral("ZZ1A"), QStringLiteral("15Mar2026"), QStringLiteral("16Mar2026"), QStringLiteral("14:30"),
            QStringLiteral("08:12"), QStringLiteral("14.205"), QStringLiteral("7.031"), QStringLiteral("SSB"),
            QStringLiteral("CW"), QStringLiteral("57"), QStringLiteral("449"), QStringLiteral("TNX"),
            // the station
            QStringLiteral("Station"), QStringLiteral("Name"), QStringLiteral("Springfield"), QStringLiteral("JO31aa"),
            QStringLiteral("14"), QStringLiteral("28"), QStringLiteral("Freedonia")};
        for (const QString& word : shown)
            QVERIFY2(text.Count(word) > 0, qPrintable(word));
        QCOMPARE(text.Count(QLatin1String(kTemplateCallSign)), 0);
    }

    // Opened as a card, a template reads the station's call sign where it reads MYCALL.
    void shippedTemplateTakesTheCallSign_data() { shippedTemplate_data(); }
    void shippedTemplateTakesTheCallSign()
    {
        QFETCH(QString, path);
        Design plain;
        Design own;
        QVERIFY(LoadTemplate(plain, path, QString()).Ok());
        QVERIFY(LoadTemplate(own, path, QStringLiteral("ZZ9ZZZ")).Ok());
        QCOMPARE(plain.ToBytes(), ReadFixture(path));
        QVERIFY(own.ToBytes() != plain.ToBytes());
        QVERIFY(own.FileName().isEmpty());
        QVERIFY(!own.IsModified());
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
            QSet<QString> fields;
            QSet<int> qsoFields;
            bool callArt = false;
            for (const CControlRect* element : design.Elements().Elements()) {
                const ControlProperties& p = element->_Properties;
                callArt |= element->_nType == enumOutlinedText && p.Text == QLatin1String(kTemplateCallSign);
                if (element->_nType == enumField && p.QueryName == QLatin1String(FieldControl::kAdifQuery))
                    fields << p.Text;
                if (IsQsoFieldType(element->_nType)) {
                    qsoFields << element->_nType;
                    mostRows = std::max(mostRows, ContactRow(p));
                }
                picture |= element->_nType == enumImage;
            }
            QVERIFY2(callArt, qPrintable(entry.name));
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
