#pragma once
// The printed contacts written back for the logger: a new ADIF file in which every contact has
// QSL_SENT Y, QSL_SENT_DATE the day of printing and QSL_SENT_VIA the way the cards went (B the
// bureau, D direct, M a QSL manager, E electronic), so that a logger importing it marks the cards
// as sent. Every other field goes out as it was read, bytes
// and all, so the logger matches the contacts and loses nothing.
//
// The file is ADIF 3 in its tagged form: a header of free text with ADIF_VER, PROGRAMID,
// PROGRAMVERSION and CREATED_TIMESTAMP, then one line per record ending in <EOR>.

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

struct QSO;

// How the cards of a run went out, as QSL_SENT_VIA names it.
enum class QslRoute { Bureau, Direct, Manager, Electronic };
// Every route, in the order a choice offers them.
inline constexpr QslRoute kQslRoutes[] = {QslRoute::Bureau, QslRoute::Direct, QslRoute::Manager, QslRoute::Electronic};

// What a card printed and marked as sent carries: QSL_SENT Y, QSL_SENT_DATE the day, QSL_SENT_VIA
// the route.
namespace SentMark {
inline constexpr QByteArrayView kSent = "QSL_SENT";
inline constexpr QByteArrayView kDate = "QSL_SENT_DATE";
inline constexpr QByteArrayView kVia = "QSL_SENT_VIA";
inline constexpr QByteArrayView kYes = "Y";
// The day as ADIF writes a date: 20261215.
QByteArray DateOf(const QDate& day);
// The route's QSL_SENT_VIA letter: B, D, M or E.
QByteArrayView ViaCode(QslRoute route);
// The route of a QSL_SENT_VIA letter, in either case; none for anything else.
std::optional<QslRoute> RouteOfCode(QStringView code);
// The route's name for a choice ("Bureau", "Direct", "Manager", "Electronic"), to be translated
// in the context "QslRoute".
const char* RouteName(QslRoute route);
}  // namespace SentMark

// Appends one field in its tagged form, <NAME:LENGTH>VALUE, and a space.
void AppendAdifField(QByteArray& out, QByteArrayView name, QByteArrayView value);

// Writes the file at path in one go: an existing file there is replaced only when the whole log
// reached the disk, and a log written short (a full disk) fails with the system's reason, so no
// contact counts as sent that the file does not hold. `now` is the moment of printing: its local
// date is the QSL_SENT_DATE, the time in UTC the file's CREATED_TIMESTAMP; `via` the QSL_SENT_VIA.
Result<> WriteSentAdif(const QString& path, const std::vector<const QSO*>& contacts, const QDateTime& now,
                       QslRoute via);
