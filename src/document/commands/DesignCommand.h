#pragma once
// The base of every command that changes a design: the only code that writes the design's
// elements, their list and the design's face. A command names elements by the read-only pointers the design hands
// out and writes them through these helpers.

#include "document/Design.h"

#include <QUndoCommand>

class DesignCommand : public QUndoCommand {
protected:
    DesignCommand(Design& design, const QString& text, QUndoCommand* parent = nullptr)
        : QUndoCommand(text, parent), m_design(design)
    {
    }

    Design& GetDesign() const { return m_design; }
    CControlTracker& List() const { return m_design.Elements(Design::Edit()); }
    static CControlRect& Writable(const CControlRect& element) { return Design::Writable(element, Design::Edit()); }
    void SetFace(const CardFace& face) const { m_design.SetFace(face, Design::Edit()); }
    // After the command changed elements or the selection.
    void Changed() const { m_design.NotifyChanged(Design::Edit()); }

private:
    Design& m_design;
};
