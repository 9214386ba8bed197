#pragma once
// The ribbon's layout as data: the File menu, the categories with their panels and buttons,
// the tab row, the drop-down menus and the quick-access commands. Each place names a command
// by number; what the command reads, shows and does is its row in the command table. The
// ribbon widgets are built from these tables, so the order here is the order the user sees.

#include "actions/CommandTable.h"

#include <QString>
#include <vector>

// A ribbon text: the label, then after a line feed the key tip ("Clipboard\nd").
struct ElementText {
    QString label;
    QString keyTip;
};
ElementText SplitElementText(const QString& text);

// A button of a panel; its label, key tip and picture are its command's.
struct RibbonButtonDef {
    int command = 0;
    bool hasLarge = false;  // false: the button is only ever shown small
    bool alwaysLarge = false;
    int menu = 0;              // drop-down menu resource; 0: none
    bool followsText = false;  // the label is the text the command's state gives it just now
};

struct RibbonPanelDef {
    CommandText text;  // label and key tip (shown when the panel is collapsed)
    QString icon;
    std::vector<RibbonButtonDef> buttons;
    // When the window is too narrow, panels give way in this order, lowest first: the least used
    // ones, or those whose commands are at hand elsewhere. Panels of one order give way from the
    // right end.
    int foldOrder = 0;
};

struct RibbonCategoryDef {
    CommandText name;
    std::vector<RibbonPanelDef> panels;
};

// SubMenu: an item that only opens its sub-menu, as ButtonWithSubMenu's arrow does. The sub-menu
// of either is the captions and buttons that follow it.
enum class MainItemKind { Button, ButtonWithSubMenu, SubMenu, SubMenuCaption, SubMenuButton, Separator, BottomButton };

// An item of the File menu; a button shows its command, large but for the bottom button.
struct MainMenuItemDef {
    MainItemKind kind = MainItemKind::Button;
    int command = 0;
    CommandText caption{};     // the text of a sub-menu caption, the label of a sub-menu item
    CommandText menuKeyTip{};  // key tip of the sub-menu of a button with sub-menu
    QString icon{};            // the picture of a sub-menu item
};

namespace RibbonTables {
inline constexpr int kQsoFieldMenu = 320;
inline constexpr int kStyleMenu = 200;

QString FileMenuName();           // "File", also the application button's tooltip
QString ApplicationButtonText();  // "\nf"
const std::vector<MainMenuItemDef>& FileMenu();
const RibbonCategoryDef& HomeCategory();
const RibbonCategoryDef& FormatCategory();
const std::vector<int>& Menu(int id);  // the commands of menu 320 or 200; 0 is a separator
const std::vector<int>& QuickAccessCommands();

// The tab row, right end: the "Style" menu, then About and Help.
QString StyleMenuText();
QString StyleMenuTooltip();
QString StyleMenuDescription();
const std::vector<int>& TabRowButtons();

// The canvas's right-click menu; 0 is a separator.
const std::vector<int>& CanvasMenu();
}  // namespace RibbonTables
