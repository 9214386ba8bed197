#pragma once
// The select tool: what a left click on the card does while no insert tool is chosen, and the
// drag that may follow it until the button is released. Ctrl+click toggles the element hit,
// Shift+click adds it; a plain click selects it alone unless it is selected already (so a group
// is dragged by any member) and starts a drag: of the selected group from an element's middle,
// of the element's handle from a handle. A click on empty canvas clears the selection and starts
// a rubber band; with Shift or Ctrl it changes nothing.
//
// The drag is one strategy (DragStrategies.h) and changes nothing while it runs; finished, it is
// one step of the history at most.

#include "DragStrategies.h"

#include <QPoint>
#include <Qt>
#include <memory>

class Design;

class SelectTool {
public:
    // The design outlives the tool.
    explicit SelectTool(Design& design) : m_design(design) {}

    // A left click at a point in canvas pixels, with the keys held. Any drag still running is
    // dropped first.
    void Press(QPoint point, Qt::KeyboardModifiers modifiers);
    // The drag under way, if any.
    const DragStrategy* Drag() const { return m_drag.get(); }
    void DragTo(QPoint point);
    // The drag ends where the mouse left it; what it changes, for one step of the history.
    DragStep Finish();
    // The drag ends and leaves everything as it is.
    void Cancel() { m_drag.reset(); }

private:
    Design& m_design;
    std::unique_ptr<DragStrategy> m_drag;
};
