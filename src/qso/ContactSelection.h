#pragma once
// Which loaded contacts a print run offers, and in which order: filters on whether the card was
// sent, the date and the call, and the orders "as in the log", "by call sign" and "bureau order"
// (by the prefix of the call the card goes to, then that call, the call worked, date and time),
// which is how QSL bureaus want their cards bundled.

#include <QDate>
#include <QString>
#include <QStringView>

#include <vector>

class Qsos;
struct QSO;

struct ContactFilter {
    // Only contacts whose QSL_SENT is not Y: cards still owed.
    bool onlyUnsent = false;
    // QSO_DATE within these days, both included; an invalid date leaves that side open. A
    // contact without a readable date is outside every range.
    QDate from;
    QDate to;
    // Part of the call sign, in any letter case; empty lets every call pass.
    QString call;
};

enum class ContactOrder { Log, Call, Bureau };

// Whether the log says the card went out: QSL_SENT Y, in any letter case.
bool QslSent(const QSO& contact);
// QSO_DATE (YYYYMMDD) as a date; invalid when missing or not a date.
QDate QsoDate(const QSO& contact);
// The prefix a bureau sorts by: the call up to its last digit (DL1ABC: DL1, 3DA0XY: 3DA0, a call
// without digits: the call). A prefix before a stroke counts (EA8/DL1ABC: EA8), a digit after one
// replaces the call's (DL1ABC/3: DL3), and /P, /M, /MM, /AM, /QRP and the like are ignored.
QString CallPrefix(QStringView call);

// The first call sign a QSL_VIA text names ("EA5XX", "via ea5xx", "EA5XX (direct)", "M0OXO
// OQRS"), in capitals; empty for a route without one ("BURO", "LoTW", "direct").
QString ManagerCallIn(QStringView via);

// The indices of the contacts that pass the filter, in the order. Contacts that sort alike keep
// their order in the log.
std::vector<int> SelectContacts(const Qsos& qsos, const ContactFilter& filter, ContactOrder order);
// The same order on indices already chosen.
void SortContacts(const Qsos& qsos, std::vector<int>& indices, ContactOrder order);
