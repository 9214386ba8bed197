#pragma once
// How a card is being drawn. Elements read everything that depends on the occasion from here,
// never from a window, so that the canvas, a picture export, a printed card and a test draw
// one design the same way without changing it.

#include "qso/DateStyle.h"

#include <QDateTime>
#include <QStringList>
#include <QStringView>

#include <span>

struct QSO;
struct StationDetails;

// The canvas's largest zoom: a label of 20 by 10 mm is some 320 pixels wide at zoom 4.
inline constexpr int kMaxZoom = 4;

struct PaintContext {
    // The canvas zoom the rectangles are at (1 to kMaxZoom). Text sizes in points follow it;
    // elements whose sizes are pixels do not.
    int zoom = 1;
    // Printing or exporting: no selection marks and no design-time outlines.
    bool printing = false;
    // When set, the QSO fields show this contact's values instead of their stored text;
    // bindContact with a null contact draws them empty (blank cards to fill in by hand).
    bool bindContact = false;
    const QSO* contact = nullptr;
    // A card shared by several contacts with one station: the contacts of rows 2 and on, which
    // the fields numbered with those rows show. Empty: those fields are drawn empty.
    std::span<const QSO* const> laterRows;
    // While a contact is bound: the station's own details, which the log fields of station
    // fields show when the contact lacks them. Null: those fields show the log's value only.
    const StationDetails* station = nullptr;
    // The moment a printed card stands for, read by the date and time expressions. Unset means
    // now; a caller that wants every card of a job, or a test, to show one moment sets it.
    QDateTime printTime;

    // The contact a field of the row (from 1) shows; null for an empty field.
    const QSO* ContactOfRow(int row) const
    {
        if (row <= 1)
            return contact;
        const auto later = size_t(row - 2);
        return later < laterRows.size() ? laterRows[later] : nullptr;
    }

    // The moment in UTC.
    QDateTime PrintTimeUtc() const { return printTime.isValid() ? printTime.toUTC() : QDateTime::currentDateTimeUtc(); }

    // What a log field of the row's contact shows: its value (see LogFieldValue), a date in the
    // style.
    QString FieldValue(QStringView field, int row, DateStyle style) const;
    // A text with fields (see FieldText.h) as this card shows it, for the first contact; while no
    // contact is bound, the text as it stands, braces and all. The fields that read empty are
    // added to *empty when it is given.
    QString BindText(const QString& text, DateStyle style, QStringList* empty = nullptr) const;
};
