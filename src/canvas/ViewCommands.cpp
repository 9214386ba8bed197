// The canvas's command handlers, and what it tells the command table's enabling rules.

#include "ChildView.h"

#include "InsertTools.h"
#include "actions/CommandIds.h"
#include "document/Arrange.h"
#include "document/commands/DeleteElementsCommand.h"
#include "document/commands/ReorderCommand.h"
#include "document/commands/SetRectsCommand.h"
#include "fields/AdifQuery.h"
#include "model/ControlRect.h"
#include "platform/UserPrompts.h"
#include "platform/WaitCursor.h"
#include "props/LogFieldDialog.h"
#include "ui/clipboard/DesignClipboard.h"
#include "ui/files/DesignFiles.h"
#include "ui/files/DesignSettings.h"
#include "ui/files/LogSettings.h"
#include "ui/printing/PrintCommands.h"
#include "ui/templates/TemplateCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <optional>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }

bool IsRecentDesign(int id) { return id >= cmd::FileMruFirst && id <= cmd::FileMruLast; }
}  // namespace

void CChildView::OnCommand(int id)
{
    if (const InsertTool* tool = InsertToolOf(id)) {
        if (ChooseTool(*tool))
            emit commandStatesChanged();
        return;
    }
    if (IsRecentDesign(id)) {
        Files().OpenRecent(id - cmd::FileMruFirst);
        return;
    }
    switch (id) {
    case cmd::FileNew: Files().New(); break;
    case cmd::FileOpen: Files().Open(); break;
    case cmd::FileSave: Files().Save(); break;
    case cmd::FileSaveAs: Files().SaveAs(); break;
    case cmd::FileClose: Files().Close(); break;
    case cmd::FileNewFromTemplate: Templates().NewFromTemplate(); break;
    case cmd::FileSaveAsTemplate: Templates().SaveAsTemplate(); break;
    case cmd::AppMyStation: Templates().MyStation(); break;
    case cmd::FileRecoveryCopies:
        if (m_services.recoveryCopies)
            m_services.recoveryCopies();
        break;
    case cmd::ZoomIn: m_design.SetZoom(2); break;
    case cmd::ZoomOut: m_design.SetZoom(1); break;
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
    case cmd::LoadQsosAdif: OnLoadQsosAdif(); break;
    case cmd::LoadLastLog:
        if (const std::optional<LogSettings::LastLog> last = LogSettings::Last())
            LoadLog(last->path);
        break;
    case cmd::ClearQsos: OnClearQsos(); break;
    case cmd::PreviewPrevious:
    case cmd::PreviewContact:
    case cmd::PreviewNext:
    case cmd::PreviewDesign: OnPreviewCommand(id); break;
    case cmd::PrintQsos:
    case cmd::FilePrint:
    case cmd::FilePrintDirect:
    case cmd::FilePrintPreview: OnPrintCommand(id); break;
    default: break;
    }
}

void CChildView::Describe(CommandContext& context) const
{
    const CControlTracker& list = m_design.Elements();
    context.selected = static_cast<int>(list.Selection().size());
    context.elements = list.Count();
    context.canPaste = DesignClipboard::CanPaste(*QGuiApplication::clipboard());
    context.qsos = m_session.Log().GetCount();
    context.previewContact = m_session.PreviewContact();
    const QUndoStack& history = m_design.UndoStack();
    if (history.canUndo())
        context.undoStep = history.undoText();
    if (history.canRedo())
        context.redoStep = history.redoText();
    context.toolCommand = m_tool ? m_tool->command : cmd::Select;
    context.recentDesigns = DesignSettings::RecentDesigns();
    // A log deleted or on a disk taken away since is not offered.
    if (const std::optional<LogSettings::LastLog> last = LogSettings::Last(); last && QFileInfo::exists(last->path)) {
        context.lastLog = last->path;
        context.lastLogContacts = last->contacts;
    }
}

int CChildView::Tool() const { return m_tool ? m_tool->tool : 0; }

bool CChildView::ChooseTool(const InsertTool& tool)
{
    if (tool.command == cmd::LogFieldOther) {
        const QStringList fields = AdifQuery(m_session.Log()).fields;
        const std::optional<QString> chosen =
            m_services.chooseLogField ? m_services.chooseLogField(fields) : LogFieldDialog::Choose(fields, this);
        if (!chosen)
            return false;
        m_logField = *chosen;
    }
    m_tool = tool.tool == 0 ? nullptr : &tool;
    return true;
}

DesignClipboard CChildView::Clipboard()
{
    return DesignClipboard(m_design, *QGuiApplication::clipboard(), m_pasteTrail);
}

void CChildView::OnSelectAll() { m_design.SelectAll(); }

void CChildView::OnPreviewCommand(int command)
{
    const int shown = m_session.PreviewContact();
    switch (command) {
    case cmd::PreviewPrevious: m_session.SetPreviewContact(std::max(shown - 1, 0)); break;
    case cmd::PreviewContact: m_session.SetPreviewContact(std::max(shown, 0)); break;
    case cmd::PreviewNext: m_session.SetPreviewContact(shown + 1); break;
    default: m_session.SetPreviewContact(-1); break;
    }
}

void CChildView::OnDelete()
{
    if (m_services.prompts->Message(tr("Do you Really Wish to Delete it?"), AppName(), UserPrompts::Buttons::YesNo,
                                    UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
        return;
    // One element goes: the selected one that comes first in the list; the others stay selected.
    if (const CControlRect* first = m_design.Elements().GetFirstSelected())
        m_design.UndoStack().push(new DeleteElementsCommand(m_design, {first}, tr("Delete")));
    update();
}

void CChildView::OnAlign(int command)
{
    struct Row {
        int command;
        AlignEdge edge;
        const char* text;
    };
    static constexpr Row rows[] = {{cmd::AlignLeft, AlignEdge::Left, "Align Left"},
                                   {cmd::AlignRight, AlignEdge::Right, "Align Right"},
                                   {cmd::AlignTop, AlignEdge::Top, "Align Top"},
                                   {cmd::AlignBottom, AlignEdge::Bottom, "Align Bottom"}};
    for (const Row& row : rows)
        if (row.command == command)
            PushRectChanges(AlignSelection(m_design.Elements(), row.edge), tr(row.text));
    update();
}

void CChildView::OnArrangeOrder(int command)
{
    const CControlTracker& list = m_design.Elements();
    if (list.Selection().empty())
        return;
    const CControlRect* first = list.Selection().front();
    const bool front = command == cmd::BringToFront;
    const int to = front ? list.Count() - 1 : 0;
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
    PushRectChanges(
        CenterOnCard(*list.Selection().front(), m_design.CardSize(), across ? Qt::Horizontal : Qt::Vertical),
        across ? tr("Center Horizontally") : tr("Center Vertically"));
    update();
}

void CChildView::OnLoadQsosAdif()
{
    UserPrompts& prompts = *m_services.prompts;
    // Loggers write .adi and .adif, Windows ones often in capitals; some file dialogs match
    // patterns in their letter case only.
    const QString path =
        prompts.OpenFileName(tr("Open"), m_services.documentsFolder,
                             QStringLiteral("ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)"));
    if (!path.isEmpty())
        LoadLog(path);
}

void CChildView::LoadLog(const QString& path)
{
    UserPrompts& prompts = *m_services.prompts;
    // The status bar counts what was loaded while the message says so.
    // The wait cursor stays up while the log is read, not while a question waits for the user.
    std::optional<WaitCursor> wait(std::in_place);
    const auto ask = [&](int repeated) {
        wait.reset();
        // Enter skips them: a log loaded twice by mistake must not print every card twice.
        const int answer =
            prompts.Choose(tr("%1 of these contacts are already loaded.").arg(repeated), AppName(),
                           {tr("&Add Them Again"), tr("&Skip Them"), tr("&Cancel")}, UserPrompts::Icon::Question, 1);
        return std::array{RepeatedContacts::AddAgain, RepeatedContacts::Skip, RepeatedContacts::Cancel}.at(
            size_t(std::clamp(answer, 0, 2)));
    };
    const AdifLoadResult result = m_session.LoadLog(path, ask);
    wait.reset();
    if (result.cancelled)
        return;
    if (result.ok)
        LogSettings::SetLast({path, result.inFile});
    prompts.Message(result.message, AppName(), UserPrompts::Buttons::Ok,
                    result.ok ? UserPrompts::Icon::Information : UserPrompts::Icon::Error);
}

void CChildView::OnClearQsos()
{
    m_session.ClearLog();
    emit statusMessage(tr("QSOs cleared."));
}

void CChildView::OnPrintCommand(int command)
{
    if (!m_services.printers)
        return;
    PrintRunHooks hooks{m_services.runPrintRun,
                        m_services.documentsFolder,
                        [this](const QString& text) { emit statusMessage(text); },
                        {m_services.runPictureExport, m_services.openFolder, m_services.documentsFolder}};
    PrintCommands printing(m_session, *m_services.prompts, *m_services.printers, *this, std::move(hooks));
    switch (command) {
    case cmd::PrintQsos: printing.PrintQsos(); break;
    case cmd::FilePrint: printing.PrintDesign(true); break;
    case cmd::FilePrintDirect: printing.PrintDesign(false); break;
    case cmd::FilePrintPreview: printing.PreviewDesign(); break;
    default: break;
    }
    emit commandStatesChanged();
}
