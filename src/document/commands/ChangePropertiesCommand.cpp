#include "ChangePropertiesCommand.h"

#include "document/Design.h"
#include "model/ControlRect.h"

ChangePropertiesCommand::State ChangePropertiesCommand::State::Of(const CControlRect& element)
{
    State state{element._Properties, element.m_rect, element._nZoom, std::nullopt};
    if (const auto* image = dynamic_cast<const ImageControl*>(&element))
        state.picture = image->PictureState();
    return state;
}

ChangePropertiesCommand::ChangePropertiesCommand(Design& design, CControlRect* element, State before, State after,
                                                 const QString& text)
    : QUndoCommand(text), m_design(design), m_element(element), m_before(std::move(before)), m_after(std::move(after))
{
}

void ChangePropertiesCommand::redo() { Apply(m_after); }

void ChangePropertiesCommand::undo() { Apply(m_before); }

void ChangePropertiesCommand::Apply(const State& state)
{
    m_element->_Properties = state.record;
    m_element->SetControlRect(CControlTracker::ScaledRect(state.rect, state.zoom, m_design.Zoom()));
    if (state.picture)
        if (auto* image = dynamic_cast<ImageControl*>(m_element))
            image->SetPictureState(*state.picture);
    m_design.NotifyChanged();
}
