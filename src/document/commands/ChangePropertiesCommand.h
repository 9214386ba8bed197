#pragma once
// A confirmed property sheet: the element's whole settings record, its rectangle and, for a
// picture, the picture it holds, before and after.

#include "DesignCommand.h"
#include "model/ControlProperties.h"
#include "model/ImageControl.h"

#include <optional>

class ChangePropertiesCommand : public DesignCommand {
public:
    // What a property sheet can change in an element.
    struct State {
        ControlProperties record;
        Rect rect;
        int zoom = 1;
        std::optional<ImageControl::Picture> picture;

        static State Of(const CControlRect& element);
    };

    // What a sheet confirmed with the record `edited` makes of an element of the design (a
    // picture loads its file, text art is laid out, ...), worked out on a copy: the element stays
    // as it is until the command is done. `problem` is what the user must be told, if anything.
    struct Confirmation {
        State after;
        std::optional<QString> problem;
    };
    static Confirmation Confirm(const Design& design, const CControlRect& element, const ControlProperties& edited);

    ChangePropertiesCommand(Design& design, const CControlRect* element, State before, State after, const QString& text,
                            QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    void Apply(const State& state);

    const CControlRect* m_element;
    State m_before;
    State m_after;
};
