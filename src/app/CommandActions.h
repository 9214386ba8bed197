#pragma once
// One QAction per row of the command table: its text, picture, shortcuts, tooltip and status
// tip, and its enabled and checked state. The ribbon, the File menu, the quick-access toolbar,
// the drop-down menus, the tab row, the key tips, the context menu and the keys all show and
// trigger these actions, so a command's state is worked out here and nowhere else.

#include <QObject>
#include <map>
#include <memory>

class CommandRouter;
struct CommandRow;
class QAction;
class QActionGroup;
struct CommandState;

class CommandActions : public QObject {
    Q_OBJECT
public:
    // The router is not owned and must outlive the actions.
    explicit CommandActions(const CommandRouter& router, QObject* parent = nullptr);
    ~CommandActions() override;

    // The command's action; null for a number no table names.
    QAction* Action(int command) const;
    // Every action, by command number.
    QList<QAction*> All() const;

    // Works out every command's state from what the targets say now and shows it. Only what
    // changed is set, so a refresh with nothing new repaints nothing.
    void Refresh();
    // Runs the command as its buttons would. Its state is worked out once more first: a key
    // press or key tip can come before the refresh that would have disabled the command.
    // Every action is refreshed after it ran. False when nothing ran.
    bool Trigger(int command);

    // A bold title, a separating line and the description, which wraps at 200 pixels.
    static QString TooltipText(const QString& title, const QString& description);

private:
    struct Entry {
        const CommandRow* row = nullptr;
        std::unique_ptr<QAction> action;
    };

    void Add(const CommandRow& row);
    void Show(Entry& entry, const CommandState& state);

    const CommandRouter& m_router;
    // Looks are marked like radio buttons; declared before the actions so that it outlives them.
    std::unique_ptr<QActionGroup> m_looks;
    std::map<int, Entry> m_entries;
};
