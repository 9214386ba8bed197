#pragma once
// Changes an element's settings record the way a confirmed property sheet does: as a command on
// the design's history, the element's rectangle and picture as they are.

#include "document/Design.h"
#include "document/commands/ChangePropertiesCommand.h"

#include <functional>

inline void EditRecord(Design& design, const CControlRect& element, const std::function<void(ControlProperties&)>& edit)
{
    using State = ChangePropertiesCommand::State;
    const State before = State::Of(element);
    State after = before;
    edit(after.record);
    design.UndoStack().push(new ChangePropertiesCommand(design, &element, before, after, QStringLiteral("Properties")));
}
