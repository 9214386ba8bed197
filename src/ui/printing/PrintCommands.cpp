/*
 * Carries the print commands from the first question to the finished page: cards for contacts,
 * blank cards, their preview and a calibration page. For contacts the order is fixed: the dialog's
 * options are stored, the design is readied, the cards are checked, the paper is set and only then
 * the output chosen. After a complete run the next start position is stored and a file of sent
 * contacts offered. A step that is cancelled or fails ends the command, leaving the later ones
 * undone. Design, log, station and run options are shared through the session.
 */
#include "PrintCommands.h"

#include "PrintSettings.h"
#include "PrinterAccess.h"
#include "document/Design.h"
#include "document/Session.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"
#include "print/CalibrationPage.h"
#include "print/CardCheck.h"
#include "print/CardGroups.h"
#include "print/CardLayout.h"
#include "print/CardStockFile.h"
#include "print/CardStocks.h"
#include "print/LabelTemplates.h"
#include "print/PdfFileOutput.h"
#include "print/StockFit.h"
#include "qso/AdifSentLog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }

// How the question about the log of sent cards names the route: "sent today via the bureau".
QString SentWords(QslRoute via)
{
    // The bureau leaves the switch for the return below it, which also serves a value outside the
    // list.
    switch (via) {
    case QslRoute::Direct: return PrintCommands::tr("direct");
    case QslRoute::Manager: return PrintCommands::tr("via the QSL manager");
    case QslRoute::Electronic: return PrintCommands::tr("electronically");
    case QslRoute::Bureau: break;
    }
    return PrintCommands::tr("via the bureau");
}

// The options a run leaves for the next: the sides as the last run of a two-sided design chose
// them, since a one-sided design prints its front only and a back for pre-printed cards its back.
PrintRunOptions KeptSides(PrintRunOptions options, const PrintRunOptions& last, const Design& design)
{
    // If the last two-sided design was printed on both sides, a run of a one-sided design in
    // between leaves that choice stored, and the next two-sided design starts from it.
    if (!design.HasBack() || design.HasBackOnly())
        options.sides = last.sides;
    return options;
}
}  // namespace

PrintCommands::PrintCommands(Session& session, UserPrompts& prompts, PrinterAccess& printers, QWidget& window,
                             PrintRunHooks hooks)
    : m_session(session), m_prompts(prompts), m_printers(printers), m_window(window), m_hooks(std::move(hooks))
{
}

void PrintCommands::PrintQsos()
{
    const Qsos& log = m_session.Log();
    if (log.GetCount() == 0) {
        m_prompts.Message(tr("No QSOs to Print!"), AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
        return;
    }
    const QString stocksPath = CardStockFile::DefaultPath();
    const LabelCatalog& labels = LabelTemplates::Installed();
    CardStockList stocks = CardStockList::Load(stocksPath, labels);
    // The label database is other programs' data: what of it cannot be read is only said.
    if (QString problems = LabelTemplates::ProblemSummary(labels); !problems.isEmpty() && m_hooks.status)
        m_hooks.status(problems.replace(0, 1, problems.front().toUpper()));
    if (!stocks.FileProblem().isEmpty())
        m_prompts.Message(tr("Your own card stocks could not be read, so only the built-in ones are offered.\n%1")
                              .arg(stocks.FileProblem()),
                          AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    const Design& design = m_session.GetDesign();
    // Read before this run stores its own options, because KeptSides needs the earlier sides both
    // after the dialog and after the printing.
    const PrintRunOptions last = PrintSettings::LastRunOptions(stocks);
    PrintRunDialog dialog(log, DesignContactRows(design, Side::Front), last, &m_window);
    // The back of cards whose fronts came printed prints alone unless the user asks for more.
    dialog.SetDesignSides({design.HasBack(),
                           {DesignContactRows(design, Sides::Front), DesignContactRows(design, Sides::Back),
                            DesignContactRows(design, Sides::Both)}},
                          design.HasBackOnly() ? Sides::Back : last.sides);
    // The list is moved into the dialog, so whatever reads stocks has to come before this line.
    dialog.SetStocks(std::move(stocks), stocksPath);
    dialog.SetFace(m_session.GetDesign().Face().Mm());
    // The dialog learns about a paper from the printer only through this callback.
    dialog.SetPaperCheck([this](const QPageLayout& paper) { return m_printers.CheckPaper(paper); });
    dialog.SetChoice(PrintSettings::LastContactChoice());
    dialog.SetSentVia(PrintSettings::LastSentVia());
    dialog.SetCalibration([this](const PrintRunOptions& options) { PrintCalibrationPage(options); });
    // Runs while the print dialog is still open, so the contacts and options are read from it anew
    // at each export. The callback refers to the local dialog and must not be kept beyond this
    // function.
    dialog.SetExportPictures([this, &dialog] {
        ReadyDesign();
        const std::vector<const QSO*> contacts = dialog.Contacts();
        // Only the front is checked here, whatever sides the dialog has chosen for printing.
        if (!CardsMayGo(contacts, dialog.Options().contactsPerCard, QslPrintJob::PrintedSides(Sides::Front),
                        tr("&Export")))
            return;
        const std::optional<QslRoute> via =
            ExportPicturesCommand(m_prompts, dialog, m_hooks.exportPictures)
                .Run(m_session.GetDesign(), contacts, dialog.Options().contactsPerCard, m_session.Station());
        // Without a route there is nothing to offer; with one, the exported contacts can be marked
        // as sent just like printed ones.
        if (via)
            OfferSentLog(contacts.size() == 1 ? tr("The picture of 1 contact was exported.")
                                              : tr("The pictures of %1 contacts were exported.").arg(contacts.size()),
                         contacts, *via);
    });
    // When the hook is set it takes the place of showing the dialog, and its answer counts as the
    // user's.
    const bool chosen = m_hooks.runDialog ? m_hooks.runDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (!chosen)
        return;
    m_session.SetRunOptions(dialog.Options());
    // Refers to the session's options, not to the dialog's, so changing those in the session
    // during the run would change this run too.
    const PrintRunOptions& options = m_session.RunOptions();
    // Each setting is written only when the one before it was, so kept holds the first failure and
    // the user is told once. This happens before the contacts are looked at: the choices stay for
    // the next run even if this one is cancelled later.
    Result<> kept = PrintSettings::SetLastRunOptions(KeptSides(options, last, design));
    if (kept.Ok())
        kept = PrintSettings::SetLastContactChoice(dialog.Choice());
    if (kept.Ok())
        kept = PrintSettings::SetLastSentVia(dialog.SentVia());
    ReportUnkept(kept);
    std::vector<const QSO*> contacts = dialog.Contacts();
    if (contacts.empty()) {
        m_prompts.Message(tr("No QSOs are checked to print."), AppName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Error);
        return;
    }

    ReadyDesign();
    // Asked before a printer is chosen, so a user who goes to look at a card instead has not been
    // through the print dialog for nothing.
    if (!CardsMayGo(contacts, options.contactsPerCard, QslPrintJob::PrintedSides(options.sides), tr("&Print")))
        return;
    // Must come before the output is chosen: the print dialog can replace the paper, and the
    // remembered one is then put back.
    m_printers.UsePaper(PdfFileOutput::ForStock(CardStocks::Of(options)));
    const PrinterAccess::Choice printer = ChooseOutput(true);
    if (!printer.output)
        return;
    QslPrintJob job(m_session.GetDesign(), contacts, options);
    job.SetStation(&m_session.Station());
    // The cards show their contacts while they are drawn; the design itself never changes.
    const QslPrintJob::Outcome outcome =
        RunSides(options, printer, [&](PageOutput& output, RunPart part) { return Run(job, output, part); });
    Report(outcome, job.FailureText());
    // A run that was cancelled or failed keeps the start position stored before it and offers no
    // file of sent contacts.
    if (outcome != QslPrintJob::Outcome::Printed)
        return;
    // The sheet goes back into the printer with the cards this run left on it: the next run
    // starts at the first of them, not again where this one did.
    PrintRunOptions next = KeptSides(options, last, design);
    // These are the options already stored before the printing, with only the start position moved
    // on.
    next.startPosition = NextStartPosition(job.CardCount(), options);
    ReportUnkept(PrintSettings::SetLastRunOptions(next));
    OfferSentLog(contacts.size() == 1 ? tr("The card of 1 contact was printed.")
                                      : tr("The cards of %1 contacts were printed.").arg(contacts.size()),
                 contacts, dialog.SentVia());
}

// Takes layout, stock and fit to the printable area from the last run and leaves every other
// option at its default, so the sides and the start position of that run do not carry over. It
// also sets the paper on the printer, which is why callers use it before they choose an output or
// open the preview.
PrintRunOptions PrintCommands::BlankCards()
{
    const CardStockList stocks = CardStockList::Load(CardStockFile::DefaultPath(), LabelTemplates::Installed());
    const PrintRunOptions last = PrintSettings::LastRunOptions(stocks);
    PrintRunOptions blank;
    blank.layout = last.layout;
    blank.stock = last.stock;
    blank.fitPrintable = last.fitPrintable;
    // A label prints on the stock of the last run when that takes it, else on the first stock that
    // does; a face no stock takes is told so by the job.
    const QSizeF face = m_session.GetDesign().Face().Mm();
    if (!StockFit::ForFace(CardStocks::Of(blank), face)) {
        const auto fitting = std::ranges::find_if(
            stocks.All(), [&face](const CardStock& stock) { return StockFit::ForFace(stock, face).has_value(); });
        // The search takes the first fitting stock in the order of the list. When none fits, the
        // stock of the last run stays.
        if (fitting != stocks.All().end())
            blank.stock = *fitting;
    }
    m_printers.UsePaper(PdfFileOutput::ForStock(CardStocks::Of(blank)));
    return blank;
}

void PrintCommands::PrintDesign(bool askUser)
{
    const PrintRunOptions blank = BlankCards();
    const PrinterAccess::Choice printer = ChooseOutput(askUser);
    if (!printer.output)
        return;
    // Done only once there is an output, so cancelling the print dialog leaves zoom and selection
    // alone.
    ReadyDesign();
    // No contacts are passed, which is what makes these cards blank.
    QslPrintJob job(m_session.GetDesign(), {}, blank);
    job.SetStation(&m_session.Station());
    const QslPrintJob::Outcome outcome = Run(job, *printer.output);
    Report(outcome, job.FailureText());
    // Quick Print asks nothing, so the status bar says where the page went.
    if (!askUser && outcome == QslPrintJob::Outcome::Printed && m_hooks.status)
        m_hooks.status(tr("Quick Print: %1 blank cards printed to %2").arg(job.CardCount()).arg(printer.destination));
}

void PrintCommands::PreviewDesign()
{
    const PrintRunOptions blank = BlankCards();
    ReadyDesign();
    // The preview can ask for its pages several times, so each drawing makes a job of its own from
    // the copied options. It goes straight to the job, without the progress window of Run.
    m_printers.Preview(
        [this, blank](PageOutput& output) {
            QslPrintJob job(m_session.GetDesign(), {}, blank);
            job.SetStation(&m_session.Station());
            job.Run(output);
        },
        &m_window);
}

// Callers only test whether there is an output: a missing printer has been reported here by then,
// and a dialog the user cancelled needs no message.
PrinterAccess::Choice PrintCommands::ChooseOutput(bool askUser)
{
    PrinterAccess::Choice choice = m_printers.Choose(askUser, &m_window);
    if (choice.status == PrinterAccess::Choice::Status::NoPrinter)
        m_prompts.Message(tr("No printer is available.\nInstall a printer, or choose Print and print into a PDF file."),
                          AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
    return choice;
}

// Calls run once for everything, or twice with a pause for turning the sheets. Both calls get the
// same output, and the callers use the same job or page for both, so the backs follow from the
// same options as the fronts.
QslPrintJob::Outcome PrintCommands::RunSides(const PrintRunOptions& options, const PrinterAccess::Choice& printer,
                                             const std::function<QslPrintJob::Outcome(PageOutput&, RunPart)>& run)
{
    PageOutput& output = *printer.output;
    // Nobody turns over the sheets of a file: it holds the fronts and then the backs in one.
    if (!options.OneSideAtATime() || printer.intoFile)
        return run(output, RunPart::All);
    // Backs make sense only on a full set of fronts, so any other outcome ends the run and is
    // handed on as it is.
    if (const QslPrintJob::Outcome fronts = run(output, RunPart::Fronts); fronts != QslPrintJob::Outcome::Printed)
        return fronts;
    const int answer =
        m_prompts.Choose(tr("Turn the printed sheets over and put them back in the tray, then press Continue"),
                         AppName(), {tr("Continue"), tr("Cancel")}, UserPrompts::Icon::Information);
    // The answer is the position of the button, 0 for Continue. Anything else counts the whole run
    // as cancelled although the fronts are already printed, so no start position is moved and no
    // contact is offered as sent.
    if (answer != 0)
        return QslPrintJob::Outcome::Cancelled;
    return run(output, RunPart::Backs);
}

QslPrintJob::Outcome PrintCommands::Run(QslPrintJob& job, PageOutput& output, RunPart part)
{
    // A run of at most kCardsPerPage cards gets no progress window and so no Cancel button.
    if (job.CardCount() <= kCardsPerPage)
        return job.Run(output, {}, part);
    QProgressDialog progress(&m_window);
    progress.setWindowTitle(AppName());
    // Events are handled in the middle of the run, and being modal to the application keeps clicks
    // from reaching other windows, where they could change the design while it is drawn.
    progress.setWindowModality(Qt::ApplicationModal);
    // By default the window resets and hides itself on reaching its maximum; with both switched
    // off it stays until this function returns.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();
    return job.Run(
        output,
        [&progress](int card, int cards) {
            progress.setMaximum(cards);
            progress.setLabelText(tr("Printing card %1 of %2").arg(card).arg(cards));
            // Cards are counted from 1 and the one named is not yet done: at card 3 of 12 the bar
            // stands at 2.
            progress.setValue(card - 1);
            // The canvas repaints and the Cancel button answers between cards.
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        },
        part);
}

// Speaks up only when the job did not start or failed. A cancelled run was the user's own choice
// and passes in silence.
void PrintCommands::Report(QslPrintJob::Outcome outcome, const QString& failure)
{
    if (outcome == QslPrintJob::Outcome::NotStarted || outcome == QslPrintJob::Outcome::Failed)
        m_prompts.Message(failure, AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}

// Puts the design at zoom 1 with nothing selected before it is checked, drawn or exported. Neither
// is restored afterwards, so the canvas stays that way.
void PrintCommands::ReadyDesign()
{
    Design& design = m_session.GetDesign();
    design.SetZoom(1);
    design.ClearSelection();
}

// Called from the open print dialog with the options as they stand there, which may not be stored
// yet. The page goes through the same paper, printer and turning of sheets as the cards, so the
// offsets it shows are those the cards will get.
void PrintCommands::PrintCalibrationPage(const PrintRunOptions& options)
{
    m_printers.UsePaper(PdfFileOutput::ForStock(CardStocks::Of(options)));
    const PrinterAccess::Choice printer = ChooseOutput(true);
    if (!printer.output)
        return;
    CalibrationPage page(options, m_session.GetDesign().Face().Mm());
    const QslPrintJob::Outcome outcome =
        RunSides(options, printer, [&page](PageOutput& output, RunPart part) { return page.Run(output, part); });
    Report(outcome, page.FailureText());
    // Offsets found by trying are kept the moment a page shows them, whatever becomes of the run.
    if (outcome == QslPrintJob::Outcome::Printed)
        ReportUnkept(PrintSettings::SetPrinterOffsetsMm(options));
}

// True when nothing was found or the user carries on regardless. Show and Cancel both give false
// and so end the caller's run, Show after bringing the finding onto the canvas.
bool PrintCommands::CardsMayGo(const std::vector<const QSO*>& contacts, int contactsPerCard,
                               std::span<const Side> sides, const QString& goText)
{
    const CardCheckReport report =
        CheckCards(m_session.GetDesign(), sides, contacts, contactsPerCard, &m_session.Station());
    if (report.Clean())
        return true;
    // The dialog keeps a reference to the report and Shown points into it, so the report has to be
    // declared first and live until the end of this function.
    CardCheckDialog dialog(report, goText, &m_window);
    if (m_hooks.runCheck)
        m_hooks.runCheck(dialog);
    else
        dialog.exec();
    if (const CardFinding* shown = dialog.Shown()) {
        m_session.GetDesign().Show(shown->side);
        // A finding holds the contact's address while the preview takes a position in the log, so
        // the log is searched by address; two contacts with the same data are not mixed up. If the
        // contact is not found, the preview stays as it was.
        const Qsos& log = m_session.Log();
        for (int i = 0; i < log.GetCount(); ++i)
            if (&log.GetAt(i) == shown->contact)
                m_session.SetPreviewContact(i);
    }
    return dialog.Chosen() == CardCheckDialog::Answer::Go;
}

void PrintCommands::ReportUnkept(const Result<>& kept)
{
    // The run goes on as chosen; only the next one would not start from it.
    if (!kept.Ok() && m_hooks.status)
        m_hooks.status(SettingsFile::Failure(kept.Error()));
}

void PrintCommands::OfferSentLog(const QString& done, const std::vector<const QSO*>& printed, QslRoute via)
{
    const QString question = tr("%1\n\nWrite these contacts to a new ADIF file marked as sent (QSL_SENT Y, sent "
                                "today %2), for your logger to import?")
                                 .arg(done, SentWords(via));
    if (m_prompts.Message(question, AppName(), UserPrompts::Buttons::YesNo, UserPrompts::Icon::Question) !=
        UserPrompts::Answer::Yes)
        return;
    // Taken once for the suggested name, the file and the marks in the list, so that they agree on
    // the day even if the file dialog stays open past midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString suggestion =
        QDir(m_hooks.documentsFolder)
            .filePath(QStringLiteral("qsl-sent-%1.adi").arg(now.toString(QStringLiteral("yyyyMMdd"))));
    // Only a file that was refused brings the dialog back; cancelling, a failed write and success
    // each leave the loop.
    for (;;) {
        const QString path = m_prompts.SaveFileName(tr("Save Printed QSOs as Sent"), suggestion,
                                                    tr("ADIF (*.adi *.ADI);;All Files (*)"), QStringLiteral("adi"));
        if (path.isEmpty())
            return;
        // Has to be tested before the write below, which would replace the loaded log.
        if (m_session.Log().IsLoadedLog(path)) {
            m_prompts.Message(tr("%1 is a log the contacts were loaded from, and a loaded log is never changed.\n"
                                 "Choose a new file for the contacts marked as sent.")
                                  .arg(QFileInfo(path).fileName()),
                              AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
            continue;
        }
        // Written short, the file would leave the user believing contacts were marked that were
        // not: none of them is marked in the list unless the whole file is on the disk.
        if (const Result<> written = WriteSentAdif(path, printed, now, via); !written.Ok()) {
            m_prompts.Message(tr("%1 could not be written, and no contact was marked as sent.\n%2")
                                  .arg(QFileInfo(path).fileName(), written.Error().Describe()),
                              AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
            return;
        }
        // Comes after the write has succeeded, with the same contacts, day and route that went
        // into the file.
        m_session.MarkSent(printed, now.toLocalTime().date(), via);
        if (m_hooks.status)
            m_hooks.status(
                tr("%1 contacts marked as sent in %2").arg(printed.size()).arg(QDir::toNativeSeparators(path)));
        return;
    }
}
