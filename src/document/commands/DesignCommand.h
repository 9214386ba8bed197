#pragma once
// The base of every command that changes a design: the only code that writes the design's sides,
// their elements and their lists, and the design's face. A command names elements by the
// read-only pointers the design hands out and writes them through these helpers. It belongs to
// the side shown when it was made: done or undone, it changes that side and shows it, so that the
// user sees what came back.

#include "document/Design.h"

#include <QUndoCommand>

class DesignCommand : public QUndoCommand {
protected:
    DesignCommand(Design& design, const QString& text, QUndoCommand* parent = nullptr)
        : QUndoCommand(text, parent), m_design(design), m_side(design.ShownSide())
    {
    }

    Design& GetDesign() const { return m_design; }
    Side GetSide() const { return m_side; }
    DesignSide& WritableSide() const { return m_design.SideOf(m_side, Design::Edit()); }
    CControlTracker& List() const { return WritableSide().elements; }
    static CControlRect& Writable(const CControlRect& element) { return Design::Writable(element, Design::Edit()); }
    // After the command changed elements or the selection: its side shows.
    void Changed() const { m_design.NotifyChanged(m_side, Design::Edit()); }
    // The design's back, for the commands that add or remove it.
    std::unique_ptr<DesignSide> TakeBack() const { return m_design.TakeBack(Design::Edit()); }
    void PutBack(std::unique_ptr<DesignSide> back) const { m_design.PutBack(std::move(back), Design::Edit()); }
    // After the back came or went: the side that shows now.
    void Changed(Side shown) const { m_design.NotifyChanged(shown, Design::Edit()); }
    void SetFace(const CardFace& face) const { m_design.SetFace(face, Design::Edit()); }

private:
    Design& m_design;
    Side m_side;
};
