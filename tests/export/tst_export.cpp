// Card pictures in bulk: their file names, that each equals the card drawn alone, the text they
// carry, and how a run ends when it is cancelled, a picture cannot be written or the folder
// cannot take pictures; and that a side's guide picture reaches none of what is printed or
// exported.

#include "FixtureFiles.h"
#include "ImagePages.h"
#include "LoadedLog.h"
#include "PictureBytes.h"
#include "document/CardExport.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/SetGuideCommand.h"
#include "export/CardPictures.h"
#include "export/PictureBatch.h"
#include "export/PictureNames.h"
#include "fields/QsoFieldControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/QslPrintJob.h"
#include "qso/Qsos.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {
const QByteArray kLog = "<EOH>\n"
                        "<CALL:5>DL1AB<QSO_DATE:8>20240301<TIME_ON:4>1200<BAND:3>20m<MODE:3>SSB<EOR>\n"
                        "<CALL:5>DL1AB<QSO_DATE:8>20240302<TIME_ON:4>1300<BAND:3>40m<MODE:2>CW<EOR>\n"
                        "<CALL:6>G4/XYZ<QSO_DATE:8>20240303<TIME_ON:4>0815<BAND:3>15m<MODE:3>FT8<EOR>\n"
                        "<CALL:4>K1AA<QSO_DATE:8>20240304<BAND:3>10m<EOR>\n";

void AddElement(Design& design, int type, const QString& text, const Rect& rect)
{
    auto element = design.Factory().Create(type);
    if (auto* field = dynamic_cast<QSOFieldControl*>(element.get())) {
        field->InitField(text, rect);
    } else {
        element->_Properties.Text = text;
        element->m_rect = rect;
        element->_Properties.BorderType = BorderSingleLine;
        element->_Properties.FillColor = 0x3060C0;
    }
    element->_Properties.lf.lfHeight = -20;
    element->Layout();
    design.AddWithoutHistory(std::move(element));
}

// Text art, a box and a text below the call and date fields; with artOnTop, more text art and a
// text above them too.
void MakeCard(Design& design, bool artOnTop)
{
    design.SetZoom(1);
    AddElement(design, enumRect, {}, {10, 10, 540, 340});
    AddElement(design, enumOutlinedText, QStringLiteral("QSL"), {20, 20, 300, 90});
    AddElement(design, enmText, QStringLiteral("73 de DL0XX"), {20, 280, 300, 310});
    AddElement(design, enumQSOFieldCall, QStringLiteral("CALL"), {40, 120, 300, 160});
    AddElement(design, enumQSOFieldDate, QStringLiteral("DATE"), {40, 180, 300, 220});
    if (artOnTop) {
        AddElement(design, enumOutlinedText, QStringLiteral("DX"), {250, 100, 500, 200});
        AddElement(design, enmText, QStringLiteral("Via bureau"), {320, 280, 530, 310});
    }
}

PictureExportSettings Settings(const QString& folder, PictureExportSettings::Format format)
{
    PictureExportSettings settings;
    settings.folder = folder;
    settings.format = format;
    settings.dpi = 150;
    settings.pattern = QString::fromLatin1(PictureNamePattern::kDefault);
    return settings;
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// How many pixels show the green of the guide picture (over white paper or black ink, at any
// opacity): none shows anywhere else on these cards.
int GuidePixels(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int green = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            green += qGreen(c) - qRed(c) > 50 && qGreen(c) - qBlue(c) > 50;
        }
    return green;
}

using Draw = std::function<QImage(const Design&)>;
}  // namespace

Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(Sides)

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void patternNamesThePicture_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("contact");
        QTest::addColumn<QString>("name");  // empty: the pattern is refused
        QTest::newRow("default") << QString::fromLatin1(PictureNamePattern::kDefault) << 0
                                 << QStringLiteral("DL1AB_20240301_20m_SSB");
        QTest::newRow("a slash in the call") << QStringLiteral("{CALL}") << 2 << QStringLiteral("G4-XYZ");
        QTest::newRow("field names in any case, spaces in braces")
            << QStringLiteral("{ call }-{time_on}") << 0 << QStringLiteral("DL1AB-1200");
        QTest::newRow("a field the contact lacks is empty")
            << QStringLiteral("{CALL}_{MODE}_{NAME}") << 3 << QStringLiteral("K1AA__");
        QTest::newRow("unsafe characters in the text")
            << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk {CALL}") << 0 << QStringLiteral("a-b-c-d-e-f-g-h-i-j-k DL1AB");
        QTest::newRow("a leading dot") << QStringLiteral(".{CALL}") << 0 << QStringLiteral("-DL1AB");
        QTest::newRow("a control character past ASCII")
            << QStringLiteral("{CALL}\u0085x") << 0 << QStringLiteral("DL1AB-x");
        // File systems count bytes: 300 two-byte letters are cut to 100 of them, and 60 letters
        // of four bytes (a pair of surrogates each) to 50, never half of one.
        QTest::newRow("a long name cut to its bytes")
            << QString(300, QChar(0xE9)) + QStringLiteral("{CALL}") << 0 << QString(100, QChar(0xE9));
        QTest::newRow("a long name cut between surrogates")
            << QString::fromUcs4(std::u32string(60, U'\U0001F4FB').c_str()) + QStringLiteral("{CALL}") << 0
            << QString::fromUcs4(std::u32string(50, U'\U0001F4FB').c_str());
        QTest::newRow("nothing left") << QStringLiteral("{NAME}") << 0 << QStringLiteral("card");
        QTest::newRow("no field") << QStringLiteral("card") << 0 << QString();
        QTest::newRow("empty braces") << QStringLiteral("{CALL}{}") << 0 << QString();
        QTest::newRow("unclosed brace") << QStringLiteral("{CALL") << 0 << QString();
        QTest::newRow("closing brace alone") << QStringLiteral("CALL}") << 0 << QString();
        QTest::newRow("nested braces") << QStringLiteral("{{CALL}}") << 0 << QString();
    }
    void patternNamesThePicture()
    {
        QFETCH(QString, pattern);
        QFETCH(int, contact);
        QFETCH(QString, name);
        const LoadedLog log(kLog);
        const PictureNamePattern names(pattern);
        QCOMPARE(names.Problem().has_value(), name.isEmpty());
        if (!name.isEmpty())
            QCOMPARE(names.NameFor(*log.Contacts()[size_t(contact)]), name);
    }

    // A field no contact has makes an empty part of every name: the user is told which.
    void fieldsNoContactHasAreNamed_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("the default") << QString::fromLatin1(PictureNamePattern::kDefault) << QStringList{};
        QTest::newRow("one contact lacking a field is no warning")
            << QStringLiteral("{CALL}_{TIME_ON}") << QStringList{};
        QTest::newRow("a field no contact has")
            << QStringLiteral("{CALL}_{NAME}") << QStringList{QStringLiteral("NAME")};
        QTest::newRow("each named once, in the pattern's order")
            << QStringLiteral("{QTH}{name}_{CALL}_{NAME}")
            << QStringList{QStringLiteral("QTH"), QStringLiteral("name")};
    }
    void fieldsNoContactHasAreNamed()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, missing);
        const LoadedLog log(kLog);
        QCOMPARE(PictureNamePattern(pattern).FieldsNoneHas(log.Contacts()), missing);
        const QTemporaryDir out;
        PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Png);
        settings.pattern = pattern;
        QCOMPARE(PictureBatch(Design(), log.Contacts(), 1, settings).FieldsNoneHas(), missing);
    }

    void namesTakenTwiceGetNumbers_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("taken");
        QTest::newRow("letter case counts as the same")
            << QStringList{"A", "a", "A_2", "A", "B"} << QStringList{"A", "a_2", "A_2_2", "A_3", "B"};
        QTest::newRow("a number a name took already is skipped")
            << QStringList{"A_2", "A", "A", "A_3", "A"} << QStringList{"A_2", "A", "A_3", "A_3_2", "A_4"};
        QTest::newRow("repeats of two names count apart")
            << QStringList{"A", "B", "A", "B", "A"} << QStringList{"A", "B", "A_2", "B_2", "A_3"};
    }
    void namesTakenTwiceGetNumbers()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, taken);
        UniqueNames names;
        QStringList result;
        for (const QString& name : given)
            result << names.Take(name);
        QCOMPARE(result, taken);
    }

    // Drawing what looks the same on every card once must not change a pixel of any card.
    void cardsEqualTheCardDrawnAlone_data()
    {
        QTest::addColumn<bool>("artOnTop");
        QTest::addColumn<int>("dpi");
        QTest::newRow("art below the fields, 96 dpi") << false << 96;
        QTest::newRow("art below the fields, 300 dpi") << false << 300;
        QTest::newRow("art above the fields too, 150 dpi") << true << 150;
    }
    void cardsEqualTheCardDrawnAlone()
    {
        QFETCH(bool, artOnTop);
        QFETCH(int, dpi);
        Design design;
        MakeCard(design, artOnTop);
        const LoadedLog log(kLog);
        const CardPictures pictures(design, Side::Front, dpi, false);
        QCOMPARE(pictures.FirstLiveElement(), 3);
        const QDateTime moment(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
        for (const QSO* contact : log.Contacts()) {
            RenderOptions alone;
            alone.printing = true;
            alone.bindContact = true;
            alone.contact = contact;
            alone.printTime = moment;
            const QImage expected = RenderPrintedCard(design, dpi, alone);
            QVERIFY(pictures.Draw({&contact, 1}, moment) == expected);
        }
    }

    void batchWritesACardPerStationWithItsText_data()
    {
        QTest::addColumn<PictureExportSettings::Format>("format");
        QTest::addColumn<int>("perCard");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("firstDates");
        QTest::newRow("JPEG, a card each")
            << PictureExportSettings::Format::Jpeg << 1
            << QStringList{QStringLiteral("DL1AB_20240301_20m_SSB.jpg"), QStringLiteral("DL1AB_20240302_40m_CW.jpg"),
                           QStringLiteral("G4-XYZ_20240303_15m_FT8.jpg"), QStringLiteral("K1AA_20240304_10m_.jpg")}
            << QStringLiteral("20240301");
        QTest::newRow("PNG, two contacts of a station on a card")
            << PictureExportSettings::Format::Png << 2
            << QStringList{QStringLiteral("DL1AB_20240301_20m_SSB.png"), QStringLiteral("G4-XYZ_20240303_15m_FT8.png"),
                           QStringLiteral("K1AA_20240304_10m_.png")}
            << QStringLiteral("20240301, 20240302");
    }
    void batchWritesACardPerStationWithItsText()
    {
        QFETCH(PictureExportSettings::Format, format);
        QFETCH(int, perCard);
        QFETCH(QStringList, files);
        QFETCH(QString, firstDates);
        Design design;
        MakeCard(design, false);
        // A second row of fields, so that two contacts can share a card.
        auto second = design.Factory().Create(enumQSOFieldDate);
        static_cast<QSOFieldControl&>(*second).InitField(QStringLiteral("DATE"), {300, 180, 540, 220});
        SetContactRow(second->_Properties, 2);
        design.AddWithoutHistory(std::move(second));
        const LoadedLog log(kLog);
        QTemporaryDir out;
        PictureBatch batch(design, log.Contacts(), perCard, Settings(out.path(), format));
        QVERIFY(batch.Prepare().Ok());
        QStringList reported;
        QCOMPARE(batch.Run({}, [&reported](const QString& path) { reported << QFileInfo(path).fileName(); }),
                 PictureBatch::Outcome::Written);
        reported.sort();
        QCOMPARE(reported, files);
        QCOMPARE(FilesIn(out.path()), files);
        QCOMPARE(batch.WrittenCount(), files.size());

        QImageReader first(out.filePath(files.front()));
        QCOMPARE(first.text(QStringLiteral("CALL")),
                 QStringLiteral("DL1AB") + (perCard > 1 ? QStringLiteral(", DL1AB") : QString()));
        QCOMPARE(first.text(QStringLiteral("QSO_DATE")), firstDates);
        QCOMPARE(first.size(), QSize(827, 531));
        QImageReader last(out.filePath(files.back()));
        QCOMPARE(last.text(QStringLiteral("BAND")), QStringLiteral("10m"));
        QVERIFY(!last.textKeys().contains(QStringLiteral("MODE")));
        QVERIFY(!last.read().isNull());
    }

    // A picture file is the printed card, 140 by 90 mm at the resolution chosen; a label's, the
    // label at its own size.
    void picturesAreThePrintedCards_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSizeF>("labelMm");  // empty: the card
        QTest::addColumn<QSize>("size");
        QTest::newRow("300 dpi") << 300 << QSizeF() << QSize(1654, 1063);
        QTest::newRow("96 dpi") << 96 << QSizeF() << QSize(529, 340);
        QTest::newRow("a label at 300 dpi") << 300 << QSizeF(63.5, 38.1) << QSize(750, 450);
        QTest::newRow("an upright label at 150 dpi") << 150 << QSizeF(38, 90) << QSize(224, 531);
    }
    void picturesAreThePrintedCards()
    {
        QFETCH(int, dpi);
        QFETCH(QSizeF, labelMm);
        QFETCH(QSize, size);
        Design design;
        if (!labelMm.isEmpty())
            design.Clear(*CardFace::FromMm(labelMm.width(), labelMm.height()));
        MakeCard(design, true);
        const LoadedLog log(kLog);
        QTemporaryDir out;
        PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Png);
        settings.dpi = dpi;
        settings.pattern = QStringLiteral("{QSO_DATE}");
        PictureBatch batch(design, log.Contacts(), 1, settings);
        QCOMPARE(batch.Run(), PictureBatch::Outcome::Written);
        for (const QSO* contact : log.Contacts()) {
            const QImage picture(out.filePath(contact->Field(u"QSO_DATE") + QStringLiteral(".png")));
            QCOMPARE(picture.size(), size);
            // Computed fields show the moment of the run; this card has none.
            const QImage printed = RenderPrintedCard(design, dpi, PrintedCard({&contact, 1}, nullptr));
            QVERIFY(picture.convertToFormat(QImage::Format_RGB32) == printed);
        }
    }

    // A guide picture is for designing over: the canvas shows it, and nothing printed, exported or
    // rendered as printed does.
    void theGuidePictureReachesNoPrintOrPicture_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<bool>("shows");
        QTest::newRow("the canvas's drawing") << Draw([](const Design& design) {
            RenderOptions canvas;
            canvas.guide = true;
            return RenderCardImage(design, 96, canvas);
        }) << true;
        QTest::newRow("a card as printed")
            << Draw([](const Design& design) { return RenderPrintedCard(design, 150, PrintedCard({}, nullptr)); })
            << false;
        QTest::newRow("the card's own pixels") << Draw([](const Design& design) {
            RenderOptions printed;
            printed.printing = true;
            return RenderCardImage(design, 96, printed);
        }) << false;
        QTest::newRow("the picture Save As writes")
            << Draw([](const Design& design) { return CardPicture(design, Side::Front); }) << false;
        QTest::newRow("a template's picture in the gallery")
            << Draw([](const Design& design) { return TemplatePicture(design, SampleContact(), SampleStation(), 96); })
            << false;
        QTest::newRow("a printed page") << Draw([](const Design& design) {
            ImagePages output({1200, 1700}, {203, 288}, QImage::Format_RGB32);
            QslPrintJob job(design, {});
            return job.Run(output) == QslPrintJob::Outcome::Printed ? output.pages.front() : QImage();
        }) << false;
        QTest::newRow("an exported picture") << Draw([](const Design& design) {
            const LoadedLog log(kLog);
            QTemporaryDir out;
            PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Png);
            settings.pattern = QStringLiteral("{CALL}");
            PictureBatch batch(design, {log.Contacts().front()}, 1, settings);
            return batch.Run() == PictureBatch::Outcome::Written ? QImage(out.filePath(QStringLiteral("DL1AB.png")))
                                                                 : QImage();
        }) << false;
    }
    void theGuidePictureReachesNoPrintOrPicture()
    {
        QFETCH(Draw, draw);
        QFETCH(bool, shows);
        Design design;
        design.SetZoom(1);
        // A line across the whole card, so that every picture of its elements spans the card.
        auto line = design.Factory().Create(enumLine);
        line->m_rect = {0, 0, 550, 350};
        design.AddWithoutHistory(std::move(line));
        const GuidePicture guide(EmbeddedPicture(SolidPictureBytes({40, 25}, QColor(0, 200, 0))), 50);
        design.UndoStack().push(new SetGuideCommand(design, guide, QStringLiteral("Guide Picture")));
        const QImage picture = draw(design);
        QVERIFY(!picture.isNull());
        if (shows)
            QVERIFY(GuidePixels(picture) > picture.width() * picture.height() / 2);
        else
            QCOMPARE(GuidePixels(picture), 0);
    }

    // The sides of each card: the front or the back alone under the card's name, both as two
    // files "_front" and "_back", or as one picture of the front with the back to its right; each
    // the printed side. A design without a back has none to export.
    void theSidesChosenArePictured_data()
    {
        QTest::addColumn<Sides>("sides");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QStringList>("files");  // each the side it shows, F or B, and its name
        QTest::newRow("the front") << Sides::Front << false << QStringList{"F K1AA.png"};
        QTest::newRow("the back") << Sides::Back << false << QStringList{"B K1AA.png"};
        QTest::newRow("both, two files") << Sides::Both << false << QStringList{"B K1AA_back.png", "F K1AA_front.png"};
        QTest::newRow("both, side by side") << Sides::Both << true << QStringList{"FB K1AA.png"};
    }
    void theSidesChosenArePictured()
    {
        QFETCH(Sides, sides);
        QFETCH(bool, sideBySide);
        QFETCH(QStringList, files);
        Design design;
        MakeCard(design, false);
        design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
        AddElement(design, enmText, QStringLiteral("Tnx fer QSO"), {200, 50, 500, 100});
        AddElement(design, enumQSOFieldCall, QStringLiteral("CALL"), {200, 200, 500, 250});
        design.Show(Side::Front);
        const LoadedLog log(kLog);
        const QSO* contact = log.Contacts().back();
        QTemporaryDir out;
        PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Png);
        settings.pattern = QStringLiteral("{CALL}");
        settings.sides = sides;
        settings.sideBySide = sideBySide;
        PictureBatch batch(design, {contact}, 1, settings);
        QVERIFY(batch.Prepare().Ok());
        QCOMPARE(batch.Run(), PictureBatch::Outcome::Written);
        QStringList names;
        for (const QString& file : files)
            names << file.section(u' ', 1);
        QCOMPARE(FilesIn(out.path()), names);

        const auto printed = [&](Side side) {
            RenderOptions options = PrintedCard({&contact, 1}, nullptr);
            options.side = side;
            return RenderPrintedCard(design, settings.dpi, options);
        };
        const QImage front = printed(Side::Front);
        const QImage back = printed(Side::Back);
        QVERIFY(front != back);
        for (const QString& file : files) {
            const QImage picture = QImage(out.filePath(file.section(u' ', 1))).convertToFormat(QImage::Format_RGB32);
            const QString shows = file.section(u' ', 0, 0);
            if (shows == QLatin1String("FB")) {
                QCOMPARE(picture.size(), QSize(2 * front.width(), front.height()));
                QVERIFY(picture.copy(QRect(QPoint(), front.size())) == front);
                QVERIFY(picture.copy(QRect(QPoint(front.width(), 0), back.size())) == back);
            } else {
                QVERIFY2(picture == (shows == QLatin1String("F") ? front : back), qPrintable(file));
            }
        }
    }

    void aDesignWithoutABackHasNoneToExport()
    {
        Design design;
        MakeCard(design, false);
        const LoadedLog log(kLog);
        QTemporaryDir out;
        PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Png);
        settings.sides = Sides::Both;
        PictureBatch batch(design, log.Contacts(), 1, settings);
        const Result<> prepared = batch.Prepare();
        QVERIFY(!prepared.Ok());
        QCOMPARE(prepared.Error().reason, QStringLiteral("The design has no back side to export."));
        QCOMPARE(FilesIn(out.path()), QStringList());
    }

    // However many jobs are asked for, the cards drawn at once fit in memory at the resolution.
    void workersKeepToMemory_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<Sides>("sides");
        QTest::addColumn<int>("workers");
        QTest::newRow("small cards, as asked") << 96 << 8 << Sides::Front << 8;
        QTest::newRow("300 dpi, many asked") << 300 << 64 << Sides::Front << 9;
        QTest::newRow("600 dpi, many asked") << 600 << 64 << Sides::Front << 2;
        QTest::newRow("one asked") << 600 << 1 << Sides::Front << 1;
        // Each worker draws both sides of its card.
        QTest::newRow("300 dpi, both sides") << 300 << 64 << Sides::Both << 4;
    }
    void workersKeepToMemory()
    {
        QFETCH(int, dpi);
        QFETCH(int, jobs);
        QFETCH(Sides, sides);
        QFETCH(int, workers);
        PictureExportSettings settings;
        settings.dpi = dpi;
        settings.jobs = jobs;
        settings.sides = sides;
        QCOMPARE(PictureWorkers(settings), workers);
    }

    void pngPaperCanStayTransparent()
    {
        Design design;
        AddElement(design, enumQSOFieldCall, QStringLiteral("CALL"), {40, 120, 300, 160});
        const LoadedLog log(kLog);
        QTemporaryDir out;
        PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Png);
        settings.transparent = true;
        PictureBatch batch(design, {log.Contacts().front()}, 1, settings);
        QCOMPARE(batch.Run(), PictureBatch::Outcome::Written);
        const QImage card(out.filePath(QStringLiteral("DL1AB_20240301_20m_SSB.png")));
        QCOMPARE(qAlpha(card.pixel(5, 5)), 0);
    }

    // Whatever stops a run, the folder holds whole pictures only: those finished, and the files
    // that were there before.
    void stoppedRunsLeaveWholePicturesOnly_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("a picture cannot be written") << false;
    }
    void stoppedRunsLeaveWholePicturesOnly()
    {
        QFETCH(bool, cancel);
        Design design;
        MakeCard(design, true);
        std::vector<QSO> many(40);
        std::vector<const QSO*> contacts;
        contacts.reserve(many.size());
        for (const QSO& qso : many)
            contacts.push_back(&qso);
        QTemporaryDir out;
        PictureExportSettings settings = Settings(out.path(), PictureExportSettings::Format::Jpeg);
        settings.pattern = QStringLiteral("{CALL}");
        settings.jobs = 2;
        settings.dpi = 300;
        // Contacts without a call are all "card", "card_2", ...; a folder takes the name of one.
        if (!cancel)
            QVERIFY(QDir(out.path()).mkdir(QStringLiteral("card_20.jpg")));
        PictureBatch batch(design, contacts, 1, settings);
        QVERIFY(batch.Prepare().Ok());
        QCOMPARE(batch.ExistingCount(), cancel ? 0 : 1);
        int calls = 0;
        const auto outcome = batch.Run([&](int, int total) {
            [&] { QCOMPARE(total, 40); }();
            return !cancel || ++calls < 3;
        });
        QCOMPARE(outcome, cancel ? PictureBatch::Outcome::Cancelled : PictureBatch::Outcome::Failed);
        if (!cancel)
            QVERIFY2(batch.FailureText().contains(QStringLiteral("card_20.jpg")), qPrintable(batch.FailureText()));
        QStringList files = FilesIn(out.path());
        files.removeOne(QStringLiteral("card_20.jpg"));
        QVERIFY(files.size() < 40);
        QCOMPARE(files.size(), batch.WrittenCount());
        for (const QString& file : files) {
            QVERIFY2(file.startsWith(QStringLiteral("card")) && file.endsWith(QStringLiteral(".jpg")),
                     qPrintable(file));
            QVERIFY2(!QImage(out.filePath(file)).isNull(), qPrintable(file));
        }
    }

    void foldersThatCannotTakePicturesAreRefused()
    {
        Design design;
        const LoadedLog log(kLog);
        QTemporaryDir out;
        const QString file = WriteFixture(out.filePath(QStringLiteral("file")), "x");
        PictureBatch underFile(design, log.Contacts(), 1,
                               Settings(file + QStringLiteral("/cards"), PictureExportSettings::Format::Jpeg));
        const Result<> prepared = underFile.Prepare();
        QVERIFY(!prepared.Ok());
        const QString refused = prepared.Error().reason;
        QVERIFY2(refused.contains(QStringLiteral("could not be made: ") + QDir::toNativeSeparators(file) +
                                  QStringLiteral(" is a file, not a folder.")),
                 qPrintable(refused));
        PictureBatch badPattern(design, log.Contacts(), 1, Settings(out.path(), PictureExportSettings::Format::Png));
        QVERIFY(badPattern.Prepare().Ok());
        PictureExportSettings noField = Settings(out.path(), PictureExportSettings::Format::Png);
        noField.pattern = QStringLiteral("card");
        QVERIFY(!PictureBatch(design, log.Contacts(), 1, noField).Prepare().Ok());
        QCOMPARE(FilesIn(out.path()), QStringList{QStringLiteral("file")});
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
