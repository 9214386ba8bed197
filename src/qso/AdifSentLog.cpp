/*
 * Writes contacts back as an ADIF log with fresh sent marks, and maps the routes to their letters
 * and names through one table. WriteSentAdif builds a header, then copies each contact's fields
 * through AppendAdifField, leaves out the old marks and adds the new ones before the end of the
 * record. The text gathers in one buffer that goes to the file in large pieces. The file must be
 * opened before the first write, and its commit at the end gives the result.
 */
#include "AdifSentLog.h"

#include "Qso.h"
#include "platform/AppInfo.h"
#include "platform/WholeFileWriter.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>

void AppendAdifField(QByteArray& out, QByteArrayView name, QByteArrayView value)
{
    out += '<';
    out += name;
    out += ':';
    // The length counts the value's bytes, without the space after it: QSL_SENT with Y becomes
    // <QSL_SENT:1>Y and a space.
    out += QByteArray::number(value.size());
    out += '>';
    out += value;
    out += ' ';
}

QByteArray SentMark::DateOf(const QDate& day) { return day.toString(QStringLiteral("yyyyMMdd")).toLatin1(); }

namespace {
struct RouteRow {
    QslRoute route;
    QByteArrayView code;
    const char* name;
};
// clang-format off
constexpr RouteRow kRouteRows[] = {
    {QslRoute::Bureau,     "B", QT_TRANSLATE_NOOP("QslRoute", "Bureau")},
    {QslRoute::Direct,     "D", QT_TRANSLATE_NOOP("QslRoute", "Direct")},
    {QslRoute::Manager,    "M", QT_TRANSLATE_NOOP("QslRoute", "Manager")},
    {QslRoute::Electronic, "E", QT_TRANSLATE_NOOP("QslRoute", "Electronic")},
};
// clang-format on

const RouteRow& RowOf(QslRoute route)
{
    // The result is dereferenced unchecked, so every QslRoute must have a row in kRouteRows.
    return *std::ranges::find_if(kRouteRows, [route](const RouteRow& row) { return row.route == route; });
}
}  // namespace

QByteArrayView SentMark::ViaCode(QslRoute route) { return RowOf(route).code; }

const char* SentMark::RouteName(QslRoute route) { return RowOf(route).name; }

std::optional<QslRoute> SentMark::RouteOfCode(QStringView code)
{
    for (const RouteRow& row : kRouteRows)
        if (code.compare(QLatin1StringView(row.code), Qt::CaseInsensitive) == 0)
            return row.route;
    return std::nullopt;
}

namespace {

// Fields named here are not copied from the contact, so an old mark never stands beside the new
// one in a record.
bool IsSentField(QByteArrayView name)
{
    return name == SentMark::kSent || name == SentMark::kDate || name == SentMark::kVia;
}

QByteArray Header(const QDateTime& now)
{
    QByteArray header = "Contacts whose QSL cards were printed, marked as sent for the logger\n";
    AppendAdifField(header, "ADIF_VER", "3.1.4");
    AppendAdifField(header, "PROGRAMID", AppInfo::kAppName);
    AppendAdifField(header, "PROGRAMVERSION", AppInfo::kVersion);
    AppendAdifField(header, "CREATED_TIMESTAMP", now.toUTC().toString(QStringLiteral("yyyyMMdd HHmmss")).toLatin1());
    header += "<EOH>\n";
    return header;
}

}  // namespace

Result<> WriteSentAdif(const QString& path, const std::vector<const QSO*>& contacts, const QDateTime& now, QslRoute via)
{
    // The day the user printed on, as the user's calendar has it.
    const QByteArray sentDate = SentMark::DateOf(now.toLocalTime().date());
    WholeFileWriter file(path);
    if (Result<> opened = file.Open(); !opened.Ok())
        return opened;
    QByteArray block = Header(now);
    for (const QSO* contact : contacts) {
        // A field's id is looked up in the names table of its own contact.
        const AdifFieldNames* names = contact->Fields.Names();
        contact->Fields.ForEach([&](const AdifRecord::Field& field) {
            const QByteArrayView name = names->NameBytes(field.id);
            if (!IsSentField(name))
                AppendAdifField(block, name, field.value);
        });
        AppendAdifField(block, SentMark::kSent, SentMark::kYes);
        AppendAdifField(block, SentMark::kDate, sentDate);
        AppendAdifField(block, SentMark::kVia, SentMark::ViaCode(via));
        block += "<EOR>\n";
        // Past 1 MiB (1 << 20 = 1048576 bytes) the buffer is written out, so its size does not
        // grow with the log.
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                break;
            // Unlike clear(), resize(0) keeps the allocated memory for the next records.
            block.resize(0);
        }
    }
    // A write that failed on the way fails the commit, with its reason, and the old file stays.
    file.write(block);
    return file.Commit();
}
