#include "CommandActions.h"

#include "CommandRouter.h"
#include "Icons.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QToolTip>

namespace {
QString PlainText(QString text) { return text.remove(u'&'); }
}

CommandActions::CommandActions(const CommandRouter& router, QObject* parent)
    : QObject(parent), m_router(router), m_looks(std::make_unique<QActionGroup>(nullptr))
{
    // One look is marked at most; a look only the settings can choose leaves the Style menu
    // without a mark.
    m_looks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    for (const MainMenuItemDef& item : RibbonTables::FileMenu())
        if (item.command != 0)
            Add(item.command, item.text, Icons::Icon(item.icon, Icons::kSmall));
    for (const RibbonCategoryDef* category : {&RibbonTables::HomeCategory(), &RibbonTables::FormatCategory()})
        for (const RibbonPanelDef& panel : category->panels)
            for (const RibbonButtonDef& b : panel.buttons)
                // A drop-down sends no command of its own; its menu's entries do.
                if (b.menu == 0)
                    Add(b.command, SplitElementText(b.text).label, Icons::Icon(b.icon, Icons::kSmall));
    for (const MenuEntryDef& entry : RibbonTables::Menu(RibbonTables::kQsoFieldMenu))
        Add(entry.command, entry.text, {});
    for (const int menu : {RibbonTables::kStyleMenu, RibbonTables::kFrameLookMenu})
        for (const MenuEntryDef& entry : RibbonTables::Menu(menu)) {
            QAction* action = Add(entry.command, entry.text, {});
            action->setCheckable(true);
            m_looks->addAction(action);
        }
    // The recent designs take their names from the canvas, which lists them.
    for (int command = cmd::FileMruFirst; command <= cmd::FileMruLast; ++command)
        Add(command, QString(), {});
    for (const RibbonTables::TabButtonDef& b : RibbonTables::TabRowButtons())
        Add(b.command, SplitElementText(b.text).label, Icons::Icon(b.icon, Icons::kSmall));

    // A command may have several keys; the first in the table is the one menus would show.
    std::map<int, QList<QKeySequence>> keys;
    for (const AcceleratorDef& accel : RibbonTables::Accelerators())
        keys[accel.command] << QKeySequence(accel.keys);
    for (const auto& [command, sequences] : keys) {
        QAction* action = Add(command, {}, {});
        action->setShortcuts(sequences);
        // The frame carries the actions: the keys work wherever the focus is in its window.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // Until the first refresh nothing is known of the handlers: nothing shows as usable.
    for (auto& [command, entry] : m_entries)
        entry.action->setEnabled(false);
}

CommandActions::~CommandActions() = default;

QAction* CommandActions::Add(int command, const QString& text, const QIcon& icon)
{
    const auto found = m_entries.find(command);
    if (found != m_entries.end())
        return found->second.action.get();

    Entry entry;
    entry.prompt = PromptFor(command);
    // A button without a label (About, Help) is named by its prompt's title.
    entry.text = text.isEmpty() ? entry.prompt.title : text;
    entry.action = std::make_unique<QAction>(icon, entry.text);
    QAction* action = entry.action.get();
    action->setData(command);
    action->setStatusTip(entry.prompt.description);
    const QString title = entry.prompt.title.isEmpty() ? PlainText(entry.text) : entry.prompt.title;
    if (!title.isEmpty())
        action->setToolTip(TooltipText(title, entry.prompt.description));
    connect(action, &QAction::triggered, this, [this, command] { Trigger(command); });
    m_entries.emplace(command, std::move(entry));
    return action;
}

QAction* CommandActions::Action(int command) const
{
    const auto it = m_entries.find(command);
    return it == m_entries.end() ? nullptr : it->second.action.get();
}

QList<QAction*> CommandActions::All() const
{
    QList<QAction*> all;
    all.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const auto& [command, entry] : m_entries)
        all << entry.action.get();
    return all;
}

void CommandActions::Show(Entry& entry, const CommandState& state)
{
    QAction* action = entry.action.get();
    if (action->isEnabled() != state.enabled)
        action->setEnabled(state.enabled);
    // A command outside the looks is checkable only while checked, so that a click on an
    // unchecked button does not mark it before its handler has said so.
    if (!action->actionGroup() && action->isCheckable() != state.checked)
        action->setCheckable(state.checked);
    if (action->isChecked() != state.checked)
        action->setChecked(state.checked);
    const QString text = state.text.isEmpty() ? entry.text : state.text;
    if (action->text() != text) {
        action->setText(text);
        const QString title = !state.text.isEmpty() ? state.text
                              : entry.prompt.title.isEmpty() ? PlainText(entry.text)
                                                             : entry.prompt.title;
        action->setToolTip(TooltipText(title, entry.prompt.description));
    }
}

void CommandActions::Refresh()
{
    for (auto& [command, entry] : m_entries)
        Show(entry, m_router.State(command));
}

bool CommandActions::Trigger(int command)
{
    const auto it = m_entries.find(command);
    if (it == m_entries.end())
        return false;
    Show(it->second, m_router.State(command));
    if (!it->second.action->isEnabled())
        return false;
    if (!m_router.Execute(command))
        return false;
    // What the command changed may change what any command shows, its own mark included.
    Refresh();
    return true;
}

QString CommandActions::TooltipText(const QString& title, const QString& description)
{
    if (description.isEmpty())
        return QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped());
    const int width = QFontMetrics(QToolTip::font()).horizontalAdvance(description);
    const QString body = width > 200 ? QStringLiteral("<table width=\"200\"><tr><td>%1</td></tr></table>").arg(description.toHtmlEscaped())
                                     : description.toHtmlEscaped();
    return QStringLiteral("<b>%1</b><hr>%2").arg(title.toHtmlEscaped(), body);
}
