#pragma once
// How a card writes a date. Cards have always shown a QSO's date as "01Jun2024", and a log field
// of a date as the log has it ("20240601"); a design may choose the form its readers expect
// instead: ISO "2024-06-01", "01.06.2024" as much of Europe writes it, "06/01/2024" as the US
// does, "01-VI-2024" with the month in Roman numerals as many QSL cards have it, or "1 Jun 2024".
// Month names are English whatever the computer's language, as on every card of old.

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

// The numbers are stored in design files.
enum class DateStyle : std::int32_t {
    AsLogged = 0,      // the QSO field's "01Jun2024", a log field's value as the log has it
    DayMonthYear = 1,  // 01Jun2024
    Iso = 2,           // 2024-06-01
    Dotted = 3,        // 01.06.2024
    MonthFirst = 4,    // 06/01/2024
    RomanMonth = 5,    // 01-VI-2024
    Spoken = 6,        // 1 Jun 2024
};

// Every style, in the order the pages offer them.
std::span<const DateStyle> DateStyles();
// The style of a stored number; none for a number no style has.
std::optional<DateStyle> DateStyleOf(std::int32_t number);

// The date written in the style; AsLogged writes it as DayMonthYear.
QString FormatDate(const QDate& date, DateStyle style);
// An ADIF date, YYYYMMDD; invalid for anything else.
QDate AdifDate(QStringView value);
// Whether a log field holds dates: QSO_DATE, QSO_DATE_OFF, QSLRDATE, LOTW_QSLSDATE, ... (every
// ADIF field of dates ends in DATE).
bool IsDateField(QStringView field);
// A log field's value as a card shows it: a date field's date in the style, anything else (and
// every value in AsLogged) as it is.
QString StyledFieldValue(QStringView field, const QString& value, DateStyle style);
