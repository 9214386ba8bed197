// Card elements as the clipboard carries them between running copies of the program: records
// read as Paste reads them, pasted onto a design at zoom 2 as one undoable step, drawn selected,
// copied back into records, and the paste undone.

#include "FuzzApp.h"
#include "FuzzTarget.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/ElementRecords.h"
#include "document/RenderCard.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ControlRect.h"

#include <QByteArray>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Design design;
    auto elements =
        ElementsFromRecords(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), design.Factory());
    if (!elements.Ok() || elements->empty())
        return 0;
    design.SetZoom(2);
    auto* paste = new InsertElementsCommand(design, std::move(*elements), QStringLiteral("Paste"));
    design.UndoStack().push(paste);
    RenderCardImage(design, 96, RenderOptions{});
    const std::vector<const CControlRect*> pasted(paste->Inserted().begin(), paste->Inserted().end());
    ElementsAsRecords(pasted, design.Zoom(), design.Factory());
    design.UndoStack().undo();
    return 0;
}
