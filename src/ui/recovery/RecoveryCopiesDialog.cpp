/*
 * Lists the copies read back when the dialog is built and lets the user recover or discard one, or
 * change the time between copies. Discarding acts at once and leaves the dialog open; a successful
 * recovery closes it through accept(). The interval is passed on only there, so rejecting the
 * dialog drops a new interval but brings no discarded copy back.
 */
#include "RecoveryCopiesDialog.h"

#include "RecoverySettings.h"
#include "platform/DialogButtons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

RecoveryCopiesDialog::RecoveryCopiesDialog(DesignGuard& guard, QWidget* parent)
    : QDialog(parent), m_guard(guard), m_copies(guard.WaitingCopies())
{
    setWindowTitle(tr("Recovery Copies"));

    m_interval = new QSpinBox(this);
    m_interval->setObjectName(QStringLiteral("interval"));
    m_interval->setRange(0, RecoverySettings::kMaxIntervalSeconds);
    m_interval->setSuffix(tr(" seconds"));
    // 0 is a choice of its own: no copies at all.
    m_interval->setSpecialValueText(tr("Never"));
    // Whole seconds, rounded down: 1500 ms shows as 1, and since accept() compares with this
    // number, an untouched field leaves the 1500 ms as it was.
    m_shownSeconds = int(std::chrono::duration_cast<std::chrono::seconds>(guard.Interval()).count());
    m_interval->setValue(m_shownSeconds);
    auto* form = new QFormLayout;
    form->addRow(tr("Write a recovery copy of unsaved changes at most &every:"), m_interval);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("copies"));
    // What is wrong with a damaged copy is read in full, not scrolled to.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* listed =
        new QLabel(tr("&Designs that were not saved when %1 closed:").arg(QCoreApplication::applicationName()), this);
    listed->setBuddy(m_list);

    m_recover = new QPushButton(tr("&Recover"), this);
    m_recover->setObjectName(QStringLiteral("recover"));
    m_discard = new QPushButton(tr("D&iscard"), this);
    m_discard->setObjectName(QStringLiteral("discard"));
    // Enter confirms the dialog; only a click or the button's own key recovers or discards.
    m_recover->setAutoDefault(false);
    m_discard->setAutoDefault(false);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_recover);
    actions->addWidget(m_discard);
    actions->addStretch();

    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(listed);
    layout->addWidget(m_list, 1);
    layout->addLayout(actions);
    layout->addWidget(buttons);

    connect(m_recover, &QPushButton::clicked, this, &RecoveryCopiesDialog::RecoverSelected);
    connect(m_discard, &QPushButton::clicked, this, &RecoveryCopiesDialog::DiscardSelected);
    connect(m_list, &QListWidget::currentRowChanged, this, &RecoveryCopiesDialog::UpdateButtons);
    // A double click recovers; Enter in the list confirms the dialog, as everywhere else.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RecoveryCopiesDialog::RecoverSelected);
    Fill();
}

// Keeps list row i on m_copies[i], which Selected() relies on; the "None" row alone stands for no
// copy.
void RecoveryCopiesDialog::Fill()
{
    m_list->clear();
    for (const DesignGuard::Waiting& copy : m_copies)
        m_list->addItem(copy.Line());
    if (m_copies.empty()) {
        auto* none = new QListWidgetItem(tr("None"), m_list);
        none->setFlags(Qt::NoItemFlags);
    } else {
        m_list->setCurrentRow(0);
    }
    // Called outright, since a list without copies need not send currentRowChanged.
    UpdateButtons();
}

// The pointer leads into m_copies and is void once that vector changes. With no copies the range
// check fails for every row, the "None" row too.
const DesignGuard::Waiting* RecoveryCopiesDialog::Selected() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < int(m_copies.size()) ? &m_copies[std::size_t(row)] : nullptr;
}

void RecoveryCopiesDialog::UpdateButtons()
{
    const DesignGuard::Waiting* copy = Selected();
    // A damaged copy can only be discarded.
    m_recover->setEnabled(copy && copy->problem.isEmpty());
    m_discard->setEnabled(copy != nullptr);
}

// A double click gets here even while the button is disabled, so the copy is checked again. When
// Recover() returns false the dialog stays open with its list unchanged.
void RecoveryCopiesDialog::RecoverSelected()
{
    const DesignGuard::Waiting* copy = Selected();
    if (copy && copy->problem.isEmpty() && m_guard.Recover(*copy))
        accept();
}

void RecoveryCopiesDialog::DiscardSelected()
{
    if (const DesignGuard::Waiting* copy = Selected()) {
        // Must come before the erase, which leaves the copy's reference pointing at another
        // element or past the end.
        m_guard.Discard(*copy);
        // Read before Fill(), which moves the selection to the first row.
        const int row = m_list->currentRow();
        m_copies.erase(m_copies.begin() + row);
        Fill();
        // Selects the copy that moved up, or the new last one: discarding row 2 of three gives
        // min(2, 1) = 1, and discarding the only copy gives -1, no selection.
        m_list->setCurrentRow(std::min(row, int(m_copies.size()) - 1));
    }
}

// Runs after a recovery too, so an interval changed beforehand is kept then as well.
void RecoveryCopiesDialog::accept()
{
    if (m_interval->value() != m_shownSeconds)
        m_guard.SetInterval(std::chrono::seconds(m_interval->value()));
    QDialog::accept();
}
