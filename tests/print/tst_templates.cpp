// The templates shipped with the program: each one reads, draws at both zooms, prints into a PDF
// and is written back byte for byte; it shows the station's details and call sign; the copy
// built into the programs is the one in the data folder.

#include "FixtureFiles.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "document/TemplateStore.h"
#include "fields/ComputedControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/FieldText.h"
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
        design.SetZoom(1);
        // The station's lines are log fields: the details show on the card.
        QVERIFY(TemplatePicture(design, contact, station, 96) != TemplatePicture(design, contact, {}, 96));

        QTemporaryDir dir;
        Qsos log;
        const QString adif = WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                                          "<EOH>\n<CALL:4>ZZ1A<QSO_DATE:8>20260315<TIME_ON:4>1430<FREQ:6>14.205"
                                          "<MODE:3>SSB<RST_SENT:2>59<EOR>\n<CALL:4>ZZ1A<QSO_DATE:8>20260316"
                                          "<TIME_ON:4>0812<FREQ:5>7.031<MODE:2>CW<RST_SENT:3>599<EOR>\n");
        QVERIFY(log.ReadAdif(adif).Ok());
        PrintRunOptions options;
        options.contactsPerCard = 3;
        QslPrintJob job(design, {&log.GetAt(0), &log.GetAt(1)}, options);
        job.SetStation(&station);
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(pdf, PdfFileOutput::A4(), 150);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QVERIFY(ReadFixture(pdf).startsWith("%PDF"));
        QVERIFY(design.ToBytes() == ReadFixture(path));  // printing changed nothing
    }

    // Opened as a card, a template is its file as it stands, unnamed: its call-sign text art is
    // a field, which every card fills with the station's call.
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
        QStringList art;
        for (const CControlRect* element : design.Elements().Elements())
            if (element->_nType == enumOutlinedText)
                art << element->ShownText(card);
        QVERIFY2(art.contains(station.call), qPrintable(art.join(u',')));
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
                callArt |= element->_nType == enumOutlinedText &&
                           FieldText::FieldNames(p.Text) == QStringList{QStringLiteral("MY_CALL")};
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
