#include "LookManager.h"

#include <QApplication>
#include <QMap>
#include <QRegularExpression>

namespace {

QColor C(const char* hex) { return QColor(QLatin1String(hex)); }

// Office 2007's four styles share their button states (the warm hover and pressed colours)
// and differ in the frame and ribbon colours.
LookColors Office2007(Office2007Style style)
{
    LookColors c;
    c.hoverTop = C("#fff7d1"); c.hoverBottom = C("#ffd760"); c.hoverBorder = C("#dbce99");
    c.pressTop = C("#ffbd69"); c.pressBottom = C("#fb9a3c"); c.pressBorder = C("#c2762b");
    c.menuBack = C("#fafafa"); c.menuText = C("#000000"); c.menuSelected = C("#ffe6a0");
    c.menuSelectedText = C("#000000"); c.menuBorder = C("#868686");
    c.tipTop = C("#ffffff"); c.tipText = C("#4c4c4c"); c.tipBorder = C("#767676");
    c.disabledText = C("#8d8d8d");
    c.radius = 3;
    c.accent = C("#3d7bd6");
    switch (style) {
    case Office2007Style::Blue:
        c.window = C("#bfdbff"); c.text = C("#15428b");
        c.caption = C("#c9ddf6"); c.captionText = C("#15428b");
        c.tabRow = C("#bfdbff"); c.tabText = C("#15428b"); c.tabHover = C("#dcebfc");
        c.tabSelected = C("#f2f7fd"); c.tabSelectedText = C("#15428b"); c.tabBorder = C("#8db2e3");
        c.ribbonTop = C("#dbe6f4"); c.ribbonBottom = C("#c7d8ed"); c.ribbonBorder = C("#8db2e3");
        c.panelTop = C("#e3ecf7"); c.panelBottom = C("#c9d9ed"); c.panelBorder = C("#a3bad9");
        c.panelLabel = C("#c2d9f1"); c.panelLabelText = C("#3e6aaa");
        c.menuGutter = C("#e9eef6");
        c.tipBottom = C("#c9d9ef");
        c.statusBack = C("#c4daf4"); c.statusText = C("#15428b");
        c.appTop = C("#9cc3f3"); c.appBottom = C("#2a5fab"); c.appBorder = C("#1d4a8c"); c.appText = C("#ffffff");
        break;
    case Office2007Style::Black:
        c.window = C("#535353"); c.text = C("#000000");
        c.caption = C("#3c3c3c"); c.captionText = C("#ffffff");
        c.tabRow = C("#535353"); c.tabText = C("#ffffff"); c.tabHover = C("#6e6e6e");
        c.tabSelected = C("#ebebeb"); c.tabSelectedText = C("#000000"); c.tabBorder = C("#2f2f2f");
        c.ribbonTop = C("#ebebeb"); c.ribbonBottom = C("#cfcfcf"); c.ribbonBorder = C("#2f2f2f");
        c.panelTop = C("#f1f1f1"); c.panelBottom = C("#d6d6d6"); c.panelBorder = C("#a5a5a5");
        c.panelLabel = C("#676767"); c.panelLabelText = C("#ffffff");
        c.menuGutter = C("#e9e9e9");
        c.tipBottom = C("#e1e1e1");
        c.statusBack = C("#464646"); c.statusText = C("#ffffff");
        c.appTop = C("#8c8c8c"); c.appBottom = C("#1c1c1c"); c.appBorder = C("#0d0d0d"); c.appText = C("#ffffff");
        c.accent = C("#5a5a5a");
        break;
    case Office2007Style::Silver:
        c.window = C("#d5dbe5"); c.text = C("#4c535c");
        c.caption = C("#e1e5ec"); c.captionText = C("#4c535c");
        c.tabRow = C("#d5dbe5"); c.tabText = C("#4c535c"); c.tabHover = C("#e7eaef");
        c.tabSelected = C("#f4f5f7"); c.tabSelectedText = C("#2f343a"); c.tabBorder = C("#a4a9b0");
        c.ribbonTop = C("#f0f2f5"); c.ribbonBottom = C("#d9dde3"); c.ribbonBorder = C("#a4a9b0");
        c.panelTop = C("#f2f3f5"); c.panelBottom = C("#dce0e6"); c.panelBorder = C("#b6bac0");
        c.panelLabel = C("#c6cbd4"); c.panelLabelText = C("#4c535c");
        c.menuGutter = C("#e9ecee");
        c.tipBottom = C("#e2e5ea");
        c.statusBack = C("#dde1e7"); c.statusText = C("#4c535c");
        c.appTop = C("#d4dae3"); c.appBottom = C("#5d6775"); c.appBorder = C("#4a525d"); c.appText = C("#ffffff");
        c.accent = C("#6e7d91");
        break;
    case Office2007Style::Aqua:
        c.window = C("#c2d7e5"); c.text = C("#2b4459");
        c.caption = C("#d0e1ec"); c.captionText = C("#2b4459");
        c.tabRow = C("#c2d7e5"); c.tabText = C("#2b4459"); c.tabHover = C("#dbe9f2");
        c.tabSelected = C("#eef5f9"); c.tabSelectedText = C("#1d3344"); c.tabBorder = C("#8eacc3");
        c.ribbonTop = C("#e5eff6"); c.ribbonBottom = C("#c6dae6"); c.ribbonBorder = C("#8eacc3");
        c.panelTop = C("#e9f2f8"); c.panelBottom = C("#cadcea"); c.panelBorder = C("#9cb8cc");
        c.panelLabel = C("#b4cede"); c.panelLabelText = C("#2b4459");
        c.menuGutter = C("#e4eef4");
        c.tipBottom = C("#d4e4ee");
        c.statusBack = C("#c6dae6"); c.statusText = C("#2b4459");
        c.appTop = C("#8fd0ec"); c.appBottom = C("#1b6f96"); c.appBorder = C("#155a7a"); c.appText = C("#ffffff");
        c.accent = C("#2e8cb8");
        break;
    }
    return c;
}

LookColors Classic()
{
    LookColors c;
    c.window = C("#d4d0c8"); c.text = C("#000000");
    c.caption = C("#0a246a"); c.captionText = C("#ffffff");
    c.tabRow = C("#d4d0c8"); c.tabText = C("#000000"); c.tabHover = C("#e2dfd9");
    c.tabSelected = C("#d4d0c8"); c.tabSelectedText = C("#000000"); c.tabBorder = C("#808080");
    c.ribbonTop = C("#d4d0c8"); c.ribbonBottom = C("#d4d0c8"); c.ribbonBorder = C("#808080");
    c.panelTop = C("#d4d0c8"); c.panelBottom = C("#d4d0c8"); c.panelBorder = C("#808080");
    c.panelLabel = C("#c4c0b8"); c.panelLabelText = C("#000000");
    c.hoverTop = C("#e4e1db"); c.hoverBottom = C("#e4e1db"); c.hoverBorder = C("#808080");
    c.pressTop = C("#bdb9b1"); c.pressBottom = C("#c8c4bc"); c.pressBorder = C("#404040");
    c.disabledText = C("#808080");
    c.menuBack = C("#d4d0c8"); c.menuText = C("#000000"); c.menuSelected = C("#0a246a");
    c.menuSelectedText = C("#ffffff"); c.menuBorder = C("#808080"); c.menuGutter = C("#d4d0c8");
    c.tipTop = C("#ffffe1"); c.tipBottom = C("#ffffe1"); c.tipText = C("#000000"); c.tipBorder = C("#000000");
    c.statusBack = C("#d4d0c8"); c.statusText = C("#000000");
    c.appTop = C("#5a7fc0"); c.appBottom = C("#0a246a"); c.appBorder = C("#000040"); c.appText = C("#ffffff");
    c.accent = C("#0a246a");
    return c;
}

LookColors OfficeXP()
{
    LookColors c;
    c.window = C("#ece9e2"); c.text = C("#000000");
    c.caption = C("#dbd8d1"); c.captionText = C("#000000");
    c.tabRow = C("#ece9e2"); c.tabText = C("#000000"); c.tabHover = C("#c1d2ee");
    c.tabSelected = C("#f9f8f7"); c.tabSelectedText = C("#000000"); c.tabBorder = C("#a7a6aa");
    c.ribbonTop = C("#f9f8f7"); c.ribbonBottom = C("#f9f8f7"); c.ribbonBorder = C("#a7a6aa");
    c.panelTop = C("#f9f8f7"); c.panelBottom = C("#f9f8f7"); c.panelBorder = C("#c4c2be");
    c.panelLabel = C("#e6e4de"); c.panelLabelText = C("#404040");
    c.hoverTop = C("#c1d2ee"); c.hoverBottom = C("#c1d2ee"); c.hoverBorder = C("#316ac5");
    c.pressTop = C("#98b5e2"); c.pressBottom = C("#98b5e2"); c.pressBorder = C("#316ac5");
    c.disabledText = C("#a7a6aa");
    c.menuBack = C("#fcfcf9"); c.menuText = C("#000000"); c.menuSelected = C("#c1d2ee");
    c.menuSelectedText = C("#000000"); c.menuBorder = C("#8a867a"); c.menuGutter = C("#dbd8d1");
    c.tipTop = C("#ffffe1"); c.tipBottom = C("#ffffe1"); c.tipText = C("#000000"); c.tipBorder = C("#000000");
    c.statusBack = C("#ece9e2"); c.statusText = C("#000000");
    c.appTop = C("#6f9ae0"); c.appBottom = C("#1f4e9a"); c.appBorder = C("#163a74"); c.appText = C("#ffffff");
    c.accent = C("#316ac5");
    return c;
}

LookColors WindowsXP()
{
    LookColors c;
    c.window = C("#ece9d8"); c.text = C("#000000");
    c.caption = C("#2a6be0"); c.captionText = C("#ffffff");
    c.tabRow = C("#ece9d8"); c.tabText = C("#000000"); c.tabHover = C("#fff0cf");
    c.tabSelected = C("#fcfcfe"); c.tabSelectedText = C("#000000"); c.tabBorder = C("#919b9c");
    c.ribbonTop = C("#fcfcfe"); c.ribbonBottom = C("#f0efe6"); c.ribbonBorder = C("#919b9c");
    c.panelTop = C("#fdfdfb"); c.panelBottom = C("#ecebe4"); c.panelBorder = C("#c0bfb6");
    c.panelLabel = C("#e3e0d0"); c.panelLabelText = C("#3b3b3b");
    c.hoverTop = C("#fff6dc"); c.hoverBottom = C("#ffe3a0"); c.hoverBorder = C("#e3a21a");
    c.pressTop = C("#ffd98a"); c.pressBottom = C("#f7c45a"); c.pressBorder = C("#c98a00");
    c.disabledText = C("#aca899");
    c.menuBack = C("#ffffff"); c.menuText = C("#000000"); c.menuSelected = C("#316ac5");
    c.menuSelectedText = C("#ffffff"); c.menuBorder = C("#aca899"); c.menuGutter = C("#ece9d8");
    c.tipTop = C("#ffffe1"); c.tipBottom = C("#ffffe1"); c.tipText = C("#000000"); c.tipBorder = C("#000000");
    c.statusBack = C("#ece9d8"); c.statusText = C("#000000");
    c.appTop = C("#6cc36c"); c.appBottom = C("#2d7d2d"); c.appBorder = C("#1f5a1f"); c.appText = C("#ffffff");
    c.accent = C("#316ac5");
    c.radius = 3;
    return c;
}

LookColors Office2003()
{
    LookColors c;
    c.window = C("#c4dafa"); c.text = C("#000000");
    c.caption = C("#a5c7f7"); c.captionText = C("#0a246a");
    c.tabRow = C("#c4dafa"); c.tabText = C("#0a246a"); c.tabHover = C("#ffeec2");
    c.tabSelected = C("#f6f9fe"); c.tabSelectedText = C("#0a246a"); c.tabBorder = C("#6593cf");
    c.ribbonTop = C("#e3efff"); c.ribbonBottom = C("#a5c7f7"); c.ribbonBorder = C("#6593cf");
    c.panelTop = C("#ddecfe"); c.panelBottom = C("#b8d2f5"); c.panelBorder = C("#8db2e3");
    c.panelLabel = C("#9ebef5"); c.panelLabelText = C("#0a246a");
    c.hoverTop = C("#fff4cc"); c.hoverBottom = C("#ffd091"); c.hoverBorder = C("#000080");
    c.pressTop = C("#fe914e"); c.pressBottom = C("#ffd38a"); c.pressBorder = C("#000080");
    c.disabledText = C("#8d9cb5");
    c.menuBack = C("#f6f6f6"); c.menuText = C("#000000"); c.menuSelected = C("#ffeec2");
    c.menuSelectedText = C("#000000"); c.menuBorder = C("#002d96"); c.menuGutter = C("#c4dafa");
    c.tipTop = C("#ffffe1"); c.tipBottom = C("#ffffe1"); c.tipText = C("#000000"); c.tipBorder = C("#000000");
    c.statusBack = C("#a5c7f7"); c.statusText = C("#0a246a");
    c.appTop = C("#f7b766"); c.appBottom = C("#d36d10"); c.appBorder = C("#9a4e08"); c.appText = C("#ffffff");
    c.accent = C("#316ac5");
    c.radius = 2;
    return c;
}

LookColors VisualStudio2005()
{
    LookColors c;
    c.window = C("#edebe0"); c.text = C("#000000");
    c.caption = C("#d6d3c7"); c.captionText = C("#000000");
    c.tabRow = C("#edebe0"); c.tabText = C("#000000"); c.tabHover = C("#c1d2ee");
    c.tabSelected = C("#fcfcfb"); c.tabSelectedText = C("#000000"); c.tabBorder = C("#aca899");
    c.ribbonTop = C("#fcfcfb"); c.ribbonBottom = C("#e5e2d4"); c.ribbonBorder = C("#aca899");
    c.panelTop = C("#f7f6f1"); c.panelBottom = C("#e9e7dd"); c.panelBorder = C("#c0bdb1");
    c.panelLabel = C("#dcd9cc"); c.panelLabelText = C("#3c3c3c");
    c.hoverTop = C("#c1d2ee"); c.hoverBottom = C("#c1d2ee"); c.hoverBorder = C("#316ac5");
    c.pressTop = C("#98b5e2"); c.pressBottom = C("#98b5e2"); c.pressBorder = C("#4b75c4");
    c.disabledText = C("#aca899");
    c.menuBack = C("#fcfcfb"); c.menuText = C("#000000"); c.menuSelected = C("#c1d2ee");
    c.menuSelectedText = C("#000000"); c.menuBorder = C("#8a867a"); c.menuGutter = C("#eeede5");
    c.tipTop = C("#ffffe1"); c.tipBottom = C("#ffffe1"); c.tipText = C("#000000"); c.tipBorder = C("#000000");
    c.statusBack = C("#edebe0"); c.statusText = C("#000000");
    c.appTop = C("#9d7cc9"); c.appBottom = C("#4a2e78"); c.appBorder = C("#36215a"); c.appText = C("#ffffff");
    c.accent = C("#316ac5");
    return c;
}

LookColors Windows7()
{
    LookColors c;
    c.window = C("#dfe9f5"); c.text = C("#1e395b");
    c.caption = C("#c7daf0"); c.captionText = C("#1e395b");
    c.tabRow = C("#dfe9f5"); c.tabText = C("#1e395b"); c.tabHover = C("#ebf2fa");
    c.tabSelected = C("#f5f9fd"); c.tabSelectedText = C("#1e395b"); c.tabBorder = C("#9eb6ce");
    c.ribbonTop = C("#f5f9fd"); c.ribbonBottom = C("#dce7f5"); c.ribbonBorder = C("#9eb6ce");
    c.panelTop = C("#f7fafd"); c.panelBottom = C("#e4edf8"); c.panelBorder = C("#bed0e4");
    c.panelLabel = C("#e3ecf7"); c.panelLabelText = C("#3e5f84");
    c.hoverTop = C("#f2f8fe"); c.hoverBottom = C("#cfe5fa"); c.hoverBorder = C("#86a7cf");
    c.pressTop = C("#c2dcf9"); c.pressBottom = C("#a8cbf1"); c.pressBorder = C("#6f95c4");
    c.disabledText = C("#8d9aab");
    c.menuBack = C("#fcfcfc"); c.menuText = C("#1e1e1e"); c.menuSelected = C("#d9e8f8");
    c.menuSelectedText = C("#000000"); c.menuBorder = C("#979797"); c.menuGutter = C("#f1f5fb");
    c.tipTop = C("#ffffff"); c.tipBottom = C("#e4ecf7"); c.tipText = C("#3b3b3b"); c.tipBorder = C("#767676");
    c.statusBack = C("#dce7f5"); c.statusText = C("#1e395b");
    c.appTop = C("#4f90e0"); c.appBottom = C("#1c5aae"); c.appBorder = C("#174a8f"); c.appText = C("#ffffff");
    c.accent = C("#3a7fd3");
    c.radius = 2;
    return c;
}

// Flat and quiet: white bars, panels divided by thin lines, one blue accent.
LookColors Windows10()
{
    LookColors c;
    c.window = C("#f3f3f3"); c.text = C("#262626");
    c.caption = C("#ffffff"); c.captionText = C("#262626");
    c.tabRow = C("#ffffff"); c.tabText = C("#444444"); c.tabHover = C("#f0f0f0");
    c.tabSelected = C("#f8f8f8"); c.tabSelectedText = C("#2b579a"); c.tabBorder = C("#d5d5d5");
    c.ribbonTop = C("#f8f8f8"); c.ribbonBottom = C("#f8f8f8"); c.ribbonBorder = C("#d5d5d5");
    c.panelTop = C("#f8f8f8"); c.panelBottom = C("#f8f8f8"); c.panelBorder = C("#dadada");
    c.panelLabel = C("#f8f8f8"); c.panelLabelText = C("#666666");
    c.hoverTop = C("#e5eaf2"); c.hoverBottom = C("#e5eaf2"); c.hoverBorder = C("#e5eaf2");
    c.pressTop = C("#c9d6ea"); c.pressBottom = C("#c9d6ea"); c.pressBorder = C("#c9d6ea");
    c.disabledText = C("#a6a6a6");
    c.menuBack = C("#ffffff"); c.menuText = C("#262626"); c.menuSelected = C("#dce6f4");
    c.menuSelectedText = C("#000000"); c.menuBorder = C("#c6c6c6"); c.menuGutter = C("#ffffff");
    c.tipTop = C("#ffffff"); c.tipBottom = C("#ffffff"); c.tipText = C("#262626"); c.tipBorder = C("#c6c6c6");
    c.statusBack = C("#2b579a"); c.statusText = C("#ffffff");
    c.appTop = C("#2b579a"); c.appBottom = C("#2b579a"); c.appBorder = C("#2b579a"); c.appText = C("#ffffff");
    c.accent = C("#2b579a");
    c.flatPanels = true;
    return c;
}

QString Rgb(const QColor& c) { return c.name(QColor::HexRgb); }

}

LookColors LookManager::ColorsFor(Visual visual, Office2007Style style)
{
    switch (visual) {
    case Visual::Windows2000: return Classic();
    case Visual::OfficeXP: return OfficeXP();
    case Visual::WindowsXP: return WindowsXP();
    case Visual::Office2003: return Office2003();
    case Visual::VisualStudio2005: return VisualStudio2005();
    case Visual::Office2007: return Office2007(style);
    case Visual::Windows7: return Windows7();
    case Visual::Windows10: return Windows10();
    }
    return Office2007(style);
}

QString LookManager::StyleSheetFor(const LookColors& c)
{
    // Written with @names that are replaced by the look's colours; only our own widget
    // classes and names are styled, so dialogs keep the standard controls of the palette.
    QString sheet = QStringLiteral(R"(
CMainFrame { background: @window; }
Ribbon { background: @tabRow; }
#RibbonCaption { background: @caption; }
#RibbonCaption QLabel { color: @captionText; }
QLabel#RibbonTitle { color: @captionText; }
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
         c.flatPanels
             ? QStringLiteral("background: transparent; border: none; border-right: 1px solid %1;").arg(Rgb(c.panelBorder))
             : QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); "
                              "border: 1px solid %3; border-radius: %4px;")
                   .arg(Rgb(c.panelTop), Rgb(c.panelBottom), Rgb(c.panelBorder))
                   .arg(c.radius)},
        {QStringLiteral("labelRadius"),
         c.radius > 0 ? QStringLiteral("border-bottom-left-radius: %1px; border-bottom-right-radius: %1px;").arg(c.radius)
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
    static const QRegularExpression token(QStringLiteral("@([A-Za-z]+)"));
    QString out;
    out.reserve(sheet.size() + 512);
    qsizetype last = 0;
    for (auto it = token.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(sheet).mid(last, m.capturedStart() - last);
        out += values.value(m.captured(1), m.captured(0));
        last = m.capturedEnd();
    }
    out += QStringView(sheet).mid(last);
    return out;
}

QPalette LookManager::PaletteFor(const LookColors& c)
{
    QPalette pal;
    pal.setColor(QPalette::Window, c.window);
    pal.setColor(QPalette::WindowText, c.text.lightness() > 160 ? QColor(Qt::black) : c.text);
    pal.setColor(QPalette::Button, c.ribbonTop);
    pal.setColor(QPalette::ButtonText, QColor(Qt::black));
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, c.ribbonTop);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, c.accent);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, c.tipTop);
    pal.setColor(QPalette::ToolTipText, c.tipText);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c.disabledText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, c.disabledText);
    pal.setColor(QPalette::Disabled, QPalette::Text, c.disabledText);
    return pal;
}

const LookColors& LookManager::Apply(int look)
{
    const LookSpec spec = LookFor(look);
    if (spec.style)
        m_office2007Style = *spec.style;
    m_visual = spec.visual;
    m_current = ColorsFor(spec.visual, m_office2007Style);
    if (qApp) {
        QApplication::setPalette(PaletteFor(m_current));
        qApp->setStyleSheet(StyleSheetFor(m_current));
    }
    return m_current;
}
