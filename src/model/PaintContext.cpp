/*
 * Resolves field names to the text a card shows, picking the contact by row and styling its log
 * value.
 */
#include "PaintContext.h"

#include "qso/FieldText.h"
#include "qso/StationDetails.h"

QString PaintContext::FieldValue(QStringView field, int row, DateStyle style) const
{
    return StyledFieldValue(field, LogFieldValue(ContactOfRow(row), field, station), style);
}

QString PaintContext::BindText(const QString& text, DateStyle style, QStringList* empty) const
{
    if (!bindContact)
        return text;
    // Row 1 keeps these fields off laterRows.
    return FieldText::Bind(
        text, [&](QStringView field) { return FieldValue(field, 1, style); }, empty);
}
