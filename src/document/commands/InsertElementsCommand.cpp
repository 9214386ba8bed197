/*
 * Moves the elements between m_held and the side's list; m_inserted keeps naming them whichever of
 * the two owns them.
 */
#include "InsertElementsCommand.h"

#include "model/ControlRect.h"

InsertElementsCommand::InsertElementsCommand(Design& design, std::vector<std::unique_ptr<CControlRect>> elements,
                                             const QString& text, QUndoCommand* parent)
    : DesignCommand(design, text, parent), m_held(std::move(elements))
{
    for (const auto& element : m_held)
        m_inserted.push_back(element.get());
}

InsertElementsCommand::~InsertElementsCommand() = default;

void InsertElementsCommand::redo()
{
    CControlTracker& list = List();
    list.ClearSelection();
    for (auto& element : m_held) {
        // The zoom may have changed while the elements were off the card.
        element->ScaleToZoom(GetDesign().Zoom());
        // Taken before the move, which leaves the owning pointer null.
        const CControlRect* added = element.get();
        list.Add(std::move(element));
        list.Select(added);
    }
    m_held.clear();
    Changed();
}

void InsertElementsCommand::undo()
{
    CControlTracker& list = List();
    // Removed in the order they were added, so m_held has its old order and a redo stacks them the
    // same way.
    for (const CControlRect* element : m_inserted)
        m_held.push_back(list.Remove(element));
    Changed();
}
