/*
 * Turns a look into three things: a LookColors set, a style sheet and a palette. The fixed colours
 * sit in a table with one row per look and one column per role. ColorsFor picks a row and copies
 * it into named fields, and StyleSheetFor and PaletteFor then derive their results from those
 * fields alone. Apply runs the whole chain, keeps the outcome in the object and installs it on the
 * running application. The order of roles, table columns and look ids must stay in step, because
 * rows and columns are found by position.
 */
#include "LookManager.h"

#include "actions/CommandIds.h"

#include <QApplication>
#include <QMap>
#include <QRegularExpression>
#include <iterator>

namespace {

// The colour roles of a look, in the order of the table's columns.
// clang-format off
constexpr QColor LookColors::*kRoles[] = {
    // frame and tabs
    &LookColors::window, &LookColors::text, &LookColors::caption, &LookColors::captionText, &LookColors::tabRow,
    &LookColors::tabText, &LookColors::tabHover, &LookColors::tabSelected, &LookColors::tabSelectedText,
    &LookColors::tabBorder,
    // ribbon and panels
    &LookColors::ribbonTop, &LookColors::ribbonBottom, &LookColors::ribbonBorder, &LookColors::panelTop,
    &LookColors::panelBottom, &LookColors::panelBorder, &LookColors::panelLabel, &LookColors::panelLabelText,
    // buttons
    &LookColors::hoverTop, &LookColors::hoverBottom, &LookColors::hoverBorder, &LookColors::pressTop,
    &LookColors::pressBottom, &LookColors::pressBorder, &LookColors::disabledText,
    // menus
    &LookColors::menuBack, &LookColors::menuText, &LookColors::menuSelected, &LookColors::menuSelectedText,
    &LookColors::menuBorder, &LookColors::menuGutter,
    // tooltips and status bar
    &LookColors::tipTop, &LookColors::tipBottom, &LookColors::tipText, &LookColors::tipBorder, &LookColors::statusBack,
    &LookColors::statusText,
    // application button and accent
    &LookColors::appTop, &LookColors::appBottom, &LookColors::appBorder, &LookColors::appText, &LookColors::accent,
};
// clang-format on
constexpr int kRoleCount = static_cast<int>(std::size(kRoles));

// The values are positional, so the compiler can't tell when two colours are swapped. A row with
// too many colours fails to compile, but one with too few is filled up with zeros, which shows as
// black in the last roles. A new role therefore needs a LookColors field, an entry in kRoles and a
// value at the same position in every row.
struct LookRow {
    QRgb colors[kRoleCount];  // 0xRRGGBB, one per role in the order above
    // In pixels. With 0 the panel label gets no radius rule at all, and a framed panel gets square
    // corners.
    int radius;
    // Chooses between two ways of drawing a RibbonPanel in the style sheet: a transparent panel
    // with a single line at its right, or a gradient with a full border. It also turns on the
    // accent line under the selected tab.
    bool flatPanels;
};

// One row per look, 210 to 220; each row's lines follow the role groups above. The four
// Office 2007 styles share their warm button states, menus and tooltips and differ in frame
// and ribbon.
// clang-format off
constexpr LookRow kLooks[] = {
    // 210 Windows 2000: the classic grey
    {{0xd4d0c8, 0x000000, 0x0a246a, 0xffffff, 0xd4d0c8, 0x000000, 0xe2dfd9, 0xd4d0c8, 0x000000, 0x808080,
      0xd4d0c8, 0xd4d0c8, 0x808080, 0xd4d0c8, 0xd4d0c8, 0x808080, 0xc4c0b8, 0x000000,
      0xe4e1db, 0xe4e1db, 0x808080, 0xbdb9b1, 0xc8c4bc, 0x404040, 0x808080,
      0xd4d0c8, 0x000000, 0x0a246a, 0xffffff, 0x808080, 0xd4d0c8,
      0xffffe1, 0xffffe1, 0x000000, 0x000000, 0xd4d0c8, 0x000000,
      0x5a7fc0, 0x0a246a, 0x000040, 0xffffff, 0x0a246a},
     0, false},
    // 211 Office XP
    {{0xece9e2, 0x000000, 0xdbd8d1, 0x000000, 0xece9e2, 0x000000, 0xc1d2ee, 0xf9f8f7, 0x000000, 0xa7a6aa,
      0xf9f8f7, 0xf9f8f7, 0xa7a6aa, 0xf9f8f7, 0xf9f8f7, 0xc4c2be, 0xe6e4de, 0x404040,
      0xc1d2ee, 0xc1d2ee, 0x316ac5, 0x98b5e2, 0x98b5e2, 0x316ac5, 0xa7a6aa,
      0xfcfcf9, 0x000000, 0xc1d2ee, 0x000000, 0x8a867a, 0xdbd8d1,
      0xffffe1, 0xffffe1, 0x000000, 0x000000, 0xece9e2, 0x000000,
      0x6f9ae0, 0x1f4e9a, 0x163a74, 0xffffff, 0x316ac5},
     0, false},
    // 212 Windows XP
    {{0xece9d8, 0x000000, 0x2a6be0, 0xffffff, 0xece9d8, 0x000000, 0xfff0cf, 0xfcfcfe, 0x000000, 0x919b9c,
      0xfcfcfe, 0xf0efe6, 0x919b9c, 0xfdfdfb, 0xecebe4, 0xc0bfb6, 0xe3e0d0, 0x3b3b3b,
      0xfff6dc, 0xffe3a0, 0xe3a21a, 0xffd98a, 0xf7c45a, 0xc98a00, 0xaca899,
      0xffffff, 0x000000, 0x316ac5, 0xffffff, 0xaca899, 0xece9d8,
      0xffffe1, 0xffffe1, 0x000000, 0x000000, 0xece9d8, 0x000000,
      0x6cc36c, 0x2d7d2d, 0x1f5a1f, 0xffffff, 0x316ac5},
     3, false},
    // 213 Office 2003
    {{0xc4dafa, 0x000000, 0xa5c7f7, 0x0a246a, 0xc4dafa, 0x0a246a, 0xffeec2, 0xf6f9fe, 0x0a246a, 0x6593cf,
      0xe3efff, 0xa5c7f7, 0x6593cf, 0xddecfe, 0xb8d2f5, 0x8db2e3, 0x9ebef5, 0x0a246a,
      0xfff4cc, 0xffd091, 0x000080, 0xfe914e, 0xffd38a, 0x000080, 0x8d9cb5,
      0xf6f6f6, 0x000000, 0xffeec2, 0x000000, 0x002d96, 0xc4dafa,
      0xffffe1, 0xffffe1, 0x000000, 0x000000, 0xa5c7f7, 0x0a246a,
      0xf7b766, 0xd36d10, 0x9a4e08, 0xffffff, 0x316ac5},
     2, false},
    // 214 Visual Studio .NET 2005
    {{0xedebe0, 0x000000, 0xd6d3c7, 0x000000, 0xedebe0, 0x000000, 0xc1d2ee, 0xfcfcfb, 0x000000, 0xaca899,
      0xfcfcfb, 0xe5e2d4, 0xaca899, 0xf7f6f1, 0xe9e7dd, 0xc0bdb1, 0xdcd9cc, 0x3c3c3c,
      0xc1d2ee, 0xc1d2ee, 0x316ac5, 0x98b5e2, 0x98b5e2, 0x4b75c4, 0xaca899,
      0xfcfcfb, 0x000000, 0xc1d2ee, 0x000000, 0x8a867a, 0xeeede5,
      0xffffe1, 0xffffe1, 0x000000, 0x000000, 0xedebe0, 0x000000,
      0x9d7cc9, 0x4a2e78, 0x36215a, 0xffffff, 0x316ac5},
     0, false},
    // 215 Office 2007, blue
    {{0xbfdbff, 0x15428b, 0xc9ddf6, 0x15428b, 0xbfdbff, 0x15428b, 0xdcebfc, 0xf2f7fd, 0x15428b, 0x8db2e3,
      0xdbe6f4, 0xc7d8ed, 0x8db2e3, 0xe3ecf7, 0xc9d9ed, 0xa3bad9, 0xc2d9f1, 0x3e6aaa,
      0xfff7d1, 0xffd760, 0xdbce99, 0xffbd69, 0xfb9a3c, 0xc2762b, 0x8d8d8d,
      0xfafafa, 0x000000, 0xffe6a0, 0x000000, 0x868686, 0xe9eef6,
      0xffffff, 0xc9d9ef, 0x4c4c4c, 0x767676, 0xc4daf4, 0x15428b,
      0x9cc3f3, 0x2a5fab, 0x1d4a8c, 0xffffff, 0x3d7bd6},
     3, false},
    // 216 Office 2007, black
    {{0x535353, 0x000000, 0x3c3c3c, 0xffffff, 0x535353, 0xffffff, 0x6e6e6e, 0xebebeb, 0x000000, 0x2f2f2f,
      0xebebeb, 0xcfcfcf, 0x2f2f2f, 0xf1f1f1, 0xd6d6d6, 0xa5a5a5, 0x676767, 0xffffff,
      0xfff7d1, 0xffd760, 0xdbce99, 0xffbd69, 0xfb9a3c, 0xc2762b, 0x8d8d8d,
      0xfafafa, 0x000000, 0xffe6a0, 0x000000, 0x868686, 0xe9e9e9,
      0xffffff, 0xe1e1e1, 0x4c4c4c, 0x767676, 0x464646, 0xffffff,
      0x8c8c8c, 0x1c1c1c, 0x0d0d0d, 0xffffff, 0x5a5a5a},
     3, false},
    // 217 Office 2007, silver
    {{0xd5dbe5, 0x4c535c, 0xe1e5ec, 0x4c535c, 0xd5dbe5, 0x4c535c, 0xe7eaef, 0xf4f5f7, 0x2f343a, 0xa4a9b0,
      0xf0f2f5, 0xd9dde3, 0xa4a9b0, 0xf2f3f5, 0xdce0e6, 0xb6bac0, 0xc6cbd4, 0x4c535c,
      0xfff7d1, 0xffd760, 0xdbce99, 0xffbd69, 0xfb9a3c, 0xc2762b, 0x8d8d8d,
      0xfafafa, 0x000000, 0xffe6a0, 0x000000, 0x868686, 0xe9ecee,
      0xffffff, 0xe2e5ea, 0x4c4c4c, 0x767676, 0xdde1e7, 0x4c535c,
      0xd4dae3, 0x5d6775, 0x4a525d, 0xffffff, 0x6e7d91},
     3, false},
    // 218 Office 2007, aqua
    {{0xc2d7e5, 0x2b4459, 0xd0e1ec, 0x2b4459, 0xc2d7e5, 0x2b4459, 0xdbe9f2, 0xeef5f9, 0x1d3344, 0x8eacc3,
      0xe5eff6, 0xc6dae6, 0x8eacc3, 0xe9f2f8, 0xcadcea, 0x9cb8cc, 0xb4cede, 0x2b4459,
      0xfff7d1, 0xffd760, 0xdbce99, 0xffbd69, 0xfb9a3c, 0xc2762b, 0x8d8d8d,
      0xfafafa, 0x000000, 0xffe6a0, 0x000000, 0x868686, 0xe4eef4,
      0xffffff, 0xd4e4ee, 0x4c4c4c, 0x767676, 0xc6dae6, 0x2b4459,
      0x8fd0ec, 0x1b6f96, 0x155a7a, 0xffffff, 0x2e8cb8},
     3, false},
    // 219 Windows 7
    {{0xdfe9f5, 0x1e395b, 0xc7daf0, 0x1e395b, 0xdfe9f5, 0x1e395b, 0xebf2fa, 0xf5f9fd, 0x1e395b, 0x9eb6ce,
      0xf5f9fd, 0xdce7f5, 0x9eb6ce, 0xf7fafd, 0xe4edf8, 0xbed0e4, 0xe3ecf7, 0x3e5f84,
      0xf2f8fe, 0xcfe5fa, 0x86a7cf, 0xc2dcf9, 0xa8cbf1, 0x6f95c4, 0x8d9aab,
      0xfcfcfc, 0x1e1e1e, 0xd9e8f8, 0x000000, 0x979797, 0xf1f5fb,
      0xffffff, 0xe4ecf7, 0x3b3b3b, 0x767676, 0xdce7f5, 0x1e395b,
      0x4f90e0, 0x1c5aae, 0x174a8f, 0xffffff, 0x3a7fd3},
     2, false},
    // 220 flat and quiet: white bars, panels divided by thin lines, one blue accent
    {{0xf3f3f3, 0x262626, 0xffffff, 0x262626, 0xffffff, 0x444444, 0xf0f0f0, 0xf8f8f8, 0x2b579a, 0xd5d5d5,
      0xf8f8f8, 0xf8f8f8, 0xd5d5d5, 0xf8f8f8, 0xf8f8f8, 0xdadada, 0xf8f8f8, 0x666666,
      0xe5eaf2, 0xe5eaf2, 0xe5eaf2, 0xc9d6ea, 0xc9d6ea, 0xc9d6ea, 0xa6a6a6,
      0xffffff, 0x262626, 0xdce6f4, 0x000000, 0xc6c6c6, 0xffffff,
      0xffffff, 0xffffff, 0x262626, 0xc6c6c6, 0x2b579a, 0xffffff,
      0x2b579a, 0x2b579a, 0x2b579a, 0xffffff, 0x2b579a},
     0, true},
};
// clang-format on
static_assert(std::size(kLooks) == cmd::LookLast - cmd::LookFirst + 1);

// The row of a visual manager; Office 2007 has one per style.
int RowOf(Visual visual, Office2007Style style)
{
    // The result is a command id, not an index into the table; the caller subtracts the first id.
    // There is no default label, so compilers that check enum switches can warn when a new visual
    // manager has no case here.
    switch (visual) {
    case Visual::Windows2000: return cmd::LookWindows2000;
    case Visual::OfficeXP: return cmd::LookOfficeXP;
    case Visual::WindowsXP: return cmd::LookWindowsXP;
    case Visual::Office2003: return cmd::LookOffice2003;
    case Visual::VisualStudio2005: return cmd::LookVS2005;
    // The style's numeric value is added to the id of the blue look, so the Office2007Style
    // enumerators must count up from blue in the order of the table rows: blue, black, silver,
    // aqua. A value of 2 gives 215 + 2 = 217, the silver row. For the other visual managers the
    // style has no influence.
    case Visual::Office2007: return cmd::LookOffice2007Blue + static_cast<int>(style);
    case Visual::Windows7: return cmd::LookWindows7;
    case Visual::Windows10: return cmd::LookWindows10;
    }
    // Reached only when the value matches none of the cases, for example after a cast from a
    // number. The blue Office 2007 row then keeps the index valid.
    return cmd::LookOffice2007Blue;
}

// Gives the form #rrggbb that style sheets read. Alpha is dropped, so a translucent colour would
// come out opaque.
QString Rgb(const QColor& c) { return c.name(QColor::HexRgb); }

}  // namespace

// Reads nothing but constant tables, so it works before an application object exists. The class
// relies on that: the initializer of m_current calls it whenever a LookManager is constructed.
LookColors LookManager::ColorsFor(Visual visual, Office2007Style style)
{
    // The index isn't range-checked here; it is valid because RowOf returns ids of the table and
    // the static_assert ties the number of rows to the id range. Windows 7, for example, has id
    // 219 and so uses row 219 - 210 = 9.
    const LookRow& row = kLooks[RowOf(visual, style) - cmd::LookFirst];
    LookColors c;
    // Column i goes to the field that kRoles[i] points to. In the Windows 2000 row, i = 2 writes
    // 0x0a246a to caption. QColor ignores the alpha bits of a QRgb, so the table's values, which
    // have none set, still become opaque colours.
    for (int i = 0; i < kRoleCount; ++i)
        c.*kRoles[i] = QColor(row.colors[i]);
    c.radius = row.radius;
    c.flatPanels = row.flatPanels;
    return c;
}

// Selectors find widgets by class name or, after a #, by object name, so renaming either one makes
// a rule stop matching without any error. The rule for [current="true"] depends on a dynamic
// property; Qt doesn't evaluate it again when the property changes, so the widget has to be
// polished again to show the new state.
QString LookManager::StyleSheetFor(const LookColors& c)
{
    // Written with @names that are replaced by the look's colours; only our own widget
    // classes and names are styled, so dialogs keep the standard controls of the palette.
    QString sheet = QStringLiteral(R"(
CMainFrame { background: @window; }
Ribbon { background: @tabRow; }
#RibbonCaption { background: @caption; }
#RibbonTabRow { background: @tabRow; }
QToolButton#RibbonTab {
    color: @tabText; background: transparent; border: 1px solid transparent; border-bottom: none;
    border-top-left-radius: @radiuspx; border-top-right-radius: @radiuspx; padding: 3px 14px 4px 14px;
}
QToolButton#RibbonTab:hover { background: @tabHover; border-color: @tabBorder; }
QToolButton#RibbonTab:checked { background: @ribbonTop; color: @tabSelectedText; border-color: @ribbonBorder; @tabMark }
RibbonCategory {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @ribbonTop, stop:1 @ribbonBottom);
    border-top: 1px solid @ribbonBorder; border-bottom: 1px solid @ribbonBorder;
}
RibbonPanel { @panelFrame }
QFrame#RibbonPanelPopup {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @panelTop, stop:1 @panelBottom);
    border: 1px solid @ribbonBorder;
}
QLabel#RibbonPanelLabel { color: @panelLabelText; background: @panelLabel; padding: 1px 4px 2px 4px; @labelRadius }
QToolButton#RibbonButton, QToolButton#QuickAccessButton, QToolButton#TabRowButton, QToolButton#CollapsedPanel {
    color: @text; background: transparent; border: 1px solid transparent; border-radius: @radiuspx; padding: 1px;
}
QToolButton#RibbonButton:hover, QToolButton#QuickAccessButton:hover, QToolButton#TabRowButton:hover,
QToolButton#CollapsedPanel:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @hoverTop, stop:1 @hoverBottom);
    border-color: @hoverBorder;
}
QToolButton#RibbonButton:pressed, QToolButton#RibbonButton:checked, QToolButton#QuickAccessButton:pressed,
QToolButton#TabRowButton:pressed, QToolButton#CollapsedPanel:pressed, QToolButton#RibbonButton:open,
QToolButton#TabRowButton:open, QToolButton#CollapsedPanel:open {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @pressTop, stop:1 @pressBottom);
    border-color: @pressBorder;
}
QToolButton#RibbonButton:disabled, QToolButton#QuickAccessButton:disabled { color: @disabledText; }
QToolButton#RibbonButton::menu-indicator, QToolButton#TabRowButton::menu-indicator { image: none; width: 0px; }
#RibbonCaption QToolButton#QuickAccessButton { color: @captionText; }
QToolButton#TabRowButton { color: @tabText; }
QMenu { background: @menuBack; color: @menuText; border: 1px solid @menuBorder; padding: 2px; }
QMenu::item { padding: 4px 24px 4px 28px; border: 1px solid transparent; border-radius: @radiuspx; }
QMenu::item:selected { background: @menuSelected; color: @menuSelectedText; border-color: @hoverBorder; }
QMenu::item:disabled { color: @disabledText; }
QMenu::separator { height: 1px; background: @menuBorder; margin: 3px 4px 3px 28px; }
QMenu::icon { padding-left: 4px; }
QMenu::indicator { width: 8px; height: 8px; margin-left: 10px; }
QMenu::indicator:exclusive:checked {
    image: none; border-radius: 4px;
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 @menuText, stop:0.7 @menuText, stop:0.85 transparent);
}
QMenu::indicator:exclusive:unchecked { image: none; background: transparent; }
QToolTip {
    color: @tipText; border: 1px solid @tipBorder; padding: 3px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @tipTop, stop:1 @tipBottom);
}
QStatusBar { background: @statusBack; color: @statusText; }
QStatusBar::item { border: none; }
QStatusBar QLabel { color: @statusText; padding: 0px 6px; }
QStatusBar QToolButton { color: @statusText; background: transparent; border: 1px solid transparent; padding: 0px 4px; }
QStatusBar QToolButton:hover { border-color: @statusText; }
ApplicationMenu { background: @menuBack; border: 1px solid @menuBorder; }
#ApplicationMenuTop { background: @appBottom; }
#ApplicationMenuBottom { background: @menuGutter; border-top: 1px solid @menuBorder; }
#ApplicationMenuItems { background: @menuBack; }
#ApplicationMenuSide { background: @menuGutter; border-left: 1px solid @menuBorder; }
QLabel#ApplicationMenuCaption { color: @menuText; font-weight: bold; padding: 6px 8px; border-bottom: 1px solid @menuBorder; }
QToolButton#ApplicationMenuItem, QToolButton#ApplicationMenuSubItem {
    color: @menuText; background: transparent; border: 1px solid transparent; border-radius: @radiuspx;
    padding: 3px 6px; text-align: left;
}
QToolButton#ApplicationMenuItem:hover, QToolButton#ApplicationMenuSubItem:hover,
QToolButton#ApplicationMenuItem[current="true"] {
    background: @menuSelected; color: @menuSelectedText; border-color: @hoverBorder;
}
QToolButton#ApplicationMenuItem:disabled, QToolButton#ApplicationMenuSubItem:disabled { color: @disabledText; }
QLabel#ApplicationMenuKey { color: @disabledText; background: transparent; }
QToolButton#ApplicationMenuExit {
    color: @menuText; background: @menuBack; border: 1px solid @menuBorder; border-radius: @radiuspx; padding: 3px 10px;
}
QToolButton#ApplicationMenuExit:hover { background: @menuSelected; border-color: @hoverBorder; }
QFrame#ApplicationMenuSeparator { background: @menuBorder; max-height: 1px; min-height: 1px; margin: 2px 6px; }
QLabel#KeyTip {
    color: @tipText; border: 1px solid @tipBorder; border-radius: 2px; padding: 0px 3px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @tipTop, stop:1 @tipBottom);
    font-size: 8pt;
}
QLabel#KeyTip:disabled { color: @disabledText; }
)");
    // Maps each name, without its @, to the text that takes its place. Most are plain colours, but
    // tabMark, panelFrame and labelRadius are whole declarations that depend on the look, and
    // tabMark and labelRadius may be empty. They must be complete here, with their colours already
    // filled in, because inserted text isn't searched for further names. A radius of 3 makes
    // labelRadius set both bottom corners to 3px, since one arg call fills both places marked %1.
    const QMap<QString, QString> values = {
        {QStringLiteral("window"), Rgb(c.window)},
        {QStringLiteral("text"), Rgb(c.text)},
        {QStringLiteral("caption"), Rgb(c.caption)},
        {QStringLiteral("captionText"), Rgb(c.captionText)},
        {QStringLiteral("tabRow"), Rgb(c.tabRow)},
        {QStringLiteral("tabText"), Rgb(c.tabText)},
        {QStringLiteral("tabHover"), Rgb(c.tabHover)},
        {QStringLiteral("tabSelected"), Rgb(c.tabSelected)},
        {QStringLiteral("tabSelectedText"), Rgb(c.tabSelectedText)},
        {QStringLiteral("tabBorder"), Rgb(c.tabBorder)},
        {QStringLiteral("tabMark"),
         c.flatPanels ? QStringLiteral("border-bottom: 3px solid %1;").arg(Rgb(c.accent)) : QString()},
        {QStringLiteral("ribbonTop"), Rgb(c.ribbonTop)},
        {QStringLiteral("ribbonBottom"), Rgb(c.ribbonBottom)},
        {QStringLiteral("ribbonBorder"), Rgb(c.ribbonBorder)},
        {QStringLiteral("panelFrame"),
         c.flatPanels ? QStringLiteral("background: transparent; border: none; border-right: 1px solid %1;")
                            .arg(Rgb(c.panelBorder))
                      : QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); "
                                       "border: 1px solid %3; border-radius: %4px;")
                            .arg(Rgb(c.panelTop), Rgb(c.panelBottom), Rgb(c.panelBorder))
                            .arg(c.radius)},
        {QStringLiteral("labelRadius"),
         c.radius > 0
             ? QStringLiteral("border-bottom-left-radius: %1px; border-bottom-right-radius: %1px;").arg(c.radius)
             : QString()},
        {QStringLiteral("panelLabel"), Rgb(c.panelLabel)},
        {QStringLiteral("panelLabelText"), Rgb(c.panelLabelText)},
        {QStringLiteral("hoverTop"), Rgb(c.hoverTop)},
        {QStringLiteral("hoverBottom"), Rgb(c.hoverBottom)},
        {QStringLiteral("hoverBorder"), Rgb(c.hoverBorder)},
        {QStringLiteral("pressTop"), Rgb(c.pressTop)},
        {QStringLiteral("pressBottom"), Rgb(c.pressBottom)},
        {QStringLiteral("pressBorder"), Rgb(c.pressBorder)},
        {QStringLiteral("disabledText"), Rgb(c.disabledText)},
        {QStringLiteral("menuBack"), Rgb(c.menuBack)},
        {QStringLiteral("menuText"), Rgb(c.menuText)},
        {QStringLiteral("menuSelected"), Rgb(c.menuSelected)},
        {QStringLiteral("menuSelectedText"), Rgb(c.menuSelectedText)},
        {QStringLiteral("menuBorder"), Rgb(c.menuBorder)},
        {QStringLiteral("menuGutter"), Rgb(c.menuGutter)},
        {QStringLiteral("tipTop"), Rgb(c.tipTop)},
        {QStringLiteral("tipBottom"), Rgb(c.tipBottom)},
        {QStringLiteral("tipText"), Rgb(c.tipText)},
        {QStringLiteral("tipBorder"), Rgb(c.tipBorder)},
        {QStringLiteral("statusBack"), Rgb(c.statusBack)},
        {QStringLiteral("statusText"), Rgb(c.statusText)},
        {QStringLiteral("appBottom"), Rgb(c.appBottom)},
        {QStringLiteral("radius"), QString::number(c.radius)},
    };
    // Takes the whole run of letters after the @, so tabSelectedText is looked up as one name and
    // not as tabSelected followed by "Text". Names can therefore hold letters only; a digit or
    // underscore would end them early. Being static, the expression is built once and reused by
    // later calls.
    static const QRegularExpression token(QStringLiteral("@([A-Za-z]+)"));
    QString out;
    // Only an estimate to save reallocations; the string still grows if the inserted values need
    // more room.
    out.reserve(sheet.size() + 512);
    // Position in the sheet up to which the text has been handled, either copied or replaced.
    qsizetype last = 0;
    // A single pass from left to right over the unchanged template, writing to a separate string.
    // The match positions stay valid because the sheet itself is never edited, however long the
    // replacements are.
    for (auto it = token.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the plain text between the previous name and this one. The first name, @window,
        // covers positions 26 to 32, so the first round copies 26 characters, adds the colour, and
        // sets last to 33, where the semicolon follows.
        out += QStringView(sheet).mid(last, m.capturedStart() - last);
        // A name that isn't in the map is written back as it stood, with its @, so a new name in
        // the sheet also needs an entry in the map.
        out += values.value(m.captured(1), m.captured(0));
        last = m.capturedEnd();
    }
    // The loop stops at the last name, so the rest of the sheet has to be added here. Without any
    // match this would copy the entire sheet.
    out += QStringView(sheet).mid(last);
    return out;
}

// Covers the standard controls that the style sheet doesn't name, such as those in dialogs. Some
// colours are fixed black or white whatever the look, so contrast depends on the look's own
// colours being light or dark enough for them.
QPalette LookManager::PaletteFor(const LookColors& c)
{
    QPalette pal;
    pal.setColor(QPalette::Window, c.window);
    // Frame text that is very light would be lost on light dialogs, so black replaces it when the
    // lightness, on a scale of 0 to 255, is above 160. The silver look's 0x4c535c has (92 + 76) /
    // 2 = 84 and is kept.
    pal.setColor(QPalette::WindowText, c.text.lightness() > 160 ? QColor(Qt::black) : c.text);
    // The next line fixes the button text to black, which is readable because ribbonTop is a light
    // colour in every row of the table. A look with a dark ribbon would need a different pair
    // here, and the same holds for AlternateBase below, which lies under black text.
    pal.setColor(QPalette::Button, c.ribbonTop);
    pal.setColor(QPalette::ButtonText, QColor(Qt::black));
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, c.ribbonTop);
    pal.setColor(QPalette::Text, Qt::black);
    // Selected text is always white, so the accent of a look has to be dark enough to carry it.
    pal.setColor(QPalette::Highlight, c.accent);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, c.tipTop);
    pal.setColor(QPalette::ToolTipText, c.tipText);
    // The calls above name no colour group and so set the active, inactive and disabled colours
    // together. These three must come after them, or the disabled text would be overwritten with
    // the normal colour.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c.disabledText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, c.disabledText);
    pal.setColor(QPalette::Disabled, QPalette::Text, c.disabledText);
    return pal;
}

// The returned reference is to the manager's own m_current, so the next call changes what it
// shows; copy it to keep a look's colours.
const LookColors& LookManager::Apply(int look)
{
    const LookSpec spec = LookFor(look);
    // Remembered across calls: a spec without a style leaves the earlier choice alone. If silver
    // was stored and a later spec names Office 2007 with no style, the silver row is used again.
    // This has to happen before the colours are computed below.
    if (spec.style)
        m_office2007Style = *spec.style;
    m_visual = spec.visual;
    m_current = ColorsFor(spec.visual, m_office2007Style);
    // Without an application object the colours, style and visual are still stored, but nothing is
    // installed. Creating the application later doesn't catch up on that; Apply has to be called
    // again.
    if (qApp) {
        QApplication::setPalette(PaletteFor(m_current));
        // Replaces the application's entire style sheet, so rules that other code has set on the
        // application are lost with each change of look. Qt also restyles the existing widgets
        // here, which makes this the costly step.
        qApp->setStyleSheet(StyleSheetFor(m_current));
    }
    return m_current;
}
