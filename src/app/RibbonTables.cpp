#include "RibbonTables.h"

#include "actions/CommandIds.h"

#include <QCoreApplication>

// Splits at the first line feed: "Clipboard\nd" gives "Clipboard" and "d", "Insert" gives an empty
// key tip, and "\nf" gives an empty label with the key tip "f". Any further line feed stays in the
// key tip.
ElementText SplitElementText(const QString& text)
{
    const qsizetype lf = text.indexOf(u'\n');
    if (lf < 0)
        return {text, {}};
    return {text.left(lf), text.mid(lf + 1)};
}

namespace RibbonTables {

QString FileMenuName() { return QCoreApplication::translate("Commands", "File"); }
QString ApplicationButtonText()
{
    //: The File button has no label of its own, only the key tip after the line feed.
    return QCoreApplication::translate("Commands", "\nf");
}

const std::vector<MainMenuItemDef>& FileMenu()
{
    using K = MainItemKind;
    // clang-format off
    static const std::vector<MainMenuItemDef> items = {
        {K::Button, cmd::FileNew},
        {K::Button, cmd::FileNewFromTemplate},
        {K::Button, cmd::FileNewLabel},
        {K::Button, cmd::FileOpen},
        {K::Button, cmd::FileSave},
        {K::Button, cmd::FileSaveAs},
        {K::Button, cmd::FileSaveAsTemplate},
        {K::ButtonWithSubMenu, cmd::FilePrint, {},
         /*: The key tip that opens the Print sub-menu of the File menu. */ QT_TRANSLATE_NOOP("Commands", "w")},
        {K::SubMenuCaption, 0, QT_TRANSLATE_NOOP("Commands", "Preview and print the document")},
        {K::SubMenuButton, cmd::FilePrintDirect},
        {K::SubMenuButton, cmd::FilePrintPreview},
        {K::SubMenuButton, cmd::FilePrintSetup},
        {K::Separator},
        {K::Button, cmd::FileClose},
        {K::Button, cmd::FileRecoveryCopies},
        {K::Separator},
        {K::Button, cmd::AppMyStation},
        {K::SubMenu, 0, QT_TRANSLATE_NOOP("Commands", "Lan&guage"), {}, QStringLiteral("language")},
        {K::SubMenuCaption, 0, QT_TRANSLATE_NOOP("Commands", "The language of the program from its next start")},
        {K::SubMenuButton, cmd::LanguageFirst},
        {K::SubMenuButton, cmd::LanguageFirst + 1},
        {K::SubMenuButton, cmd::LanguageFirst + 2},
        {K::SubMenuButton, cmd::LanguageFirst + 3},
        {K::SubMenuButton, cmd::LanguageFirst + 4},
        {K::SubMenuButton, cmd::LanguageFirst + 5},
        {K::SubMenuButton, cmd::LanguageFirst + 6},
        {K::SubMenuButton, cmd::LanguageFirst + 7},
        {K::SubMenuButton, cmd::LanguageLast},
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
        QT_TRANSLATE_NOOP("Commands", "&Home"),
        {
            // Our own panel: the design's history, before everything that changes it. Both
            // buttons are always large; their small pictures are drawn sharp at 32 pixels. It
            // folds first: Undo and Redo are on the quick-access bar and have their keys.
            {QT_TRANSLATE_NOOP("Commands", "Undo\nu"), QStringLiteral("undo"),
             {
                 {cmd::EditUndo, false, true},
                 {cmd::EditRedo, false, true},
             }, 1},
            // Every clipboard command has its key; the log's commands have none and fold last.
            // The sides fold after the history: only a card with a back uses them, and they have
            // their keys.
            {QT_TRANSLATE_NOOP("Commands", "Clipboard\nd"), QStringLiteral("panel-tools"),
             {
                 {cmd::EditPaste, true},
                 {cmd::EditCut, false},
                 {cmd::EditCopy, false},
                 {cmd::EditSelectAll, false},
                 {cmd::Delete, false},
                 {cmd::ZoomIn, false},
                 {cmd::ZoomOut, false},
                 {cmd::ZoomToFit, false},
                 {cmd::Properties, false},
             }, 3},
            {QT_TRANSLATE_NOOP("Commands", "Insert"), QStringLiteral("panel-insert"),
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
             }, 4},
            // Our own panel: which side of the card the canvas shows.
            {QT_TRANSLATE_NOOP("Commands", "Side"), QStringLiteral("side-back"),
             {
                 {cmd::ShowFront, true},
                 {cmd::ShowBack, true},
             }, 2},
            {QT_TRANSLATE_NOOP("Commands", "QSOs"), QStringLiteral("panel-insert"),
             {
                 {cmd::LoadQsosAdif, true},
                 {cmd::ClearQsos, true},
                 {cmd::PrintQsos, true},
                 {cmd::PreviewContact, false, false, 0, true},
                 {cmd::PreviewPrevious, false},
                 {cmd::PreviewNext, false},
                 {cmd::PreviewDesign, false},
             }, 5},
        }};
    // clang-format on
    return home;
}

const RibbonCategoryDef& FormatCategory()
{
    // clang-format off
    static const RibbonCategoryDef format = {
        QT_TRANSLATE_NOOP("Commands", "Format"),
        {
            // The panels of the whole card fold first, each used once or twice a design: the
            // face (mostly chosen by File > New Label), the guide picture (only for pre-printed
            // cards) and the back. Of the selection's panels, those of small buttons only fold
            // before those of large ones, and arranging, used most, last.
            {QT_TRANSLATE_NOOP("Commands", "Arrange"), QStringLiteral("panel-tools"),
             {
                 {cmd::SendToBack, true},
                 {cmd::BringToFront, true},
             }, 8},
            {QT_TRANSLATE_NOOP("Commands", "Align"), QStringLiteral("panel-tools"),
             {
                 {cmd::AlignLeft, true},
                 {cmd::AlignRight, true},
                 {cmd::AlignTop, true},
                 {cmd::AlignBottom, true},
             }, 7},
            {QT_TRANSLATE_NOOP("Commands", "Make Same Size"), QStringLiteral("panel-tools"),
             {
                 {cmd::SameWidth, false},
                 {cmd::SameHeight, false},
                 {cmd::SameBoth, false},
             }, 5},
            {QT_TRANSLATE_NOOP("Commands", "Space Evenly"), QStringLiteral("panel-tools"),
             {
                 {cmd::SpaceAcross, false},
                 {cmd::SpaceDown, false},
             }, 4},
            {QT_TRANSLATE_NOOP("Commands", "Center in Page"), QStringLiteral("panel-tools"),
             {
                 {cmd::CenterHorizontal, true},
                 {cmd::CenterVertical, true},
             }, 6},
            {QT_TRANSLATE_NOOP("Commands", "Card"), QStringLiteral("panel-tools"),
             {
                 {cmd::FormatCardSize, true},
             }, 1},
            // Our own panels: the card's back, and the picture each side is designed over.
            {QT_TRANSLATE_NOOP("Commands", "Back Side"), QStringLiteral("side-back"),
             {
                 {cmd::AddBackSide, true},
                 {cmd::RemoveBackSide, true},
             }, 3},
            {QT_TRANSLATE_NOOP("Commands", "Guide Picture"), QStringLiteral("guide-picture"),
             {
                 {cmd::GuidePicture, true},
                 {cmd::RemoveGuidePicture, true},
             }, 2},
        }};
    // clang-format on
    return format;
}

// An id without a table gives an empty list, so callers need no null check. That includes 0, the
// menu value of a button without a drop-down.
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

// The position in this list decides the key tip, so inserting a command early renumbers those
// after it. Undo and Redo stand fifth and sixth.
const std::vector<int>& QuickAccessCommands()
{
    // Undo and Redo come last, so the first four keep their key tips 1 to 4.
    // clang-format off
    static const std::vector<int> commands = {cmd::FileNew,         cmd::FileOpen, cmd::FileSave,
                                              cmd::FilePrintDirect, cmd::EditUndo, cmd::EditRedo};
    // clang-format on
    return commands;
}

QString StyleMenuText() { return QCoreApplication::translate("Commands", "Style"); }
QString StyleMenuTooltip() { return QCoreApplication::translate("Commands", "Modify Visual Style"); }
QString StyleMenuDescription()
{
    return QCoreApplication::translate("Commands", "Choose one of the Office 2007 themes");
}

// The Style menu is not part of this list; its texts are above and its commands come from
// Menu(kStyleMenu).
const std::vector<int>& TabRowButtons()
{
    static const std::vector<int> buttons = {cmd::AppAbout, cmd::HelpFinder};
    return buttons;
}

// The two zeros split the menu into groups of five, two and two commands. EditDuplicate is in none
// of the other tables here, while the rest also have a button on the Home or Format tab. Code that
// walks the list has to test for 0 before it looks up a command.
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
