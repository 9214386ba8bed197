#pragma once
// The print commands: Print QSO prints a card for every contact the print-run dialog lets
// through; Print, Quick Print and Print Preview print the design itself, a page of blank cards
// to fill in by hand on the card stock the last run printed on (four cards on A4 until a run
// chose another; for a label, the first stock that takes it when that one does not), the printer
// set to its paper as for a run. The print-run dialog offers the stocks that take the design's face.
//
// The print-run dialog opens as the last printed run left it (options, filter and order); the
// printer offsets are kept once cards or a calibration page were printed with them. Before the
// cards of a run are printed or exported, the check before printing measures them all, and when
// a value is cut or a field empty the user is told and may look at such a card first.
//
// A run of both sides one side at a time onto paper prints the fronts, then asks the user to put
// the sheets back turned over, and prints the backs once they press Continue.
//
// A job of more than a page shows "Printing card i of N" with a Cancel button that stops it at
// once; the window keeps repainting meanwhile. A job that could not start or failed is reported
// with the reason, captioned with the program's name. Printing shows the design at zoom 1 (the
// card's pixels are the printed card's) and clears the selection. A QSO job then gives every QSO
// field its after-print word ("CALL", "UTC", ...) as one step of the history; a design print leaves the texts as they
// were. After a QSO job that ended well, or an export of their pictures, the program offers to write the contacts as a
// new ADIF file marked as sent by the route the dialog chose, for the logger; the log they came from is never written.
// Quick Print, which asks nothing, says on the status bar what it printed and on which printer or into which file.

#include "CardCheckDialog.h"
#include "PrinterAccess.h"
#include "print/QslPrintJob.h"
#include "ui/export/ExportPicturesCommand.h"
#include "ui/printrun/PrintRunDialog.h"

#include <QCoreApplication>

#include <functional>

class PageOutput;
class QWidget;
class Session;
class UserPrompts;

// What a print run needs of the window beyond the session.
struct PrintRunHooks {
    // Shows the print-run dialog; true when the user chose to print. Unset: shown modally.
    std::function<bool(PrintRunDialog&)> runDialog;
    // Where the file dialog for the log of sent cards starts.
    QString documentsFolder;
    // A passing message for the status bar.
    std::function<void(const QString&)> status;
    // Export Pictures... of the print-run dialog: its dialog and the folder it opens.
    ExportPicturesHooks exportPictures;
    // Shows what the check before printing found; the user's choice is the dialog's. Unset: shown
    // modally.
    std::function<void(CardCheckDialog&)> runCheck;
};

class PrintCommands {
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)

public:
    // window: the one over which dialogs and the progress open.
    PrintCommands(Session& session, UserPrompts& prompts, PrinterAccess& printers, QWidget& window,
                  PrintRunHooks hooks);

    void PrintQsos();
    // Print (askUser, with the print dialog) and Quick Print (the printer as it is set up).
    void PrintDesign(bool askUser);
    void PreviewDesign();

private:
    // The printer for a job; its output null when the user cancelled or there is no printer
    // (said so).
    PrinterAccess::Choice ChooseOutput(bool askUser);
    // A document of the run on the printer: whole, or for a run one side at a time onto paper the
    // fronts and then, once the user put the sheets back turned over, the backs.
    QslPrintJob::Outcome RunSides(const PrintRunOptions& options, const PrinterAccess::Choice& printer,
                                  const std::function<QslPrintJob::Outcome(PageOutput&, RunPart)>& run);
    QslPrintJob::Outcome Run(QslPrintJob& job, PageOutput& output, RunPart part = RunPart::All);
    void Report(QslPrintJob::Outcome outcome, const QString& failure);
    // The design as every job draws it: at zoom 1, nothing selected.
    void ReadyDesign();
    // The options of a page of blank cards, the printer set to their stock's paper.
    PrintRunOptions BlankCards();
    void PrintCalibrationPage(const PrintRunOptions& options);
    // After `done` ("The cards of 4 contacts were printed."), offers to write the contacts to a
    // new log marked as sent by `via`, and marks them so in the loaded list.
    void OfferSentLog(const QString& done, const std::vector<const QSO*>& printed, QslRoute via);
    // Says on the status bar when the settings could not keep what the run left for the next.
    void ReportUnkept(const Result<>& kept);
    // Checks the sides of the cards of the contacts before they are printed or exported (goText names the
    // button that carries on); false when they are not to go: the user cancelled, or chose to
    // see a card, which the canvas then previews.
    bool CardsMayGo(const std::vector<const QSO*>& contacts, int contactsPerCard, std::span<const Side> sides,
                    const QString& goText);

    Session& m_session;
    UserPrompts& m_prompts;
    PrinterAccess& m_printers;
    QWidget& m_window;
    PrintRunHooks m_hooks;
};
