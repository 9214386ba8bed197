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
        {K::Button, cmd::FileNew, QStringLiteral("&New"), {}, {}, 0, 0},
        {K::Button, cmd::FileOpen, QStringLiteral("&Open..."), {}, {}, 1, 1},
        {K::Button, cmd::FileSave, QStringLiteral("&Save"), {}, {}, 2, 2},
        {K::Button, cmd::FileSaveAs, QStringLiteral("Save &As..."), {}, {}, 3, 3},
        {K::ButtonWithSubMenu, cmd::FilePrint, QStringLiteral("Print"), QStringLiteral("p"), QStringLiteral("w"), 6, 6},
        {K::SubMenuCaption, 0, QStringLiteral("Preview and print the document"), {}, {}, -1, -1},
        {K::SubMenuButton, cmd::FilePrintDirect, QStringLiteral("&Quick Print"), {}, {}, 7, 7},
        {K::SubMenuButton, cmd::FilePrintPreview, QStringLiteral("Print Pre&view"), {}, {}, 8, 8},
        {K::SubMenuButton, cmd::FilePrintSetup, QStringLiteral("Print Set&up"), {}, {}, 11, 11},
        {K::Separator, 0, {}, {}, {}, -1, -1},
        {K::Button, cmd::FileClose, QStringLiteral("&Close"), {}, {}, 9, 9},
        {K::Separator, 0, {}, {}, {}, -1, -1},
        {K::Button, cmd::TechnicalSupport, QStringLiteral("Technical Support"), {}, {}, 0, 14},
        {K::Button, cmd::ReportBug, QStringLiteral("Report a Bug"), {}, {}, 0, 5},
        {K::Button, cmd::WebLocation, QStringLiteral("Web Location"), {}, {}, 0, 15},
        {K::Separator, 0, {}, {}, {}, -1, -1},
        {K::BottomButton, cmd::AppExit, QStringLiteral("E&xit"), {}, {}, 15, -1},
    };
    return items;
}

const RibbonCategoryDef& HomeCategory()
{
    static const RibbonCategoryDef home = {
        QStringLiteral("&Home"), Strip::HomeSmall, Strip::HomeLarge,
        {
            // Our own panel: the design's history, before everything that changes it. Both
            // buttons are always large; their pictures are drawn sharp at 32 pixels.
            {QStringLiteral("Undo\nu"), 0,
             {
                 {cmd::EditUndo, QStringLiteral("Undo\nz"), 3, -1, true},
                 {cmd::EditRedo, QStringLiteral("Redo\ny"), 4, -1, true},
             }},
            {QStringLiteral("Clipboard\nd"), 27,
             {
                 {cmd::EditPaste, QStringLiteral("Paste\nv"), 0, 0},
                 {cmd::EditCut, QStringLiteral("Cut\nx"), 1, -1},
                 {cmd::EditCopy, QStringLiteral("Copy\nc"), 2, -1},
                 {cmd::EditSelectAll, QStringLiteral("Select All\na"), 20, -1},
                 {cmd::Delete, QStringLiteral("Delete"), 19, -1},
                 {cmd::ZoomIn, QStringLiteral("ZoomIn"), 27, -1},
                 {cmd::ZoomOut, QStringLiteral("ZoomOut"), 28, -1},
                 {cmd::Properties, QStringLiteral("Properties"), 29, -1},
             }},
            {QStringLiteral("Insert"), 7,
             {
                 {cmd::Select, QStringLiteral("Select"), 7, 11},
                 {cmd::InsertPicture, QStringLiteral("Picture"), 21, 10},
                 {cmd::InsertTextArt, QStringLiteral("Text Art"), 35, 17},
                 {cmd::InsertTextBox, QStringLiteral("Text Box"), 22, 12},
                 {cmd::InsertDate, QStringLiteral("Date"), 23, 13},
                 {cmd::InsertQsoGrid, QStringLiteral("Qso Grid"), 36, 18},
                 {cmd::InsertQsoField, QStringLiteral("QSO Field"), 26, 16, true, kQsoFieldMenu},
                 {cmd::InsertLine, QStringLiteral("Line"), 25, 15},
                 {cmd::InsertRect, QStringLiteral("Rect"), 24, 14},
             }},
            {QStringLiteral("QSOs"), 7,
             {
                 {cmd::LoadQsosAdif, QStringLiteral("Load QSOs ADIF"), 37, 19},
                 {cmd::ClearQsos, QStringLiteral("Clear QSOs"), 39, 21},
                 {cmd::PrintQsos, QStringLiteral("Print Qsos to QSLs"), 38, 20},
             }},
        }};
    return home;
}

const RibbonCategoryDef& FormatCategory()
{
    static const RibbonCategoryDef format = {
        QStringLiteral("Format"), Strip::HomeSmall, Strip::HomeLarge,
        {
            {QStringLiteral("Arrange"), 27,
             {
                 {cmd::SendToBack, QStringLiteral("Send To Back"), 17, 8},
                 {cmd::BringToFront, QStringLiteral("Bring To Front"), 18, 9},
             }},
            {QStringLiteral("Align"), 27,
             {
                 {cmd::AlignLeft, QStringLiteral("Left"), 11, 2},
                 {cmd::AlignRight, QStringLiteral("Right"), 12, 3},
                 {cmd::AlignTop, QStringLiteral("Top"), 13, 4},
                 {cmd::AlignBottom, QStringLiteral("Bottom"), 14, 5},
             }},
            {QStringLiteral("Make Same Size"), 27,
             {
                 {cmd::SameWidth, QStringLiteral("Width"), 30, -1},
                 {cmd::SameHeight, QStringLiteral("Height"), 31, -1},
                 {cmd::SameBoth, QStringLiteral("Both"), 32, -1},
             }},
            {QStringLiteral("Space Evenly"), 27,
             {
                 {cmd::SpaceAcross, QStringLiteral("Across"), 32, -1},
                 {cmd::SpaceDown, QStringLiteral("Down"), 33, -1},
             }},
            {QStringLiteral("Center in Page"), 27,
             {
                 {cmd::CenterHorizontal, QStringLiteral("Horizontal"), 15, 6},
                 {cmd::CenterVertical, QStringLiteral("Vertical"), 16, 7},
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
        {cmd::AppAbout, QStringLiteral("\na"), 41},
        {cmd::HelpFinder, QStringLiteral("\na"), 40},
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
