#pragma once
// The ribbon: the caption row with the application button and the quick-access toolbar, the
// tab row with the category tabs and, at its right end, the Style menu and the About and
// Help buttons, and under them the panels of the selected category. Every element that
// stands for a command shows that command's action and triggers it; what a command does and
// whether it is enabled is none of the ribbon's business.
//
// The window manager draws the window's title bar, so the caption row carries no title of its
// own: it is a compact row for the quick-access toolbar beside the application button.

#include "KeyTips.h"
#include "LookManager.h"

#include <QWidget>
#include <vector>

class ApplicationButton;
class ApplicationMenu;
class CommandActions;
class QMenu;
class QStackedWidget;
class QToolButton;
class QuickAccessBar;
class RibbonButton;
class RibbonCategory;
struct RibbonCategoryDef;

class Ribbon : public QWidget {
    Q_OBJECT
public:
    // The actions are not owned and must outlive the ribbon's buttons.
    explicit Ribbon(CommandActions& actions, QWidget* parent = nullptr);
    ~Ribbon() override;

    ApplicationButton* AppButton() const { return m_appButton; }
    ApplicationMenu* MainMenu() const { return m_mainMenu; }
    QuickAccessBar* QuickAccess() const { return m_quickAccess; }

    RibbonCategory* AddCategory(const RibbonCategoryDef& def);
    int CategoryCount() const { return static_cast<int>(m_categories.size()); }
    RibbonCategory* Category(int index) const { return m_categories.at(index); }
    QToolButton* Tab(int index) const { return m_tabs.at(index); }
    int ActiveCategory() const;
    void SetActiveCategory(int index);

    // A button of the quick-access toolbar showing the command's action.
    void AddQuickAccessCommand(int command);
    // A drop-down menu of commands (menu 320, 200) built from its table: the commands' actions.
    QMenu* MakeCommandMenu(int menuId);
    // The "Style" menu button at the right end of the tab row.
    QToolButton* AddTabRowMenu(const QString& text, QMenu* menu, const QString& tooltip, const QString& description);
    // A picture-only button at the right end of the tab row (About, Help), showing the
    // command's action with its picture and key tip.
    QToolButton* AddTabRowButton(int command);
    const std::vector<QToolButton*>& TabRowButtons() const { return m_tabRowButtons; }
    QMenu* StyleMenu() const { return m_styleMenu; }

    std::vector<RibbonButton*> AllButtons() const;
    RibbonButton* FindButton(int command) const;

    void SetWindows7Mode(bool on);
    bool Windows7Mode() const { return m_windows7Mode; }
    void ApplyColors(const LookColors& colors);

    // Key tips of the first level: application button, quick-access toolbar, tabs, tab row.
    std::vector<KeyTipEntry> TopKeyTips();
    std::vector<KeyTipEntry> CategoryKeyTips(int index);

    // Gives every element without a key tip a unique one within its level.
    void AssignMissingKeyTips();

    void ShowMainMenu();
    // The row that holds the quick-access toolbar.
    QWidget* CaptionRow() const { return m_caption; }

    static constexpr int kCaptionHeight = 22;
    static constexpr int kTabRowHeight = 24;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyTipEntry CommandKeyTip(QToolButton* button, int command);
    void PlaceCaptionRow();

    CommandActions& m_actions;
    ApplicationButton* m_appButton = nullptr;
    ApplicationMenu* m_mainMenu = nullptr;
    QuickAccessBar* m_quickAccess = nullptr;
    QWidget* m_caption = nullptr;
    QWidget* m_tabRow = nullptr;
    QStackedWidget* m_stack = nullptr;
    std::vector<RibbonCategory*> m_categories;
    std::vector<QToolButton*> m_tabs;
    std::vector<QString> m_tabKeyTips;
    std::vector<QToolButton*> m_tabRowButtons;
    std::vector<QString> m_tabRowKeyTips;
    QMenu* m_styleMenu = nullptr;
    bool m_windows7Mode = false;
    LookColors m_colors;
};
