/*
 * Switches an element between two whole states. Confirm works the new state out on a copy, and
 * redo and undo both go through Apply, which writes the record, rectangle and picture to the
 * element and then notifies the design.
 */
#include "ChangePropertiesCommand.h"

#include "document/ElementFactory.h"
#include "document/ElementRecords.h"
#include "model/ControlRect.h"

ChangePropertiesCommand::State ChangePropertiesCommand::State::Of(const CControlRect& element)
{
    // The zoom is kept beside the rectangle because the rectangle's numbers mean nothing without
    // it.
    State state{element._Properties, element.m_rect, element._nZoom, std::nullopt};
    if (const auto* image = dynamic_cast<const ImageControl*>(&element))
        state.picture = image->PictureState();
    return state;
}

ChangePropertiesCommand::Confirmation
ChangePropertiesCommand::Confirm(const Design& design, const CControlRect& element, const ControlProperties& edited)
{
    const std::unique_ptr<CControlRect> copy = CopyOfElement(element, design.Factory());
    copy->_Properties = edited;
    // Must run before State::Of, which records what the confirmation made of the copy.
    std::optional<QString> problem = copy->PropertiesConfirmed(design.CardSize());
    return {State::Of(*copy), std::move(problem)};
}

ChangePropertiesCommand::ChangePropertiesCommand(Design& design, const CControlRect* element, State before, State after,
                                                 const QString& text, QUndoCommand* parent)
    : DesignCommand(design, text, parent), m_element(element), m_before(std::move(before)), m_after(std::move(after))
{
}

void ChangePropertiesCommand::redo() { Apply(m_after); }

void ChangePropertiesCommand::undo() { Apply(m_before); }

void ChangePropertiesCommand::Apply(const State& state)
{
    CControlRect& element = Writable(*m_element);
    element._Properties = state.record;
    // The zoom may have changed since the state was taken, so the rectangle is converted to the
    // present one.
    element.SetControlRect(ScaledRect(state.rect, state.zoom, GetDesign().Zoom()));
    if (state.picture)
        if (auto* image = dynamic_cast<ImageControl*>(&element))
            image->SetPictureState(*state.picture);
    Changed();
}
