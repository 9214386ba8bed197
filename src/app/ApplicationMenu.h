#pragma once
// The File menu that drops from the application button: a column of large buttons, the
// Print button and the Language item whose sub-menus open in the pane beside them, and Exit at
// the bottom. Each item shows its command's action; picking one closes the menu and then
// triggers it. On a
// screen too low for the column (a small screen, or a large scale), the items stand in two or
// more columns side by side, broken between their groups, so that every item and Exit stay on
// the screen.

#include "KeyTips.h"
#include "RibbonTables.h"

#include <QElapsedTimer>
#include <QFrame>
#include <vector>

class CommandActions;
class QAction;
class QAbstractButton;
class QStackedWidget;
class QToolButton;

class ApplicationMenu : public QFrame {
    Q_OBJECT
public:
    struct Item {
        MainItemKind kind;
        int command;
        QString text;
        QString keyTip;   // assigned: the given one, the mnemonic or a free letter
        QWidget* widget;  // the button, or the separator line
        QAction* action;  // the command's action; null for a caption, separator or sub-menu item
        int subMenu;      // the sub-menu the item opens or lies in, counted from 0; -1: none
    };

    // The actions are not owned and must outlive the menu's buttons.
    explicit ApplicationMenu(CommandActions& actions, QWidget* parent = nullptr);

    // Builds the menu from the table, in its order.
    void Build(const std::vector<MainMenuItemDef>& items);
    const std::vector<Item>& Items() const { return m_items; }
    QToolButton* ButtonFor(int command) const;
    // What opens a sub-menu by a click: Print's arrow, the Language item.
    QToolButton* SubMenuButton(int subMenu) const { return m_subMenus.at(subMenu).opener; }
    QString SubMenuKeyTip(int subMenu) const { return m_subMenus.at(subMenu).keyTip; }

    void Popup(const QPoint& globalPos);

    // True for a moment after the menu closed: the click on the application button that
    // closed it must not open it again.
    bool JustClosed() const;

    // Shows that sub-menu in the pane beside the items; -1 shows the recent designs again.
    void ShowSubMenu(int subMenu);
    // The sub-menu shown; -1 for none.
    int ShownSubMenu() const { return m_shownSubMenu; }
    // The columns the items stand in now.
    int ColumnCount() const;

    std::vector<KeyTipEntry> KeyTipEntries();
    std::vector<KeyTipEntry> SubMenuKeyTipEntries(int subMenu);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* MakeItemButton(const MainMenuItemDef& def, const QString& objectName);
    QToolButton* MakeSubMenuItem(const MainMenuItemDef& def, int subMenu);
    // A new sub-menu of the item in the column, opened by `opener`; its page in the side pane.
    void AddSubMenu(QWidget* owner, QToolButton* opener);
    QWidget* MakeSubItem(const MainMenuItemDef& def, QWidget* page);
    // Ties an item's button to its command's action; a click closes the menu first.
    void ShowItemAction(QAbstractButton* button, int command, bool tooltip);
    void Trigger(QAction* action);
    // Gives the column's items one width, that of the widest.
    void FitItemWidths();
    // Lays the items out in so many columns (one at least, no more than there are groups).
    void ArrangeColumns(int columns);

    CommandActions& m_actions;
    std::vector<Item> m_items;
    QWidget* m_itemColumn = nullptr;
    // The groups of the item column in table order, each a run of entries (buttons, the Print
    // row) and the separator line before it, if any.
    struct Group {
        QWidget* separator = nullptr;
        std::vector<QWidget*> entries;
    };
    std::vector<Group> m_groups;
    QStackedWidget* m_side = nullptr;
    QWidget* m_bottom = nullptr;
    // Each sub-menu, in the table's order; the side pane's page 0 is the recent designs, and a
    // sub-menu's page follows at its number plus one.
    struct SubMenu {
        QWidget* owner = nullptr;       // the item's entry in the column
        QToolButton* opener = nullptr;  // the button that opens it
        QWidget* page = nullptr;
        QString keyTip;
    };
    std::vector<SubMenu> m_subMenus;
    int m_shownSubMenu = -1;
    QElapsedTimer m_closedAt;
};
