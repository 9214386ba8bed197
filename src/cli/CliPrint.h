#pragma once
// mevqslprint-cli print DESIGN.mevqsl [LOG.adi] OUT.pdf: the QSO print job into a PDF file, a
// card for every contact of the log (or those the print-run options choose), laid out on the
// paper of the chosen card stock; without a log the design's page of blank cards.

#include "document/PrintRunOptions.h"
#include "qso/AdifSentLog.h"
#include "qso/ContactSelection.h"
#include "qso/StationDetails.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>
#include <vector>

class QCommandLineParser;

// What a print run prints, and how, as the command line asks.
struct PrintRunRequest {
    PrintRunOptions options;
    bool onlyUnsent = false;
    ContactOrder order = ContactOrder::Log;
    // Where the printed contacts go as a log marked as sent; empty for nowhere.
    QString markSentPath;
    // How they went out (--sent-via); unset, the command's own default.
    std::optional<QslRoute> sentVia;
    // The station's details for the station fields the contacts lack (--station).
    std::optional<StationDetails> station;
    // The sides asked for (--sides); unset, as the design has them (ChooseSides).
    std::optional<Sides> sides;
};

// The print command's options: --only-unsent, --sort, --start, --layout, --offset, --group,
// --mark-sent, --sent-via, --no-blank-fill, --stock, --no-fit, --sides, --duplex and
// --back-offset.
class PrintRunArguments {
public:
    PrintRunArguments();
    const QList<QCommandLineOption>& Options() const { return m_options; }
    // Whether any of them is on the command line.
    bool AnySet(const QCommandLineParser& parser) const;
    // Whether one that places cards on paper (--start, --layout, --stock, --no-fit, --offset,
    // --no-blank-fill, --duplex, --back-offset) is.
    bool PageOptionSet(const QCommandLineParser& parser) const;
    // The request they make; the message for the user when a value is wrong or an option needs
    // a log that is not given.
    std::optional<QString> Read(const QCommandLineParser& parser, bool haveLog, PrintRunRequest& request) const;

private:
    std::optional<QString> ReadSides(const QCommandLineParser& parser, PrintRunRequest& request) const;

    QList<QCommandLineOption> m_options;
};

class Design;
class Qsos;
struct QSO;

// Sets the options' sides: those asked, or the back of a design with nothing on its front and
// else the front; false after one line on err when they need a back the design does not have.
bool ChooseSides(const Design& design, const QString& designPath, std::optional<Sides> asked, PrintRunOptions& options,
                 QTextStream& err);

// The stock of that name, built-in, of the user's own or a label product, ignoring case; nothing
// after the message for the user in *error: no stock of that name, a label product that is not
// offered and why, or a stock that does not print.
std::optional<CardStock> FindNamedStock(const QString& name, QString* error);

// Reads the log and chooses its contacts as the request says, in its order; false after one line
// on err when the log cannot be read, is the file --mark-sent would write, or leaves nothing.
bool ReadChosenContacts(const QString& logPath, const PrintRunRequest& request, Qsos& qsos,
                        std::vector<const QSO*>& contacts, QTextStream& err);
// Writes the contacts to the request's --mark-sent file, if any, sent by the request's route or
// else by `via`; false after one line on err when it cannot be written.
bool WriteMarkedSent(const PrintRunRequest& request, const std::vector<const QSO*>& contacts, QslRoute via,
                     QTextStream& out, QTextStream& err);

// Returns the exit status: 0, or 1 after one line on err when an output cannot be written (found
// before any other work), the design or the log cannot be read, no contact is left to print, or
// the job fails; 2 when the stock asked for, or without one the layout's, does not take the
// design's face.
int RunPrintCommand(const QString& designPath, const QString& logPath, const QString& pdfPath, int dpi,
                    const PrintRunRequest& request, QTextStream& out, QTextStream& err);

// mevqslprint-cli stocks [--search TEXT]: every card stock, built-in, the user's own and the
// label products of the gLabels database, whose name holds every word of the search, one a
// line: its name, page, cells and cell size, and kind, tab-separated. On err: the label products
// the search finds that are not offered and why, and one line for each database file that could
// not be read whole. Returns 0, or 2 after listing the other stocks when the user's file cannot
// be read, with the file and line on err.
int RunStocksCommand(const QString& search, QTextStream& out, QTextStream& err);
