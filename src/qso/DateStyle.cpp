/*
 * Turns dates into the forms a card may show and reads them from the log's eight-digit form.
 * StyledFieldValue joins the steps: IsDateField picks the fields, AdifDate reads the value and
 * FormatDate writes it, while a value that is no date comes back unchanged. The only shared data
 * are two constant tables.
 */
#include "DateStyle.h"

#include <QLocale>

#include <array>

namespace {
constexpr std::array kStyles{DateStyle::AsLogged,   DateStyle::DayMonthYear, DateStyle::Iso,   DateStyle::Dotted,
                             DateStyle::MonthFirst, DateStyle::RomanMonth,   DateStyle::Spoken};

constexpr std::array<const char*, 12> kRomanMonths{"I",   "II",   "III", "IV", "V",  "VI",
                                                   "VII", "VIII", "IX",  "X",  "XI", "XII"};
}  // namespace

std::span<const DateStyle> DateStyles() { return kStyles; }

std::optional<DateStyle> DateStyleOf(std::int32_t number)
{
    // Looks the number up instead of casting it, so a style left out of kStyles would not be
    // recognised here.
    for (const DateStyle style : kStyles)
        if (std::int32_t(style) == number)
            return style;
    return std::nullopt;
}

QString FormatDate(const QDate& date, DateStyle style)
{
    const QLocale english = QLocale::c();
    switch (style) {
    case DateStyle::AsLogged:
    case DateStyle::DayMonthYear: return english.toString(date, QStringLiteral("ddMMMyyyy"));
    case DateStyle::Iso: return date.toString(Qt::ISODate);
    case DateStyle::Dotted: return english.toString(date, QStringLiteral("dd.MM.yyyy"));
    case DateStyle::MonthFirst: return english.toString(date, QStringLiteral("MM/dd/yyyy"));
    case DateStyle::RomanMonth:
        // The month indexes the table, so the date must be valid: June gives 6 - 1 = 5, "VI", but
        // an invalid QDate has month 0.
        return english.toString(date, QStringLiteral("dd-")) + QLatin1String(kRomanMonths[size_t(date.month() - 1)]) +
               english.toString(date, QStringLiteral("-yyyy"));
    case DateStyle::Spoken: return english.toString(date, QStringLiteral("d MMM yyyy"));
    }
    return {};
}

QDate AdifDate(QStringView value)
{
    if (value.size() != 8)
        return {};
    // toInt also accepts a sign or leading spaces, so "+601" would pass as a year without this
    // check.
    for (const QChar c : value)
        if (c < u'0' || c > u'9')
            return {};
    return QDate(value.first(4).toInt(), value.sliced(4, 2).toInt(), value.sliced(6, 2).toInt());
}

bool IsDateField(QStringView field) { return field.endsWith(u"DATE", Qt::CaseInsensitive); }

QString StyledFieldValue(QStringView field, const QString& value, DateStyle style)
{
    if (style == DateStyle::AsLogged || !IsDateField(field))
        return value;
    const QDate date = AdifDate(value.trimmed());
    return date.isValid() ? FormatDate(date, style) : value;
}
