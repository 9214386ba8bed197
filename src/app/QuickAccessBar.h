#pragma once
// The quick-access toolbar in the ribbon's caption row: small buttons for the commands the
// user needs most (New, Open, Save, Quick Print, Undo, Redo), each showing its command's
// action.

#include <QWidget>
#include <vector>

class QAction;
class QToolButton;

class QuickAccessBar : public QWidget {
    Q_OBJECT
public:
    explicit QuickAccessBar(QWidget* parent = nullptr);

    // A button with the action's picture; the action is not owned.
    QToolButton* AddAction(int command, QAction* action);
    const std::vector<QToolButton*>& Buttons() const { return m_buttons; }
    // Commands in toolbar order.
    std::vector<int> Commands() const;

private:
    std::vector<QToolButton*> m_buttons;
};
