/*
 * Checks a log's contacts against a design and prints the values that are cut, the fields left
 * empty and a line of totals. The design is read first, then the log; if either fails, the run
 * ends with 1 before any check. Otherwise the status is kCheckFoundCuts when a value is cut and 0
 * when none is, even with empty fields.
 */
#include "CliCheck.h"

#include "CliText.h"

#include "CliAdif.h"
#include "CliDesign.h"
#include "document/Design.h"
#include "print/CardCheck.h"
#include "print/QslPrintJob.h"
#include "qso/Qso.h"
#include "qso/Qsos.h"

#include <algorithm>

namespace {
void Say(QTextStream& out, const CardFinding& finding, const QString& what)
{
    const QString card = finding.side == Side::Back ? CliText::tr("card %1 back").arg(finding.card)
                                                    : CliText::tr("card %1").arg(finding.card);
    out << card << ", " << finding.contact->Call << ": " << finding.field << ' ' << what << '\n';
}
}  // namespace

int RunCheckCommand(const QString& designPath, const QString& logPath, const StationDetails* station, QTextStream& out,
                    QTextStream& err)
{
    Design design;
    if (!ReadDesignFile(designPath, design, err))
        return 1;
    Qsos qsos;
    if (!ReadLogFile(logPath, qsos, err))
        return 1;
    // These point into qsos, which must stay unchanged until the findings are printed.
    std::vector<const QSO*> contacts;
    contacts.reserve(size_t(qsos.GetCount()));
    for (int i = 0; i < qsos.GetCount(); ++i)
        contacts.push_back(&qsos.GetAt(i));
    // Every side the design has may be printed.
    const CardCheckReport report = CheckCards(
        design, QslPrintJob::PrintedSides(design.HasBack() ? Sides::Both : Sides::Front), contacts, 1, station);
    // In card order, a card's cut values before its empty fields.
    auto cut = report.cut.begin();
    auto empty = report.empty.begin();
    // Merges two lists that must each be in card order. With cuts on cards 2 and 5 and an empty
    // field on card 2, it prints cut 2, empty 2, cut 5.
    while (cut != report.cut.end() || empty != report.empty.end()) {
        if (empty == report.empty.end() || (cut != report.cut.end() && cut->card <= empty->card)) {
            Say(out, *cut, CliText::tr("%1 is cut").arg(QuotedValue(cut->value)));
            ++cut;
        } else {
            Say(out, *empty, CliText::tr("is empty"));
            ++empty;
        }
    }
    out << CliText::tr("%1 cards checked: %2 cut a value, %3 have an empty field")
               .arg(report.cards)
               .arg(report.cutCards)
               .arg(report.emptyCards)
        << Qt::endl;
    return report.cut.empty() ? 0 : kCheckFoundCuts;
}
