#pragma once
// The ribbon as data: the File menu, the categories with their panels and buttons, the tab
// row, the drop-down menus, the quick-access commands, the command prompts and the
// accelerators. The ribbon widgets are built from these tables and nothing else, so the
// order and numbers here are the order and numbers the user sees.

#include <QKeyCombination>
#include <QString>
#include <vector>

// A ribbon text: the label, then after a line feed the key tip ("Paste\nv").
struct ElementText {
    QString label;
    QString keyTip;
};
ElementText SplitElementText(const QString& text);

// A command prompt: the description, then after a line feed the tooltip title.
struct CommandPrompt {
    QString description;
    QString title;
};
// The prompt of a command; both parts empty when the string table holds none.
CommandPrompt PromptFor(int command);

// Pictures are named as the files in the icons resource (see Icons.h).
struct RibbonButtonDef {
    int command = 0;
    QString text;           // label and key tip
    QString icon;
    bool hasLarge = false;  // false: the button is only ever shown small
    bool alwaysLarge = false;
    int menu = 0;           // drop-down menu resource; 0: none
};

struct RibbonPanelDef {
    QString text;           // label and key tip (shown when the panel is collapsed)
    QString icon;
    std::vector<RibbonButtonDef> buttons;
};

struct RibbonCategoryDef {
    QString name;
    std::vector<RibbonPanelDef> panels;
};

enum class MainItemKind { Button, ButtonWithSubMenu, SubMenuCaption, SubMenuButton, Separator, BottomButton };

struct MainMenuItemDef {
    MainItemKind kind = MainItemKind::Button;
    int command = 0;
    QString text;
    QString keyTip;         // explicit key tip where the label carries none
    QString menuKeyTip;     // key tip of the sub-menu of a button with sub-menu
    QString icon;           // shown large, but for the bottom button
};

struct MenuEntryDef {
    int command = 0;
    QString text;
};

struct AcceleratorDef {
    QKeyCombination keys;
    int command = 0;
};

namespace RibbonTables {
inline constexpr int kQsoFieldMenu = 320;
inline constexpr int kStyleMenu = 200;
// The frame's own menu of looks 210 to 214, which is never shown: a look the settings choose
// still has its command, text and radio mark like those of the Style menu.
inline constexpr int kFrameLookMenu = 128;

QString FileMenuName();                 // "File", also the application button's tooltip
QString ApplicationButtonText();        // "\nf"
const std::vector<MainMenuItemDef>& FileMenu();
const RibbonCategoryDef& HomeCategory();
const RibbonCategoryDef& FormatCategory();
const std::vector<MenuEntryDef>& Menu(int id);   // 320, 200 or 128
const std::vector<int>& QuickAccessCommands();

// The tab row, right end: the "Style" menu, then About and Help.
QString StyleMenuText();
QString StyleMenuTooltip();
QString StyleMenuDescription();
struct TabButtonDef {
    int command;
    QString text;
    QString icon;
};
const std::vector<TabButtonDef>& TabRowButtons();

const std::vector<AcceleratorDef>& Accelerators();
}
