// The canvas's command handlers, and what it tells the command table's enabling rules.

#include "ChildView.h"

#include "actions/CommandIds.h"
#include "document/Arrange.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/DeleteElementsCommand.h"
#include "document/commands/ReorderCommand.h"
#include "document/commands/SetGuideCommand.h"
#include "document/commands/SetRectsCommand.h"
#include "fields/AdifQuery.h"
#include "model/ControlRect.h"
#include "platform/UserPrompts.h"
#include "props/GuidePictureDialog.h"
#include "props/LogFieldDialog.h"
#include "ui/clipboard/DesignClipboard.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <optional>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }
}  // namespace

// The result says whether the id is one the canvas handles, not whether anything changed: a log
// field choice the user cancels still returns true, and only an id with no case here returns
// false.
bool CChildView::OnCommand(int id)
{
    // Every insert tool is chosen alike; its row says what the next click puts on the card.
    if (const CommandRow* row = CommandTable::Find(id); row && row->insert.element != 0) {
        // A cancelled choice leaves the former tool in place, so there is no new state to
        // announce.
        if (ChooseTool(*row))
            emit commandStatesChanged();
        return true;
    }
    switch (id) {
    case cmd::Select:
        m_tool = nullptr;
        emit commandStatesChanged();
        break;
    // Both steps are clamped, so zooming in at kMaxZoom or out at 1 sets the same zoom again.
    case cmd::ZoomIn: m_design.SetZoom(std::min(m_design.Zoom() + 1, kMaxZoom)); break;
    case cmd::ZoomOut: m_design.SetZoom(std::max(m_design.Zoom() - 1, 1)); break;
    case cmd::ZoomToFit: m_design.SetZoom(FittingZoom()); break;
    case cmd::EditUndo: m_design.UndoStack().undo(); break;
    case cmd::EditRedo: m_design.UndoStack().redo(); break;
    case cmd::Delete: OnDelete(); break;
    case cmd::Properties: ShowProperties(m_design.Elements().GetFirstSelected()); break;
    case cmd::AlignLeft:
    case cmd::AlignRight:
    case cmd::AlignTop:
    case cmd::AlignBottom: OnAlign(id); break;
    case cmd::SpaceAcross: PushRectChanges(SpaceEvenly(m_design.Elements(), Qt::Horizontal), tr("Space Across")); break;
    case cmd::SpaceDown: PushRectChanges(SpaceEvenly(m_design.Elements(), Qt::Vertical), tr("Space Down")); break;
    case cmd::SameWidth: PushRectChanges(MakeSameSize(m_design.Elements(), SizeSide::Width), tr("Same Width")); break;
    case cmd::SameHeight:
        PushRectChanges(MakeSameSize(m_design.Elements(), SizeSide::Height), tr("Same Height"));
        break;
    case cmd::SameBoth: PushRectChanges(MakeSameSize(m_design.Elements(), SizeSide::Both), tr("Same Size")); break;
    case cmd::EditCopy: Clipboard().Copy(); break;
    case cmd::EditCut: Clipboard().Cut(); break;
    case cmd::EditDuplicate: Clipboard().Duplicate(); break;
    case cmd::EditPaste:
        if (const std::optional<QString> problem = Clipboard().Paste())
            emit statusMessage(*problem);
        break;
    case cmd::EditSelectAll: OnSelectAll(); break;
    case cmd::BringToFront:
    case cmd::SendToBack: OnArrangeOrder(id); break;
    case cmd::CenterHorizontal:
    case cmd::CenterVertical: OnCenter(id); break;
    case cmd::ShowFront: OnShowSide(Side::Front); break;
    case cmd::ShowBack: OnShowSide(Side::Back); break;
    case cmd::AddBackSide:
    case cmd::RemoveBackSide: OnBackSide(id); break;
    case cmd::GuidePicture: OnGuidePicture(); break;
    case cmd::RemoveGuidePicture: OnRemoveGuidePicture(); break;
    default: return false;
    }
    return true;
}

// The undo and redo names are written only when there is such a step; otherwise the context keeps
// what it came with, so it should arrive with both unset.
void CChildView::Describe(CommandContext& context) const
{
    const CControlTracker& list = m_design.Elements();
    context.selected = static_cast<int>(list.Selection().size());
    context.elements = list.Count();
    context.canPaste = DesignClipboard::CanPaste(*QGuiApplication::clipboard());
    const QUndoStack& history = m_design.UndoStack();
    if (history.canUndo())
        context.undoStep = history.undoText();
    if (history.canRedo())
        context.redoStep = history.redoText();
    // A null m_tool stands for selecting, so Select is then reported as the tool in use.
    context.toolCommand = m_tool ? m_tool->id : cmd::Select;
    context.hasBack = m_design.HasBack();
    context.backShown = m_design.ShownSide() == Side::Back;
    context.guidePicture = m_design.Shown().guide.has_value();
}

int CChildView::Tool() const { return m_tool ? m_tool->insert.element : 0; }

// Tries whole zooms from kMaxZoom downwards and keeps the first at which both sides of the face
// fit. With a room of 900 by 700 and a face of 400 by 300, zoom 3 needs 1200 by 900 and fails,
// while zoom 2 needs 800 by 600 and is taken. The result is never below 1, even when the face is
// larger than the room.
int CChildView::FittingZoom() const
{
    // The room the window shows of the canvas: the scrolling area's, when the canvas lies in one.
    const QSize room = (parentWidget() ? parentWidget()->size() : size()) - QSize(kMargin, kMargin);
    const QSize face = m_design.Face().Pixels();
    int zoom = kMaxZoom;
    while (zoom > 1 && (face.width() * zoom > room.width() || face.height() * zoom > room.height()))
        --zoom;
    return zoom;
}

bool CChildView::ChooseTool(const CommandRow& tool)
{
    // A chooser supplied in m_services replaces the dialog. Nothing is stored until the user has
    // chosen, so after a cancel the old tool and its log field still belong together.
    if (tool.insert.choosesLogField) {
        const QStringList fields = AdifQuery(m_session.Log()).fields;
        const std::optional<QString> chosen =
            m_services.chooseLogField ? m_services.chooseLogField(fields) : LogFieldDialog::Choose(fields, this);
        if (!chosen)
            return false;
        m_logField = *chosen;
    }
    // The row's address is kept, not a copy, so the row must live as long as it may be the chosen
    // tool.
    m_tool = &tool;
    return true;
}

DesignClipboard CChildView::Clipboard()
{
    // The clipboard object is built for each call, while m_pasteTrail belongs to the view and
    // outlasts it.
    return DesignClipboard(m_design, *QGuiApplication::clipboard(), m_pasteTrail);
}

void CChildView::OnSelectAll() { m_design.SelectAll(); }

void CChildView::OnDelete()
{
    // Any answer but Yes leaves the design alone.
    if (m_services.prompts->Message(tr("Do you Really Wish to Delete it?"), AppName(), UserPrompts::Buttons::YesNo,
                                    UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
        return;
    // One element goes: the selected one that comes first in the list; the others stay selected.
    if (const CControlRect* first = m_design.Elements().GetFirstSelected())
        m_design.UndoStack().push(new DeleteElementsCommand(m_design, {first}, tr("Delete")));
    // QUndoStack owns a pushed command and calls its redo during the push, so the change is made
    // before this asks for a repaint.
    update();
}

void CChildView::OnAlign(int command)
{
    struct Row {
        int command;
        AlignEdge edge;
        const char* text;
    };
    // QT_TR_NOOP only marks the texts for the translation tools; the table is constant, so they
    // are translated by tr when a row is used.
    static constexpr Row rows[] = {{cmd::AlignLeft, AlignEdge::Left, QT_TR_NOOP("Align Left")},
                                   {cmd::AlignRight, AlignEdge::Right, QT_TR_NOOP("Align Right")},
                                   {cmd::AlignTop, AlignEdge::Top, QT_TR_NOOP("Align Top")},
                                   {cmd::AlignBottom, AlignEdge::Bottom, QT_TR_NOOP("Align Bottom")}};
    // Each command stands in one row, so at most one row applies.
    for (const Row& row : rows)
        if (row.command == command)
            PushRectChanges(AlignSelection(m_design.Elements(), row.edge), tr(row.text));
    update();
}

void CChildView::OnArrangeOrder(int command)
{
    const CControlTracker& list = m_design.Elements();
    // Taking the front of an empty selection is undefined, so this return must come first.
    if (list.Selection().empty())
        return;
    // Of several selected elements, only the first moves.
    const CControlRect* first = list.Selection().front();
    const bool front = command == cmd::BringToFront;
    // The end of the list is the front and index 0 is the back: with five elements, Bring To Front
    // aims at index 4.
    const int to = front ? list.Count() - 1 : 0;
    // An element already in its place adds no step to the history.
    if (list.IndexOf(first) != to)
        m_design.UndoStack().push(
            new ReorderCommand(m_design, first, to, front ? tr("Bring To Front") : tr("Send To Back")));
    update();
}

void CChildView::OnCenter(int command)
{
    const CControlTracker& list = m_design.Elements();
    if (list.Selection().empty())
        return;
    const bool across = command == cmd::CenterHorizontal;
    // Only the first selected element is centred, along one axis; the others stay where they are.
    PushRectChanges(
        CenterOnCard(*list.Selection().front(), m_design.CardSize(), across ? Qt::Horizontal : Qt::Vertical),
        across ? tr("Center Horizontally") : tr("Center Vertically"));
    update();
}

void CChildView::OnShowSide(Side side)
{
    // What a drag or a new element's drawing holds is on the side that goes away.
    if (m_drawing)
        FinishDrawing(true);
    else if (m_select.Drag())
        EndDrag(true);
    // The switch comes last, so that whatever was under way ends while its own side is still the
    // one shown.
    m_design.Show(side);
}

void CChildView::OnBackSide(int command)
{
    // Adding needs no question, since it takes nothing away; with a back side already there it
    // adds no step. Any other command is treated as the removal.
    if (command == cmd::AddBackSide) {
        if (!m_design.HasBack())
            m_design.UndoStack().push(new BackSideCommand(m_design, BackSideCommand::Change::Add, tr("Add Back Side")));
        return;
    }
    // The test for a back side comes first, so the user is not asked about one that does not
    // exist.
    if (!m_design.HasBack() || m_services.prompts->Message(tr("Remove the back side, with everything on it?"),
                                                           AppName(), UserPrompts::Buttons::YesNo,
                                                           UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
        return;
    m_design.UndoStack().push(new BackSideCommand(m_design, BackSideCommand::Change::Remove, tr("Remove Back Side")));
}

void CChildView::OnGuidePicture()
{
    const std::optional<GuidePicture>& current = m_design.Shown().guide;
    const std::optional<GuidePicture> chosen =
        m_services.chooseGuide ? m_services.chooseGuide(current)
                               : GuidePictureDialog::Ask(current, m_design.Face().Pixels(), *m_services.prompts, this);
    // A cancelled dialog and an unchanged guide both end here, so neither adds a step to the
    // history.
    if (!chosen || chosen == current)
        return;
    // The two guides are known to differ by now, so equal picture bytes mean the step is named for
    // the opacity. A first guide has no current one to compare with and is named as a new picture.
    // This is settled before the push, because current may refer to the very guide the command
    // replaces.
    const bool samePicture = current && current->Picture().Bytes() == chosen->Picture().Bytes();
    m_design.UndoStack().push(
        new SetGuideCommand(m_design, chosen, samePicture ? tr("Guide Picture Opacity") : tr("Guide Picture")));
}

void CChildView::OnRemoveGuidePicture()
{
    // An empty optional is how the command is told to leave the side without a guide; with none
    // there already, no step is added.
    if (m_design.Shown().guide)
        m_design.UndoStack().push(new SetGuideCommand(m_design, std::nullopt, tr("Remove Guide Picture")));
}
