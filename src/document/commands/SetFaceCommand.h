#pragma once
// Gives the design another face (Card Size…): the card or a label's size. The elements stay where
// they are, in pixels from the face's top-left corner; those the smaller face no longer holds lie
// beyond its edge until they are moved back.

#include "DesignCommand.h"

class SetFaceCommand : public DesignCommand {
public:
    SetFaceCommand(Design& design, const CardFace& face, const QString& text);

    void redo() override;
    void undo() override;

private:
    CardFace m_from;
    CardFace m_to;
};
