/*
 * Moves the back between the design and m_held; adding and removing are each other's undo.
 */
#include "BackSideCommand.h"

BackSideCommand::BackSideCommand(Design& design, Change change, const QString& text)
    : DesignCommand(design, text), m_change(change)
{
}

BackSideCommand::~BackSideCommand() = default;

void BackSideCommand::redo() { m_change == Change::Add ? Put() : Take(); }

void BackSideCommand::undo() { m_change == Change::Add ? Take() : Put(); }

void BackSideCommand::Put()
{
    // m_held is empty only when an added back is put on for the first time.
    PutBack(m_held ? std::move(m_held) : std::make_unique<DesignSide>());
    Changed(Side::Back);
}

void BackSideCommand::Take()
{
    m_held = TakeBack();
    Changed(Side::Front);
}
