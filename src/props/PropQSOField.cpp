#include "PropQSOField.h"

#include "model/ControlType.h"

#include <QPlainTextEdit>

namespace {
PropText::Offers OffersOf(std::int32_t elementType)
{
    PropText::Offers offers;
    offers.shrinkToFit = IsQsoFieldType(elementType);
    offers.dates = elementType == enumQSOFieldDate ? std::optional(TextStylePage::Dates::OfTheQsoField) : std::nullopt;
    return offers;
}
}  // namespace

PropQSOField::PropQSOField(ControlProperties& record, PropDialogs& dialogs, std::int32_t elementType)
    : PropText(record, dialogs, OffersOf(elementType))
{
    // Where the hidden text box would be, and first in the tab order as it would be.
    if (IsQsoFieldType(elementType)) {
        AddContactRowBox(60, 9);
        QWidget* previous = findChild<QWidget*>(QStringLiteral("row"));
        for (const char* name : {"font", "textColor", "backColor", "horzAlign", "vertAlign", "singleLine",
                                 "transparency", "shrinkToFit", "dateStyle"}) {
            QWidget* next = findChild<QWidget*>(QLatin1String(name));
            if (!next)
                continue;  // the date format is only the date field's
            setTabOrder(previous, next);
            previous = next;
        }
    }
}

void PropQSOField::OnInitPage()
{
    PropText::OnInitPage();
    TextBox()->setEnabled(false);
    TextBox()->hide();
    ShowContactRow();
}

bool PropQSOField::Apply()
{
    StoreContactRow();
    return PropText::Apply();
}
