/*
 * Builds the table of the program's commands and answers, for a snapshot of the program's state,
 * whether a command is enabled, whether it is checked and what text it shows. The rows are built
 * once, at first use, and hold source texts; translation happens when a text is asked for, so the
 * table may be built before a translator is installed. A caller takes a row from Rows or Find and
 * passes it with a CommandContext to StateOf, which calls the row's rule with the row's id. The
 * rules keep nothing between calls, so a changed context shows only when StateOf is asked again.
 */
#include "CommandTable.h"

#include "CommandIds.h"
#include "model/ControlType.h"
#include "platform/Languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The context every text of the command surface is translated in: QT_TR_NOOP in its members marks
// the table's texts for it, and CommandText translates them where they are shown.
class CommandTexts {
    // The macro gives the class a static tr that looks texts up in the context Commands, and it
    // ends in a private section, which is why public follows. A translation is found by context
    // and source text together, so another context name would lose the translations made under
    // this one.
    Q_DECLARE_TR_FUNCTIONS(Commands)

public:
    // Only declared here, because the body names the rules below and has to come after them.
    static std::vector<CommandRow> MakeRows();
};

// Common start of the rules that hang on a condition: it sets enabled and leaves the check mark
// and the text at their defaults for the rule to fill in.
CommandState EnabledIf(bool on)
{
    CommandState state;
    state.enabled = on;
    return state;
}

// The rules. Each reads the snapshot only, so a table of states tests them all.
CommandState OneSelected(const CommandContext& c, int) { return EnabledIf(c.selected >= 1); }
// Serves the align, same-size and spacing commands; centring uses OneSelected and is offered from
// a single element on.
CommandState TwoSelected(const CommandContext& c, int) { return EnabledIf(c.selected >= 2); }
// Counts the side shown only: with three elements on the front and an empty back in view, Select
// All is disabled.
CommandState AnyElement(const CommandContext& c, int) { return EnabledIf(c.elements > 0); }
// Covers both sides, unlike AnyElement, so a card with elements on its back alone can be saved as
// a template while the empty front shows.
CommandState NotBlank(const CommandContext& c, int) { return EnabledIf(!c.blankDesign); }
CommandState Pasteable(const CommandContext& c, int) { return EnabledIf(c.canPaste); }
CommandState LogLoaded(const CommandContext& c, int) { return EnabledIf(c.qsos > 0); }

// "Load Last Log: log.adi, 40 contacts", while no log is loaded.
CommandState LastLogOffered(const CommandContext& c, int)
{
    // Both conditions are needed: an empty path means there is no log to offer, and loaded
    // contacts withdraw the offer even while the path is known.
    CommandState state = EnabledIf(!c.lastLog.isEmpty() && c.qsos == 0);
    // One contact has a phrase of its own because the noun changes: a count of 1 gives "1
    // contact", 0 and 40 give "0 contacts" and "40 contacts". QFileInfo drops the folder, so
    // /logs/log.adi shows as log.adi.
    if (state.enabled)
        state.text = c.lastLogContacts == 1
                         ? CommandTexts::tr("Load Last Log: %1, 1 contact").arg(QFileInfo(c.lastLog).fileName())
                         : CommandTexts::tr("Load Last Log: %1, %2 contacts")
                               .arg(QFileInfo(c.lastLog).fileName())
                               .arg(c.lastLogContacts);
    return state;
}

// The contact chooser: "Preview: 3 of 128" names the contact shown; the arrows step while there
// is a contact on that side; Design is checked while a log is loaded and the placeholders show.
CommandState PreviewShown(const CommandContext& c, int)
{
    CommandState state = EnabledIf(c.qsos > 0);
    state.checked = c.previewContact >= 0;
    // The index counts from 0 and the text from 1, so previewContact 2 with 128 contacts reads
    // "Preview: 3 of 128". At -1 the text keeps its default.
    if (state.checked)
        state.text = CommandTexts::tr("Preview: %1 of %2").arg(c.previewContact + 1).arg(c.qsos);
    return state;
}
// Disabled at the first contact, index 0, and at -1, where the placeholders show; the way back to
// those is the Design command.
CommandState PreviewBack(const CommandContext& c, int) { return EnabledIf(c.previewContact > 0); }
// The last index is qsos - 1. With three contacts Next is enabled at 0 and 1 and disabled at 2; it
// is enabled at -1 too, so it can lead from the design to a contact.
CommandState PreviewOn(const CommandContext& c, int) { return EnabledIf(c.qsos > 0 && c.previewContact < c.qsos - 1); }
CommandState DesignShown(const CommandContext& c, int)
{
    CommandState state = EnabledIf(c.qsos > 0);
    // Without a log the placeholders show as well, but there is no choice to mark, so the command
    // stays unchecked. With a log, exactly one of this command and Preview is checked: one tests
    // for an index below 0, the other for 0 and above.
    state.checked = state.enabled && c.previewContact < 0;
    return state;
}

// Front and Back are checked while their side shows; there is a back to show, or to remove, only
// once one was added, and one back at most.
CommandState FrontShown(const CommandContext& c, int)
{
    // The front needs no test for being there, so enabled keeps its default. Front and Back read
    // the same backShown, so exactly one of them is checked.
    CommandState state;
    state.checked = !c.backShown;
    return state;
}
CommandState BackShown(const CommandContext& c, int)
{
    // The check mark comes from backShown alone, so the context's members have to agree: backShown
    // without hasBack would give a command both checked and disabled.
    CommandState state = EnabledIf(c.hasBack);
    state.checked = c.backShown;
    return state;
}
// The opposite of WithBack, so exactly one of Add Back Side and Remove Back Side is enabled.
CommandState NoBack(const CommandContext& c, int) { return EnabledIf(!c.hasBack); }
CommandState WithBack(const CommandContext& c, int) { return EnabledIf(c.hasBack); }
CommandState GuideShown(const CommandContext& c, int) { return EnabledIf(c.guidePicture); }

// "Undo Move", or "Undo" alone while there is nothing to take back.
CommandState Step(const std::optional<QString>& step, const QString& named, const QString& alone)
{
    CommandState state = EnabledIf(step.has_value());
    // The pattern in named has to hold a %1 for the step's name: "Undo %1" with the step Move
    // gives "Undo Move". The text is set in both cases, so no name of a step that is gone stays
    // behind.
    state.text = step ? named.arg(*step) : alone;
    return state;
}
CommandState UndoStep(const CommandContext& c, int)
{
    // The pattern is translated as a whole phrase, so a language can put the step's name where its
    // grammar wants it; the name itself goes in as the snapshot holds it.
    return Step(c.undoStep, CommandTexts::tr("Undo %1"), CommandTexts::tr("Undo"));
}
CommandState RedoStep(const CommandContext& c, int)
{
    return Step(c.redoStep, CommandTexts::tr("Redo %1"), CommandTexts::tr("Redo"));
}

// One rule for all the tool rows: StateOf passes the row's own id, and the row whose id equals
// toolCommand is checked. The context's initial 0 is no tool's id, so it checks none. Enabled is
// left at its default.
CommandState ToolMark(const CommandContext& c, int id)
{
    CommandState state;
    state.checked = c.toolCommand == id;
    return state;
}

// Works as ToolMark does. A look of 215 checks Office 2007 (Blue Style) and leaves the other ten
// unchecked.
CommandState LookMark(const CommandContext& c, int id)
{
    CommandState state;
    state.checked = c.look == id;
    return state;
}

// The language of the next start, which the setting says, not the one spoken now.
CommandState LanguageMark(const CommandContext& c, int id)
{
    CommandState state;
    state.checked = c.language == id;
    return state;
}

// The File menu's recent designs: "&1 name.mevqsl"; an entry past the list's end is disabled.
CommandState RecentDesign(const CommandContext& c, int id)
{
    // The id carries the place in the list: 57616 is entry 0 and 57623 entry 7. MakeRows gives
    // this rule only to ids from FileMruFirst on, so the index is not negative.
    const int index = id - cmd::FileMruFirst;
    // Eight rows exist whatever the list holds. With three designs, indexes 0 to 2 are enabled and
    // 3 to 7 disabled. The test also guards the access to the list below.
    CommandState state = EnabledIf(index < c.recentDesigns.size());
    // The ampersand makes the digit the entry's mnemonic, and the digit counts from 1: index 0
    // with /cards/field.mevqsl gives "&1 field.mevqsl". Without the folder, designs of one name in
    // two folders differ only by that digit.
    if (state.enabled)
        state.text = u"&%1 %2"_s.arg(index + 1).arg(QFileInfo(c.recentDesigns[index]).fileName());
    return state;
}

// Short names that keep the rows below readable: these four say which target carries a command
// out, the next three are the modifiers of its keys.
constexpr CommandHandler Canvas = CommandHandler::Canvas;
constexpr CommandHandler Session = CommandHandler::Session;
constexpr CommandHandler Frame = CommandHandler::Frame;
constexpr CommandHandler App = CommandHandler::Application;
// Qt takes this modifier for the Command key on macOS by default, so Ctrl | Qt::Key_S is Command+S
// there.
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Alt = Qt::AltModifier;

}  // namespace

// Builds the rows in three parts: the fixed commands, eight rows for recent designs and a row for
// each language. Members left out take CommandRow's defaults, and those given have to follow the
// order in which the struct declares them. QT_TR_NOOP only marks a source text, so nothing is
// translated here. An id belongs in one row, because Find keeps one row for each id. The rows from
// Band to QSL Via share enumField and differ in the ADIF name; Other Log Field names none and sets
// choosesLogField instead.
std::vector<CommandRow> CommandTexts::MakeRows()
{
    // clang-format off
    std::vector<CommandRow> rows = {
        // Files and printing
        {.id = cmd::FileNew, .label = QT_TR_NOOP("&New"), .icon = u"new"_s, .handler = Session,
         .keys = {Ctrl | Qt::Key_N}},
        {.id = cmd::FileOpen, .label = QT_TR_NOOP("&Open..."), .icon = u"open"_s, .handler = Session,
         .keys = {Ctrl | Qt::Key_O}},
        {.id = cmd::FileSave, .label = QT_TR_NOOP("&Save"), .icon = u"save"_s, .handler = Session,
         .keys = {Ctrl | Qt::Key_S}},
        {.id = cmd::FileSaveAs, .label = QT_TR_NOOP("Save &As..."), .icon = u"save-as"_s, .handler = Session,
         .keys = {Ctrl | Shift | Qt::Key_S}},
        {.id = cmd::FilePrint, .label = QT_TR_NOOP("Print"), .keyTip = QT_TR_NOOP("p"), .icon = u"print"_s,
         .handler = Session},
        {.id = cmd::FilePrintDirect, .label = QT_TR_NOOP("&Quick Print"), .icon = u"quick-print"_s, .handler = Session,
         .title = QT_TR_NOOP("Quick Print"),
         .description = QT_TR_NOOP("Send the design straight to the printer without making changes")},
        {.id = cmd::FilePrintPreview, .label = QT_TR_NOOP("Print Pre&view"), .icon = u"print-preview"_s,
         .handler = Session, .title = QT_TR_NOOP("Print Preview"),
         .description = QT_TR_NOOP("Preview and make changes to pages before printing")},
        {.id = cmd::FilePrintSetup, .label = QT_TR_NOOP("Print Set&up"), .icon = u"print-setup"_s, .handler = App,
         .title = QT_TR_NOOP("Print Setup"),
         .description = QT_TR_NOOP("Change the printer, the paper and its orientation")},
        {.id = cmd::FileNewFromTemplate, .label = QT_TR_NOOP("New from &Template..."), .icon = u"new-from-template"_s,
         .handler = Session, .title = QT_TR_NOOP("New from Template"),
         .description = QT_TR_NOOP("Start from a finished card: choose one of the templates")},
        {.id = cmd::FileNewLabel, .label = QT_TR_NOOP("New &Label…"), .icon = u"new-label"_s, .handler = Session,
         .title = QT_TR_NOOP("New Label"),
         .description = QT_TR_NOOP("Start an empty design the size of a label product, or of a size you give")},
        {.id = cmd::FileSaveAsTemplate, .label = QT_TR_NOOP("Save as Te&mplate..."), .icon = u"save-as-template"_s,
         .handler = Session, .rule = NotBlank, .title = QT_TR_NOOP("Save as Template"),
         .description = QT_TR_NOOP("Keep the design among your own templates")},
        {.id = cmd::AppMyStation, .label = QT_TR_NOOP("M&y Station…"), .icon = u"my-station"_s, .handler = Session,
         .title = QT_TR_NOOP("My Station"),
         .description = QT_TR_NOOP("Your call sign, name, QTH, locator and zones, shown on every card")},
        {.id = cmd::FileRecoveryCopies, .label = QT_TR_NOOP("&Recovery Copies…"), .icon = u"recovery-copies"_s,
         .handler = Session, .title = QT_TR_NOOP("Recovery Copies"),
         .description = QT_TR_NOOP("Recover designs left unsaved when the program closed, and set how often copies "
                                   "are written")},
        {.id = cmd::FileClose, .label = QT_TR_NOOP("&Close"), .icon = u"close"_s, .handler = Session,
         .keys = {Ctrl | Qt::Key_W}},
        {.id = cmd::TechnicalSupport, .label = QT_TR_NOOP("Technical Support"), .icon = u"technical-support"_s,
         .handler = Frame, .description = QT_TR_NOOP("Ask questions and get answers in the MevQSLPrint support group")},
        {.id = cmd::ReportBug, .label = QT_TR_NOOP("Report a Bug"), .icon = u"report-bug"_s, .handler = Frame,
         .title = QT_TR_NOOP("Report a Bug"), .description = QT_TR_NOOP("Send an Error Report vis Email")},
        {.id = cmd::WebLocation, .label = QT_TR_NOOP("Web Location"), .icon = u"web-location"_s, .handler = Frame,
         .title = QT_TR_NOOP("Web Location"),
         .description = QT_TR_NOOP("Visit the MevQSLPrint web site for the latest news and updates")},
        {.id = cmd::AppExit, .label = QT_TR_NOOP("E&xit"), .icon = u"exit"_s, .handler = App,
         .title = QT_TR_NOOP("Exit"), .description = QT_TR_NOOP("Quit the application; prompts to save the design")},

        // The design's history
        {.id = cmd::EditUndo, .label = QT_TR_NOOP("Undo"), .keyTip = QT_TR_NOOP("z"), .icon = u"undo"_s,
         .handler = Canvas, .rule = UndoStep, .title = QT_TR_NOOP("Undo"),
         .description = QT_TR_NOOP("Undo the last change to the design"),
         .keys = {Ctrl | Qt::Key_Z, Alt | Qt::Key_Backspace}},
        {.id = cmd::EditRedo, .label = QT_TR_NOOP("Redo"), .keyTip = QT_TR_NOOP("y"), .icon = u"redo"_s,
         .handler = Canvas, .rule = RedoStep, .title = QT_TR_NOOP("Redo"),
         .description = QT_TR_NOOP("Redo the change that was undone last"),
         .keys = {Ctrl | Qt::Key_Y, Ctrl | Shift | Qt::Key_Z}},

        // Clipboard and editing
        {.id = cmd::EditPaste, .label = QT_TR_NOOP("Paste"), .keyTip = QT_TR_NOOP("v"), .icon = u"paste"_s,
         .handler = Canvas, .rule = Pasteable, .title = QT_TR_NOOP("Paste"),
         .description = QT_TR_NOOP("Insert the Clipboard contents"),
         .keys = {Ctrl | Qt::Key_V, Shift | Qt::Key_Insert}},
        {.id = cmd::EditCut, .label = QT_TR_NOOP("Cut"), .keyTip = QT_TR_NOOP("x"), .icon = u"cut"_s, .handler = Canvas,
         .rule = OneSelected, .title = QT_TR_NOOP("Cut"),
         .description = QT_TR_NOOP("Cut the selection and put it on the Clipboard"),
         .keys = {Shift | Qt::Key_Delete, Ctrl | Qt::Key_X}},
        {.id = cmd::EditCopy, .label = QT_TR_NOOP("Copy"), .keyTip = QT_TR_NOOP("c"), .icon = u"copy"_s,
         .handler = Canvas, .rule = OneSelected, .title = QT_TR_NOOP("Copy"),
         .description = QT_TR_NOOP("Copy the selection and put it on the Clipboard"),
         .keys = {Ctrl | Qt::Key_C, Ctrl | Qt::Key_Insert}},
        {.id = cmd::EditSelectAll, .label = QT_TR_NOOP("Select All"), .keyTip = QT_TR_NOOP("a"),
         .icon = u"select-all"_s, .handler = Canvas, .rule = AnyElement, .title = QT_TR_NOOP("Select All"),
         .description = QT_TR_NOOP("Select every element of the card"), .keys = {Ctrl | Qt::Key_A}},
        {.id = cmd::EditDuplicate, .handler = Canvas, .rule = OneSelected, .title = QT_TR_NOOP("Duplicate"),
         .description = QT_TR_NOOP("Put a copy of the selection beside it"), .keys = {Ctrl | Qt::Key_D}},
        {.id = cmd::Delete, .label = QT_TR_NOOP("Delete"), .icon = u"delete"_s, .handler = Canvas, .rule = OneSelected,
         .keys = {QKeySequence(Qt::Key_Delete)}},
        {.id = cmd::ZoomIn, .label = QT_TR_NOOP("ZoomIn"), .icon = u"zoom-in"_s, .handler = Canvas},
        {.id = cmd::ZoomOut, .label = QT_TR_NOOP("ZoomOut"), .icon = u"zoom-out"_s, .handler = Canvas},
        {.id = cmd::ZoomToFit, .label = QT_TR_NOOP("Zoom to Fit"), .icon = u"zoom-to-fit"_s, .handler = Canvas,
         .description = QT_TR_NOOP("Show the card or label as large as the window takes it")},
        {.id = cmd::Properties, .label = QT_TR_NOOP("Properties"), .icon = u"properties"_s, .handler = Canvas,
         .rule = OneSelected},
        // Moving between panes has its keys but nothing to move between yet.
        {.id = cmd::NextPane, .keys = {QKeySequence(Qt::Key_F6)}},
        {.id = cmd::PrevPane, .keys = {Shift | Qt::Key_F6}},

        // The tools: each marks itself while it is the canvas's tool.
        {.id = cmd::Select, .label = QT_TR_NOOP("Select"), .icon = u"select"_s, .handler = Canvas, .rule = ToolMark},
        {.id = cmd::InsertPicture, .label = QT_TR_NOOP("Picture"), .icon = u"insert-picture"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumImage, QT_TR_NOOP("Insert Picture")}},
        {.id = cmd::InsertTextArt, .label = QT_TR_NOOP("Text Art"), .icon = u"insert-text-art"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumOutlinedText, QT_TR_NOOP("Insert Text Art")}},
        {.id = cmd::InsertTextBox, .label = QT_TR_NOOP("Text Box"), .icon = u"insert-text-box"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enmText, QT_TR_NOOP("Insert Text Box")}},
        {.id = cmd::InsertDate, .label = QT_TR_NOOP("Date"), .icon = u"insert-date"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumComputed, QT_TR_NOOP("Insert Computed Field")}},
        {.id = cmd::InsertQsoGrid, .label = QT_TR_NOOP("Qso Grid"), .icon = u"insert-qso-grid"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumQSOGRID, QT_TR_NOOP("Insert QSO Grid")}},
        {.id = cmd::InsertQsoField, .label = QT_TR_NOOP("QSO Field"), .icon = u"insert-qso-field"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumField, QT_TR_NOOP("Insert QSO Field")}},
        {.id = cmd::InsertLine, .label = QT_TR_NOOP("Line"), .icon = u"insert-line"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumLine, QT_TR_NOOP("Insert Line")}},
        {.id = cmd::InsertRect, .label = QT_TR_NOOP("Rect"), .icon = u"insert-rect"_s, .handler = Canvas,
         .rule = ToolMark, .insert = {enumRect, QT_TR_NOOP("Insert Rectangle")}},
        {.id = cmd::QsoFieldCall, .label = QT_TR_NOOP("Call"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldCall, QT_TR_NOOP("Insert Call")}},
        {.id = cmd::QsoFieldDate, .label = QT_TR_NOOP("Date"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldDate, QT_TR_NOOP("Insert Date")}},
        {.id = cmd::QsoFieldGmt, .label = QT_TR_NOOP("GMT"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldGMT, QT_TR_NOOP("Insert GMT")}},
        {.id = cmd::QsoFieldFrequency, .label = QT_TR_NOOP("Frequency"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldFrequency, QT_TR_NOOP("Insert Frequency")}},
        {.id = cmd::QsoFieldRst, .label = QT_TR_NOOP("RST"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldRST, QT_TR_NOOP("Insert RST")}},
        {.id = cmd::QsoFieldMode, .label = QT_TR_NOOP("Mode"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldMode, QT_TR_NOOP("Insert Mode")}},
        {.id = cmd::QsoFieldQslRcvd, .label = QT_TR_NOOP("QSL Rcvd or Not"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumQSOFieldTnxPseQSL, QT_TR_NOOP("Insert QSL Rcvd or Not")}},
        {.id = cmd::LogFieldBand, .label = QT_TR_NOOP("Band"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumField, QT_TR_NOOP("Insert Band"), "BAND"}},
        {.id = cmd::LogFieldName, .label = QT_TR_NOOP("Name"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumField, QT_TR_NOOP("Insert Name"), "NAME"}},
        {.id = cmd::LogFieldQth, .label = QT_TR_NOOP("QTH"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumField, QT_TR_NOOP("Insert QTH"), "QTH"}},
        {.id = cmd::LogFieldGrid, .label = QT_TR_NOOP("Grid Square"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumField, QT_TR_NOOP("Insert Grid Square"), "GRIDSQUARE"}},
        {.id = cmd::LogFieldQslVia, .label = QT_TR_NOOP("QSL Via"), .handler = Canvas, .rule = ToolMark,
         .insert = {enumField, QT_TR_NOOP("Insert QSL Via"), "QSL_VIA"}},
        {.id = cmd::LogFieldOther, .label = QT_TR_NOOP("Other Log Field…"), .handler = Canvas, .rule = ToolMark,
         .title = QT_TR_NOOP("Other Log Field"), .description = QT_TR_NOOP("Put any field of the log on the card"),
         .insert = {.element = enumField, .step = QT_TR_NOOP("Insert Log Field"), .choosesLogField = true}},

        // The log
        {.id = cmd::LoadQsosAdif, .label = QT_TR_NOOP("Load QSOs ADIF"), .icon = u"load-qsos"_s, .handler = Session},
        {.id = cmd::LoadLastLog, .label = QT_TR_NOOP("Load Last Log"), .icon = u"load-qsos"_s, .handler = Session,
         .rule = LastLogOffered, .title = QT_TR_NOOP("Load Last Log"),
         .description = QT_TR_NOOP("Load the log loaded last time again")},
        {.id = cmd::ClearQsos, .label = QT_TR_NOOP("Clear QSOs"), .icon = u"clear-qsos"_s, .handler = Session,
         .rule = LogLoaded, .title = QT_TR_NOOP("Clear QSOs"),
         .description = QT_TR_NOOP("Empty the list of loaded QSOs; the log files stay as they are")},
        {.id = cmd::PrintQsos, .label = QT_TR_NOOP("Print Qsos to QSLs"), .icon = u"print-qsos"_s, .handler = Session,
         .rule = LogLoaded, .keys = {Ctrl | Qt::Key_P}},
        {.id = cmd::PreviewPrevious, .label = QT_TR_NOOP("Previous"), .icon = u"preview-previous"_s, .handler = Session,
         .rule = PreviewBack, .title = QT_TR_NOOP("Previous Contact"),
         .description = QT_TR_NOOP("Draw the card with the loaded contact before the one shown")},
        {.id = cmd::PreviewContact, .label = QT_TR_NOOP("Preview"), .icon = u"preview-contact"_s, .handler = Session,
         .rule = PreviewShown, .title = QT_TR_NOOP("Preview with a Contact"),
         .description = QT_TR_NOOP("Draw the QSO fields with a loaded contact's values, as it would be printed; the "
                                   "design does not change")},
        {.id = cmd::PreviewNext, .label = QT_TR_NOOP("Next"), .icon = u"preview-next"_s, .handler = Session,
         .rule = PreviewOn, .title = QT_TR_NOOP("Next Contact"),
         .description = QT_TR_NOOP("Draw the card with the loaded contact after the one shown")},
        {.id = cmd::PreviewDesign, .label = QT_TR_NOOP("Design"), .icon = u"preview-design"_s, .handler = Session,
         .rule = DesignShown, .title = QT_TR_NOOP("Design"),
         .description = QT_TR_NOOP("Draw the QSO fields with their placeholders again")},

        // The design's face
        {.id = cmd::FormatCardSize, .label = QT_TR_NOOP("Card Size…"), .icon = u"card-size"_s, .handler = Session,
         .title = QT_TR_NOOP("Card Size"),
         .description = QT_TR_NOOP("Show and change the size of the card or label: the QSL card, a label product or "
                                   "a size you give")},

        // The card's sides
        {.id = cmd::ShowFront, .label = QT_TR_NOOP("Front"), .icon = u"side-front"_s, .handler = Canvas,
         .rule = FrontShown, .title = QT_TR_NOOP("Front Side"),
         .description = QT_TR_NOOP("Show and edit the front of the card"), .keys = {Ctrl | Qt::Key_PageUp}},
        {.id = cmd::ShowBack, .label = QT_TR_NOOP("Back"), .icon = u"side-back"_s, .handler = Canvas,
         .rule = BackShown, .title = QT_TR_NOOP("Back Side"),
         .description = QT_TR_NOOP("Show and edit the back of the card, where the contact's data goes"),
         .keys = {Ctrl | Qt::Key_PageDown}},
        {.id = cmd::AddBackSide, .label = QT_TR_NOOP("Add Back Side"), .icon = u"add-back-side"_s, .handler = Canvas,
         .rule = NoBack, .description = QT_TR_NOOP("Give the card an empty back side for the contact's data")},
        {.id = cmd::RemoveBackSide, .label = QT_TR_NOOP("Remove Back Side"), .icon = u"remove-back-side"_s,
         .handler = Canvas, .rule = WithBack,
         .description = QT_TR_NOOP("Take the back side off the card, with everything on it")},
        {.id = cmd::GuidePicture, .label = QT_TR_NOOP("Guide Picture…"), .icon = u"guide-picture"_s,
         .handler = Canvas, .title = QT_TR_NOOP("Guide Picture"),
         .description = QT_TR_NOOP("Lay a scan or photo of a pre-printed card under this side to design over it; "
                                   "it is never printed")},
        {.id = cmd::RemoveGuidePicture, .label = QT_TR_NOOP("Remove Guide Picture"),
         .icon = u"remove-guide-picture"_s, .handler = Canvas, .rule = GuideShown,
         .description = QT_TR_NOOP("Take the guide picture off this side")},

        // Arranging the selection
        {.id = cmd::SendToBack, .label = QT_TR_NOOP("Send To Back"), .icon = u"send-to-back"_s, .handler = Canvas,
         .rule = OneSelected},
        {.id = cmd::BringToFront, .label = QT_TR_NOOP("Bring To Front"), .icon = u"bring-to-front"_s, .handler = Canvas,
         .rule = OneSelected},
        {.id = cmd::AlignLeft, .label = QT_TR_NOOP("Left"), .icon = u"align-left"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::AlignRight, .label = QT_TR_NOOP("Right"), .icon = u"align-right"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::AlignTop, .label = QT_TR_NOOP("Top"), .icon = u"align-top"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::AlignBottom, .label = QT_TR_NOOP("Bottom"), .icon = u"align-bottom"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::SameWidth, .label = QT_TR_NOOP("Width"), .icon = u"same-width"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::SameHeight, .label = QT_TR_NOOP("Height"), .icon = u"same-height"_s, .handler = Canvas,
         .rule = TwoSelected},
        // Both shares the picture of Space Evenly Across.
        {.id = cmd::SameBoth, .label = QT_TR_NOOP("Both"), .icon = u"space-across"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::SpaceAcross, .label = QT_TR_NOOP("Across"), .icon = u"space-across"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::SpaceDown, .label = QT_TR_NOOP("Down"), .icon = u"space-down"_s, .handler = Canvas,
         .rule = TwoSelected},
        {.id = cmd::CenterHorizontal, .label = QT_TR_NOOP("Horizontal"), .icon = u"center-horizontal"_s,
         .handler = Canvas, .rule = OneSelected},
        {.id = cmd::CenterVertical, .label = QT_TR_NOOP("Vertical"), .icon = u"center-vertical"_s, .handler = Canvas,
         .rule = OneSelected},

        // The looks: the Style menu's, then those only the settings choose.
        {.id = cmd::LookOffice2007Blue, .label = QT_TR_NOOP("Office 2007 (&Blue Style)"), .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookOffice2007Black, .label = QT_TR_NOOP("Office 2007 (B&lack Style)"), .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookOffice2007Silver, .label = QT_TR_NOOP("Office 2007 (&Silver Style)"), .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookOffice2007Aqua, .label = QT_TR_NOOP("Office 2007 (&Aqua Style)"), .handler = Frame,
         .rule = LookMark},
        {.id = cmd::LookWindows7, .label = QT_TR_NOOP("Windows 7"), .handler = Frame, .rule = LookMark},
        {.id = cmd::LookWindows10, .label = QT_TR_NOOP("Office 365"), .handler = Frame, .rule = LookMark},
        {.id = cmd::LookWindows2000, .label = QT_TR_NOOP("Windows &2000"), .handler = Frame, .rule = LookMark},
        {.id = cmd::LookOfficeXP, .label = QT_TR_NOOP("Office &XP"), .handler = Frame, .rule = LookMark},
        {.id = cmd::LookWindowsXP, .label = QT_TR_NOOP("&Windows XP"), .handler = Frame, .rule = LookMark},
        {.id = cmd::LookOffice2003, .label = QT_TR_NOOP("Office 200&3"), .handler = Frame, .rule = LookMark},
        {.id = cmd::LookVS2005, .label = QT_TR_NOOP("Visual Studio.NET 200&5"), .handler = Frame, .rule = LookMark},

        // The tab row's buttons are named by their titles.
        {.id = cmd::AppAbout, .keyTip = QT_TR_NOOP("a"), .icon = u"about"_s, .handler = App,
         .title = QT_TR_NOOP("About"),
         .description = QT_TR_NOOP("Display program information, version number and copyright")},
        {.id = cmd::HelpFinder, .keyTip = QT_TR_NOOP("a"), .icon = u"help"_s, .handler = App,
         .title = QT_TR_NOOP("Help"), .description = QT_TR_NOOP("Displays the Help"),
         .keys = {QKeySequence(Qt::Key_F1)}},
    };
    // clang-format on
    // The recent designs take their names from the list the rule reads.
    for (int id = cmd::FileMruFirst; id <= cmd::FileMruLast; ++id)
        rows.push_back({.id = id, .handler = Session, .rule = RecentDesign});
    // Each language by its own name, which no translation changes.
    static_assert(cmd::LanguageLast - cmd::LanguageFirst + 1 == Languages::kCount);
    // Ids go by position: the first entry gets 32900, the ninth 32908. The order of Languages::All
    // thus decides which language an id means. A tenth language counted in kCount stops the build
    // at the assertion above until the id range is widened.
    int language = cmd::LanguageFirst;
    // The name is not marked with QT_TR_NOOP, so it is not collected for translators. Translated
    // still passes it through tr, which hands back a text it has no translation for.
    for (const Language& entry : Languages::All())
        rows.push_back({.id = language++, .label = entry.name, .handler = App, .rule = LanguageMark});
    return rows;
}

// Looks the text up at each call, so a translator installed after the table was built still takes
// effect. Where there is no translation, tr returns the source text.
QString CommandText::Translated() const { return CommandTexts::tr(m_source); }

// Keeps the ampersand of the mnemonic. Rows without a label, such as Duplicate, About and Help,
// are named by their title. The recent designs have neither: their name is the text their rule
// sets, which this method does not see.
QString CommandRow::Text() const { return label.IsEmpty() ? title.Translated() : label.Translated(); }

QString CommandRow::TooltipTitle() const
{
    // The reverse of Text: the title goes first, as the table writes titles without mnemonics,
    // "Print Preview" beside the label "Print Pre&view".
    if (!title.IsEmpty())
        return title.Translated();
    // Reached by rows without a title. Every ampersand goes, not just the first, and the dots
    // stay: "Save &As..." becomes "Save As...".
    return label.Translated().remove(u'&');
}

namespace CommandTable {

const std::vector<CommandRow>& Rows()
{
    // Built at the first call, once even if several threads arrive together, and constant from
    // then on. The rows therefore keep their addresses until the program ends, which Find relies
    // on.
    static const std::vector<CommandRow> rows = CommandTexts::MakeRows();
    return rows;
}

// Gives null for an id without a row, such as cmd::StatusPaneProduct, so the caller has to test
// the result. The row belongs to the table and must not be deleted.
const CommandRow* Find(int id)
{
    // Filled once, at the first call, so that later lookups need not walk the rows. Going through
    // Rows makes sure the table exists before addresses into it are taken.
    static const QHash<int, const CommandRow*> byId = [] {
        QHash<int, const CommandRow*> index;
        // The loop variable has to be a reference, since the address of a copy would dangle after
        // each turn. If two rows had the same id, insert would replace the first, and Find would
        // return the later one.
        for (const CommandRow& row : Rows())
            index.insert(row.id, &row);
        return index;
    }();
    return byId.value(id, nullptr);
}

CommandState StateOf(const CommandRow& row, const CommandContext& context)
{
    // Tested before the rule, so a command that nobody carries out is disabled whatever its rule
    // would say.
    if (row.handler == CommandHandler::None)
        return EnabledIf(false);
    // The id goes along for rules that several rows share: RecentDesign turns 57618 into index 2.
    // A row without a rule, such as New, gets the default state whatever the context holds.
    return row.rule ? row.rule(context, row.id) : CommandState{};
}

}  // namespace CommandTable
