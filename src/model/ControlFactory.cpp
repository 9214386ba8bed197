/*
 * Creates elements by type code: Create calls the subclass's Make and sets the type on the result,
 * so a Make override need not do so.
 */
#include "ControlFactory.h"

#include "ImageControl.h"
#include "LineControl.h"
#include "RectControl.h"
#include "TextControl.h"

std::unique_ptr<CControlRect> ControlFactory::Create(std::int32_t type) const
{
    std::unique_ptr<CControlRect> element = Make(type);
    if (element)
        element->_nType = type;
    return element;
}

std::unique_ptr<CControlRect> BasicControlFactory::Make(std::int32_t type) const
{
    switch (type) {
    case enmText: return std::make_unique<TextControl>();
    case enumImage: return std::make_unique<ImageControl>();
    case enumRect: return std::make_unique<RectControl>();
    case enumLine: return std::make_unique<LineControl>();
    // Create passes this null on to its caller.
    default: return nullptr;
    }
}
