#pragma once
// mevqslprint-cli print DESIGN.mevqsl [LOG.adi] OUT.pdf: the QSO print job into a PDF file, a
// card for every contact of the log (or those the print-run options choose), four to an A4 page
// or one to a postcard page; without a log the design's page of blank cards.

#include "document/PrintRunOptions.h"
#include "qso/ContactSelection.h"
#include "qso/StationDetails.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

class QCommandLineParser;

// What a print run prints, and how, as the command line asks.
struct PrintRunRequest {
    PrintRunOptions options;
    bool onlyUnsent = false;
    ContactOrder order = ContactOrder::Log;
    // Where the printed contacts go as a log marked as sent; empty for nowhere.
    QString markSentPath;
    // The station's details for the station fields the contacts lack (--station).
    std::optional<StationDetails> station;
};

// The print command's options: --only-unsent, --sort, --start, --layout, --offset, --group,
// --mark-sent and --no-blank-fill.
class PrintRunArguments {
public:
    PrintRunArguments();
    const QList<QCommandLineOption>& Options() const { return m_options; }
    // Whether any of them is on the command line.
    bool AnySet(const QCommandLineParser& parser) const;
    // The request they make; the message for the user when a value is wrong or an option needs
    // a log that is not given.
    std::optional<QString> Read(const QCommandLineParser& parser, bool haveLog, PrintRunRequest& request) const;

private:
    QList<QCommandLineOption> m_options;
};

// Returns the exit status: 0, or 1 after one line on err when an output cannot be written (found
// before any other work), the design or the log cannot be read, no contact is left to print, or
// the job fails.
int RunPrintCommand(const QString& designPath, const QString& logPath, const QString& pdfPath, int dpi,
                    const PrintRunRequest& request, QTextStream& out, QTextStream& err);
