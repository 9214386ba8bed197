/*
 * Reads the printing options, runs a print to PDF and lists the card stocks. PrintRunArguments
 * turns the command line into a PrintRunRequest and stops at the first wrong value.
 * RunPrintCommand tests the output files, reads the design, checks that it fits the stock, settles
 * the sides, picks the contacts and hands all to a QslPrintJob; the file of contacts marked as
 * sent comes last, after a good print. The contacts are pointers into the Qsos they were chosen
 * from, which must outlive them.
 */
#include "CliPrint.h"

#include "CliAdif.h"
#include "CliDesign.h"
#include "CliText.h"
#include "document/Design.h"
#include "model/ContactRow.h"
#include "platform/WholeFileWriter.h"
#include "print/CardLayout.h"
#include "print/CardStockFile.h"
#include "print/CardStockList.h"
#include "print/CardStocks.h"
#include "print/LabelTemplates.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "print/StockFit.h"
#include "print/StockSearch.h"
#include "qso/AdifSentLog.h"
#include "qso/Qsos.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QPointF>

#include <cmath>

namespace {
// Each value is the index of its option in the list from MakeOptions, as isSet and value look it
// up in m_options. The two must keep one order: BackOffset is 13 and back-offset is the fourteenth
// entry. An option inserted in only one of them would shift those after it onto wrong names.
enum Option {
    OnlyUnsent,
    Sort,
    Start,
    Layout,
    Offset,
    Group,
    MarkSent,
    SentVia,
    NoBlankFill,
    Stock,
    NoFit,
    SidesOption,
    Duplex,
    BackOffset
};

QList<QCommandLineOption> MakeOptions()
{
    return {
        {QStringLiteral("only-unsent"), CliText::tr("print, export: only contacts whose QSL_SENT is not Y.")},
        {QStringLiteral("sort"),
         CliText::tr(
             "print, export: the contacts' order: log (as in the log, the default), call (by call sign) or "
             "bureau (by the call's prefix, then call, then date; by the QSL manager's call where QSL_VIA names one)."),
         QStringLiteral("log|call|bureau")},
        {QStringLiteral("start"),
         CliText::tr("print: the first card's position on the first page, from 1 to the stock's cards a page "
                     "(on A4 1 to 4: left top, right top, left bottom, right bottom; default 1), for a sheet "
                     "already partly used."),
         QStringLiteral("N")},
        {QStringLiteral("layout"),
         CliText::tr("print: 4up, four cards to an A4 page (the default), or 1up, one to a postcard page of "
                     "140 by 90 mm; the same as --stock with those stocks."),
         QStringLiteral("4up|1up")},
        {QStringLiteral("offset"),
         CliText::tr("print: moves everything printed X millimetres right and Y down (negative: left and up), "
                     "each from -25 to 25."),
         QStringLiteral("X,Y")},
        {QStringLiteral("group"),
         CliText::tr("print, export: up to N consecutive contacts with one station share a card, 1 to 6, as far as the "
                     "design has contact rows (default 1)."),
         QStringLiteral("N")},
        {QStringLiteral("mark-sent"),
         CliText::tr("print, export: also write the contacts to this new ADIF file with QSL_SENT Y, QSL_SENT_DATE "
                     "of today and QSL_SENT_VIA as --sent-via says, for the logger to import."),
         QStringLiteral("SENT.adi")},
        {QStringLiteral("sent-via"),
         CliText::tr("print, export with --mark-sent: how the cards went out, B (the bureau, the default of "
                     "print), D (direct), M (a QSL manager) or E (electronic, the default of export)."),
         QStringLiteral("B|D|M|E")},
        {QStringLiteral("no-blank-fill"),
         CliText::tr("print: the last page gets only the cards of the contacts; without it, its positions "
                     "that no contact fills get blank cards (the design with empty QSO fields).")},
        {QStringLiteral("stock"),
         CliText::tr("print: the card stock by name, built-in, of your own or a label product of the gLabels "
                     "database, as \"Avery L7160\" (see the stocks command); the PDF gets its paper size, and its "
                     "cells must take the design's face. Cards on label sheets, card sheets and rolls always "
                     "print at full size. new: a design of the stock's label."),
         QStringLiteral("NAME")},
        {QStringLiteral("no-fit"),
         CliText::tr("print: cards on loose paper whose cells reach into the PDF's 5 mm border keep their "
                     "full size; without it, every card of the page is made smaller by one factor until all lie "
                     "within.")},
        {QStringLiteral("sides"),
         CliText::tr("print, export: the cards' sides, front (the default), back (print: the backs alone where "
                     "the fronts go, onto cards whose fronts came printed; the default of a design with nothing "
                     "on its front) or both (export: a picture of each side, NAME_front and NAME_back)."),
         QStringLiteral("front|back|both")},
        {QStringLiteral("duplex"),
         CliText::tr("print with --sides both: long or short (the default long), the edge a printer printing "
                     "both sides turns its sheets over about, each front page followed by its back; or manual, "
                     "all fronts, then all backs from the last sheet to the first, for a printer putting its "
                     "sheets face down, the pile put back turned over about its long edge."),
         QStringLiteral("long|short|manual")},
        {QStringLiteral("back-offset"),
         CliText::tr("print with --sides both: moves everything on the backs X millimetres right and Y down as "
                     "seen on the back, each from -25 to 25."),
         QStringLiteral("X,Y")},
    };
}

// A whole number from low to high, or nothing.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    // ok is false for empty text, for a fraction and for a number too large for an int, so those
    // give nothing too.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}

std::optional<double> Millimetres(const QString& text)
{
    bool ok = false;
    const double mm = text.toDouble(&ok);
    return ok && std::isfinite(mm) && std::abs(mm) <= PrintRunOptions::kMaxOffsetMm ? std::optional(mm) : std::nullopt;
}

// Millimetres right and down as "X,Y", each within what a printer needs; nothing when wrong.
std::optional<QPointF> OffsetOf(const QString& text)
{
    // The comma only parts X from Y, so decimals take a point: "1.5,-2" is 1.5 right and 2 up,
    // while "1,5,2" has three parts and "3" has one, and both give nothing.
    const QStringList parts = text.split(QLatin1Char(','));
    const std::optional<double> x = parts.size() == 2 ? Millimetres(parts[0]) : std::nullopt;
    const std::optional<double> y = parts.size() == 2 ? Millimetres(parts[1]) : std::nullopt;
    return x && y ? std::optional(QPointF(*x, *y)) : std::nullopt;
}

// The pointers lead into qsos, in the order SelectContacts gives; qsos must stay alive and
// unchanged while they are used.
std::vector<const QSO*> ContactsToPrint(const Qsos& qsos, const PrintRunRequest& request)
{
    ContactFilter filter;
    filter.onlyUnsent = request.onlyUnsent;
    std::vector<const QSO*> contacts;
    for (const int index : SelectContacts(qsos, filter, request.order))
        contacts.push_back(&qsos.GetAt(index));
    return contacts;
}

// Tells the reason on err when the file cannot be written, so the caller only has to return.
bool CanWrite(const QString& path, QTextStream& err)
{
    const Result<> writable = CheckWritable(path);
    if (!writable.Ok())
        err << "mevqslprint-cli: " << CliText::tr("%1: cannot be written: %2").arg(path, writable.Error().Describe())
            << Qt::endl;
    return writable.Ok();
}
}  // namespace

PrintRunArguments::PrintRunArguments() : m_options(MakeOptions()) {}

bool PrintRunArguments::AnySet(const QCommandLineParser& parser) const
{
    return std::any_of(m_options.begin(), m_options.end(),
                       [&parser](const QCommandLineOption& option) { return parser.isSet(option); });
}

// Counts only the options that concern pages and sheets. The others, such as the sides, the sort
// order and the group, serve the export of pictures as well.
bool PrintRunArguments::PageOptionSet(const QCommandLineParser& parser) const
{
    constexpr Option kPageOptions[] = {Start, Layout, Stock, NoFit, Offset, NoBlankFill, Duplex, BackOffset};
    return std::ranges::any_of(kPageOptions, [&](Option option) { return parser.isSet(m_options[option]); });
}

// The order of the steps matters: the stock or layout comes before the start position, which is
// bounded by its cards a page. Returns the first message, or nothing when all is well; after a
// message the request is filled only in part.
std::optional<QString> PrintRunArguments::Read(const QCommandLineParser& parser, bool haveLog,
                                               PrintRunRequest& request) const
{
    const auto isSet = [&](Option option) { return parser.isSet(m_options[option]); };
    const auto value = [&](Option option) { return parser.value(m_options[option]); };
    // SentVia needs no place in this list: it is refused further down without MarkSent, and
    // MarkSent is refused here when there is no log.
    if (!haveLog)
        for (const Option option : {OnlyUnsent, Sort, Group, MarkSent})
            if (isSet(option))
                return CliText::tr("--%1 chooses among the contacts of a log; give the log.")
                    .arg(m_options[option].names().constFirst());

    request.onlyUnsent = isSet(OnlyUnsent);
    if (isSet(Sort)) {
        const QString order = value(Sort);
        if (order == QLatin1String("log"))
            request.order = ContactOrder::Log;
        else if (order == QLatin1String("call"))
            request.order = ContactOrder::Call;
        else if (order == QLatin1String("bureau"))
            request.order = ContactOrder::Bureau;
        else
            return CliText::tr("the sort order is log, call or bureau.");
    }
    if (isSet(Stock) && isSet(Layout))
        return CliText::tr("--stock and --layout both choose the stock; give one.");
    if (isSet(Stock)) {
        // Whether its cells take the design's face is known once the design is read.
        QString error;
        request.options.stock = FindNamedStock(value(Stock), &error);
        if (!request.options.stock)
            return error;
        // A stock that stands for one of the classic layouts sets the layout too, so the two
        // agree.
        if (request.options.stock->classic)
            request.options.layout = *request.options.stock->classic;
    }
    request.options.fitPrintable = !isSet(NoFit);
    if (isSet(Layout)) {
        const QString layout = value(Layout);
        if (layout == QLatin1String("4up"))
            request.options.layout = SheetLayout::FourUp;
        else if (layout == QLatin1String("1up"))
            request.options.layout = SheetLayout::OneUp;
        else
            return CliText::tr("the layout is 4up or 1up.");
    }
    if (isSet(Start)) {
        const int cells = CardsPerSheet(request.options);
        // On a page of one card the upper bound is 2 instead of 1, so --start 2 passes here and
        // gets the clearer message below. With four cells the bounds are 1 to 4.
        const std::optional<int> start = WholeNumber(value(Start), 1, std::max(cells, 2));
        if (!start)
            return CliText::tr("the start position is a whole number from 1 to %1.").arg(cells);
        if (*start > 1 && cells == 1)
            return CliText::tr("a page of one card has no other start position than 1.");
        request.options.startPosition = *start;
    }
    if (isSet(Offset)) {
        const std::optional<QPointF> offset = OffsetOf(value(Offset));
        if (!offset)
            return CliText::tr("the offset is X,Y in millimetres, each from -%1 to %1.")
                .arg(PrintRunOptions::kMaxOffsetMm);
        request.options.offsetXMm = offset->x();
        request.options.offsetYMm = offset->y();
    }
    // Reads --sides, --duplex and --back-offset; a message from it ends this reading as well.
    if (std::optional<QString> wrong = ReadSides(parser, request))
        return wrong;
    if (isSet(Group)) {
        const std::optional<int> group = WholeNumber(value(Group), 1, kMaxContactRows);
        if (!group)
            return CliText::tr("the group is a whole number from 1 to %1.").arg(kMaxContactRows);
        request.options.contactsPerCard = *group;
    }
    request.options.fillLastSheet = !isSet(NoBlankFill);
    if (isSet(MarkSent)) {
        request.markSentPath = value(MarkSent);
        // An empty path means no marking at all to WriteMarkedSent, so an empty value is refused
        // here rather than dropped in silence.
        if (request.markSentPath.isEmpty())
            return CliText::tr("--mark-sent names the file to write.");
    }
    if (isSet(SentVia)) {
        if (!isSet(MarkSent))
            return CliText::tr("--sent-via says how the cards marked as sent went out; give --mark-sent.");
        // Stays unset without the option; WriteMarkedSent then takes the route its caller passes.
        request.sentVia = SentMark::RouteOfCode(value(SentVia));
        if (!request.sentVia)
            return CliText::tr("the route of --sent-via is B, D, M or E.");
    }
    return std::nullopt;
}

// The sides stay unset when the option is not given, as the default depends on the design and
// ChooseSides settles it later.
std::optional<QString> PrintRunArguments::ReadSides(const QCommandLineParser& parser, PrintRunRequest& request) const
{
    const auto isSet = [&](Option option) { return parser.isSet(m_options[option]); };
    const auto value = [&](Option option) { return parser.value(m_options[option]); };
    if (isSet(SidesOption)) {
        const QString sides = value(SidesOption);
        if (sides == QLatin1String("front"))
            request.sides = Sides::Front;
        else if (sides == QLatin1String("back"))
            request.sides = Sides::Back;
        else if (sides == QLatin1String("both"))
            request.sides = Sides::Both;
        else
            return CliText::tr("the sides are front, back or both.");
    }
    // An unset optional is not equal to Both, so --duplex or --back-offset without --sides is
    // refused too.
    const bool both = request.sides == Sides::Both;
    for (const Option option : {Duplex, BackOffset})
        if (isSet(option) && !both)
            return CliText::tr("--%1 is for printing both sides; give --sides both.")
                .arg(m_options[option].names().constFirst());
    PrintRunOptions& options = request.options;
    // Long and short set the flip; manual sets twoSided instead and leaves the flip as the request
    // had it.
    if (isSet(Duplex)) {
        const QString duplex = value(Duplex);
        if (duplex == QLatin1String("long"))
            options.flip = SheetFlip::LongEdge;
        else if (duplex == QLatin1String("short"))
            options.flip = SheetFlip::ShortEdge;
        else if (duplex == QLatin1String("manual"))
            options.twoSided = TwoSided::OneSideAtATime;
        else
            return CliText::tr("the duplex is long, short or manual.");
    }
    if (isSet(BackOffset)) {
        const std::optional<QPointF> offset = OffsetOf(value(BackOffset));
        if (!offset)
            return CliText::tr("the back offset is X,Y in millimetres, each from -%1 to %1.")
                .arg(PrintRunOptions::kMaxOffsetMm);
        options.backOffsetXMm = offset->x();
        options.backOffsetYMm = offset->y();
    }
    return std::nullopt;
}

// Settles the sides once the design is known. What was asked for wins; otherwise a design with
// only a back prints its back and any other its front. Back or both on a design without a back is
// refused with a line on err, and options is left as it was.
bool ChooseSides(const Design& design, const QString& designPath, std::optional<Sides> asked, PrintRunOptions& options,
                 QTextStream& err)
{
    const Sides sides = asked.value_or(design.HasBackOnly() ? Sides::Back : Sides::Front);
    if (sides != Sides::Front && !design.HasBack()) {
        err << "mevqslprint-cli: " << CliText::tr("%1: has no back side").arg(designPath) << Qt::endl;
        return false;
    }
    options.sides = sides;
    return true;
}

// error must not be null, as each refusal writes its message there. The stock is returned as a
// copy, since the list it was found in ends with this function.
std::optional<CardStock> FindNamedStock(const QString& name, QString* error)
{
    const CardStockList stocks = CardStockList::Load(CardStockFile::DefaultPath(), LabelTemplates::Installed());
    const CardStock* stock = stocks.Find(name);
    // Looked up in any case, but used only when no stock was found, to tell why a known label
    // product is missing.
    const auto leftOut = std::ranges::find_if(stocks.LeftOut(), [&](const LeftOutProduct& product) {
        return product.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
    // The most telling reason comes first: a product left out, then a file of stocks that cannot
    // be read and so might have held the name, then a name nobody knows. A stock that was found
    // can still be refused for a problem of its own.
    if (!stock && leftOut != stocks.LeftOut().end())
        *error = CliText::tr("the label product \"%1\" is not offered: %2.").arg(leftOut->name, leftOut->reason);
    else if (!stock && !stocks.FileProblem().isEmpty())
        *error = CliText::tr("no built-in stock is named \"%1\", and your stocks cannot be read: %2")
                     .arg(name, stocks.FileProblem());
    else if (!stock)
        *error = CliText::tr("no stock is named \"%1\"; the stocks command lists them.").arg(name);
    else if (const std::optional<QString> wrong = CardStocks::Problem(*stock))
        *error = *wrong;
    else
        return *stock;
    return std::nullopt;
}

// Both qsos and contacts belong to the caller, because contacts points into qsos and is still
// needed after the return. False means that a line on err has told why there is nothing to print.
bool ReadChosenContacts(const QString& logPath, const PrintRunRequest& request, Qsos& qsos,
                        std::vector<const QSO*>& contacts, QTextStream& err)
{
    if (!ReadLogFile(logPath, qsos, err))
        return false;
    if (qsos.GetCount() == 0) {
        err << "mevqslprint-cli: " << CliText::tr("%1: holds no contacts to print").arg(logPath) << Qt::endl;
        return false;
    }
    // The new file holds only the chosen contacts, so it must not take the log's place. The test
    // stands after ReadLogFile because IsLoadedLog compares with the log that was read.
    if (!request.markSentPath.isEmpty() && qsos.IsLoadedLog(request.markSentPath)) {
        err << "mevqslprint-cli: "
            << CliText::tr("%1: is the log being printed; the contacts marked as sent go to a new file")
                   .arg(request.markSentPath)
            << Qt::endl;
        return false;
    }
    contacts = ContactsToPrint(qsos, request);
    // The log had contacts, so an empty choice means that the filter, which here asks only for
    // unsent ones, took none.
    if (contacts.empty()) {
        err << "mevqslprint-cli: " << CliText::tr("%1: every card was sent already, nothing to print").arg(logPath)
            << Qt::endl;
        return false;
    }
    return true;
}

// True when there is nothing to write or the file was written; the callers turn false into exit
// status 1. The route is the one the user gave, else via, the command's own default: Bureau from
// print, Electronic from export.
bool WriteMarkedSent(const PrintRunRequest& request, const std::vector<const QSO*>& contacts, QslRoute via,
                     QTextStream& out, QTextStream& err)
{
    if (request.markSentPath.isEmpty())
        return true;
    // The time is taken once for the whole file, so a run around midnight does not hand over two
    // dates.
    if (const Result<> written =
            WriteSentAdif(request.markSentPath, contacts, QDateTime::currentDateTime(), request.sentVia.value_or(via));
        !written.Ok()) {
        err << "mevqslprint-cli: "
            << CliText::tr("%1: cannot be written, no contact was marked as sent: %2")
                   .arg(request.markSentPath, written.Error().Describe())
            << Qt::endl;
        return false;
    }
    out << CliText::tr("Marked %n contacts as sent in %1", nullptr, int(contacts.size())).arg(request.markSentPath)
        << Qt::endl;
    return true;
}

// An empty logPath asks for blank cards. The status is 0 after a good run, 2 when the stock does
// not take the design's face and 1 for the other failures.
int RunPrintCommand(const QString& designPath, const QString& logPath, const QString& pdfPath, int dpi,
                    const PrintRunRequest& request, QTextStream& out, QTextStream& err)
{
    // Tested before the longer work, so a run does not print first and only then find that the
    // marked contacts have nowhere to go. The second path is tried only if the PDF's passes, which
    // keeps it to one line on err.
    if (!CanWrite(pdfPath, err) || (!request.markSentPath.isEmpty() && !CanWrite(request.markSentPath, err)))
        return 1;
    Design design;
    if (!ReadDesignFile(designPath, design, err))
        return 1;
    if (const std::optional<QString> misfit = StockFit::Misfit(CardStocks::Of(request.options), design.Face().Mm())) {
        err << "mevqslprint-cli: " << *misfit;
        // A label needs its stock named: no stock of labels is the default.
        if (!request.options.stock)
            err << CliText::tr(" Name the stock it prints on with --stock; stocks --search finds them.");
        err << Qt::endl;
        return 2;
    }
    PrintRunOptions options = request.options;
    if (!ChooseSides(design, designPath, request.sides, options, err))
        return 1;
    Qsos qsos;
    std::vector<const QSO*> contacts;
    // Without a log contacts stays empty, and the job below is made with no contact.
    if (!logPath.isEmpty() && !ReadChosenContacts(logPath, request, qsos, contacts, err))
        return 1;

    // The page comes from the stock of the same options the job runs with, so both agree on the
    // paper.
    PdfFileOutput output(pdfPath, PdfFileOutput::ForStock(CardStocks::Of(options)), dpi);
    QslPrintJob job(design, contacts, options);
    // The job gets a pointer into the request, which lives through the whole of this function.
    if (request.station)
        job.SetStation(&*request.station);
    if (job.Run(output) != QslPrintJob::Outcome::Printed) {
        // Line breaks in the failure text become spaces, so that it stays one line on err.
        err << "mevqslprint-cli: " << pdfPath << ": " << QString(job.FailureText()).replace(u'\n', u' ') << Qt::endl;
        return 1;
    }
    // English says "1 page" but, as before, "1 cards"; a translation's plural forms say both right.
    const QString pages =
        job.PageCount() == 1 ? CliText::tr("1 page") : CliText::tr("%n pages", nullptr, job.PageCount());
    // The log path, not the number of contacts, decides the wording.
    if (logPath.isEmpty())
        out << CliText::tr("Printed %n blank cards on %1 into %2", nullptr, job.CardCount()).arg(pages, pdfPath)
            << Qt::endl;
    else
        out << CliText::tr("Printed %n cards on %1 into %2", nullptr, job.CardCount()).arg(pages, pdfPath) << Qt::endl;
    // Comes after a good print, so a failed one marks nothing. If this file fails, the status is 1
    // though the PDF was made.
    return WriteMarkedSent(request, contacts, QslRoute::Bureau, out, err) ? 0 : 1;
}

// Writes a line for each stock whose name matches the search, with tabs between name, page, cells
// and kind. Status 2 means that the user's own file of stocks had a problem; the stocks that were
// loaded are listed all the same. Problems of the label templates are told but do not change the
// status.
int RunStocksCommand(const QString& search, QTextStream& out, QTextStream& err)
{
    const LabelCatalog& labels = LabelTemplates::Installed();
    const CardStockList stocks = CardStockList::Load(CardStockFile::DefaultPath(), labels);
    for (const CardStock& stock : stocks.All())
        if (NameMatches(stock.name, search))
            out << stock.name << '\t' << CardStocks::PageText(stock) << '\t' << stock.columns << " x " << stock.rows
                << " cells of " << CardStocks::SizeText(stock.cellMm) << (stock.turned ? ", turned" : "") << '\t'
                << CardStocks::KindText(stock.kind) << '\n';
    // The listing goes out before the lines on err, so the two keep their order on one terminal.
    out.flush();
    // Products left out are told only for a search with some text in it, so the plain listing is
    // not followed by a line for each of them.
    if (!search.trimmed().isEmpty())
        for (const LeftOutProduct& product : stocks.LeftOut())
            if (NameMatches(product.name, search))
                err << "mevqslprint-cli: " << CliText::tr("%1 is not offered: %2").arg(product.name, product.reason)
                    << '\n';
    if (const QString problems = LabelTemplates::ProblemSummary(labels); !problems.isEmpty())
        err << "mevqslprint-cli: " << problems << '\n';
    err.flush();
    if (stocks.FileProblem().isEmpty())
        return 0;
    err << "mevqslprint-cli: " << stocks.FileProblem() << Qt::endl;
    return 2;
}
