#pragma once
// A confirmed property sheet: the element's whole settings record, its rectangle and, for a
// picture, the picture it holds, before and after.

#include "model/ControlProperties.h"
#include "model/ImageControl.h"

#include <QUndoCommand>
#include <optional>

class CControlRect;
class Design;

class ChangePropertiesCommand : public QUndoCommand {
public:
    // What a property sheet can change in an element.
    struct State {
        ControlProperties record;
        Rect rect;
        int zoom = 1;
        std::optional<ImageControl::Picture> picture;

        static State Of(const CControlRect& element);
    };

    // The element holds `after` already (the sheet and the element's follow-up produced it).
    ChangePropertiesCommand(Design& design, CControlRect* element, State before, State after, const QString& text);

    void redo() override;
    void undo() override;

private:
    void Apply(const State& state);

    Design& m_design;
    CControlRect* m_element;
    State m_before;
    State m_after;
};
