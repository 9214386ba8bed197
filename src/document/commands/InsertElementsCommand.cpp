#include "InsertElementsCommand.h"

#include "document/Design.h"
#include "model/ControlRect.h"

InsertElementsCommand::InsertElementsCommand(Design& design, std::vector<std::unique_ptr<CControlRect>> elements,
                                             const QString& text)
    : QUndoCommand(text), m_design(design), m_held(std::move(elements))
{
    for (const auto& element : m_held)
        m_inserted.push_back(element.get());
}

InsertElementsCommand::~InsertElementsCommand() = default;

void InsertElementsCommand::redo()
{
    CControlTracker& list = m_design.Elements();
    list.ClearSelection();
    for (auto& element : m_held) {
        // The zoom may have changed while the elements were off the card.
        CControlTracker::ScaleToZoom(*element, m_design.Zoom());
        CControlRect* added = element.get();
        list.Add(std::move(element));
        list.Select(added);
    }
    m_held.clear();
    m_design.NotifyChanged();
}

void InsertElementsCommand::undo()
{
    CControlTracker& list = m_design.Elements();
    for (CControlRect* element : m_inserted)
        m_held.push_back(list.Remove(element));
    m_design.NotifyChanged();
}
