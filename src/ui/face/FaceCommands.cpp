/*
 * Runs FaceDialog for the two commands that set the face of the design. Both get it from Choose;
 * NewLabel then clears the design, while CardSize pushes an undoable command.
 */
#include "FaceCommands.h"

#include "document/Design.h"
#include "document/commands/SetFaceCommand.h"
#include "print/CardStockFile.h"
#include "print/CardStockList.h"
#include "print/LabelTemplates.h"

FaceCommands::FaceCommands(Design& design, QWidget& window, Hooks hooks)
    : m_design(design), m_window(window), m_hooks(std::move(hooks))
{
}

std::optional<CardFace> FaceCommands::Choose(FaceDialog::Purpose purpose)
{
    // Loaded anew for each dialog. The result is empty after Cancel and also when the size is no
    // face.
    const CardStockList stocks = CardStockList::Load(CardStockFile::DefaultPath(), LabelTemplates::Installed());
    FaceDialog dialog(purpose, m_design.Face(), stocks.All(), &m_window);
    const bool chosen = m_hooks.runDialog ? m_hooks.runDialog(dialog) : dialog.exec() == QDialog::Accepted;
    return chosen ? dialog.Face() : std::nullopt;
}

void FaceCommands::NewLabel()
{
    const std::optional<CardFace> face = Choose(FaceDialog::Purpose::NewLabel);
    // Asked only after a face is chosen, so cancelling the dialog never raises the question.
    if (!face || (m_hooks.mayReplace && !m_hooks.mayReplace()))
        return;
    m_design.Clear(*face);
    if (m_hooks.replaced)
        m_hooks.replaced();
}

void FaceCommands::CardSize()
{
    const std::optional<CardFace> face = Choose(FaceDialog::Purpose::CardSize);
    // Choosing the same face again adds no step to the history.
    if (face && *face != m_design.Face())
        m_design.UndoStack().push(new SetFaceCommand(m_design, *face, tr("Card Size")));
}
