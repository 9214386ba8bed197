/*
 * Maps an element's type code to a new object of the matching class; the field, grid and
 * outlined-text kinds are made here and the rest are left to BasicControlFactory.
 */
#include "CardControlFactory.h"

#include "fields/ComputedControl.h"
#include "fields/GridControl.h"
#include "fields/QsoFieldControl.h"
#include "fields/QsoGridControl.h"
#include "textfx/OutlinedText.h"

std::unique_ptr<CControlRect> CardControlFactory::Create(std::int32_t type) const
{
    switch (type) {
    case enumField: return std::make_unique<FieldControl>();
    case enumComputed: return std::make_unique<ComputedControl>();
    case enumGrid: return std::make_unique<GridControl>();
    case enumOutlinedText: return std::make_unique<OutlinedText>();
    case enumQSOGRID: return std::make_unique<QSOGridControl>();
    case enumQSOFieldCall: return std::make_unique<QSOFieldCall>();
    case enumQSOFieldDate: return std::make_unique<QSOFieldDate>();
    case enumQSOFieldGMT: return std::make_unique<QSOFieldGMT>();
    case enumQSOFieldFrequency: return std::make_unique<QSOFieldFrequency>();
    case enumQSOFieldRST: return std::make_unique<QSOFieldRST>();
    case enumQSOFieldMode: return std::make_unique<QSOFieldMode>();
    case enumQSOFieldTnxPseQSL: return std::make_unique<QSOFieldTnxPseQSL>();
    // A code without a case above is passed on, so a kind added to the basic factory needs no case
    // here.
    default: return BasicControlFactory().Create(type);
    }
}

const CardControlFactory& CardControlFactory::Instance()
{
    // Built once, on the first call.
    static const CardControlFactory factory;
    return factory;
}
