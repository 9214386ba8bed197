// mevqslprint-cli: card work from a script, and a way to check a design without a display.

#include "CliAdif.h"
#include "CliCheck.h"
#include "CliDesign.h"
#include "CliExport.h"
#include "CliNew.h"
#include "CliPrint.h"
#include "CliTemplates.h"
#include "CliText.h"
#include "model/PaintContext.h"
#include "platform/AppInfo.h"
#include "platform/Languages.h"
#include "print/PdfFileOutput.h"
#include "print/StockFit.h"
#include "qso/Qsos.h"
#include "qso/StationDetails.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {
// Kept apart from the 1 returned when a station file or log cannot be read, so that a script can
// tell a mistyped command from a bad file.
constexpr int kUsageError = 2;
// A card at 1200 dpi is already 6614 by 4252 pixels.
constexpr int kMinDpi = 24;
// The card is 140 by 90 mm: 140 / 25.4 x 1200 gives 6614 pixels across and 90 / 25.4 x 1200 gives
// 4252 down. Only render checks --dpi against this range; print has the narrower one below.
constexpr int kMaxDpi = 1200;
// Printed pages: a card holds no picture finer than 600 dpi (CardArtCache), and below 72 dpi the
// 5-pixel gaps between cards grow to almost 2 mm.
constexpr int kMinPrintDpi = 72;
// At 72 dpi five pixels come to 5 x 25.4 / 72 = 1.76 mm. The print branch of main checks this pair
// itself, while export hands its --dpi text to ExportArguments::Read.
constexpr int kMaxPrintDpi = 600;

// Only the tool's own messages reach the terminal: scripts read stderr, and Qt's notes about
// the session (no runtime folder, no screen) are not about the card.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt ends the program once the handler returns from a fatal message, so this is the last
    // chance to say why. Everything milder is dropped, warnings included, which also hides them
    // while debugging the tool.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Stays outside tr, so the syntax reads the same in every language. A command or option that
// changes has to change here, in Description and in the branches of main, since nothing ties the
// three together.
const char* const kCommands =
    "usage: mevqslprint-cli new OUT.mevqsl (--face WxH | --stock NAME | --template NAME)\n"
    "       mevqslprint-cli dump DESIGN.mevqsl\n"
    "       mevqslprint-cli render DESIGN.mevqsl OUT.png [--zoom 1..4] [--dpi 24..1200]\n"
    "                              [--qso LOG.adi [--index N]] [--station STATION.ini]\n"
    "                              [--side front|back] [--guide]\n"
    "       mevqslprint-cli resave DESIGN.mevqsl OUT.mevqsl\n"
    "       mevqslprint-cli print DESIGN.mevqsl [LOG.adi] OUT.pdf [--dpi 72..600]\n"
    "                             [--only-unsent] [--sort log|call|bureau] [--start N]\n"
    "                             [--layout 4up|1up] [--offset X,Y] [--group N]\n"
    "                             [--mark-sent SENT.adi [--sent-via B|D|M|E]]\n"
    "                             [--no-blank-fill] [--stock NAME] [--no-fit]\n"
    "                             [--sides front|back|both [--duplex long|short|manual]\n"
    "                             [--back-offset X,Y]] [--station STATION.ini]\n"
    "       mevqslprint-cli stocks [--search TEXT]\n"
    "       mevqslprint-cli export DESIGN.mevqsl LOG.adi FOLDER [--format jpeg|png]\n"
    "                              [--dpi 72..600] [--quality Q] [--name PATTERN] [--jobs N]\n"
    "                              [--transparent] [--replace] [--quiet] [--only-unsent]\n"
    "                              [--sort log|call|bureau] [--group N]\n"
    "                              [--mark-sent SENT.adi [--sent-via B|D|M|E]]\n"
    "                              [--sides front|back|both [--side-by-side]]\n"
    "                              [--station STATION.ini]\n"
    "       mevqslprint-cli check DESIGN.mevqsl LOG.adi [--station STATION.ini]\n"
    "       mevqslprint-cli adif LOG.adi\n"
    "       mevqslprint-cli fields LOG.adi\n"
    "       mevqslprint-cli templates";

// Hands back the exit status so that a caller can report and leave in one statement, as in "return
// Usage(err, ...)". Everything goes to err, which keeps the output stream clean for a script that
// captures it.
int Usage(QTextStream& err, const QString& error = {})
{
    // Without a message the list of commands stands alone; main uses that when no particular
    // option can be blamed.
    if (!error.isEmpty())
        err << "mevqslprint-cli: " << error << '\n';
    // Qt::endl also flushes, so the text is out before main returns the status.
    err << kCommands << '\n' << CliText::tr("Try 'mevqslprint-cli --help' for more information.") << Qt::endl;
    return kUsageError;
}

// Built on each call instead of held in a constant, because tr looks the text up when it runs: a
// constant initialised before main would be made before the translations are installed. The whole
// help is one source string, so changing a single character means its translation no longer
// matches until that is updated too.
QString Description()
{
    return CliText::tr("Mev QSL Print's card work from a script; needs no display.\n"
                       "\n"
                       "Commands:\n"
                       "  new OUT.mevqsl                  a new design, never over a file that is there: an\n"
                       "                                  empty label of --face WxH millimetres (20 x 10 to\n"
                       "                                  300 x 300) or of the label of --stock NAME, or a\n"
                       "                                  copy of the shipped template --template NAME\n"
                       "  dump DESIGN.mevqsl              the design's version, zoom, face (\"face card 140 x\n"
                       "                                  90 mm\", \"face 63.5 x 38.1 mm\") and element count,\n"
                       "                                  then every element with its type, class, rectangle\n"
                       "                                  and all of its settings (shrink to fit and the date\n"
                       "                                  style where it has them); a side's guide picture as\n"
                       "                                  a guide line before its elements, and a back side's\n"
                       "                                  elements after a line reading back\n"
                       "  render DESIGN.mevqsl OUT.png    the card as it prints, at the canvas's pixels (the\n"
                       "                                  card 550 by 350, a label 550 to 140 mm, times\n"
                       "                                  --zoom); with --dpi, at its printed size (the card\n"
                       "                                  140 by 90 mm: 1654 by 1063 pixels at 300 dpi, a\n"
                       "                                  label its own), as export writes it; with --qso,\n"
                       "                                  its QSO fields show one contact of the log; --side\n"
                       "                                  back draws the back side, and --guide the side's\n"
                       "                                  guide picture under its elements, as the canvas\n"
                       "                                  shows it\n"
                       "  resave DESIGN.mevqsl OUT.mevqsl reads the design and writes it back\n"
                       "  print DESIGN.mevqsl [LOG.adi] OUT.pdf\n"
                       "                                  a card for every contact of the log, four to an A4\n"
                       "                                  page or as the stock says, into a PDF file of the\n"
                       "                                  stock's paper; without a log, the design's\n"
                       "                                  page of blank cards. The print options choose the\n"
                       "                                  contacts and their order, where the cards go on the\n"
                       "                                  paper, whether blank cards fill the rest of the\n"
                       "                                  last page, and write the printed contacts as sent;\n"
                       "                                  --sides prints the backs alone (onto cards whose\n"
                       "                                  fronts came printed) or both sides, for a printer\n"
                       "                                  that prints both (a front page, then its back) or\n"
                       "                                  --duplex manual (all fronts, then all backs)\n"
                       "  stocks                          the card stocks --stock can name, built-in, your\n"
                       "                                  own and the label products of the gLabels\n"
                       "                                  database, each with its page, cells, cell size\n"
                       "                                  and kind (loose paper, card sheet, label sheet or\n"
                       "                                  roll); with --search, only those whose names hold\n"
                       "                                  every word of it\n"
                       "  export DESIGN.mevqsl LOG.adi FOLDER\n"
                       "                                  a picture file of every card, as printed, into the\n"
                       "                                  folder (JPEG at 300 dpi unless told otherwise), for\n"
                       "                                  e-mail and electronic QSL services; one line for\n"
                       "                                  every picture written; --sides back pictures the\n"
                       "                                  backs, --sides both each side into a file of its\n"
                       "                                  own (NAME_front, NAME_back) or, --side-by-side,\n"
                       "                                  both on one picture\n"
                       "  check DESIGN.mevqsl LOG.adi     every card of the log bound and measured as it will\n"
                       "                                  print: one line for each value that is cut even\n"
                       "                                  shrunk (\"card 3, DL1ABC: NAME \"...\" is cut\") and\n"
                       "                                  each field left empty, then the counts\n"
                       "  adif LOG.adi                    the log's contacts as the cards will show them, one\n"
                       "                                  tab-separated line each\n"
                       "  fields LOG.adi                  the log's field names, each with the number of\n"
                       "                                  contacts that have a value for it: the names a log\n"
                       "                                  field on a card can show\n"
                       "  templates                       the templates shipped with the program, one a line:\n"
                       "                                  the name, the face and the design file's path,\n"
                       "                                  tab-separated\n"
                       "\n"
                       "The station's details (--station) are an INI file with a [Station] group of the keys\n"
                       "Call, Name, City, Grid, CqZone, ItuZone, Country, QslRoute and Email; the card's log\n"
                       "fields STATION_CALLSIGN, MY_NAME, MY_CITY, MY_GRIDSQUARE, MY_CQ_ZONE, MY_ITU_ZONE,\n"
                       "MY_COUNTRY, MY_QSL_VIA and MY_EMAIL show them where the contact has no value, and so\n"
                       "do the fields of a card's texts ({MY_NAME}); the call sign is {MY_CALL}, and stands\n"
                       "where a text or text art of the design reads MYCALL.\n"
                       "\n"
                       "Exit status: 0 when the command worked, 1 when a file cannot be read or written,\n"
                       "2 for a wrong command line, 3 when check found a value cut.");
}
}  // namespace

// Works downwards through a chain of tests: parse errors, help and version, then each command by
// its name and number of files. A branch that matches returns the exit status. A command whose
// files or options do not fit falls through to the later tests, which narrow what may still be set
// and end in a usage error. The order of the branches is therefore part of the checking, and a new
// command has to stand above the test that would refuse its options.
int main(int argc, char** argv)
{
    // Rendering needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Comes before the application object, whose construction can already produce the notes that
    // are to be kept quiet.
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);
    // Read back through applicationVersion when --version is answered below.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppInfo::kVersion));
    // A script's tool keeps no settings: it speaks the language of its environment (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG), and what it prints of a design or a log stays as it is.
    Translations translations;
    // Has to come before the first CliText::tr: the option descriptions below are translated as
    // they are built, not when the help is shown.
    translations.Install(Languages::Match(QLocale::system().uiLanguages()));
    // Both streams are buffered and live until main returns, when their destructors flush what is
    // left. The commands borrow them by reference.
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    // Help and version are ordinary options here, because main calls parse, not process, and so
    // has to answer them itself.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CliText::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CliText::tr("Show the tool's version and exit."));
    // The same constant sets the help text and the check in the render branch, so the two cannot
    // drift apart.
    const QCommandLineOption zoomOption(QStringLiteral("zoom"),
                                        CliText::tr("render only: the zoom, 1 to %1 (default 1).").arg(kMaxZoom),
                                        QStringLiteral("1..%1").arg(kMaxZoom));
    // One option with three meanings: its value stays text until the command is known, and each
    // branch applies its own range and default. For render, leaving it out is a choice in itself,
    // the canvas's own pixels, so it has no default value here.
    const QCommandLineOption dpiOption(
        QStringLiteral("dpi"),
        CliText::tr("render: the card at its printed size (the card's 140 by 90 mm, a label's own), at N dots "
                    "per inch, 24 to 1200 (without it, the canvas's own pixels); "
                    "print: dots per inch of what is drawn as pixels, 72 to 600 "
                    "(default %1); export: the pictures' dots per inch, 72 to 600 "
                    "(default 300: 1654 by 1063 pixels).")
            .arg(PdfFileOutput::kDpi),
        QStringLiteral("N"));
    // Also decides whether --index is allowed, as that option means nothing without a log to count
    // in.
    const QCommandLineOption qsoOption(QStringLiteral("qso"),
                                       CliText::tr("render only: fill the QSO fields from a contact of this ADIF log."),
                                       QStringLiteral("LOG.adi"));
    const QCommandLineOption indexOption(QStringLiteral("index"),
                                         CliText::tr("render with --qso only: which contact, counted from 0 in the "
                                                     "log's order (default 0)."),
                                         QStringLiteral("N"));
    // Shared by four commands, so it is missing from renderOnly further down but present in
    // renderOptions, which guards the commands that take no options.
    const QCommandLineOption stationOption(
        QStringLiteral("station"),
        CliText::tr("render, print, export and check: the station's details, an INI file "
                    "(see below)."),
        QStringLiteral("STATION.ini"));
    const QCommandLineOption searchOption(
        QStringLiteral("search"),
        CliText::tr("stocks only: the stocks whose names hold every word of TEXT, ignoring case (\"7160\", "
                    "\"Avery 51\")."),
        QStringLiteral("TEXT"));
    const QCommandLineOption faceOption(
        QStringLiteral("face"),
        CliText::tr("new only: an empty design of W by H millimetres, \"63.5x38.1\", from 20 x 10 to 300 x 300."),
        QStringLiteral("WxH"));
    const QCommandLineOption templateOption(
        QStringLiteral("template"),
        CliText::tr("new only: a copy of the shipped template of that name (see the templates command)."),
        QStringLiteral("NAME"));
    const QCommandLineOption sideOption(
        QStringLiteral("side"), CliText::tr("render only: the side of the card, front or back (default front)."),
        QStringLiteral("front|back"));
    const QCommandLineOption guideOption(
        QStringLiteral("guide"),
        CliText::tr("render only: draw the side's guide picture under its elements, which a card printed or "
                    "exported never shows."));
    parser.addOptions({help, version, zoomOption, dpiOption, qsoOption, indexOption, stationOption, searchOption,
                       faceOption, templateOption, sideOption, guideOption});
    // Registers its options with the parser and later reads them back from it, so the same object
    // serves for both. --stock comes from here too, although new uses it as well.
    const PrintRunArguments printRun;
    parser.addOptions(printRun.Options());
    const ExportArguments exportArgs;
    parser.addOptions(exportArgs.Options());
    parser.addPositionalArgument(
        QStringLiteral("command"),
        CliText::tr("new, dump, render, resave, print, stocks, export, check, adif, fields or templates."));
    parser.addPositionalArgument(QStringLiteral("files"), CliText::tr("the command's files."),
                                 QStringLiteral("FILE..."));
    // parse only reports a failure, where process would print its own message and exit. That lets
    // a wrong option get the same usage text and status as the other mistakes. It also comes
    // first: an unknown option beside --help is still an error.
    if (!parser.parse(app.arguments()))
        return Usage(err, parser.errorText());
    // Answered before the command is looked for, so that --help works on its own.
    if (parser.isSet(help)) {
        out << parser.helpText() << Qt::flush;
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    }

    QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return Usage(err);
    // Taking the command off leaves just its files in args, so the sizes tested below count files:
    // "dump card.mevqsl" gives 1.
    const QString command = args.takeFirst();
    // optionNames lists options as often as they were given, so the count proves that nothing but
    // one --search is there. "stocks --search 7160" compares 1 with 1 and runs; plain "stocks"
    // compares 0 with 0 and searches for an empty text; "stocks --dpi 300" compares 1 with 0 and
    // falls through to a usage error.
    if (command == QLatin1String("stocks") && args.isEmpty() &&
        parser.optionNames().size() == (parser.isSet(searchOption) ? 1 : 0))
        return RunStocksCommand(parser.value(searchOption), out, err);
    if (parser.isSet(searchOption))
        return Usage(err, CliText::tr("--search is for stocks."));
    // This option is registered by PrintRunArguments, so main has no object for it and asks the
    // parser by name. The text has to match the registered name.
    const QString stockName = QStringLiteral("stock");
    if (command == QLatin1String("new") && args.size() == 1) {
        // Each bool counts as 0 or 1, so the sum is the number of different sources named for the
        // new design.
        const int chosen =
            int(parser.isSet(faceOption)) + int(parser.isSet(templateOption)) + int(parser.isSet(stockName));
        // The first test wants exactly one source. The second refuses anything beside it: "--face
        // 60x40 --dpi 300" has one source but two option names, and a --face given twice also
        // counts two.
        if (chosen != 1 || parser.optionNames().size() != 1)
            return Usage(err, CliText::tr("new takes one of --face, --stock and --template."));
        NewDesign design;
        if (parser.isSet(faceOption)) {
            const std::optional<CardFace> face = ParseFace(parser.value(faceOption));
            if (!face)
                return Usage(err, CliText::tr("the face is WxH in millimetres, from %1.").arg(CardFace::RangeText()));
            design.face = *face;
        } else if (parser.isSet(stockName)) {
            QString error;
            // The lookup words its own message, since it can tell an unknown name from a label
            // product that is not offered or a stock that does not print.
            const std::optional<CardStock> stock = FindNamedStock(parser.value(stockName), &error);
            if (!stock)
                return Usage(err, error);
            // A stock can be known and still have no usable face, so this is a second check after
            // the lookup, with its own message.
            const std::optional<CardFace> face = StockFit::FaceOf(*stock);
            if (!face)
                return Usage(err, CliText::tr("the labels of \"%1\" are larger than a face may be, %2.")
                                      .arg(stock->name, CardFace::RangeText()));
            design.face = *face;
        } else {
            // An empty path is the sign that no shipped template has the name, so it has to be
            // caught here before it reaches the command.
            design.templatePath = ShippedTemplatePath(parser.value(templateOption));
            if (design.templatePath.isEmpty())
                return Usage(err, CliText::tr("no template is named \"%1\"; the templates command lists them.")
                                      .arg(parser.value(templateOption)));
        }
        // By now either the face or the template path has been set from the command line, not
        // both.
        return RunNewCommand(args[0], design, out, err);
    }
    // Below this point neither option can be set, which is why renderOptions and renderOnly do not
    // list them.
    if (parser.isSet(faceOption) || parser.isSet(templateOption))
        return Usage(err, CliText::tr("--face and --template are for new."));
    // Covers --dpi and --station too, though print, export and check share some of these. It is
    // meant for the test after those commands have had their turn, ahead of the commands that take
    // no options.
    const bool renderOptions = parser.isSet(zoomOption) || parser.isSet(dpiOption) || parser.isSet(qsoOption) ||
                               parser.isSet(indexOption) || parser.isSet(stationOption) || parser.isSet(sideOption) ||
                               parser.isSet(guideOption);
    // Read once the command line is known to be right: a wrong one is a usage error first.
    std::optional<StationDetails> station;
    // True when there is nothing to read or the file was read; the assignment inside the condition
    // stores the details and tests them at once. On false, ReadStationOption has already written
    // its line on err, so callers just return 1. Without --station the details stay unset.
    const auto readStation = [&] {
        return !parser.isSet(stationOption) || (station = ReadStationOption(parser.value(stationOption), err));
    };

    if (command == QLatin1String("render") && args.size() == 2) {
        // Options of another command are refused, not ignored, so that a script does not take them
        // to have had an effect.
        if (printRun.AnySet(parser))
            return Usage(err, CliText::tr("the print options are for print and export."));
        if (exportArgs.AnySet(parser))
            return Usage(err, CliText::tr("the export options are for export."));
        // Starts as true so that an option left out, which never reaches toInt, passes the check.
        // With "--zoom 2x" toInt sets it to false and the range test stops the run.
        bool ok = true;
        const int zoom = parser.isSet(zoomOption) ? parser.value(zoomOption).toInt(&ok) : 1;
        if (!ok || zoom < 1 || zoom > kMaxZoom)
            return Usage(err, CliText::tr("the zoom is a whole number from 1 to %1.").arg(kMaxZoom));
        // Left unset without --dpi, which asks for the canvas's pixels; a number asks for the
        // printed size.
        std::optional<int> dpi;
        if (parser.isSet(dpiOption)) {
            dpi = parser.value(dpiOption).toInt(&ok);
            if (!ok || *dpi < kMinDpi || *dpi > kMaxDpi)
                return Usage(err, CliText::tr("the dpi is a whole number from %1 to %2.").arg(kMinDpi).arg(kMaxDpi));
        }
        if (parser.isSet(indexOption) && !parser.isSet(qsoOption))
            return Usage(err, CliText::tr("--index names a contact of the --qso log."));
        // ok can be reused without a reset: a failed conversion above has already returned, so it
        // is true on arrival here.
        const int index = parser.isSet(indexOption) ? parser.value(indexOption).toInt(&ok) : 0;
        if (!ok || index < 0)
            return Usage(err, CliText::tr("the index is a whole number from 0."));
        // The comparison is exact, so "Back" is refused.
        const QString side = parser.isSet(sideOption) ? parser.value(sideOption) : QStringLiteral("front");
        if (side != QLatin1String("front") && side != QLatin1String("back"))
            return Usage(err, CliText::tr("the side is front or back."));
        // Follows the checks of the option values, so a wrong number is reported before any file
        // is opened. The exit status then tells the two apart: 2 for the value, 1 for the file.
        if (!readStation())
            return 1;
        RenderRequest request;
        request.zoom = zoom;
        request.dpi = dpi;
        // The request borrows the details from main's own variable, which outlives the command;
        // null means that none were given.
        request.station = station ? &*station : nullptr;
        request.side = side == QLatin1String("back") ? Side::Back : Side::Front;
        request.guide = parser.isSet(guideOption);
        // The card is drawn without a contact, so no log has to be read.
        if (!parser.isSet(qsoOption))
            return RunRenderCommand(args[0], args[1], request, err);
        const QString logPath = parser.value(qsoOption);
        // Has to live until the render command returns, because the request points at a contact
        // inside it.
        Qsos qsos;
        if (!ReadLogFile(logPath, qsos, err))
            return 1;
        // The upper limit can be checked only now that the log is read. With 3 contacts, 0 to 2
        // are accepted and 3 is refused; an empty log refuses even the default 0. This is a
        // failure with status 1, not a usage error, because it depends on the file's content.
        if (index >= qsos.GetCount()) {
            err << "mevqslprint-cli: "
                << CliText::tr("%1: has %n contacts, so no contact %2 (they are counted from 0)", nullptr,
                               qsos.GetCount())
                       .arg(logPath)
                       .arg(index)
                << Qt::endl;
            return 1;
        }
        request.contact = &qsos.GetAt(index);
        return RunRenderCommand(args[0], args[1], request, err);
    }
    // The options that no command but render takes. Setting one makes export, print and check skip
    // their branches and end in a usage error. --dpi and --station are left out on purpose, as
    // other commands accept them.
    const bool renderOnly = parser.isSet(zoomOption) || parser.isSet(qsoOption) || parser.isSet(indexOption) ||
                            parser.isSet(sideOption) || parser.isSet(guideOption);
    if (command == QLatin1String("export") && args.size() == 3 && !renderOnly) {
        // Print and export share the options that choose contacts and sides, so only those that
        // place cards on paper are refused here.
        if (printRun.PageOptionSet(parser))
            return Usage(err, CliText::tr("--start, --layout, --stock, --no-fit, --offset, --no-blank-fill, "
                                          "--duplex and --back-offset place cards on paper; export makes "
                                          "pictures."));
        PrintRunRequest printRequest;
        ExportRequest exportRequest;
        exportRequest.settings.folder = args[2];
        // --dpi is main's own option, so ExportArguments is handed its text. Unset is passed on as
        // such, which keeps "not given" distinct from a wrong value.
        const std::optional<QString> dpi =
            parser.isSet(dpiOption) ? std::optional(parser.value(dpiOption)) : std::nullopt;
        // Export requires a log among its three files, so options that need one are acceptable:
        // hence the true.
        if (const std::optional<QString> wrong = printRun.Read(parser, true, printRequest))
            return Usage(err, *wrong);
        if (const std::optional<QString> wrong = exportArgs.Read(parser, dpi, exportRequest))
            return Usage(err, *wrong);
        // Joins one value from each request, so it has to follow both Read calls. An unset sides
        // also differs from Both, so --side-by-side without --sides is refused as well.
        if (exportRequest.settings.sideBySide && printRequest.sides != Sides::Both)
            return Usage(err, QStringLiteral("--side-by-side puts both sides on one picture; give --sides both."));
        if (!readStation())
            return 1;
        // The settings hold details by value, not a pointer as render does, so without --station
        // they get an empty set.
        exportRequest.settings.station = station.value_or(StationDetails{});
        return RunExportCommand(args[0], args[1], exportRequest, printRequest, out, err);
    }
    // The commands from here on take no export options, so one test serves for them all.
    if (exportArgs.AnySet(parser))
        return Usage(err, CliText::tr("the export options are for export."));
    // Two or three files fit, because the log in the middle may be left out.
    if (command == QLatin1String("print") && (args.size() == 2 || args.size() == 3) && !renderOnly) {
        bool ok = true;
        // The drawing resolution falls back to the PDF output's own default, the same constant
        // that the help text shows.
        const int dpi = parser.isSet(dpiOption) ? parser.value(dpiOption).toInt(&ok) : PdfFileOutput::kDpi;
        if (!ok || dpi < kMinPrintDpi || dpi > kMaxPrintDpi)
            return Usage(
                err,
                CliText::tr("the dpi of print is a whole number from %1 to %2.").arg(kMinPrintDpi).arg(kMaxPrintDpi));
        // With three files the log is the middle one; with two, an empty name stands for no log
        // and asks for blank cards. The PDF is the last file either way, which is why the call
        // below uses args.last().
        const QString log = args.size() == 3 ? args[1] : QString();
        PrintRunRequest request;
        // Told whether a log was named, Read can refuse the options that make no sense without
        // one.
        if (const std::optional<QString> wrong = printRun.Read(parser, !log.isEmpty(), request))
            return Usage(err, *wrong);
        if (!readStation())
            return 1;
        // Copied as an optional, so the print command can tell that no station file was given.
        request.station = station;
        return RunPrintCommand(args[0], log, args.last(), dpi, request, out, err);
    }
    // --station is the one option check accepts. Anything else makes this condition false and is
    // caught by the test below; export options have been refused already.
    if (command == QLatin1String("check") && args.size() == 2 && !renderOnly && !parser.isSet(dpiOption) &&
        !printRun.AnySet(parser)) {
        if (!readStation())
            return 1;
        return RunCheckCommand(args[0], args[1], station ? &*station : nullptr, out, err);
    }
    // The remaining commands take no options at all. Search, face, template and export options
    // were refused further up, so testing these two groups completes the check. It also catches a
    // render, print or check whose options or number of files did not fit its branch.
    if (renderOptions || printRun.AnySet(parser))
        return Usage(err);
    // From here on the name and the exact number of files decide; a wrong number falls to the last
    // line.
    if (command == QLatin1String("dump") && args.size() == 1)
        return RunDumpCommand(args[0], out, err);
    // Gets no output stream, as its result is the written design and just failures need words.
    if (command == QLatin1String("resave") && args.size() == 2)
        return RunResaveCommand(args[0], args[1], err);
    if (command == QLatin1String("adif") && args.size() == 1)
        return RunAdifCommand(args[0], out, err);
    if (command == QLatin1String("fields") && args.size() == 1)
        return RunFieldsCommand(args[0], out, err);
    if (command == QLatin1String("templates") && args.isEmpty())
        return RunTemplatesCommand(out, err);
    // Reached by an unknown command, or by a known one with the wrong number of files and no
    // option that an earlier test refused.
    return Usage(err);
}
