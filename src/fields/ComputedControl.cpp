#include "ComputedControl.h"

#include "platform/Archive.h"

namespace {
void SerializeWithFont(CControlRect& element, Archive& ar)
{
    element.CControlRect::Serialize(ar);
    if (ar.IsLoading()) {
        element._Properties.Font.DeleteObject();
        element._Properties.Font.CreateFontIndirect(element._Properties.lf);
    }
}
}  // namespace

void ComputedControl::Serialize(Archive& ar) { SerializeWithFont(*this, ar); }

void FieldControl::Serialize(Archive& ar) { SerializeWithFont(*this, ar); }
