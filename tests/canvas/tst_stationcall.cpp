// The station's call on every card: a text reading "MYCALL", the call-sign stand-in of the
// templates of old, and a text holding {MY_CALL} print the station's call (the log's
// STATION_CALLSIGN where it has one) on every way a card leaves the program, whenever My Station
// was filled in: the window's print, the canvas's preview, picture export and the command line;
// on a card's front and back alike, and on a label.

#include "AnsweredServices.h"
#include "CanvasFixture.h"
#include "FakePrinters.h"
#include "FixtureFiles.h"
#include "PdfText.h"
#include "actions/CommandIds.h"
#include "cli/CliPrint.h"
#include "document/commands/BackSideCommand.h"
#include "export/PictureBatch.h"
#include "model/ControlRect.h"
#include "print/CardStocks.h"
#include "print/StockFit.h"
#include "ui/printing/CardCheckDialog.h"
#include "ui/printrun/PrintRunDialog.h"
#include "ui/session/SessionCommands.h"

#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
enum class Way { WindowPrint, Preview, PictureExport, CommandLine };
// Where the text lies: on the card's front or back, or on a label (63.5 by 38.1 mm).
enum class Where { Front, Back, Label };

// Within the label's 249 by 150 pixels too.
const Rect kText{10, 10, 240, 60};
const QRect kShown(10, 10, 230, 50);

// What a way gives of a card: the words of a PDF, or a picture.
struct Card {
    QStringList words;
    QImage picture;
};

// A design of one text, a log of one contact and the station, and each way of printing them.
struct Station : CanvasFixture {
    QTemporaryDir dir;
    FakePrinters printers{dir.filePath(QStringLiteral("window.pdf"))};
    QWidget window;
    SessionCommands commands{session, window, PrintingServices()};

    SessionServices PrintingServices()
    {
        SessionServices services = AnsweredSessionServices(prompts);
        services.printers = &printers;
        services.runPrintRun = [](PrintRunDialog&) { return true; };
        services.runCardCheck = [](CardCheckDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("go"))->click();
        };
        return services;
    }

    // The design is made first and My Station filled in afterwards, as at the first start.
    Station(const QString& text, const QByteArray& stationCallsign, Where where)
    {
        if (where == Where::Label) {
            design().Clear(*CardFace::FromMm(63.5, 38.1));
            design().SetZoom(1);
        }
        if (where == Where::Back)
            design().UndoStack().push(
                new BackSideCommand(design(), BackSideCommand::Change::Add, QStringLiteral("Add Back Side")));
        Add(enmText, kText, [&text](CControlRect& element) { element._Properties.Text = text; });
        QByteArray log = "<EOH>\n<CALL:6>EA8XYZ<MODE:2>CW";
        if (!stationCallsign.isEmpty())
            log += "<STATION_CALLSIGN:" + QByteArray::number(stationCallsign.size()) + '>' + stationCallsign;
        QVERIFY(session.LoadLog(WriteFixture(dir.filePath(QStringLiteral("log.adi")), log + "<EOR>\n")).ok);
        StationDetails station;
        station.call = QStringLiteral("DL1ABC");
        session.SetStation(station);
    }

    Card Print(Way way)
    {
        switch (way) {
        case Way::WindowPrint: commands.OnCommand(cmd::PrintQsos); return {Words(printers.pdfPath), {}};
        case Way::Preview: session.SetPreviewContact(0); return {{}, view.grab().toImage().copy(kShown)};
        case Way::PictureExport: return {{}, ExportedPicture()};
        case Way::CommandLine: return {Words(PrintedByTheCommandLine()), {}};
        }
        return {};
    }

    static QStringList Words(const QString& pdf)
    {
        const PdfText text = ReadPdf(pdf);
        if (!text.read)
            qWarning("the PDF could not be read");
        QStringList words;
        for (const PdfWord& word : text.words)
            words << word.text;
        return words;
    }

    QImage ExportedPicture()
    {
        PictureExportSettings settings;
        settings.folder = dir.filePath(QStringLiteral("pictures"));
        settings.format = PictureExportSettings::Format::Png;
        settings.dpi = 96;
        settings.pattern = QStringLiteral("{CALL}");
        settings.station = session.Station();
        design().SetZoom(1);
        PictureBatch batch(design(), {&session.Log().GetAt(0)}, 1, settings);
        if (const Result<> prepared = batch.Prepare(); !prepared.Ok()) {
            qWarning("%s", qPrintable(prepared.Error().reason));
            return {};
        }
        if (batch.Run() != PictureBatch::Outcome::Written) {
            qWarning("%s", qPrintable(batch.FailureText()));
            return {};
        }
        return QImage(QDir(settings.folder).filePath(QStringLiteral("EA8XYZ.png")));
    }

    QString PrintedByTheCommandLine()
    {
        const QString design = dir.filePath(QStringLiteral("card.mevqsl"));
        if (!this->design().Save(design).Ok())
            return {};
        PrintRunRequest request;
        request.station = session.Station();
        // A label goes on the first stock made for it.
        for (const CardStock& stock : CardStocks::BuiltIn())
            if (!request.options.stock && StockFit::ForFace(stock, this->design().Face().Mm()))
                request.options.stock = stock;
        QString pdf = dir.filePath(QStringLiteral("cli.pdf"));
        QString said;
        QTextStream out(&said);
        QTextStream err(&said);
        if (RunPrintCommand(design, dir.filePath(QStringLiteral("log.adi")), pdf, 150, request, out, err) != 0)
            qWarning("%s", qPrintable(said));
        return pdf;
    }
};
}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Where)

class TestStationCall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint"));
        QStandardPaths::setTestModeEnabled(true);
    }

    void everyWayPrintsTheStationsCall_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Where>("where");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stationCallsign");  // the log's, when it has one
        QTest::addColumn<QString>("shown");
        const std::pair<const char*, Way> ways[] = {{"window's print", Way::WindowPrint},
                                                    {"preview", Way::Preview},
                                                    {"picture export", Way::PictureExport},
                                                    {"command line", Way::CommandLine}};
        for (const auto& [name, way] : ways) {
            const auto row = [wayName = name](const char* what) -> QTestData& {
                return QTest::addRow("%s: %s", wayName, what);
            };
            row("the stand-in MYCALL") << way << Where::Front << "MYCALL" << QByteArray() << "DL1ABC";
            row("{MY_CALL}") << way << Where::Front << "{MY_CALL}" << QByteArray() << "DL1ABC";
            row("words around it") << way << Where::Front << "73 de {MY_CALL}" << QByteArray() << "73 de DL1ABC";
            row("the log's own call first")
                << way << Where::Front << "{MY_CALL}" << QByteArray("DL1ABC/P") << "DL1ABC/P";
            // The canvas previews a label at the zoom that fits it; the other ways print it.
            if (way != Way::Preview)
                row("on a label") << way << Where::Label << "73 de {MY_CALL}" << QByteArray() << "73 de DL1ABC";
        }
        // Printing and export draw the fronts; the canvas shows the back as any side.
        QTest::addRow("preview: on the back")
            << Way::Preview << Where::Back << "73 de {MY_CALL}" << QByteArray() << "73 de DL1ABC";
        QTest::addRow("preview: the stand-in on the back")
            << Way::Preview << Where::Back << "MYCALL" << QByteArray("DL1ABC/P") << "DL1ABC/P";
    }
    void everyWayPrintsTheStationsCall()
    {
        QFETCH(Way, way);
        QFETCH(Where, where);
        QFETCH(QString, text);
        QFETCH(QByteArray, stationCallsign);
        QFETCH(QString, shown);
        const bool pdf = way == Way::WindowPrint || way == Way::CommandLine;
        // Printed cards are read back with pdftotext.
        if (pdf)
            REQUIRE_PDFTOTEXT();
        Station card(text, stationCallsign, where);
        const Card printed = card.Print(way);
        if (pdf) {
            for (const QString& word : shown.split(u' '))
                QVERIFY2(printed.words.contains(word), qPrintable(printed.words.join(u' ')));
            QVERIFY(!printed.words.contains(QStringLiteral("MYCALL")));
            QVERIFY(!printed.words.contains(QStringLiteral("{MY_CALL}")));
            return;
        }
        // A picture is that of the same card reading the call as it stands, and not of a side
        // without the text (the front, say, where the text lies on the back).
        Station plain(shown, stationCallsign, where);
        const Card expected = plain.Print(way);
        QVERIFY(!printed.picture.isNull());
        QCOMPARE(printed.picture, expected.picture);
        Station empty(QString(), stationCallsign, where);
        QVERIFY(printed.picture != empty.Print(way).picture);
    }

    // My Station changed while a contact is previewed shows on the canvas at once.
    void theCanvasFollowsMyStation()
    {
        Station card(QStringLiteral("{MY_CALL}"), {}, Where::Front);
        const QImage before = card.Print(Way::Preview).picture;
        StationDetails other;
        other.call = QStringLiteral("ZZ9ZZZ");
        card.session.SetStation(other);
        Station plain(QStringLiteral("ZZ9ZZZ"), {}, Where::Front);
        const QImage expected = plain.Print(Way::Preview).picture;
        QVERIFY(card.view.grab().toImage().copy(kShown) == expected);
        QVERIFY(before != expected);
    }
};

QTEST_MAIN(TestStationCall)
#include "tst_stationcall.moc"
