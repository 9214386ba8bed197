#include "CommandTable.h"

#include "CommandIds.h"

#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

CommandState EnabledIf(bool on)
{
    CommandState state;
    state.enabled = on;
    return state;
}

// The rules. Each reads the snapshot only, so a table of states tests them all.
CommandState OneSelected(const CommandContext& c, int) { return EnabledIf(c.selected >= 1); }
CommandState TwoSelected(const CommandContext& c, int) { return EnabledIf(c.selected >= 2); }
CommandState AnyElement(const CommandContext& c, int) { return EnabledIf(c.elements > 0); }
CommandState Pasteable(const CommandContext& c, int) { return EnabledIf(c.canPaste); }
CommandState LogLoaded(const CommandContext& c, int) { return EnabledIf(c.qsos > 0); }

// "Load Last Log: log.adi, 40 contacts", while no log is loaded.
CommandState LastLogOffered(const CommandContext& c, int)
{
    CommandState state = EnabledIf(!c.lastLog.isEmpty() && c.qsos == 0);
    if (state.enabled)
        state.text = u"Load Last Log: %1, %2"_s.arg(QFileInfo(c.lastLog).fileName(),
                                                    c.lastLogContacts == 1 ? u"1 contact"_s
                                                                           : u"%1 contacts"_s.arg(c.lastLogContacts));
    return state;
}

// The contact chooser: "Preview: 3 of 128" names the contact shown; the arrows step while there
// is a contact on that side; Design is checked while a log is loaded and the placeholders show.
CommandState PreviewShown(const CommandContext& c, int)
{
    CommandState state = EnabledIf(c.qsos > 0);
    state.checked = c.previewContact >= 0;
    if (state.checked)
        state.text = u"Preview: %1 of %2"_s.arg(c.previewContact + 1).arg(c.qsos);
    return state;
}
CommandState PreviewBack(const CommandContext& c, int) { return EnabledIf(c.previewContact > 0); }
CommandState PreviewOn(const CommandContext& c, int) { return EnabledIf(c.qsos > 0 && c.previewContact < c.qsos - 1); }
CommandState DesignShown(const CommandContext& c, int)
{
    CommandState state = EnabledIf(c.qsos > 0);
    state.checked = state.enabled && c.previewContact < 0;
    return state;
}

CommandState Step(const std::optional<QString>& step, const QString& verb)
{
    CommandState state = EnabledIf(step.has_value());
    state.text = step ? u"%1 %2"_s.arg(verb, *step) : verb;
    return state;
}
CommandState UndoStep(const CommandContext& c, int) { return Step(c.undoStep, u"Undo"_s); }
CommandState RedoStep(const CommandContext& c, int) { return Step(c.redoStep, u"Redo"_s); }

CommandState ToolMark(const CommandContext& c, int id)
{
    CommandState state;
    state.checked = c.toolCommand == id;
    return state;
}

CommandState LookMark(const CommandContext& c, int id)
{
    CommandState state;
    state.checked = c.look == id;
    return state;
}

// The File menu's recent designs: "&1 name.mevqsl"; an entry past the list's end is disabled.
CommandState RecentDesign(const CommandContext& c, int id)
{
    const int index = id - cmd::FileMruFirst;
    CommandState state = EnabledIf(index < c.recentDesigns.size());
    if (state.enabled)
        state.text = u"&%1 %2"_s.arg(index + 1).arg(QFileInfo(c.recentDesigns[index]).fileName());
    return state;
}

constexpr CommandHandler Canvas = CommandHandler::Canvas;
constexpr CommandHandler Frame = CommandHandler::Frame;
constexpr CommandHandler App = CommandHandler::Application;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Alt = Qt::AltModifier;

std::vector<CommandRow> MakeRows()
{
    // clang-format off
    std::vector<CommandRow> rows = {
        // Files and printing
        {.id = cmd::FileNew, .label = u"&New"_s, .icon = u"new"_s, .handler = Canvas, .keys = {Ctrl | Qt::Key_N}},
        {.id = cmd::FileOpen, .label = u"&Open..."_s, .icon = u"open"_s, .handler = Canvas, .keys = {Ctrl | Qt::Key_O}},
        {.id = cmd::FileSave, .label = u"&Save"_s, .icon = u"save"_s, .handler = Canvas, .keys = {Ctrl | Qt::Key_S}},
        {.id = cmd::FileSaveAs, .label = u"Save &As..."_s, .icon = u"save-as"_s, .handler = Canvas,
         .keys = {Ctrl | Shift | Qt::Key_S}},
        {.id = cmd::FilePrint, .label = u"Print"_s, .keyTip = u"p"_s, .icon = u"print"_s, .handler = Canvas},
        {.id = cmd::FilePrintDirect, .label = u"&Quick Print"_s, .icon = u"quick-print"_s, .handler = Canvas,
         .title = u"Quick Print"_s,
         .description = u"Send the design straight to the printer without making changes"_s},
        {.id = cmd::FilePrintPreview, .label = u"Print Pre&view"_s, .icon = u"print-preview"_s, .handler = Canvas,
         .title = u"Print Preview"_s, .description = u"Preview and make changes to pages before printing"_s},
        {.id = cmd::FilePrintSetup, .label = u"Print Set&up"_s, .icon = u"print-setup"_s, .handler = App,
         .title = u"Print Setup"_s, .description = u"Change the printer, the paper and its orientation"_s},
        {.id = cmd::FileNewFromTemplate, .label = u"New from &Template..."_s, .icon = u"new-from-template"_s,
         .handler = Canvas, .title = u"New from Template"_s,
         .description = u"Start from a finished card: choose one of the templates"_s},
        {.id = cmd::FileSaveAsTemplate, .label = u"Save as Te&mplate..."_s, .icon = u"save-as-template"_s,
         .handler = Canvas, .rule = AnyElement, .title = u"Save as Template"_s,
         .description = u"Keep the design among your own templates"_s},
        {.id = cmd::AppMyStation, .label = u"M&y Station…"_s, .icon = u"my-station"_s, .handler = Canvas,
         .title = u"My Station"_s,
         .description = u"Your call sign, name, QTH, locator and zones, shown on every card"_s},
        {.id = cmd::FileRecoveryCopies, .label = u"&Recovery Copies…"_s, .icon = u"recovery-copies"_s,
         .handler = Canvas, .title = u"Recovery Copies"_s,
         .description = u"Recover designs left unsaved when the program closed, and set how often copies are written"_s},
        {.id = cmd::FileClose, .label = u"&Close"_s, .icon = u"close"_s, .handler = Canvas, .keys = {Ctrl | Qt::Key_W}},
        {.id = cmd::TechnicalSupport, .label = u"Technical Support"_s, .icon = u"technical-support"_s,
         .handler = Frame, .description = u"Ask questions and get answers in the MevQSLPrint support group"_s},
        {.id = cmd::ReportBug, .label = u"Report a Bug"_s, .icon = u"report-bug"_s, .handler = Frame,
         .title = u"Report a Bug"_s, .description = u"Send an Error Report vis Email"_s},
        {.id = cmd::WebLocation, .label = u"Web Location"_s, .icon = u"web-location"_s, .handler = Frame,
         .title = u"Web Location"_s,
         .description = u"Visit the MevQSLPrint web site for the latest news and updates"_s},
        {.id = cmd::AppExit, .label = u"E&xit"_s, .icon = u"exit"_s, .handler = App, .title = u"Exit"_s,
         .description = u"Quit the application; prompts to save the design"_s},

        // The design's history
        {.id = cmd::EditUndo, .label = u"Undo"_s, .keyTip = u"z"_s, .icon = u"undo"_s, .handler = Canvas,
         .rule = UndoStep, .title = u"Undo"_s, .description = u"Undo the last change to the design"_s,
         .keys = {Ctrl | Qt::Key_Z, Alt | Qt::Key_Backspace}},
        {.id = cmd::EditRedo, .label = u"Redo"_s, .keyTip = u"y"_s, .icon = u"redo"_s, .handler = Canvas,
         .rule = RedoStep, .title = u"Redo"_s, .description = u"Redo the change that was undone last"_s,
         .keys = {Ctrl | Qt::Key_Y, Ctrl | Shift | Qt::Key_Z}},

        // Clipboard and editing
        {.id = cmd::EditPaste, .label = u"Paste"_s, .keyTip = u"v"_s, .icon = u"paste"_s, .handler = Canvas,
         .rule = Pasteable, .title = u"Paste"_s, .description = u"Insert the Clipboard contents"_s,
         .keys = {Ctrl | Qt::Key_V, Shift | Qt::Key_Insert}},
        {.id = cmd::EditCut, .label = u"Cut"_s, .keyTip = u"x"_s, .icon = u"cut"_s, .handler = Canvas,
         .rule = OneSelected, .title = u"Cut"_s,
         .description = u"Cut the selection and put it on the Clipboard"_s,
         .keys = {Shift | Qt::Key_Delete, Ctrl | Qt::Key_X}},
        {.id = cmd::EditCopy, .label = u"Copy"_s, .keyTip = u"c"_s, .icon = u"copy"_s, .handler = Canvas,
         .rule = OneSelected, .title = u"Copy"_s,
         .description = u"Copy the selection and put it on the Clipboard"_s,
         .keys = {Ctrl | Qt::Key_C, Ctrl | Qt::Key_Insert}},
        {.id = cmd::EditSelectAll, .label = u"Select All"_s, .keyTip = u"a"_s, .icon = u"select-all"_s,
         .handler = Canvas, .rule = AnyElement, .title = u"Select All"_s,
         .description = u"Select every element of the card"_s, .keys = {Ctrl | Qt::Key_A}},
        {.id = cmd::EditDuplicate, .handler = Canvas, .rule = OneSelected, .title = u"Duplicate"_s,
         .description = u"Put a copy of the selection beside it"_s, .keys = {Ctrl | Qt::Key_D}},
        {.id = cmd::Delete, .label = u"Delete"_s, .icon = u"delete"_s, .handler = Canvas, .rule = OneSelected,
         .keys = {QKeySequence(Qt::Key_Delete)}},
        {.id = cmd::ZoomIn, .label = u"ZoomIn"_s, .icon = u"zoom-in"_s, .handler = Canvas},
        {.id = cmd::ZoomOut, .label = u"ZoomOut"_s, .icon = u"zoom-out"_s, .handler = Canvas},
        {.id = cmd::Properties, .label = u"Properties"_s, .icon = u"properties"_s, .handler = Canvas,
         .rule = OneSelected},
        // Moving between panes has its keys but nothing to move between yet.
        {.id = cmd::NextPane, .keys = {QKeySequence(Qt::Key_F6)}},
        {.id = cmd::PrevPane, .keys = {Shift | Qt::Key_F6}},

        // The tools: each marks itself while it is the canvas's tool.
        {.id = cmd::Select, .label = u"Select"_s, .icon = u"select"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::InsertPicture, .label = u"Picture"_s, .icon = u"insert-picture"_s, .handler = Canvas,
         .rule = ToolMark},
        {.id = cmd::InsertTextArt, .label = u"Text Art"_s, .icon = u"insert-text-art"_s, .handler = Canvas,
         .rule = ToolMark},
        {.id = cmd::InsertTextBox, .label = u"Text Box"_s, .icon = u"insert-text-box"_s, .handler = Canvas,
         .rule = ToolMark},
        {.id = cmd::InsertDate, .label = u"Date"_s, .icon = u"insert-date"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::InsertQsoGrid, .label = u"Qso Grid"_s, .icon = u"insert-qso-grid"_s, .handler = Canvas,
         .rule = ToolMark},
        {.id = cmd::InsertQsoField, .label = u"QSO Field"_s, .icon = u"insert-qso-field"_s, .handler = Canvas,
         .rule = ToolMark},
        {.id = cmd::InsertLine, .label = u"Line"_s, .icon = u"insert-line"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::InsertRect, .label = u"Rect"_s, .icon = u"insert-rect"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldCall, .label = u"Call"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldDate, .label = u"Date"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldGmt, .label = u"GMT"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldFrequency, .label = u"Frequency"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldRst, .label = u"RST"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldMode, .label = u"Mode"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::QsoFieldQslRcvd, .label = u"QSL Rcvd or Not"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::LogFieldBand, .label = u"Band"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::LogFieldName, .label = u"Name"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::LogFieldQth, .label = u"QTH"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::LogFieldGrid, .label = u"Grid Square"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::LogFieldQslVia, .label = u"QSL Via"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::LogFieldOther, .label = u"Other Log Field…"_s, .handler = Canvas, .rule = ToolMark,
         .title = u"Other Log Field"_s, .description = u"Put any field of the log on the card"_s},

        // The log
        {.id = cmd::LoadQsosAdif, .label = u"Load QSOs ADIF"_s, .icon = u"load-qsos"_s, .handler = Canvas},
        {.id = cmd::LoadLastLog, .label = u"Load Last Log"_s, .icon = u"load-qsos"_s, .handler = Canvas,
         .rule = LastLogOffered, .title = u"Load Last Log"_s,
         .description = u"Load the log loaded last time again"_s},
        {.id = cmd::ClearQsos, .label = u"Clear QSOs"_s, .icon = u"clear-qsos"_s, .handler = Canvas,
         .rule = LogLoaded, .title = u"Clear QSOs"_s,
         .description = u"Empty the list of loaded QSOs; the log files stay as they are"_s},
        {.id = cmd::PrintQsos, .label = u"Print Qsos to QSLs"_s, .icon = u"print-qsos"_s, .handler = Canvas,
         .rule = LogLoaded, .keys = {Ctrl | Qt::Key_P}},
        {.id = cmd::PreviewPrevious, .label = u"Previous"_s, .icon = u"preview-previous"_s,
         .handler = Canvas, .rule = PreviewBack, .title = u"Previous Contact"_s,
         .description = u"Draw the card with the loaded contact before the one shown"_s},
        {.id = cmd::PreviewContact, .label = u"Preview"_s, .icon = u"preview-contact"_s,
         .handler = Canvas, .rule = PreviewShown, .title = u"Preview with a Contact"_s,
         .description = u"Draw the QSO fields with a loaded contact's values, as it would be printed; the design does not change"_s},
        {.id = cmd::PreviewNext, .label = u"Next"_s, .icon = u"preview-next"_s,
         .handler = Canvas, .rule = PreviewOn, .title = u"Next Contact"_s,
         .description = u"Draw the card with the loaded contact after the one shown"_s},
        {.id = cmd::PreviewDesign, .label = u"Design"_s, .icon = u"preview-design"_s,
         .handler = Canvas, .rule = DesignShown, .title = u"Design"_s,
         .description = u"Draw the QSO fields with their placeholders again"_s},

        // Arranging the selection
        {.id = cmd::SendToBack, .label = u"Send To Back"_s, .icon = u"send-to-back"_s, .handler = Canvas,
         .rule = OneSelected},
        {.id = cmd::BringToFront, .label = u"Bring To Front"_s, .icon = u"bring-to-front"_s, .handler = Canvas,
         .rule = OneSelected},
        {.id = cmd::AlignLeft, .label = u"Left"_s, .icon = u"align-left"_s, .handler = Canvas, .rule = TwoSelected},
        {.id = cmd::AlignRight, .label = u"Right"_s, .icon = u"align-right"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::AlignTop, .label = u"Top"_s, .icon = u"align-top"_s, .handler = Canvas, .rule = TwoSelected},
        {.id = cmd::AlignBottom, .label = u"Bottom"_s, .icon = u"align-bottom"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::SameWidth, .label = u"Width"_s, .icon = u"same-width"_s, .handler = Canvas, .rule = TwoSelected},
        {.id = cmd::SameHeight, .label = u"Height"_s, .icon = u"same-height"_s, .handler = Canvas,
         .rule = TwoSelected},
        // Both shares the picture of Space Evenly Across.
        {.id = cmd::SameBoth, .label = u"Both"_s, .icon = u"space-across"_s, .handler = Canvas, .rule = TwoSelected},
        {.id = cmd::SpaceAcross, .label = u"Across"_s, .icon = u"space-across"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::SpaceDown, .label = u"Down"_s, .icon = u"space-down"_s, .handler = Canvas, .rule = TwoSelected},
        {.id = cmd::CenterHorizontal, .label = u"Horizontal"_s, .icon = u"center-horizontal"_s, .handler = Canvas,
         .rule = OneSelected},
        {.id = cmd::CenterVertical, .label = u"Vertical"_s, .icon = u"center-vertical"_s, .handler = Canvas,
         .rule = OneSelected},

        // The looks: the Style menu's, then those only the settings choose.
        {.id = cmd::LookOffice2007Blue, .label = u"Office 2007 (&Blue Style)"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookOffice2007Black, .label = u"Office 2007 (B&lack Style)"_s, .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookOffice2007Silver, .label = u"Office 2007 (&Silver Style)"_s, .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookOffice2007Aqua, .label = u"Office 2007 (&Aqua Style)"_s, .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookWindows7, .label = u"Windows 7"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookWindows10, .label = u"Office 365"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookWindows2000, .label = u"Windows &2000"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookOfficeXP, .label = u"Office &XP"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookWindowsXP, .label = u"&Windows XP"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookOffice2003, .label = u"Office 200&3"_s, .handler = Frame, .rule = LookMark},
        {.id = cmd::LookVS2005, .label = u"Visual Studio.NET 200&5"_s, .handler = Frame, .rule = LookMark},

        // The tab row's buttons are named by their titles.
        {.id = cmd::AppAbout, .keyTip = u"a"_s, .icon = u"about"_s, .handler = App, .title = u"About"_s,
         .description = u"Display program information, version number and copyright"_s},
        {.id = cmd::HelpFinder, .keyTip = u"a"_s, .icon = u"help"_s, .handler = App, .title = u"Help"_s,
         .description = u"Displays the Help"_s, .keys = {QKeySequence(Qt::Key_F1)}},
    };
    // clang-format on
    // The recent designs take their names from the list the rule reads.
    for (int id = cmd::FileMruFirst; id <= cmd::FileMruLast; ++id)
        rows.push_back({.id = id, .handler = Canvas, .rule = RecentDesign});
    return rows;
}

}  // namespace

QString CommandRow::TooltipTitle() const
{
    if (!title.isEmpty())
        return title;
    QString plain = label;
    return plain.remove(u'&');
}

namespace CommandTable {

const std::vector<CommandRow>& Rows()
{
    static const std::vector<CommandRow> rows = MakeRows();
    return rows;
}

const CommandRow* Find(int id)
{
    static const QHash<int, const CommandRow*> byId = [] {
        QHash<int, const CommandRow*> index;
        for (const CommandRow& row : Rows())
            index.insert(row.id, &row);
        return index;
    }();
    return byId.value(id, nullptr);
}

CommandState StateOf(const CommandRow& row, const CommandContext& context)
{
    if (row.handler == CommandHandler::None)
        return EnabledIf(false);
    return row.rule ? row.rule(context, row.id) : CommandState{};
}

}  // namespace CommandTable
