/*
 * Lets the user pick one name from a sorted list that shrinks as they type. A change of the search
 * text reruns the filter, which hides the names that don't match and makes the first match
 * current. The current row in turn decides whether OK is enabled and what is returned. An event
 * filter on the search box hands the vertical movement keys to the list, so the user can type and
 * pick without moving the focus.
 */
#include "LogFieldDialog.h"

#include "platform/DialogButtons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LogFieldDialog::LogFieldDialog(const QStringList& fields, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Log Field"));
    auto* column = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("The &field of the log the card shows:"), this);
    column->addWidget(caption);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    caption->setBuddy(m_search);
    column->addWidget(m_search);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("fields"));
    QStringList sorted = fields;
    sorted.sort(Qt::CaseInsensitive);
    // The comparison is case-sensitive, so names that differ only in case stay as separate rows.
    sorted.removeDuplicates();
    m_list->addItems(sorted);
    column->addWidget(m_list, 1);

    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // The item is null when no row is current, so a search without a match disables OK.
    connect(m_list, &QListWidget::currentItemChanged, ok, [ok](QListWidgetItem* item) { ok->setEnabled(item); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_search, &QLineEdit::textChanged, this, &LogFieldDialog::Filter);
    // The arrow keys move through the list while the typing stays in the search box.
    m_search->installEventFilter(this);
    // Must come before the Filter() call, which makes the first row current and so enables OK
    // again. With an empty list no change is signalled, and OK stays disabled.
    ok->setEnabled(false);
    Filter(QString());
    m_search->setFocus();
    resize(320, 420);
}

QString LogFieldDialog::Chosen() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // A row hidden by the search doesn't count as chosen, even if it is still current.
    return item && !item->isHidden() ? item->text() : QString();
}

void LogFieldDialog::Filter(const QString& text)
{
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        // An empty search is contained in every name and shows them all; blanks around the text
        // are ignored, so "via " still finds QSL_VIA.
        const bool shown = item->text().contains(text.trimmed(), Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // Without a match this is null, which leaves no row current.
    m_list->setCurrentItem(first);
}

bool LogFieldDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Returning true keeps the search box from handling the key too. Home and End aren't
            // taken, so they still move the text cursor.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> LogFieldDialog::Choose(const QStringList& fields, QWidget* parent)
{
    LogFieldDialog dialog(fields, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
        return std::nullopt;
    return dialog.Chosen();
}
