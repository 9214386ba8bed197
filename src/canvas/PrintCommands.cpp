/*
 * Runs the print commands as one sequence: choose an output, clear the selection, run a
 * QslPrintJob, report a failure. Print preview differs in that the printer access hands its output
 * to a callback, which builds and runs the job there. A job with contacts prints their cards, and
 * one with an empty contact list prints the design itself.
 */
#include "PrintCommands.h"

#include "PrinterAccess.h"
#include "document/Design.h"
#include "document/QsoFieldTexts.h"
#include "platform/UserPrompts.h"
#include "print/CardLayout.h"
#include "qso/Qsos.h"

#include <QProgressDialog>
#include <QWidget>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }
}  // namespace

PrintCommands::PrintCommands(Design& design, const Qsos& qsos, UserPrompts& prompts, PrinterAccess& printers,
                             QWidget& window)
    : m_design(design), m_qsos(qsos), m_prompts(prompts), m_printers(printers), m_window(window)
{
}

void PrintCommands::PrintQsos()
{
    if (m_qsos.GetCount() == 0) {
        m_prompts.Message(tr("No QSOs to Print!"), AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
        return;
    }
    const std::unique_ptr<PageOutput> output = ChooseOutput(true);
    if (!output)
        return;
    std::vector<const QSO*> contacts;
    contacts.reserve(size_t(m_qsos.GetCount()));
    for (int i = 0; i < m_qsos.GetCount(); ++i)
        contacts.push_back(&m_qsos.GetAt(i));
    // Cleared after the output is chosen, so a cancelled print dialog leaves the selection as it
    // was.
    ClearSelection();
    // The job holds pointers to the contacts in m_qsos, so the log must not change until it has
    // run.
    QslPrintJob job(m_design, std::move(contacts));
    const QslPrintJob::Outcome outcome = Run(job, *output);
    // Whatever became of the job, the fields show their after-print words again.
    RestoreQsoPlaceholders(m_design, tr("Print QSOs"));
    Report(outcome, job);
}

void PrintCommands::PrintDesign(bool askUser)
{
    const std::unique_ptr<PageOutput> output = ChooseOutput(askUser);
    if (!output)
        return;
    ClearSelection();
    QslPrintJob job(m_design, {});
    Report(Run(job, *output), job);
}

void PrintCommands::PreviewDesign()
{
    ClearSelection();
    m_printers.Preview(
        [this](PageOutput& output) {
            QslPrintJob job(m_design, {});
            job.Run(output);
        },
        &m_window);
}

std::unique_ptr<PageOutput> PrintCommands::ChooseOutput(bool askUser)
{
    PrinterAccess::Choice choice = m_printers.Choose(askUser, &m_window);
    if (choice.status == PrinterAccess::Choice::Status::NoPrinter)
        m_prompts.Message(tr("No printer is available.\nInstall a printer, or choose Print and print into a PDF file."),
                          AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
    // The move is needed because output is a member of choice, which a plain return would try to
    // copy.
    return std::move(choice.output);
}

QslPrintJob::Outcome PrintCommands::Run(QslPrintJob& job, PageOutput& output)
{
    // A job that fits one page runs without progress: with four cards to a page, 4 run directly
    // and 5 open the dialog.
    if (job.CardCount() <= kCardsPerPage)
        return job.Run(output);
    QProgressDialog progress(&m_window);
    progress.setWindowTitle(AppName());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setRange(0, job.CardCount());
    // With both switched off the dialog stays up until this method returns.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();
    return job.Run(output, [&progress](int card, int cards) {
        progress.setLabelText(tr("Printing card %1 of %2").arg(card).arg(cards));
        // The bar counts finished cards: while card 3 of 8 prints, it stands at 2.
        progress.setValue(card - 1);
        // The canvas repaints and the Cancel button answers between cards.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
}

void PrintCommands::Report(QslPrintJob::Outcome outcome, const QslPrintJob& job)
{
    // Any other outcome ends without a message.
    if (outcome == QslPrintJob::Outcome::NotStarted || outcome == QslPrintJob::Outcome::Failed)
        m_prompts.Message(job.FailureText(), AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}

void PrintCommands::ClearSelection()
{
    if (m_design.Elements().ClearSelection() > 0)
        m_design.NotifyChanged();
}
