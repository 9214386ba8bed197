/*
 * Builds and runs the popup menu: a column of items, a side pane that shows the recent designs or
 * one sub-menu, and a bottom strip. Build turns the table into widgets and records them in
 * m_items, m_groups and m_subMenus; it must run before Popup and expects m_subMenus to be empty.
 * Popup spreads the groups over as many columns as the screen needs, and ShowSubMenu switches the
 * side pane. Mouse, letter keys and key tips all work from those same records. A sub-menu is known
 * by its index in m_subMenus, its page in the side pane is that index plus one, and -1 stands for
 * the recent designs.
 */
#include "ApplicationMenu.h"

#include "actions/CommandIds.h"
#include "actions/CommandTable.h"

#include "ActionButton.h"
#include "CommandActions.h"
#include "IconLabel.h"
#include "Icons.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The least width of an item of the column, and of Print's arrow beside its button.
constexpr int kItemWidth = 200;
constexpr int kArrowWidth = 20;

// An item's command row; every button of the table names a command that has one.
const CommandRow& RowOf(const MainMenuItemDef& def) { return *CommandTable::Find(def.command); }

// What the item reads: its command's label, or the caption's own text.
QString LabelOf(const MainMenuItemDef& def)
{
    // Find may give null here, for a caption or an item that only opens a sub-menu. RowOf has no
    // such check, so it is for entries that name a command.
    const CommandRow* row = CommandTable::Find(def.command);
    return (row ? row->label : def.caption).Translated();
}

// A button's label and key tip, as the key tips of its level are worked out from.
std::pair<QString, QString> LabelAndKeyTip(const MainMenuItemDef& def)
{
    return {RowOf(def).label.Translated(), RowOf(def).keyTip.Translated()};
}
// The side pane has one fixed width, so the menu does not change size when its page changes.
constexpr int kSideWidth = 310;
const QString kSubMenuArrow = QStringLiteral("\u25B8");
const QString kChosenMark = QStringLiteral("\u2713");

// "Print Pre&view" as rich text with the access letter underlined.
QString RichLabel(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The marker is dropped and the index moves past the letter, so the letter is not written
        // a second time. An ampersand at the very end has no letter to mark and stays as text.
        // Characters are escaped one by one because the result is shown as rich text, where a
        // less-than sign would otherwise start a tag.
        if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] != u'&') {
            out += QStringLiteral("<u>") + QString(text[i + 1]).toHtmlEscaped() + QStringLiteral("</u>");
            ++i;
        } else {
            out += QString(text[i]).toHtmlEscaped();
        }
    }
    return out;
}

// Takes its own copy because QString::remove edits in place. Used where the text is plain and an
// access letter can't be underlined: tooltips and accessible names.
QString PlainText(QString text) { return text.remove(u'&'); }

}  // namespace

// The menu keeps a reference to the actions, so they must outlive it. As a Qt::Popup window it
// closes when the user clicks outside it.
ApplicationMenu::ApplicationMenu(CommandActions& actions, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_actions(actions)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    outer->addLayout(body);

    m_itemColumn = new QWidget(this);
    m_itemColumn->setObjectName(QStringLiteral("ApplicationMenuItems"));
    m_itemColumn->setAttribute(Qt::WA_StyledBackground);
    // This row holds one vertical layout for each column. ArrangeColumns casts it back to
    // QHBoxLayout and ColumnCount counts its entries, so nothing else may be added to it.
    auto* columns = new QHBoxLayout(m_itemColumn);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(4);
    body->addWidget(m_itemColumn);

    m_side = new QStackedWidget(this);
    m_side->setObjectName(QStringLiteral("ApplicationMenuSide"));
    m_side->setAttribute(Qt::WA_StyledBackground);
    m_side->setFixedWidth(kSideWidth);
    body->addWidget(m_side);

    // The pane beside the items lists the designs opened last until the Print sub-menu opens; a
    // design that fell out of the list hides its entry.
    auto* recent = new QWidget(m_side);
    recent->setObjectName(QStringLiteral("ApplicationMenuRecent"));
    auto* recentLayout = new QVBoxLayout(recent);
    recentLayout->setContentsMargins(8, 8, 8, 8);
    recentLayout->setSpacing(1);
    auto* caption = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Recent Designs")), recent);
    caption->setObjectName(QStringLiteral("ApplicationMenuRecentCaption"));
    recentLayout->addWidget(caption);
    auto* line = new QFrame(recent);
    line->setFrameShape(QFrame::HLine);
    recentLayout->addWidget(line);
    // Both ends are included, and the loop relies on the command numbers of the recent designs
    // following one another without a gap.
    for (int command = cmd::FileMruFirst; command <= cmd::FileMruLast; ++command) {
        auto* entry = new QToolButton(recent);
        entry->setObjectName(QStringLiteral("ApplicationMenuRecentDesign"));
        entry->setFocusPolicy(Qt::NoFocus);
        entry->setToolButtonStyle(Qt::ToolButtonTextOnly);
        entry->setAutoRaise(true);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        entry->setProperty("command", command);
        // Qt calls slots in the order they were connected, so the menu hides before any click
        // handler that ShowOfferedAction connects.
        connect(entry, &QAbstractButton::clicked, this, &QWidget::hide);
        ShowOfferedAction(entry, m_actions.Action(command));
        recentLayout->addWidget(entry);
    }
    recentLayout->addStretch(1);
    // This has to be the first page added: ShowSubMenu(-1) shows page 0, and the sub-menu pages
    // follow from 1.
    m_side->addWidget(recent);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("ApplicationMenuBottom"));
    m_bottom->setAttribute(Qt::WA_StyledBackground);
    auto* bottom = new QHBoxLayout(m_bottom);
    bottom->setContentsMargins(6, 4, 6, 4);
    // The stretch comes first, so the buttons that Build adds later end up at the right.
    bottom->addStretch(1);
    outer->addWidget(m_bottom);
}

// The object name does more than serve styling. It selects the small picture for the bottom strip
// here, and eventFilter reacts only to buttons named ApplicationMenuItem.
QToolButton* ApplicationMenu::MakeItemButton(const MainMenuItemDef& def, const QString& objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const CommandRow& row = RowOf(def);
    button->setText(row.label.Translated());
    button->setProperty("command", def.command);
    if (objectName == QLatin1String("ApplicationMenuExit")) {
        button->setIcon(Icons::Icon(row.icon, Icons::kSmall));
        button->setIconSize(QSize(16, 16));
    } else {
        button->setIcon(Icons::Icon(row.icon, Icons::kLarge));
        button->setIconSize(QSize(32, 32));
        button->setFixedHeight(40);
    }
    // The command's key at the item's right end, as menus show it.
    if (!row.keys.isEmpty()) {
        // The label lies on top of the button in a layout of its own. The button's size hint does
        // not count it, which is why FitItemWidths adds its width.
        auto* keys = new QHBoxLayout(button);
        keys->setContentsMargins(0, 0, 8, 0);
        keys->addStretch(1);
        auto* key = new QLabel(row.keys.first().toString(QKeySequence::NativeText), button);
        key->setObjectName(QStringLiteral("ApplicationMenuKey"));
        // Without this the label would take the mouse, and clicks or hovering at the item's right
        // end would miss the button.
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        keys->addWidget(key);
    }
    // The label says what the item is; a tooltip only adds a description where there is one.
    ShowItemAction(button, def.command, !row.description.IsEmpty());
    button->installEventFilter(this);
    return button;
}

// The hide connection is made first so that it runs before any click handler ShowAction connects;
// Trigger keeps the same order for the keyboard.
void ApplicationMenu::ShowItemAction(QAbstractButton* button, int command, bool tooltip)
{
    connect(button, &QAbstractButton::clicked, this, &QWidget::hide);
    ShowAction(button, m_actions.Action(command), tooltip ? ActionTooltip::Shown : ActionTooltip::Hidden);
}

// An item that only opens its sub-menu, with the arrow that says so at its right end.
QToolButton* ApplicationMenu::MakeSubMenuItem(const MainMenuItemDef& def, int subMenu)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("ApplicationMenuItem"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Text and picture come from the table entry itself, since this item needs no command row.
    button->setText(def.caption.Translated());
    button->setIcon(Icons::Icon(def.icon, Icons::kLarge));
    button->setIconSize(QSize(32, 32));
    button->setFixedHeight(40);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 8, 0);
    row->addStretch(1);
    auto* arrow = new QLabel(kSubMenuArrow, button);
    // The arrow shares its name with the key labels so that FitItemWidths finds it and reserves
    // room for it too.
    arrow->setObjectName(QStringLiteral("ApplicationMenuKey"));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow);
    // The index is captured rather than a pointer into m_subMenus, because the vector may move its
    // elements as more sub-menus are added. The click is not tied to hide, so the menu stays open.
    connect(button, &QToolButton::clicked, this, [this, subMenu] { ShowSubMenu(subMenu); });
    button->installEventFilter(this);
    return button;
}

// Owner is the widget that stands for the whole item and opener the button that shows the page;
// for a plain sub-menu item they are the same. The page and the record are appended together,
// which keeps the page number one above the index. Build fills in the key tip afterwards.
void ApplicationMenu::AddSubMenu(QWidget* owner, QToolButton* opener)
{
    auto* page = new QWidget(m_side);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    m_side->addWidget(page);
    m_subMenus.push_back({owner, opener, page, {}});
}

// A sub-menu entry: large picture, the label in bold and the description under it. An entry
// without a picture is one of a choice (a language): a mark in the picture's place says which
// one is chosen, and the entry is as low as its label.
QWidget* ApplicationMenu::MakeSubItem(const MainMenuItemDef& def, QWidget* page)
{
    auto* button = new QToolButton(page);
    button->setObjectName(QStringLiteral("ApplicationMenuSubItem"));
    button->setFocusPolicy(Qt::NoFocus);
    const CommandRow& command = RowOf(def);
    button->setProperty("command", def.command);
    const QString label = command.label.Translated();
    // The visible text sits in child labels, so the button has no text of its own to offer a
    // screen reader.
    button->setAccessibleName(PlainText(label));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(8);
    const bool choice = command.icon.isEmpty();
    if (choice) {
        auto* mark = new QLabel(button);
        mark->setObjectName(QStringLiteral("ApplicationMenuChoiceMark"));
        // The width is fixed whether or not the mark is shown, so the labels of a choice line up
        // and don't shift when another entry is chosen.
        mark->setFixedWidth(mark->fontMetrics().horizontalAdvance(kChosenMark) * 2);
        mark->setAlignment(Qt::AlignCenter);
        QAction* action = m_actions.Action(def.command);
        const auto follow = [mark, action] { mark->setText(action->isChecked() ? kChosenMark : QString()); };
        // The first call sets the mark for the present state, and the connection keeps it up to
        // date. With the label as context, the connection ends when the label is destroyed.
        follow();
        connect(action, &QAction::changed, mark, follow);
        row->addWidget(mark);
    } else {
        auto* icon = new IconLabel(Icons::Icon(command.icon, Icons::kLarge), QSize(32, 32), button);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    // The entries of a choice read as a list, not as a column of headings.
    auto* title = new QLabel(choice ? RichLabel(label) : QStringLiteral("<b>%1</b>").arg(RichLabel(label)), button);
    texts->addWidget(title);
    if (!command.description.IsEmpty()) {
        auto* description = new QLabel(command.description.Translated(), button);
        description->setWordWrap(true);
        texts->addWidget(description);
    }
    texts->addStretch(1);
    row->addLayout(texts, 1);
    // This must come after the last label is added, so that the mark, the title and the
    // description all let the mouse through to the button.
    for (QLabel* label : button->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int least = choice ? 0 : 48;
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button's own size hint ignores its inner layout, so the height is taken from the layout.
    // If that asks for 30, an entry with a picture gets 48 and one of a choice gets 30.
    button->setFixedHeight(std::max(least, row->sizeHint().height()));
    // The description is on the item already.
    ShowItemAction(button, def.command, false);
    return button;
}

// Works in two passes over the table. The first gathers labels and wished key tips, because a tip
// can only be made unique once its whole level is known; the second creates the widgets and takes
// the tips by position. Both switches must therefore treat each kind alike: what adds one entry to
// a level in the first pass has to take one tip in the second. A sub-menu's entries must follow
// the item that opens it.
void ApplicationMenu::Build(const std::vector<MainMenuItemDef>& defs)
{
    // There is one group without a separator from the start, so the first item already has a group
    // to join.
    m_groups.assign(1, Group{});

    // Key tips are unique within each level: the item column with the sub-menus' own key tips,
    // and each sub-menu.
    using Level = std::vector<std::pair<QString, QString>>;
    Level mainLevel;
    std::vector<Level> subLevels;
    for (const MainMenuItemDef& def : defs) {
        switch (def.kind) {
        case MainItemKind::Button:
        case MainItemKind::BottomButton: mainLevel.push_back(LabelAndKeyTip(def)); break;
        case MainItemKind::ButtonWithSubMenu:
            mainLevel.push_back(LabelAndKeyTip(def));
            // The arrow is reached by a key tip of its own beside the button's. This kind
            // therefore takes two places in the main level, and two tips below.
            mainLevel.emplace_back(QString(), def.menuKeyTip.Translated());
            subLevels.emplace_back();
            break;
        case MainItemKind::SubMenu:
            mainLevel.emplace_back(def.caption.Translated(), def.menuKeyTip.Translated());
            subLevels.emplace_back();
            break;
        // This goes to the sub-menu opened last and needs one to exist already, as back() on an
        // empty vector is undefined.
        case MainItemKind::SubMenuButton: subLevels.back().push_back(LabelAndKeyTip(def)); break;
        default: break;
        }
    }
    const QStringList mainTips = AssignKeyTips(mainLevel);
    std::vector<QStringList> subTips;
    subTips.reserve(subLevels.size());
    for (const Level& level : subLevels)
        subTips.push_back(AssignKeyTips(level));
    int mainIndex = 0;
    // One counter for each sub-menu, as the tips of each level are numbered from zero.
    std::vector<int> subIndex(subLevels.size(), 0);

    for (const MainMenuItemDef& def : defs) {
        Item item{def.kind, def.command, LabelOf(def), QString(), nullptr, m_actions.Action(def.command), -1};
        // Captions and buttons of a sub-menu go to the one opened last.
        const int current = int(m_subMenus.size()) - 1;
        switch (def.kind) {
        case MainItemKind::Button: {
            auto* button = MakeItemButton(def, QStringLiteral("ApplicationMenuItem"));
            m_groups.back().entries.push_back(button);
            item.widget = button;
            item.keyTip = mainTips[mainIndex++];
            break;
        }
        case MainItemKind::ButtonWithSubMenu: {
            auto* owner = new QWidget(m_itemColumn);
            auto* row = new QHBoxLayout(owner);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            auto* button = MakeItemButton(def, QStringLiteral("ApplicationMenuItem"));
            auto* arrow = new QToolButton(owner);
            arrow->setObjectName(QStringLiteral("ApplicationMenuItem"));
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setText(kSubMenuArrow);
            arrow->setFixedSize(kArrowWidth, 40);
            arrow->setToolTip(PlainText(LabelOf(def)));
            arrow->installEventFilter(this);
            // This is the index AddSubMenu is about to fill: before the first sub-menu current is
            // -1, so the first one gets 0.
            const int subMenu = current + 1;
            connect(arrow, &QToolButton::clicked, this, [this, subMenu] { ShowSubMenu(subMenu); });
            // Adding the button to this row makes owner its parent, which eventFilter relies on to
            // match the button with its sub-menu.
            row->addWidget(button);
            row->addWidget(arrow);
            // The group gets the owner, not the two buttons, so ArrangeColumns moves button and
            // arrow as one.
            m_groups.back().entries.push_back(owner);
            AddSubMenu(owner, arrow);
            item.widget = button;
            item.subMenu = subMenu;
            item.keyTip = mainTips[mainIndex++];
            // The second tip belongs to the arrow. The order must be the one in which the first
            // pass added the pair.
            m_subMenus.back().keyTip = mainTips[mainIndex++];
            break;
        }
        case MainItemKind::SubMenu: {
            auto* button = MakeSubMenuItem(def, current + 1);
            m_groups.back().entries.push_back(button);
            AddSubMenu(button, button);
            item.widget = button;
            item.subMenu = current + 1;
            item.keyTip = mainTips[mainIndex++];
            m_subMenus.back().keyTip = item.keyTip;
            break;
        }
        case MainItemKind::SubMenuCaption: {
            // A caption ahead of any sub-menu makes current -1, and at() then throws instead of
            // reading outside the vector.
            QWidget* page = m_subMenus.at(current).page;
            auto* caption = new QLabel(def.caption.Translated(), page);
            caption->setObjectName(QStringLiteral("ApplicationMenuCaption"));
            // A caption is as wide as the pane and never cut, in whatever language.
            caption->setWordWrap(true);
            page->layout()->addWidget(caption);
            item.widget = caption;
            item.subMenu = current;
            break;
        }
        case MainItemKind::SubMenuButton: {
            QWidget* page = m_subMenus.at(current).page;
            item.widget = MakeSubItem(def, page);
            page->layout()->addWidget(item.widget);
            item.subMenu = current;
            item.keyTip = subTips[current][subIndex[current]++];
            break;
        }
        case MainItemKind::Separator: {
            auto* line = new QFrame(m_itemColumn);
            line->setObjectName(QStringLiteral("ApplicationMenuSeparator"));
            line->setFrameShape(QFrame::NoFrame);
            line->setAttribute(Qt::WA_StyledBackground);
            line->setFixedHeight(1);
            // A separator opens a new group, and the items after it join that group. Groups are
            // the units ArrangeColumns spreads over columns, so items between two separators stay
            // together.
            m_groups.push_back(Group{line, {}});
            item.widget = line;
            break;
        }
        case MainItemKind::BottomButton: {
            auto* button = MakeItemButton(def, QStringLiteral("ApplicationMenuExit"));
            m_bottom->layout()->addWidget(button);
            item.widget = button;
            item.keyTip = mainTips[mainIndex++];
            break;
        }
        }
        m_items.push_back(item);
    }
    // The table closes the column with a separator before Exit, which lives in the bottom
    // strip; a line with nothing under it would only look unfinished.
    if (m_groups.back().entries.empty()) {
        if (m_groups.back().separator)
            m_groups.back().separator->hide();
        // Hiding the line is not enough: ArrangeColumns sets the visibility of the separators of
        // all groups left in the list and could show it again. If the table has no column items,
        // the list ends up empty here.
        m_groups.pop_back();
    }
    // The widths are set first, so that the arrangement that follows is laid out with the final
    // ones.
    FitItemWidths();
    ArrangeColumns(1);
    // The stretch is added once all entries are in, which keeps them together at the top of the
    // page.
    for (const SubMenu& subMenu : m_subMenus)
        static_cast<QVBoxLayout*>(subMenu.page->layout())->addStretch(1);
}

void ApplicationMenu::FitItemWidths()
{
    // The items share the width of the widest one's label and key, so that a longer translation
    // or a key's name in the user's language ("Strg+Umschalt+S") is never drawn over.
    const auto needed = [](QToolButton* button) {
        // Before the first show the style may not have been applied yet, and the size hint would
        // be taken with the wrong font or padding.
        button->ensurePolished();
        int width = button->sizeHint().width();
        // The 16 covers the 8 pixels of margin right of the key and leaves 8 between the text and
        // the key.
        if (const auto* key = button->findChild<QLabel*>(QStringLiteral("ApplicationMenuKey")))
            width += key->sizeHint().width() + 16;
        return width;
    };
    int width = kItemWidth;
    for (const Item& item : m_items) {
        if (item.kind == MainItemKind::Button || item.kind == MainItemKind::SubMenu)
            width = std::max(width, needed(static_cast<QToolButton*>(item.widget)));
        else if (item.kind == MainItemKind::ButtonWithSubMenu)
            width = std::max(width, needed(static_cast<QToolButton*>(item.widget)) + kArrowWidth);
    }
    // A second pass is needed because the widest item is known only after the first. With a width
    // of 230, a plain item gets 230 and a button with an arrow 210, so both end at the same edge.
    for (const Item& item : m_items) {
        if (item.kind == MainItemKind::Button || item.kind == MainItemKind::SubMenu)
            item.widget->setFixedWidth(width);
        else if (item.kind == MainItemKind::ButtonWithSubMenu)
            item.widget->setFixedWidth(width - kArrowWidth);
    }
}

// Rebuilds the columns from m_groups and may be called again at any time after Build. It never
// splits a group, and it can make fewer columns than asked for when the groups don't divide that
// way.
void ApplicationMenu::ArrangeColumns(int columns)
{
    auto* row = static_cast<QHBoxLayout*>(m_itemColumn->layout());
    // Only the layouts go; the widgets stay the menu's.
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    // No more columns than groups, as none may stay empty. The inner max keeps the limits valid
    // for std::clamp when there are no groups.
    columns = std::clamp(columns, 1, std::max(1, int(m_groups.size())));
    const auto heightOf = [](const Group& group) {
        int height = 0;
        // The extra 1 stands for the spacing between the entries of a column.
        for (const QWidget* entry : group.entries)
            height += entry->sizeHint().height() + 1;
        return height;
    };
    int total = 0;
    for (const Group& group : m_groups)
        total += heightOf(group);
    // Groups fill a column up to its share of the height; a column is never left empty.
    const int share = (total + columns - 1) / columns;
    QVBoxLayout* column = nullptr;
    int used = 0;
    int made = 0;
    for (const Group& group : m_groups) {
        const int height = heightOf(group);
        // Groups of 120, 80 and 100 in two columns have a share of 150. The first column takes
        // 120, since 200 would be too much; the second takes 80 and then also 100, because the
        // last column gets all that is left. The test for used lets a group taller than the share
        // have a column to itself.
        if (!column || (used > 0 && used + height > share && made < columns)) {
            column = new QVBoxLayout;
            column->setSpacing(1);
            column->setContentsMargins(0, 0, 0, 0);
            // The column joins the row before it gets its widgets, so that adding a widget can
            // make it a child of m_itemColumn.
            row->addLayout(column);
            ++made;
            used = 0;
        }
        // A separator stands between groups of one column, never at a column's top.
        if (group.separator) {
            // Set both ways, because a separator hidden in an earlier arrangement may be needed in
            // this one.
            group.separator->setVisible(used > 0);
            if (used > 0)
                column->addWidget(group.separator);
        }
        for (QWidget* entry : group.entries)
            column->addWidget(entry);
        used += height;
    }
    // The stretch keeps a shorter column at the top instead of spreading its items over the full
    // height.
    for (int i = 0; i < row->count(); ++i)
        static_cast<QVBoxLayout*>(row->itemAt(i)->layout())->addStretch(1);
    // The menu's own size follows at once, not when the layouts get round to it.
    row->activate();
    // Popup measures the menu right after this call, so the new size has to reach the outer layout
    // now.
    m_itemColumn->updateGeometry();
    layout()->activate();
}

int ApplicationMenu::ColumnCount() const { return m_itemColumn->layout()->count(); }

QToolButton* ApplicationMenu::ButtonFor(int command) const
{
    // The first item with the command wins. An unknown command gives null, and so does an item
    // whose widget is no tool button, such as a caption.
    for (const Item& item : m_items)
        if (item.command == command)
            return qobject_cast<QToolButton*>(item.widget);
    return nullptr;
}

void ApplicationMenu::Popup(const QPoint& globalPos)
{
    // The menu opens with the recent designs, whatever sub-menu was shown when it was last closed.
    ShowSubMenu(-1);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    // As few columns as the screen's height allows.
    for (int columns = 1;; ++columns) {
        ArrangeColumns(columns);
        adjustSize();
        // Without a screen to measure against, one column is kept. The last test ends the loop
        // once each group could have its own column, even if the menu is still too tall.
        if (!screen || height() <= screen->availableGeometry().height() || columns >= int(m_groups.size()))
            break;
    }
    QPoint pos = globalPos;
    if (screen) {
        const QRect avail = screen->availableGeometry();
        // With an available area from 0 to 1919 and a menu 510 wide, a wish for 1600 becomes 1409.
        // The inner max keeps the limits in order when the menu is wider than the screen; it then
        // starts at the left edge.
        pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
        pos.setY(std::clamp(pos.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
    }
    move(pos);
    show();
}

// Takes an index into m_subMenus, or -1 to go back to the recent designs.
void ApplicationMenu::ShowSubMenu(int subMenu)
{
    m_shownSubMenu = subMenu;
    m_side->setCurrentIndex(subMenu + 1);
    // The item whose sub-menu is shown stays lit while the mouse is in the sub-menu.
    for (int i = 0; i < int(m_subMenus.size()); ++i) {
        QWidget* owner = m_subMenus[i].owner;
        // findChildren leaves out the owner itself. A button with an arrow has a plain owner and
        // both its buttons are found here, while a plain sub-menu item is its own owner and is
        // added below.
        QList<QToolButton*> buttons = owner->findChildren<QToolButton*>();
        if (auto* button = qobject_cast<QToolButton*>(owner))
            buttons << button;
        for (QToolButton* button : buttons) {
            button->setProperty("current", i == subMenu);
            // A style sheet rule that depends on a property is not looked at again when the
            // property changes; taking the style off and putting it back forces that.
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
}

// The popup closes first, so that a dialog opened by the action does not run with the menu still
// on screen.
void ApplicationMenu::Trigger(QAction* action)
{
    hide();
    action->trigger();
}

// Gives the entries of the first level only; those of a sub-menu come from the next function of
// its entry. The functions hold this menu's pointer, so the entries must not be used after it is
// gone.
std::vector<KeyTipEntry> ApplicationMenu::KeyTipEntries()
{
    std::vector<KeyTipEntry> entries;
    const auto subMenuEntry = [this](int subMenu) {
        KeyTipEntry sub;
        sub.anchor = m_subMenus[subMenu].opener;
        sub.tip = m_subMenus[subMenu].keyTip;
        sub.run = [this, subMenu] { ShowSubMenu(subMenu); };
        // The next level is built when this is called, and not together with the first one.
        sub.next = [this, subMenu] { return SubMenuKeyTipEntries(subMenu); };
        sub.leave = [this] { ShowSubMenu(-1); };
        return sub;
    };
    for (const Item& item : m_items) {
        if (item.keyTip.isEmpty() || item.kind == MainItemKind::SubMenuButton)
            continue;
        if (item.kind == MainItemKind::SubMenu) {
            KeyTipEntry sub = subMenuEntry(item.subMenu);
            sub.place = KeyTipEntry::Place::IconCorner;
            entries.push_back(sub);
            continue;
        }
        KeyTipEntry e;
        e.anchor = item.widget;
        e.tip = item.keyTip;
        e.place = KeyTipEntry::Place::IconCorner;
        // The pointer is copied out so that the function does not hold a reference to the loop's
        // item.
        QAction* action = item.action;
        e.run = [this, action] { Trigger(action); };
        entries.push_back(e);
        // Such an item gives two entries, its own command first and then its arrow.
        if (item.kind == MainItemKind::ButtonWithSubMenu)
            entries.push_back(subMenuEntry(item.subMenu));
    }
    return entries;
}

// Only the buttons of the one sub-menu are taken; captions carry the same index but have another
// kind.
std::vector<KeyTipEntry> ApplicationMenu::SubMenuKeyTipEntries(int subMenu)
{
    std::vector<KeyTipEntry> entries;
    for (const Item& item : m_items) {
        if (item.kind != MainItemKind::SubMenuButton || item.subMenu != subMenu)
            continue;
        KeyTipEntry e;
        e.anchor = item.widget;
        e.tip = item.keyTip;
        e.place = KeyTipEntry::Place::IconCorner;
        QAction* action = item.action;
        e.run = [this, action] { Trigger(action); };
        entries.push_back(e);
    }
    return entries;
}

void ApplicationMenu::keyPressEvent(QKeyEvent* event)
{
    // Escape goes back one step at a time: first from a sub-menu to the recent designs, then out
    // of the menu.
    if (event->key() == Qt::Key_Escape) {
        if (m_shownSubMenu >= 0)
            ShowSubMenu(-1);
        else
            hide();
        return;
    }
    // Without key tips on screen the letters still work, as in any menu: those of the sub-menu
    // shown, else those of the item column.
    const QString text = event->text().toUpper();
    // Only a single letter or digit is compared, so a key tip of two characters can't be reached
    // this way.
    if (text.size() == 1 && text[0].isLetterOrNumber()) {
        for (const Item& item : m_items) {
            const bool reachable =
                item.kind == MainItemKind::SubMenuButton ? item.subMenu == m_shownSubMenu : m_shownSubMenu < 0;
            // A disabled item is passed over and the search goes on. Captions and separators have
            // an empty tip and so never match.
            if (!reachable || item.keyTip != text || !item.widget || !item.widget->isEnabled())
                continue;
            if (item.kind == MainItemKind::SubMenu)
                ShowSubMenu(item.subMenu);
            else
                Trigger(item.action);
            return;
        }
        // The items' own tips were tried above, so this finds the tip of the arrow beside a
        // button. It applies only while no sub-menu is shown.
        for (int i = 0; m_shownSubMenu < 0 && i < int(m_subMenus.size()); ++i) {
            if (text == m_subMenus[i].keyTip) {
                ShowSubMenu(i);
                return;
            }
        }
    }
    QFrame::keyPressEvent(event);
}

// A click outside a popup closes it, and the same click may reach the button that opens it. For a
// quarter of a second after hiding this is true, so a caller can tell that click from a wish to
// open the menu. Before the first hide the timer is not valid and the answer is false.
bool ApplicationMenu::JustClosed() const { return m_closedAt.isValid() && m_closedAt.elapsed() < 250; }

void ApplicationMenu::hideEvent(QHideEvent* event)
{
    m_closedAt.start();
    QFrame::hideEvent(event);
}

bool ApplicationMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Resting on an item with a sub-menu opens it beside the items; resting on another item
    // closes it again.
    if (event->type() == QEvent::Enter) {
        // The name test leaves out the bottom strip's buttons, and sub-menu entries have no filter
        // installed. Moving the mouse into the side pane therefore does not close the page shown
        // there.
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && button->objectName() == QLatin1String("ApplicationMenuItem")) {
            int rested = -1;
            // A plain sub-menu item is the owner itself, while a button and its arrow are children
            // of theirs, so resting on either opens the sub-menu. With no match rested stays -1
            // and the recent designs return.
            for (int i = 0; i < int(m_subMenus.size()); ++i)
                if (button == m_subMenus[i].owner || button->parentWidget() == m_subMenus[i].owner)
                    rested = i;
            ShowSubMenu(rested);
        }
    }
    // The event is only observed here and goes on to the button, which needs it for its own hover
    // state.
    return QFrame::eventFilter(watched, event);
}
