#include "CommandActions.h"

#include "CommandRouter.h"
#include "Icons.h"
#include "actions/CommandIds.h"
#include "actions/CommandTable.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QToolTip>

namespace {
// A tooltip's title names the command's first key, as menus do: "Save (Ctrl+S)".
QString TitleWithKey(const QString& title, const CommandRow& row)
{
    if (row.keys.isEmpty())
        return title;
    return QStringLiteral("%1 (%2)").arg(title, row.keys.first().toString(QKeySequence::NativeText));
}
}  // namespace

CommandActions::CommandActions(const CommandRouter& router, QObject* parent)
    : QObject(parent), m_router(router), m_looks(std::make_unique<QActionGroup>(nullptr))
{
    // One look is marked at most; a look only the settings can choose leaves the Style menu
    // without a mark.
    m_looks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const CommandRow& row : CommandTable::Rows())
        Add(row);
}

CommandActions::~CommandActions() = default;

void CommandActions::Add(const CommandRow& row)
{
    Entry entry;
    entry.row = &row;
    entry.action = std::make_unique<QAction>(Icons::Icon(row.icon, Icons::kSmall), row.Text());
    QAction* action = entry.action.get();
    action->setData(row.id);
    const QString description = row.description.Translated();
    action->setStatusTip(description);
    if (const QString title = row.TooltipTitle(); !title.isEmpty())
        action->setToolTip(TooltipText(TitleWithKey(title, row), description));
    if (!row.keys.isEmpty()) {
        action->setShortcuts(row.keys);
        // The frame carries the actions: the keys work wherever the focus is in its window.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    if (row.id >= cmd::LookFirst && row.id <= cmd::LookLast) {
        action->setCheckable(true);
        m_looks->addAction(action);
    }
    // Until the first refresh nothing is known of the state: nothing shows as usable.
    action->setEnabled(false);
    const int command = row.id;
    connect(action, &QAction::triggered, this, [this, command] { Trigger(command); });
    m_entries.emplace(command, std::move(entry));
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
    const CommandRow& row = *entry.row;
    const QString text = state.text.isEmpty() ? row.Text() : state.text;
    if (action->text() != text) {
        action->setText(text);
        const QString title = state.text.isEmpty() ? row.TooltipTitle() : state.text;
        action->setToolTip(TooltipText(TitleWithKey(title, row), row.description.Translated()));
    }
}

void CommandActions::Refresh()
{
    const CommandContext context = m_router.Context();
    for (auto& [command, entry] : m_entries)
        Show(entry, m_router.State(*entry.row, context));
}

bool CommandActions::Trigger(int command)
{
    const auto it = m_entries.find(command);
    if (it == m_entries.end())
        return false;
    Show(it->second, m_router.State(*it->second.row, m_router.Context()));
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
    const QString body =
        width > 200
            ? QStringLiteral("<table width=\"200\"><tr><td>%1</td></tr></table>").arg(description.toHtmlEscaped())
            : description.toHtmlEscaped();
    return QStringLiteral("<b>%1</b><hr>%2").arg(title.toHtmlEscaped(), body);
}
