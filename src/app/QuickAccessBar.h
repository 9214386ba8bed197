#pragma once
// The quick-access toolbar in the ribbon's caption row: small buttons for the commands the
// user needs most (New, Open, Save, Quick Print).

#include <QIcon>
#include <QWidget>
#include <vector>

class QToolButton;

class QuickAccessBar : public QWidget {
    Q_OBJECT
public:
    explicit QuickAccessBar(QWidget* parent = nullptr);

    QToolButton* AddCommand(int command, const QString& label, const QIcon& icon);
    const std::vector<QToolButton*>& Buttons() const { return m_buttons; }
    // Commands in toolbar order.
    std::vector<int> Commands() const;

signals:
    void CommandTriggered(int command);

private:
    std::vector<QToolButton*> m_buttons;
};
