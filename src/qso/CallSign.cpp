#include "CallSign.h"

#include <array>

QString BoundedCallSign(QString call)
{
    if (call.size() <= kMaxCallSignLength)
        return call;
    // A character past the Basic Multilingual Plane is two units: it goes whole or not at all.
    const qsizetype kept = call[kMaxCallSignLength - 1].isHighSurrogate() ? kMaxCallSignLength - 1 : kMaxCallSignLength;
    call.truncate(kept);
    return call;
}

bool IsCallSignField(QStringView name)
{
    static constexpr std::array<QLatin1StringView, 6> kFields{
        QLatin1StringView("CALL"),           QLatin1StringView("STATION_CALLSIGN"), QLatin1StringView("OPERATOR"),
        QLatin1StringView("OWNER_CALLSIGN"), QLatin1StringView("CONTACTED_OP"),     QLatin1StringView("EQ_CALL")};
    for (QLatin1StringView field : kFields)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
