#pragma once
// Chooses the log field a new element shows: the loaded log's fields and the common ADIF fields,
// narrowed by what the user types into the search box.

#include <QDialog>
#include <optional>

class QLineEdit;
class QListWidget;

class LogFieldDialog : public QDialog {
    Q_OBJECT

public:
    LogFieldDialog(const QStringList& fields, QWidget* parent = nullptr);

    // The field chosen; empty while none is.
    QString Chosen() const;

    // Shows the dialog; the field chosen, or empty when the user cancelled.
    static std::optional<QString> Choose(const QStringList& fields, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the fields whose names contain the search text and selects the first of them.
    void Filter(const QString& text);

    QLineEdit* m_search;
    QListWidget* m_list;
};
