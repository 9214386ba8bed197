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

constexpr int kItemWidth = 200;

// An item's command row; every button of the table names a command that has one.
const CommandRow& RowOf(const MainMenuItemDef& def) { return *CommandTable::Find(def.command); }

// What the item reads: its command's label, or the caption's own text.
QString LabelOf(const MainMenuItemDef& def)
{
    const CommandRow* row = CommandTable::Find(def.command);
    return (row ? row->label : def.caption).Translated();
}

// A button's label and key tip, as the key tips of its level are worked out from.
std::pair<QString, QString> LabelAndKeyTip(const MainMenuItemDef& def)
{
    return {RowOf(def).label.Translated(), RowOf(def).keyTip.Translated()};
}
constexpr int kSideWidth = 310;

// "Print Pre&view" as rich text with the access letter underlined.
QString RichLabel(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] != u'&') {
            out += QStringLiteral("<u>") + QString(text[i + 1]).toHtmlEscaped() + QStringLiteral("</u>");
            ++i;
        } else {
            out += QString(text[i]).toHtmlEscaped();
        }
    }
    return out;
}

QString PlainText(QString text) { return text.remove(u'&'); }

}  // namespace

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
    for (int command = cmd::FileMruFirst; command <= cmd::FileMruLast; ++command) {
        auto* entry = new QToolButton(recent);
        entry->setObjectName(QStringLiteral("ApplicationMenuRecentDesign"));
        entry->setFocusPolicy(Qt::NoFocus);
        entry->setToolButtonStyle(Qt::ToolButtonTextOnly);
        entry->setAutoRaise(true);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        entry->setProperty("command", command);
        connect(entry, &QAbstractButton::clicked, this, &QWidget::hide);
        ShowOfferedAction(entry, m_actions.Action(command));
        recentLayout->addWidget(entry);
    }
    recentLayout->addStretch(1);
    m_side->addWidget(recent);

    m_subPage = new QWidget(m_side);
    auto* subLayout = new QVBoxLayout(m_subPage);
    subLayout->setContentsMargins(0, 0, 0, 4);
    subLayout->setSpacing(2);
    m_side->addWidget(m_subPage);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("ApplicationMenuBottom"));
    m_bottom->setAttribute(Qt::WA_StyledBackground);
    auto* bottom = new QHBoxLayout(m_bottom);
    bottom->setContentsMargins(6, 4, 6, 4);
    bottom->addStretch(1);
    outer->addWidget(m_bottom);
}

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
        auto* keys = new QHBoxLayout(button);
        keys->setContentsMargins(0, 0, 8, 0);
        keys->addStretch(1);
        auto* key = new QLabel(row.keys.first().toString(QKeySequence::NativeText), button);
        key->setObjectName(QStringLiteral("ApplicationMenuKey"));
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        keys->addWidget(key);
    }
    // The label says what the item is; a tooltip only adds a description where there is one.
    ShowItemAction(button, def.command, !row.description.IsEmpty());
    button->installEventFilter(this);
    return button;
}

void ApplicationMenu::ShowItemAction(QAbstractButton* button, int command, bool tooltip)
{
    connect(button, &QAbstractButton::clicked, this, &QWidget::hide);
    ShowAction(button, m_actions.Action(command), tooltip ? ActionTooltip::Shown : ActionTooltip::Hidden);
}

// A sub-menu entry: large picture, the label in bold and the description under it.
QWidget* ApplicationMenu::MakeSubItem(const MainMenuItemDef& def)
{
    auto* button = new QToolButton(m_subPage);
    button->setObjectName(QStringLiteral("ApplicationMenuSubItem"));
    button->setFocusPolicy(Qt::NoFocus);
    const CommandRow& command = RowOf(def);
    button->setProperty("command", def.command);
    const QString label = command.label.Translated();
    button->setAccessibleName(PlainText(label));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(8);
    auto* icon = new IconLabel(Icons::Icon(command.icon, Icons::kLarge), QSize(32, 32), button);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(RichLabel(label)), button);
    texts->addWidget(title);
    if (!command.description.IsEmpty()) {
        auto* description = new QLabel(command.description.Translated(), button);
        description->setWordWrap(true);
        texts->addWidget(description);
    }
    texts->addStretch(1);
    row->addLayout(texts, 1);
    for (QLabel* label : button->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setMinimumHeight(48);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(std::max(48, row->sizeHint().height()));
    // The description is on the item already.
    ShowItemAction(button, def.command, false);
    return button;
}

void ApplicationMenu::Build(const std::vector<MainMenuItemDef>& defs)
{
    auto* subLayout = static_cast<QVBoxLayout*>(m_subPage->layout());
    m_groups.assign(1, Group{});

    // Key tips are unique within each level: the item column with the sub-menu's own key
    // tip, and the sub-menu.
    std::vector<std::pair<QString, QString>> mainLevel, subLevel;
    for (const MainMenuItemDef& def : defs) {
        switch (def.kind) {
        case MainItemKind::Button:
        case MainItemKind::BottomButton: mainLevel.push_back(LabelAndKeyTip(def)); break;
        case MainItemKind::ButtonWithSubMenu:
            mainLevel.push_back(LabelAndKeyTip(def));
            mainLevel.emplace_back(QString(), def.menuKeyTip.Translated());
            break;
        case MainItemKind::SubMenuButton: subLevel.push_back(LabelAndKeyTip(def)); break;
        default: break;
        }
    }
    const QStringList mainTips = AssignKeyTips(mainLevel);
    const QStringList subTips = AssignKeyTips(subLevel);
    int mainIndex = 0, subIndex = 0;

    for (const MainMenuItemDef& def : defs) {
        Item item{def.kind, def.command, LabelOf(def), QString(), nullptr, m_actions.Action(def.command)};
        switch (def.kind) {
        case MainItemKind::Button: {
            auto* button = MakeItemButton(def, QStringLiteral("ApplicationMenuItem"));
            button->setFixedWidth(kItemWidth);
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
            button->setFixedWidth(kItemWidth - 20);
            m_subMenuArrow = new QToolButton(owner);
            m_subMenuArrow->setObjectName(QStringLiteral("ApplicationMenuItem"));
            m_subMenuArrow->setFocusPolicy(Qt::NoFocus);
            m_subMenuArrow->setText(QStringLiteral("\u25B8"));
            m_subMenuArrow->setFixedSize(20, 40);
            m_subMenuArrow->setToolTip(PlainText(LabelOf(def)));
            m_subMenuArrow->installEventFilter(this);
            connect(m_subMenuArrow, &QToolButton::clicked, this, [this] { ShowSubMenu(true); });
            row->addWidget(button);
            row->addWidget(m_subMenuArrow);
            m_groups.back().entries.push_back(owner);
            m_subMenuOwner = owner;
            item.widget = button;
            item.keyTip = mainTips[mainIndex++];
            m_subMenuKeyTip = mainTips[mainIndex++];
            break;
        }
        case MainItemKind::SubMenuCaption: {
            auto* caption = new QLabel(def.caption.Translated(), m_subPage);
            caption->setObjectName(QStringLiteral("ApplicationMenuCaption"));
            subLayout->addWidget(caption);
            item.widget = caption;
            break;
        }
        case MainItemKind::SubMenuButton: {
            item.widget = MakeSubItem(def);
            subLayout->addWidget(item.widget);
            item.keyTip = subTips[subIndex++];
            break;
        }
        case MainItemKind::Separator: {
            auto* line = new QFrame(m_itemColumn);
            line->setObjectName(QStringLiteral("ApplicationMenuSeparator"));
            line->setFrameShape(QFrame::NoFrame);
            line->setAttribute(Qt::WA_StyledBackground);
            line->setFixedHeight(1);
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
        m_groups.pop_back();
    }
    ArrangeColumns(1);
    subLayout->addStretch(1);
}

void ApplicationMenu::ArrangeColumns(int columns)
{
    auto* row = static_cast<QHBoxLayout*>(m_itemColumn->layout());
    // Only the layouts go; the widgets stay the menu's.
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    columns = std::clamp(columns, 1, std::max(1, int(m_groups.size())));
    const auto heightOf = [](const Group& group) {
        int height = 0;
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
        if (!column || (used > 0 && used + height > share && made < columns)) {
            column = new QVBoxLayout;
            column->setSpacing(1);
            column->setContentsMargins(0, 0, 0, 0);
            row->addLayout(column);
            ++made;
            used = 0;
        }
        // A separator stands between groups of one column, never at a column's top.
        if (group.separator) {
            group.separator->setVisible(used > 0);
            if (used > 0)
                column->addWidget(group.separator);
        }
        for (QWidget* entry : group.entries)
            column->addWidget(entry);
        used += height;
    }
    for (int i = 0; i < row->count(); ++i)
        static_cast<QVBoxLayout*>(row->itemAt(i)->layout())->addStretch(1);
    // The menu's own size follows at once, not when the layouts get round to it.
    row->activate();
    m_itemColumn->updateGeometry();
    layout()->activate();
}

int ApplicationMenu::ColumnCount() const { return m_itemColumn->layout()->count(); }

QToolButton* ApplicationMenu::ButtonFor(int command) const
{
    for (const Item& item : m_items)
        if (item.command == command)
            return qobject_cast<QToolButton*>(item.widget);
    return nullptr;
}

void ApplicationMenu::Popup(const QPoint& globalPos)
{
    ShowSubMenu(false);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    // As few columns as the screen's height allows.
    for (int columns = 1;; ++columns) {
        ArrangeColumns(columns);
        adjustSize();
        if (!screen || height() <= screen->availableGeometry().height() || columns >= int(m_groups.size()))
            break;
    }
    QPoint pos = globalPos;
    if (screen) {
        const QRect avail = screen->availableGeometry();
        pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
        pos.setY(std::clamp(pos.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
    }
    move(pos);
    show();
}

void ApplicationMenu::ShowSubMenu(bool show)
{
    m_side->setCurrentIndex(show ? 1 : 0);
    if (m_subMenuOwner)
        for (QToolButton* b : m_subMenuOwner->findChildren<QToolButton*>())
            b->setProperty("current", show);
    if (m_subMenuOwner)
        for (QToolButton* b : m_subMenuOwner->findChildren<QToolButton*>()) {
            b->style()->unpolish(b);
            b->style()->polish(b);
        }
}

bool ApplicationMenu::SubMenuShown() const { return m_side->currentIndex() == 1; }

void ApplicationMenu::Trigger(QAction* action)
{
    hide();
    action->trigger();
}

std::vector<KeyTipEntry> ApplicationMenu::KeyTipEntries()
{
    std::vector<KeyTipEntry> entries;
    for (const Item& item : m_items) {
        if (item.keyTip.isEmpty() || item.kind == MainItemKind::SubMenuButton)
            continue;
        KeyTipEntry e;
        e.anchor = item.widget;
        e.tip = item.keyTip;
        e.place = KeyTipEntry::Place::IconCorner;
        QAction* action = item.action;
        e.run = [this, action] { Trigger(action); };
        entries.push_back(e);
        if (item.kind == MainItemKind::ButtonWithSubMenu) {
            KeyTipEntry sub;
            sub.anchor = m_subMenuArrow;
            sub.tip = m_subMenuKeyTip;
            sub.run = [this] { ShowSubMenu(true); };
            sub.next = [this] { return SubMenuKeyTipEntries(); };
            sub.leave = [this] { ShowSubMenu(false); };
            entries.push_back(sub);
        }
    }
    return entries;
}

std::vector<KeyTipEntry> ApplicationMenu::SubMenuKeyTipEntries()
{
    std::vector<KeyTipEntry> entries;
    for (const Item& item : m_items) {
        if (item.kind != MainItemKind::SubMenuButton)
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
    if (event->key() == Qt::Key_Escape) {
        if (SubMenuShown())
            ShowSubMenu(false);
        else
            hide();
        return;
    }
    // Without key tips on screen the letters still work, as in any menu.
    const QString text = event->text().toUpper();
    if (text.size() == 1 && text[0].isLetterOrNumber()) {
        const bool sub = SubMenuShown();
        for (const Item& item : m_items) {
            const bool itemIsSub = item.kind == MainItemKind::SubMenuButton;
            if (itemIsSub != sub || item.keyTip != text || !item.widget || !item.widget->isEnabled())
                continue;
            Trigger(item.action);
            return;
        }
        if (!sub && text == m_subMenuKeyTip) {
            ShowSubMenu(true);
            return;
        }
    }
    QFrame::keyPressEvent(event);
}

bool ApplicationMenu::JustClosed() const { return m_closedAt.isValid() && m_closedAt.elapsed() < 250; }

void ApplicationMenu::hideEvent(QHideEvent* event)
{
    m_closedAt.start();
    QFrame::hideEvent(event);
}

bool ApplicationMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Resting on Print opens its sub-menu beside the items; resting on another item
    // closes it again.
    if (event->type() == QEvent::Enter) {
        if (auto* button = qobject_cast<QToolButton*>(watched)) {
            const bool print = button == m_subMenuArrow || button->parentWidget() == m_subMenuOwner;
            if (button->objectName() == QLatin1String("ApplicationMenuItem"))
                ShowSubMenu(print);
        }
    }
    return QFrame::eventFilter(watched, event);
}
