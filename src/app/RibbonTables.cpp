#include "RibbonTables.h"

#include "actions/CommandIds.h"

ElementText SplitElementText(const QString& text)
{
    const qsizetype lf = text.indexOf(u'\n');
    if (lf < 0)
        return {text, {}};
    return {text.left(lf), text.mid(lf + 1)};
}

namespace RibbonTables {

QString FileMenuName() { return QStringLiteral("File"); }
QString ApplicationButtonText() { return QStringLiteral("\nf"); }

const std::vector<MainMenuItemDef>& FileMenu()
{
    using K = MainItemKind;
    // clang-format off
    static const std::vector<MainMenuItemDef> items = {
        {K::Button, cmd::FileNew},
        {K::Button, cmd::FileNewFromTemplate},
        {K::Button, cmd::FileOpen},
        {K::Button, cmd::FileSave},
        {K::Button, cmd::FileSaveAs},
        {K::Button, cmd::FileSaveAsTemplate},
        {K::ButtonWithSubMenu, cmd::FilePrint, {}, QStringLiteral("w")},
        {K::SubMenuCaption, 0, QStringLiteral("Preview and print the document")},
        {K::SubMenuButton, cmd::FilePrintDirect},
        {K::SubMenuButton, cmd::FilePrintPreview},
        {K::SubMenuButton, cmd::FilePrintSetup},
        {K::Separator},
        {K::Button, cmd::FileClose},
        {K::Button, cmd::FileRecoveryCopies},
        {K::Separator},
        {K::Button, cmd::AppMyStation},
        {K::Separator},
        {K::Button, cmd::TechnicalSupport},
        {K::Button, cmd::ReportBug},
        {K::Button, cmd::WebLocation},
        {K::Separator},
        {K::BottomButton, cmd::AppExit},
    };
    // clang-format on
    return items;
}

const RibbonCategoryDef& HomeCategory()
{
    // clang-format off
    static const RibbonCategoryDef home = {
        QStringLiteral("&Home"),
        {
            // Our own panel: the design's history, before everything that changes it. Both
            // buttons are always large; their small pictures are drawn sharp at 32 pixels. It
            // folds first: Undo and Redo are on the quick-access bar and have their keys.
            {QStringLiteral("Undo\nu"), QStringLiteral("undo"),
             {
                 {cmd::EditUndo, false, true},
                 {cmd::EditRedo, false, true},
             }, 1},
            // Every clipboard command has its key; the log's commands have none and fold last.
            {QStringLiteral("Clipboard\nd"), QStringLiteral("panel-tools"),
             {
                 {cmd::EditPaste, true},
                 {cmd::EditCut, false},
                 {cmd::EditCopy, false},
                 {cmd::EditSelectAll, false},
                 {cmd::Delete, false},
                 {cmd::ZoomIn, false},
                 {cmd::ZoomOut, false},
                 {cmd::Properties, false},
             }, 2},
            {QStringLiteral("Insert"), QStringLiteral("panel-insert"),
             {
                 {cmd::Select, true},
                 {cmd::InsertPicture, true},
                 {cmd::InsertTextArt, true},
                 {cmd::InsertTextBox, true},
                 {cmd::InsertDate, true},
                 {cmd::InsertQsoGrid, true},
                 {cmd::InsertQsoField, true, true, kQsoFieldMenu},
                 {cmd::InsertLine, true},
                 {cmd::InsertRect, true},
             }, 3},
            {QStringLiteral("QSOs"), QStringLiteral("panel-insert"),
             {
                 {cmd::LoadQsosAdif, true},
                 {cmd::ClearQsos, true},
                 {cmd::PrintQsos, true},
                 {cmd::PreviewContact, false, false, 0, true},
                 {cmd::PreviewPrevious, false},
                 {cmd::PreviewNext, false},
                 {cmd::PreviewDesign, false},
             }, 4},
        }};
    // clang-format on
    return home;
}

const RibbonCategoryDef& FormatCategory()
{
    // clang-format off
    static const RibbonCategoryDef format = {
        QStringLiteral("Format"),
        {
            {QStringLiteral("Arrange"), QStringLiteral("panel-tools"),
             {
                 {cmd::SendToBack, true},
                 {cmd::BringToFront, true},
             }},
            {QStringLiteral("Align"), QStringLiteral("panel-tools"),
             {
                 {cmd::AlignLeft, true},
                 {cmd::AlignRight, true},
                 {cmd::AlignTop, true},
                 {cmd::AlignBottom, true},
             }},
            {QStringLiteral("Make Same Size"), QStringLiteral("panel-tools"),
             {
                 {cmd::SameWidth, false},
                 {cmd::SameHeight, false},
                 {cmd::SameBoth, false},
             }},
            {QStringLiteral("Space Evenly"), QStringLiteral("panel-tools"),
             {
                 {cmd::SpaceAcross, false},
                 {cmd::SpaceDown, false},
             }},
            {QStringLiteral("Center in Page"), QStringLiteral("panel-tools"),
             {
                 {cmd::CenterHorizontal, true},
                 {cmd::CenterVertical, true},
             }},
        }};
    // clang-format on
    return format;
}

const std::vector<int>& Menu(int id)
{
    // The QSO fields, then the log fields after a separator.
    // clang-format off
    static const std::vector<int> qsoFields = {
        cmd::QsoFieldCall, cmd::QsoFieldDate,   cmd::QsoFieldGmt,    cmd::QsoFieldFrequency, cmd::QsoFieldRst,
        cmd::QsoFieldMode, cmd::QsoFieldQslRcvd, 0,                  cmd::LogFieldBand,      cmd::LogFieldName,
        cmd::LogFieldQth,  cmd::LogFieldGrid,   cmd::LogFieldQslVia, cmd::LogFieldOther};
    static const std::vector<int> styles = {cmd::LookOffice2007Blue, cmd::LookOffice2007Black,
                                            cmd::LookOffice2007Silver, cmd::LookOffice2007Aqua,
                                            cmd::LookWindows7, cmd::LookWindows10};
    // clang-format on
    static const std::vector<int> none;
    if (id == kQsoFieldMenu)
        return qsoFields;
    if (id == kStyleMenu)
        return styles;
    return none;
}

const std::vector<int>& QuickAccessCommands()
{
    // Undo and Redo come last, so the first four keep their key tips 1 to 4.
    // clang-format off
    static const std::vector<int> commands = {cmd::FileNew,         cmd::FileOpen, cmd::FileSave,
                                              cmd::FilePrintDirect, cmd::EditUndo, cmd::EditRedo};
    // clang-format on
    return commands;
}

QString StyleMenuText() { return QStringLiteral("Style"); }
QString StyleMenuTooltip() { return QStringLiteral("Modify Visual Style"); }
QString StyleMenuDescription() { return QStringLiteral("Choose one of the Office 2007 themes"); }

const std::vector<int>& TabRowButtons()
{
    static const std::vector<int> buttons = {cmd::AppAbout, cmd::HelpFinder};
    return buttons;
}

const std::vector<int>& CanvasMenu()
{
    // clang-format off
    static const std::vector<int> commands = {cmd::EditCut,       cmd::EditCopy,     cmd::EditPaste, cmd::EditDuplicate,
                                              cmd::Delete,        0,                 cmd::BringToFront, cmd::SendToBack,
                                              0,                  cmd::EditSelectAll, cmd::Properties};
    // clang-format on
    return commands;
}

}  // namespace RibbonTables
