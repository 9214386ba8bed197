#include "RibbonTables.h"

#include "platform/CommandIds.h"

#include <QHash>

ElementText SplitElementText(const QString& text)
{
    const qsizetype lf = text.indexOf(u'\n');
    if (lf < 0)
        return {text, {}};
    return {text.left(lf), text.mid(lf + 1)};
}

CommandPrompt PromptFor(int command)
{
    // The string table's prompts. Leading and trailing blanks around the line feed are
    // trimmed: "Displays the Help \n Help" is meant as description "Displays the Help" and
    // title "Help".
    static const QHash<int, QString> prompts = {
        {cmd::EditCopy, QStringLiteral("Copy the selection and put it on the Clipboard\nCopy")},
        {cmd::EditCut, QStringLiteral("Cut the selection and put it on the Clipboard\nCut")},
        {cmd::EditPaste, QStringLiteral("Insert the Clipboard contents\nPaste")},
        {cmd::EditSelectAll, QStringLiteral("Select every element of the card\nSelect All")},
        {cmd::EditDuplicate, QStringLiteral("Put a copy of the selection beside it\nDuplicate")},
        {cmd::EditUndo, QStringLiteral("Undo the last change to the design\nUndo")},
        {cmd::EditRedo, QStringLiteral("Redo the change that was undone last\nRedo")},
        {cmd::AppAbout, QStringLiteral("Display program information, version number and copyright\nAbout")},
        {cmd::AppExit, QStringLiteral("Quit the application; prompts to save the design\nExit")},
        {cmd::ReportBug, QStringLiteral("Send an Error Report vis Email\nReport a Bug")},
        // The three entries of the Print sub-menu show their descriptions always.
        {cmd::FilePrintDirect, QStringLiteral("Send the design straight to the printer without making changes\nQuick Print")},
        {cmd::FilePrintPreview, QStringLiteral("Preview and make changes to pages before printing\nPrint Preview")},
        {cmd::FilePrintSetup, QStringLiteral("Change the printer, the paper and its orientation\nPrint Setup")},
        {cmd::HelpFinder, QStringLiteral("Displays the Help \n Help")},
        {cmd::ClearQsos, QStringLiteral("Empty the list of loaded QSOs; the log files stay as they are\nClear QSOs")},
        {cmd::WebLocation,
         QStringLiteral("Visit the MevQSLPrint web site for the latest news and updates\nWeb Location")},
        {cmd::TechnicalSupport,
         QStringLiteral("Ask questions and get answers in the MevQSLPrint support group")},
    };
    const auto it = prompts.constFind(command);
    if (it == prompts.constEnd())
        return {};
    const ElementText parts = SplitElementText(*it);
    return {parts.label.trimmed(), parts.keyTip.trimmed()};
}

namespace RibbonTables {

QString FileMenuName() { return QStringLiteral("File"); }
QString ApplicationButtonText() { return QStringLiteral("\nf"); }

const std::vector<MainMenuItemDef>& FileMenu()
{
    using K = MainItemKind;
    static const std::vector<MainMenuItemDef> items = {
        {K::Button, cmd::FileNew, QStringLiteral("&New"), {}, {}, QStringLiteral("new")},
        {K::Button, cmd::FileOpen, QStringLiteral("&Open..."), {}, {}, QStringLiteral("open")},
        {K::Button, cmd::FileSave, QStringLiteral("&Save"), {}, {}, QStringLiteral("save")},
        {K::Button, cmd::FileSaveAs, QStringLiteral("Save &As..."), {}, {}, QStringLiteral("save-as")},
        {K::ButtonWithSubMenu, cmd::FilePrint, QStringLiteral("Print"), QStringLiteral("p"), QStringLiteral("w"), QStringLiteral("print")},
        {K::SubMenuCaption, 0, QStringLiteral("Preview and print the document"), {}, {}, {}},
        {K::SubMenuButton, cmd::FilePrintDirect, QStringLiteral("&Quick Print"), {}, {}, QStringLiteral("quick-print")},
        {K::SubMenuButton, cmd::FilePrintPreview, QStringLiteral("Print Pre&view"), {}, {}, QStringLiteral("print-preview")},
        {K::SubMenuButton, cmd::FilePrintSetup, QStringLiteral("Print Set&up"), {}, {}, QStringLiteral("print-setup")},
        {K::Separator, 0, {}, {}, {}, {}},
        {K::Button, cmd::FileClose, QStringLiteral("&Close"), {}, {}, QStringLiteral("close")},
        {K::Separator, 0, {}, {}, {}, {}},
        {K::Button, cmd::TechnicalSupport, QStringLiteral("Technical Support"), {}, {}, QStringLiteral("technical-support")},
        {K::Button, cmd::ReportBug, QStringLiteral("Report a Bug"), {}, {}, QStringLiteral("report-bug")},
        {K::Button, cmd::WebLocation, QStringLiteral("Web Location"), {}, {}, QStringLiteral("web-location")},
        {K::Separator, 0, {}, {}, {}, {}},
        {K::BottomButton, cmd::AppExit, QStringLiteral("E&xit"), {}, {}, QStringLiteral("exit")},
    };
    return items;
}

const RibbonCategoryDef& HomeCategory()
{
    static const RibbonCategoryDef home = {
        QStringLiteral("&Home"),
        {
            // Our own panel: the design's history, before everything that changes it. Both
            // buttons are always large; their small pictures are drawn sharp at 32 pixels.
            {QStringLiteral("Undo\nu"), QStringLiteral("undo"),
             {
                 {cmd::EditUndo, QStringLiteral("Undo\nz"), QStringLiteral("undo"), false, true},
                 {cmd::EditRedo, QStringLiteral("Redo\ny"), QStringLiteral("redo"), false, true},
             }},
            {QStringLiteral("Clipboard\nd"), QStringLiteral("panel-tools"),
             {
                 {cmd::EditPaste, QStringLiteral("Paste\nv"), QStringLiteral("paste"), true},
                 {cmd::EditCut, QStringLiteral("Cut\nx"), QStringLiteral("cut"), false},
                 {cmd::EditCopy, QStringLiteral("Copy\nc"), QStringLiteral("copy"), false},
                 {cmd::EditSelectAll, QStringLiteral("Select All\na"), QStringLiteral("select-all"), false},
                 {cmd::Delete, QStringLiteral("Delete"), QStringLiteral("delete"), false},
                 {cmd::ZoomIn, QStringLiteral("ZoomIn"), QStringLiteral("zoom-in"), false},
                 {cmd::ZoomOut, QStringLiteral("ZoomOut"), QStringLiteral("zoom-out"), false},
                 {cmd::Properties, QStringLiteral("Properties"), QStringLiteral("properties"), false},
             }},
            {QStringLiteral("Insert"), QStringLiteral("panel-insert"),
             {
                 {cmd::Select, QStringLiteral("Select"), QStringLiteral("select"), true},
                 {cmd::InsertPicture, QStringLiteral("Picture"), QStringLiteral("insert-picture"), true},
                 {cmd::InsertTextArt, QStringLiteral("Text Art"), QStringLiteral("insert-text-art"), true},
                 {cmd::InsertTextBox, QStringLiteral("Text Box"), QStringLiteral("insert-text-box"), true},
                 {cmd::InsertDate, QStringLiteral("Date"), QStringLiteral("insert-date"), true},
                 {cmd::InsertQsoGrid, QStringLiteral("Qso Grid"), QStringLiteral("insert-qso-grid"), true},
                 {cmd::InsertQsoField, QStringLiteral("QSO Field"), QStringLiteral("insert-qso-field"), true, true, kQsoFieldMenu},
                 {cmd::InsertLine, QStringLiteral("Line"), QStringLiteral("insert-line"), true},
                 {cmd::InsertRect, QStringLiteral("Rect"), QStringLiteral("insert-rect"), true},
             }},
            {QStringLiteral("QSOs"), QStringLiteral("panel-insert"),
             {
                 {cmd::LoadQsosAdif, QStringLiteral("Load QSOs ADIF"), QStringLiteral("load-qsos"), true},
                 {cmd::ClearQsos, QStringLiteral("Clear QSOs"), QStringLiteral("clear-qsos"), true},
                 {cmd::PrintQsos, QStringLiteral("Print Qsos to QSLs"), QStringLiteral("print-qsos"), true},
             }},
        }};
    return home;
}

const RibbonCategoryDef& FormatCategory()
{
    static const RibbonCategoryDef format = {
        QStringLiteral("Format"),
        {
            {QStringLiteral("Arrange"), QStringLiteral("panel-tools"),
             {
                 {cmd::SendToBack, QStringLiteral("Send To Back"), QStringLiteral("send-to-back"), true},
                 {cmd::BringToFront, QStringLiteral("Bring To Front"), QStringLiteral("bring-to-front"), true},
             }},
            {QStringLiteral("Align"), QStringLiteral("panel-tools"),
             {
                 {cmd::AlignLeft, QStringLiteral("Left"), QStringLiteral("align-left"), true},
                 {cmd::AlignRight, QStringLiteral("Right"), QStringLiteral("align-right"), true},
                 {cmd::AlignTop, QStringLiteral("Top"), QStringLiteral("align-top"), true},
                 {cmd::AlignBottom, QStringLiteral("Bottom"), QStringLiteral("align-bottom"), true},
             }},
            {QStringLiteral("Make Same Size"), QStringLiteral("panel-tools"),
             {
                 {cmd::SameWidth, QStringLiteral("Width"), QStringLiteral("same-width"), false},
                 {cmd::SameHeight, QStringLiteral("Height"), QStringLiteral("same-height"), false},
                 // Both shares the picture of Space Evenly Across.
                 {cmd::SameBoth, QStringLiteral("Both"), QStringLiteral("space-across"), false},
             }},
            {QStringLiteral("Space Evenly"), QStringLiteral("panel-tools"),
             {
                 {cmd::SpaceAcross, QStringLiteral("Across"), QStringLiteral("space-across"), false},
                 {cmd::SpaceDown, QStringLiteral("Down"), QStringLiteral("space-down"), false},
             }},
            {QStringLiteral("Center in Page"), QStringLiteral("panel-tools"),
             {
                 {cmd::CenterHorizontal, QStringLiteral("Horizontal"), QStringLiteral("center-horizontal"), true},
                 {cmd::CenterVertical, QStringLiteral("Vertical"), QStringLiteral("center-vertical"), true},
             }},
        }};
    return format;
}

const std::vector<MenuEntryDef>& Menu(int id)
{
    static const std::vector<MenuEntryDef> qsoFields = {
        {cmd::QsoFieldCall, QStringLiteral("Call")},
        {cmd::QsoFieldDate, QStringLiteral("Date")},
        {cmd::QsoFieldGmt, QStringLiteral("GMT")},
        {cmd::QsoFieldFrequency, QStringLiteral("Frequency")},
        {cmd::QsoFieldRst, QStringLiteral("RST")},
        {cmd::QsoFieldMode, QStringLiteral("Mode")},
        {cmd::QsoFieldQslRcvd, QStringLiteral("QSL Rcvd or Not")},
    };
    static const std::vector<MenuEntryDef> styles = {
        {cmd::LookOffice2007Blue, QStringLiteral("Office 2007 (&Blue Style)")},
        {cmd::LookOffice2007Black, QStringLiteral("Office 2007 (B&lack Style)")},
        {cmd::LookOffice2007Silver, QStringLiteral("Office 2007 (&Silver Style)")},
        {cmd::LookOffice2007Aqua, QStringLiteral("Office 2007 (&Aqua Style)")},
        {cmd::LookWindows7, QStringLiteral("Windows 7")},
        {cmd::LookWindows10, QStringLiteral("Office 365")},
    };
    static const std::vector<MenuEntryDef> frameLooks = {
        {cmd::LookWindows2000, QStringLiteral("Windows &2000")},
        {cmd::LookOfficeXP, QStringLiteral("Office &XP")},
        {cmd::LookWindowsXP, QStringLiteral("&Windows XP")},
        {cmd::LookOffice2003, QStringLiteral("Office 200&3")},
        {cmd::LookVS2005, QStringLiteral("Visual Studio.NET 200&5")},
    };
    static const std::vector<MenuEntryDef> none;
    if (id == kQsoFieldMenu)
        return qsoFields;
    if (id == kStyleMenu)
        return styles;
    if (id == kFrameLookMenu)
        return frameLooks;
    return none;
}

const std::vector<int>& QuickAccessCommands()
{
    // Undo and Redo come last, so the first four keep their key tips 1 to 4.
    static const std::vector<int> commands = {cmd::FileNew,         cmd::FileOpen, cmd::FileSave,
                                              cmd::FilePrintDirect, cmd::EditUndo, cmd::EditRedo};
    return commands;
}

QString StyleMenuText() { return QStringLiteral("Style"); }
QString StyleMenuTooltip() { return QStringLiteral("Modify Visual Style"); }
QString StyleMenuDescription() { return QStringLiteral("Choose one of the Office 2007 themes"); }

const std::vector<TabButtonDef>& TabRowButtons()
{
    static const std::vector<TabButtonDef> buttons = {
        {cmd::AppAbout, QStringLiteral("\na"), QStringLiteral("about")},
        {cmd::HelpFinder, QStringLiteral("\na"), QStringLiteral("help")},
    };
    return buttons;
}

const std::vector<AcceleratorDef>& Accelerators()
{
    static const std::vector<AcceleratorDef> table = {
        {Qt::ControlModifier | Qt::Key_C, cmd::EditCopy},
        {Qt::ControlModifier | Qt::Key_Insert, cmd::EditCopy},
        {Qt::ShiftModifier | Qt::Key_Delete, cmd::EditCut},
        {Qt::ControlModifier | Qt::Key_X, cmd::EditCut},
        {QKeyCombination(Qt::Key_Delete), cmd::Delete},
        {Qt::ControlModifier | Qt::Key_V, cmd::EditPaste},
        {Qt::ShiftModifier | Qt::Key_Insert, cmd::EditPaste},
        {Qt::ControlModifier | Qt::Key_A, cmd::EditSelectAll},
        {Qt::ControlModifier | Qt::Key_D, cmd::EditDuplicate},
        {Qt::AltModifier | Qt::Key_Backspace, cmd::EditUndo},
        {Qt::ControlModifier | Qt::Key_Z, cmd::EditUndo},
        {Qt::ControlModifier | Qt::Key_Y, cmd::EditRedo},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, cmd::EditRedo},
        {QKeyCombination(Qt::Key_F6), cmd::NextPane},
        {Qt::ShiftModifier | Qt::Key_F6, cmd::PrevPane},
    };
    return table;
}

}
