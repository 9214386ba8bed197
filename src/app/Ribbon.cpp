/*
 * Builds the ribbon from table definitions and keeps it in step with the commands' QActions, which
 * it borrows from CommandActions. A category is one page of the stack plus one tab, and the page,
 * m_categories, m_tabs and m_tabKeyTips share one index; m_tabRowButtons and m_tabRowKeyTips are
 * paired in the same way. AssignMissingKeyTips covers only what has been added when it runs, so it
 * belongs after the Add calls and before TopKeyTips is used. TopKeyTips describes the first level
 * of key tips, and its entries carry the functions that open the next one.
 */
#include "Ribbon.h"

#include "ActionButton.h"
#include "ApplicationButton.h"
#include "ApplicationMenu.h"
#include "CommandActions.h"
#include "Icons.h"
#include "MenuButtonHover.h"
#include "QuickAccessBar.h"
#include "RibbonButton.h"
#include "RibbonCategory.h"
#include "RibbonPanel.h"
#include "RibbonTables.h"
#include "actions/CommandTable.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

namespace {
// Drops the mnemonic marks, so "&Home" becomes "Home".
QString PlainText(QString text) { return text.remove(u'&'); }
}  // namespace

Ribbon::Ribbon(CommandActions& actions, QWidget* parent) : QWidget(parent), m_actions(actions)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    m_appButton = new ApplicationButton(this);
    m_appButton->SetTabRowHeight(kTabRowHeight);
    m_appButton->SetMenuName(RibbonTables::FileMenuName());
    // The button spans rows 0 and 1 of column 0, beside the caption and the tab row. The stack
    // fills row 2 across both columns.
    grid->addWidget(m_appButton, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignBottom);

    m_caption = new QWidget(this);
    m_caption->setObjectName(QStringLiteral("RibbonCaption"));
    m_caption->setFixedHeight(kCaptionHeight);
    auto* captionRow = new QHBoxLayout(m_caption);
    captionRow->setContentsMargins(2, 0, 2, 0);
    m_quickAccess = new QuickAccessBar(m_caption);
    captionRow->addWidget(m_quickAccess);
    captionRow->addStretch(1);
    PlaceCaptionRow();

    m_tabRow = new QWidget(this);
    m_tabRow->setObjectName(QStringLiteral("RibbonTabRow"));
    m_tabRow->setFixedHeight(kTabRowHeight);
    auto* tabRow = new QHBoxLayout(m_tabRow);
    tabRow->setContentsMargins(4, 0, 4, 0);
    tabRow->setSpacing(2);
    // Splits the row in two: tabs are inserted before this stretch and stay at the left, while
    // menus and buttons are appended after it and stay at the right.
    tabRow->addStretch(1);
    grid->addWidget(m_tabRow, 1, 1);

    m_stack = new QStackedWidget(this);
    grid->addWidget(m_stack, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    m_mainMenu = new ApplicationMenu(actions, this);
    connect(m_appButton, &QAbstractButton::pressed, this, [this] {
        // A press on the button while the menu is open closes the menu first. JustClosed keeps
        // that same press from opening it again.
        if (!m_mainMenu->JustClosed())
            ShowMainMenu();
        // The menu takes over the mouse, so the button may not see the release and would stay
        // drawn as pressed.
        m_appButton->setDown(false);
    });
}

Ribbon::~Ribbon() = default;

// The round button of the classic looks spans the caption and tab rows, so the toolbar starts
// beside it. In the Windows 7 mode the button is a tab of the tab row and the toolbar takes the
// whole row above it, from the left edge, where it covers the button's undrawn upper part.
void Ribbon::PlaceCaptionRow()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    // Does nothing on the constructor's call, when the caption is not in the grid yet.
    grid->removeWidget(m_caption);
    if (m_windows7Mode)
        grid->addWidget(m_caption, 0, 0, 1, 2);
    else
        grid->addWidget(m_caption, 0, 1);
    // In the Windows 7 mode the caption and the button share a cell; the caption must be on top
    // for the toolbar to be seen and clicked.
    m_caption->raise();
}

RibbonCategory* Ribbon::AddCategory(const RibbonCategoryDef& def)
{
    const QString name = def.name.Translated();
    auto* category = new RibbonCategory(PlainText(name), m_stack);
    for (const RibbonPanelDef& panelDef : def.panels) {
        const ElementText panelText = SplitElementText(panelDef.text.Translated());
        auto* panel =
            new RibbonPanel(panelText.label, panelText.keyTip, Icons::Icon(panelDef.icon, Icons::kSmall), category);
        panel->SetFoldOrder(panelDef.foldOrder);
        for (const RibbonButtonDef& b : panelDef.buttons) {
            // The row is used without a null check, so a command named in a ribbon definition must
            // have a row in the command table.
            const CommandRow& row = *CommandTable::Find(b.command);
            const QString label = row.label.Translated();
            auto* button =
                new RibbonButton(b.command, label, row.keyTip.Translated(), Icons::Icon(row.icon, Icons::kSmall),
                                 b.hasLarge ? Icons::Icon(row.icon, Icons::kLarge) : QIcon(), b.alwaysLarge);
            button->setAccessibleName(label);
            // The panel's popup, when it is collapsed, closes before the command runs.
            panel->AddButton(button);
            // Menu number 0 marks a plain button that shows and runs its own command's action.
            // Other numbers name a drop-down from RibbonTables.
            if (b.menu == 0) {
                QAction* action = m_actions.Action(b.command);
                ShowAction(button, action);
                // A label that grows ("Preview: 12 of 40") needs its room measured again.
                if (b.followsText)
                    connect(action, &QAction::changed, button, [button, action, panel, category] {
                        // changed is also emitted when the action is enabled, disabled or checked.
                        // Only a new text is worth measuring the panel again.
                        if (button->Label() == action->text())
                            return;
                        button->SetLabel(action->text());
                        // The remembered widths must go before Fit, or the category would be laid
                        // out for the old label.
                        panel->ForgetWidths();
                        category->Fit(category->width());
                    });
                continue;
            }
            // A drop-down without a command of its own: a click opens the menu only, and the
            // button is usable while any of the menu's commands is.
            QMenu* menu = MakeCommandMenu(b.menu);
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
            ReleaseHoverWhenMenuCloses(button);
            button->setToolTip(CommandActions::TooltipText(label, QString()));
            // The connections below use the button as their context, so they end with it and the
            // captured pointer is not used after the button is gone.
            auto follow = [button, menu] {
                const QList<QAction*> entries = menu->actions();
                button->setEnabled(
                    std::any_of(entries.begin(), entries.end(), [](const QAction* a) { return a->isEnabled(); }));
            };
            // Only the entries present now are watched; one added to the menu later would not
            // update the button.
            for (QAction* entry : menu->actions())
                connect(entry, &QAction::changed, button, follow);
            // Sets the first state, since changed has not been emitted for it.
            follow();
        }
        category->AddPanel(panel);
    }
    m_stack->addWidget(category);
    m_categories.push_back(category);

    auto* tab = new QToolButton(m_tabRow);
    tab->setObjectName(QStringLiteral("RibbonTab"));
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setCheckable(true);
    tab->setAutoExclusive(true);
    // The tab keeps the name with its mnemonic mark, while the category above got the plain text.
    tab->setText(name);
    tab->setFixedHeight(kTabRowHeight);
    // Taken before the tab is stored, so it is the position the tab is about to get: the third
    // category gets 2. The click handler keeps this number, so tabs must not be reordered or
    // removed.
    const int index = static_cast<int>(m_tabs.size());
    connect(tab, &QToolButton::clicked, this, [this, index] { SetActiveCategory(index); });
    auto* row = static_cast<QHBoxLayout*>(m_tabRow->layout());
    // Inserting at the index puts the tab after the earlier tabs and before the stretch, even when
    // buttons already stand at the right end.
    row->insertWidget(index, tab);
    m_tabs.push_back(tab);
    // The empty tip keeps this list as long as m_tabs until AssignMissingKeyTips fills it in.
    m_tabKeyTips.emplace_back();
    // The first category opens itself, so the ribbon starts with its tab checked and its page
    // fitted.
    if (m_tabs.size() == 1)
        SetActiveCategory(0);
    return category;
}

int Ribbon::ActiveCategory() const { return m_stack->currentIndex(); }

void Ribbon::SetActiveCategory(int index)
{
    if (index < 0 || index >= CategoryCount())
        return;
    m_stack->setCurrentIndex(index);
    // A click has already checked the tab, but a key tip has not. The tabs are auto-exclusive, so
    // checking one unchecks the one before.
    m_tabs[index]->setChecked(true);
    // The window may have been resized while another page was in front, so the page is fitted to
    // the present width on each switch.
    m_categories[index]->Fit(m_stack->width());
}

void Ribbon::AddQuickAccessCommand(int command) { m_quickAccess->AddAction(command, m_actions.Action(command)); }

QMenu* Ribbon::MakeCommandMenu(int menuId)
{
    auto* menu = new QMenu(this);
    for (const int command : RibbonTables::Menu(menuId)) {
        if (command == 0)
            menu->addSeparator();
        else
            menu->addAction(m_actions.Action(command));
    }
    if (menuId == RibbonTables::kStyleMenu)
        m_styleMenu = menu;
    return menu;
}

QToolButton* Ribbon::AddTabRowMenu(const QString& text, QMenu* menu, const QString& tooltip, const QString& description)
{
    auto* button = new QToolButton(m_tabRow);
    button->setObjectName(QStringLiteral("TabRowButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(text + QStringLiteral(" \u25BE"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    ReleaseHoverWhenMenuCloses(button);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFixedHeight(kTabRowHeight - 2);
    button->setToolTip(CommandActions::TooltipText(tooltip, description));
    // TopKeyTips reads this property from the tab row's buttons. The 0 is not looked up as a
    // command, because CommandKeyTip sees the menu first.
    button->setProperty("command", 0);
    // The drop-down is right-aligned under the button: a tool button places its menu that way
    // when it is laid out right to left. The menu itself keeps the normal direction.
    button->setLayoutDirection(Qt::RightToLeft);
    menu->setLayoutDirection(Qt::LeftToRight);
    m_tabRow->layout()->addWidget(button);
    m_tabRowButtons.push_back(button);
    // Left empty for AssignMissingKeyTips, but added at once so that the list stays parallel to
    // m_tabRowButtons.
    m_tabRowKeyTips.emplace_back();
    return button;
}

QToolButton* Ribbon::AddTabRowButton(int command)
{
    // The action and the table row are both used unchecked, so the command must be known to
    // CommandActions and CommandTable.
    QAction* action = m_actions.Action(command);
    auto* button = new QToolButton(m_tabRow);
    button->setObjectName(QStringLiteral("TabRowButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(action->icon());
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(kTabRowHeight - 2, kTabRowHeight - 2);
    button->setProperty("command", command);
    button->setAccessibleName(action->text());
    ShowAction(button, action);
    m_tabRow->layout()->addWidget(button);
    m_tabRowButtons.push_back(button);
    m_tabRowKeyTips.push_back(CommandTable::Find(command)->keyTip.Translated());
    return button;
}

std::vector<RibbonButton*> Ribbon::AllButtons() const
{
    std::vector<RibbonButton*> all;
    // The order is by category, then panel, then button, which also decides what FindButton
    // returns.
    for (const RibbonCategory* category : m_categories)
        for (const RibbonPanel* panel : category->Panels())
            all.insert(all.end(), panel->Buttons().begin(), panel->Buttons().end());
    return all;
}

RibbonButton* Ribbon::FindButton(int command) const
{
    // A command placed on several panels gives its first button. Entries inside drop-down menus
    // and the quick-access buttons are not searched.
    for (RibbonButton* b : AllButtons())
        if (b->Command() == command)
            return b;
    return nullptr;
}

void Ribbon::SetWindows7Mode(bool on)
{
    if (on == m_windows7Mode)
        return;
    // The flag must change before PlaceCaptionRow, which reads it to choose the caption's cells.
    m_windows7Mode = on;
    m_appButton->SetWindows7Mode(on);
    PlaceCaptionRow();
    updateGeometry();
    update();
}

void Ribbon::ApplyColors(const LookColors& colors)
{
    m_colors = colors;
    m_appButton->SetColors(colors);
    for (RibbonCategory* category : m_categories) {
        // A look can bring other fonts and margins, so widths measured under the previous one no
        // longer hold. They are dropped in each panel before the category is fitted.
        for (RibbonPanel* panel : category->Panels())
            panel->ForgetWidths();
        category->Fit(m_stack->width());
    }
    update();
}

void Ribbon::ShowMainMenu()
{
    m_appButton->setDown(false);
    // A second call closes the menu, so this works as a toggle. TopKeyTips checks for a visible
    // menu first because it only ever wants to open it.
    if (m_mainMenu->isVisible()) {
        m_mainMenu->hide();
        return;
    }
    // The menu's anchor is the button's lower left corner in screen coordinates.
    m_mainMenu->Popup(m_appButton->mapToGlobal(QPoint(0, m_appButton->height())));
}

void Ribbon::AssignMissingKeyTips()
{
    std::vector<std::pair<QString, QString>> top;
    // The application button and the quick-access numbers go in with their tips already set, so
    // that the assignment knows them. Their results are not read back.
    top.emplace_back(QString(), m_appButton->KeyTip());
    for (size_t i = 0; i < m_quickAccess->Buttons().size(); ++i)
        top.emplace_back(QString(), QString::number(i + 1));
    for (size_t i = 0; i < m_tabs.size(); ++i)
        top.emplace_back(m_tabs[i]->text(), m_tabKeyTips[i]);
    for (size_t i = 0; i < m_tabRowButtons.size(); ++i)
        top.emplace_back(m_tabRowButtons[i]->text(), m_tabRowKeyTips[i]);
    const QStringList tips = AssignKeyTips(top);
    // Skips the application button and the quick-access buttons: with six of those, the first
    // tab's tip is at index 7. The two loops below must keep the order in which the list was
    // filled.
    int k = 1 + static_cast<int>(m_quickAccess->Buttons().size());
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabKeyTips[i] = tips[k++];
    for (size_t i = 0; i < m_tabRowButtons.size(); ++i)
        m_tabRowKeyTips[i] = tips[k++];

    for (RibbonCategory* category : m_categories) {
        // Each category is a level of its own, so a tip used on the tabs or in another category
        // can be used here again.
        std::vector<std::pair<QString, QString>> level;
        for (const RibbonPanel* panel : category->Panels()) {
            level.emplace_back(panel->Label(), panel->KeyTip());
            for (const RibbonButton* b : panel->Buttons())
                level.emplace_back(b->Label(), b->KeyTip());
        }
        const QStringList assigned = AssignKeyTips(level);
        int j = 0;
        for (RibbonPanel* panel : category->Panels()) {
            // The walk repeats the order of the loop above. A first panel with two buttons takes
            // assigned[0] for itself and [1] and [2] for its buttons.
            panel->SetKeyTip(assigned[j++]);  // shown while the panel is collapsed
            for (RibbonButton* b : panel->Buttons())
                b->SetKeyTip(assigned[j++]);
        }
    }
}

std::vector<KeyTipEntry> Ribbon::TopKeyTips()
{
    std::vector<KeyTipEntry> entries;
    KeyTipEntry app;
    app.anchor = m_appButton;
    app.tip = m_appButton->KeyTip();
    app.run = [this] {
        if (!m_mainMenu->isVisible())
            ShowMainMenu();
    };
    app.next = [this] { return m_mainMenu->KeyTipEntries(); };
    app.leave = [this] { m_mainMenu->hide(); };
    entries.push_back(app);

    int n = 1;
    for (QToolButton* b : m_quickAccess->Buttons()) {
        KeyTipEntry e = CommandKeyTip(b, b->property("command").toInt());
        // The same numbers that AssignMissingKeyTips enters for the toolbar, counted from 1; the
        // two must stay alike.
        e.tip = QString::number(n++);
        entries.push_back(e);
    }
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        KeyTipEntry e;
        e.anchor = m_tabs[i];
        e.tip = m_tabKeyTips[i];
        const int index = static_cast<int>(i);
        e.run = [this, index] { SetActiveCategory(index); };
        // Worked out when it is called, not here, so the entries show whether each button is large
        // or small at that moment.
        e.next = [this, index] { return CategoryKeyTips(index); };
        entries.push_back(e);
    }
    for (size_t i = 0; i < m_tabRowButtons.size(); ++i) {
        QToolButton* b = m_tabRowButtons[i];
        KeyTipEntry e = CommandKeyTip(b, b->property("command").toInt());
        e.tip = m_tabRowKeyTips[i];
        entries.push_back(e);
    }
    return entries;
}

// A key tip runs what a click would: open the button's menu, or trigger its command's action
// (which does nothing while the command is disabled).
KeyTipEntry Ribbon::CommandKeyTip(QToolButton* button, int command)
{
    KeyTipEntry e;
    e.anchor = button;
    // The menu is tested before the command because a drop-down on a panel also carries a command
    // number, yet a click on it only opens the menu.
    if (button->menu()) {
        e.run = [button] { button->showMenu(); };
    } else {
        QAction* action = m_actions.Action(command);
        e.run = [action] { action->trigger(); };
    }
    return e;
}

std::vector<KeyTipEntry> Ribbon::CategoryKeyTips(int index)
{
    std::vector<KeyTipEntry> entries;
    if (index < 0 || index >= CategoryCount())
        return entries;
    // Used for the buttons on the ribbon and again inside a collapsed panel's popup, so both give
    // a button the same tip and action.
    auto buttonEntry = [this](RibbonButton* b) {
        KeyTipEntry e = CommandKeyTip(b, b->Command());
        e.tip = b->KeyTip();
        e.place = b->CurrentDisplay() == RibbonButton::Display::Large ? KeyTipEntry::Place::BelowCenter
                                                                      : KeyTipEntry::Place::IconCorner;
        return e;
    };
    for (RibbonPanel* panel : m_categories[index]->Panels()) {
        KeyTipEntry p;
        // The panel's own entry and those of its buttons are both returned whether or not the
        // panel is collapsed.
        p.anchor = panel->CollapsedButton();
        p.tip = panel->KeyTip();
        p.run = [panel] { panel->ShowPopup(); };
        // The lambda copies buttonEntry, which would otherwise be gone when this runs. Running
        // late also lets it read how the buttons are displayed then.
        p.next = [panel, buttonEntry] {
            std::vector<KeyTipEntry> inner;
            for (RibbonButton* b : panel->Buttons())
                inner.push_back(buttonEntry(b));
            return inner;
        };
        p.leave = [panel] { panel->Popup()->hide(); };
        entries.push_back(p);
        for (RibbonButton* b : panel->Buttons())
            entries.push_back(buttonEntry(b));
    }
    return entries;
}

void Ribbon::paintEvent(QPaintEvent*)
{
    // The caption row and the tab row are bands across the whole ribbon; the application
    // button sits over both.
    QPainter p(this);
    // The colors come from the last ApplyColors call. The area below the two bands is left to the
    // category pages.
    p.fillRect(QRect(0, 0, width(), kCaptionHeight), m_colors.caption);
    p.fillRect(QRect(0, kCaptionHeight, width(), kTabRowHeight), m_colors.tabRow);
}
