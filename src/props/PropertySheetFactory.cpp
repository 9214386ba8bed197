#include "PropertySheetFactory.h"

#include "PropBorder.h"
#include "PropComputed.h"
#include "PropField.h"
#include "PropImage.h"
#include "PropQSOField.h"
#include "PropText.h"
#include "PropertiesOutlinedText.h"
#include "PropertySheet.h"

#include "fields/ComputedControl.h"
#include "model/ControlType.h"
#include "qso/FieldText.h"

namespace {

// The fields a text's "Insert Field…" offers: the log query's, which are the loaded logs' and the
// common ones, and the station's call.
QStringList TextFields(const std::vector<QUERY>& queries)
{
    QStringList fields{QString::fromUtf16(FieldText::kStationCall)};
    for (const QUERY& query : queries)
        if (query.name == QLatin1String(FieldControl::kAdifQuery))
            fields += query.fields;
    return fields;
}

// The kind's own page; null for kinds whose only page is the border page or that have none.
std::unique_ptr<PropertyPage> OwnPage(std::int32_t elementType, ControlProperties& record,
                                      const std::vector<QUERY>& queries, PropDialogs& dialogs, UserPrompts& prompts)
{
    switch (elementType) {
    case enmText: return std::make_unique<PropText>(record, dialogs, PropText::Offers{TextFields(queries)});
    case enumImage: return std::make_unique<PropImage>(record, dialogs, prompts);
    case enumField: return std::make_unique<PropField>(record, queries, dialogs);
    case enumComputed: return std::make_unique<PropComputed>(record, dialogs);
    case enumOutlinedText: return std::make_unique<PropertiesOutlinedText>(record, dialogs, TextFields(queries));
    case enumQSOGRID: return std::make_unique<PropQSOField>(record, dialogs, elementType);
    default:
        if (IsQsoFieldType(elementType))
            return std::make_unique<PropQSOField>(record, dialogs, elementType);
        return nullptr;
    }
}

bool HasSheet(std::int32_t elementType)
{
    // Depends on the numeric order of the types: 1 to 16 pass, except 5 and 7. A kind numbered 17
    // would get no sheet until the upper bound is moved.
    return elementType >= enmText && elementType <= enumQSOFieldTnxPseQSL && elementType != enumGrid &&
           elementType != enumLine;
}

// The QSO grid's sheet is its text page alone.
bool HasBorderPage(std::int32_t elementType) { return elementType != enumQSOGRID; }

}  // namespace

std::unique_ptr<PropertySheet> MakePropertySheet(std::int32_t elementType, ControlProperties& record,
                                                 const std::vector<QUERY>& queries, PropDialogs& dialogs,
                                                 UserPrompts& prompts, QWidget* parent)
{
    // Must come first, because HasBorderPage accepts everything but the QSO grid and would give
    // even a line a border page.
    if (!HasSheet(elementType))
        return nullptr;
    auto sheet = std::make_unique<PropertySheet>(prompts, parent);
    if (auto own = OwnPage(elementType, record, queries, dialogs, prompts))
        sheet->AddPage(std::move(own));
    if (HasBorderPage(elementType))
        sheet->AddPage(std::make_unique<PropBorder>(record, dialogs));
    return sheet;
}
