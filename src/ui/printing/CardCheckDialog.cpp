/*
 * Shows a card check report as a bold summary, some hints and a list of findings, with buttons to
 * carry on, show a card or cancel. Each row carries a number that leads back to its finding. The
 * dialog refers to the report without copying it, so the report must outlive the dialog and the
 * pointer that Shown hands out. Both carrying on and showing a card close the dialog as accepted;
 * the finding kept by ShowChosen tells them apart.
 */
#include "CardCheckDialog.h"

#include "platform/DialogButtons.h"
#include "platform/WrappedLabel.h"
#include "qso/Qso.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kFindingRole = Qt::UserRole;

// The order must match the header labels set in the constructor.
enum Column { CardColumn, CallColumn, FieldColumn, ValueColumn };
}  // namespace

CardCheckDialog::CardCheckDialog(const CardCheckReport& report, const QString& goText, QWidget* parent)
    : QDialog(parent), m_report(report)
{
    setWindowTitle(tr("Check Before Printing"));
    auto* column = new QVBoxLayout(this);
    QStringList lines;
    if (report.cutCards > 0)
        lines << CutText(report.cutCards);
    if (report.emptyCards > 0)
        lines << EmptyText(report.emptyCards);
    auto* summary = new QLabel(QStringLiteral("<b>%1</b>").arg(lines.join(QStringLiteral("<br>"))), this);
    summary->setObjectName(QStringLiteral("summary"));
    column->addWidget(summary);
    QStringList hints;
    if (report.cutCards > 0)
        hints << tr("A value that does not fit its field is cut off on the card, even where the field shrinks to "
                    "fit.");
    if (report.emptyCards > 0)
        hints << tr("An empty field leaves a gap on the card, and a line of a text whose fields are all empty is "
                    "left out.");
    hints << tr("Choose a card and Show it to see it on the canvas.");
    auto* hint = new QLabel(hints.join(u' '), this);
    KeepWrappedTextWhole(*hint, 60);
    column->addWidget(hint);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("findings"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Card"), tr("Call"), tr("Field"), tr("Value")});
    // The number stored in a row runs through both lists, and from is where the given list starts:
    // 0 for the cuts, the number of cuts for the empty fields. The row limit is shared too: with
    // 150 cuts and 100 empty fields, all the cuts and the first 50 empty fields are listed.
    const auto add = [this](const std::vector<CardFinding>& findings, int from, bool cut) {
        for (int i = 0; i < int(findings.size()) && m_list->topLevelItemCount() < kListed; ++i) {
            const CardFinding& finding = findings[size_t(i)];
            auto* item = new QTreeWidgetItem(m_list);
            item->setText(CardColumn, finding.side == Side::Back ? tr("%1, back").arg(finding.card)
                                                                 : QString::number(finding.card));
            item->setText(CallColumn, finding.contact->Call);
            item->setText(FieldColumn, finding.field);
            item->setText(ValueColumn, cut ? QuotedValue(finding.value) : tr("(empty)"));
            item->setData(CardColumn, kFindingRole, from + i);
        }
    };
    add(report.cut, 0, true);
    add(report.empty, int(report.cut.size()), false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    column->addWidget(m_list, 1);

    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Cancel);
    QPushButton* go = buttons->addButton(goText, QDialogButtonBox::AcceptRole);
    go->setObjectName(QStringLiteral("go"));
    QPushButton* show = buttons->addButton(tr("&Show"), QDialogButtonBox::ActionRole);
    show->setObjectName(QStringLiteral("show"));
    column->addWidget(buttons);
    // Enter carries on from the list too; a card is shown by its button or a double click.
    go->setDefault(true);
    connect(show, &QPushButton::clicked, this, &CardCheckDialog::ShowChosen);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CardCheckDialog::ShowChosen);
    // The signal passes the new current row, which is null when there is none, and then there is
    // nothing to show.
    connect(m_list, &QTreeWidget::currentItemChanged, show, [show](QTreeWidgetItem* item) { show->setEnabled(item); });
    m_list->setCurrentItem(m_list->topLevelItem(0));
    // With an empty list the line above changes no current row and sends no signal, so the button
    // gets its first state here.
    show->setEnabled(m_list->currentItem());
    resize(640, 420);
}

QString CardCheckDialog::CutText(int cards)
{
    return cards == 1 ? tr("1 card cuts a value") : tr("%1 cards cut a value").arg(cards);
}

QString CardCheckDialog::EmptyText(int cards)
{
    return cards == 1 ? tr("1 card has an empty field") : tr("%1 cards have an empty field").arg(cards);
}

CardCheckDialog::Answer CardCheckDialog::Chosen() const
{
    // Tested before the result, because ShowChosen also ends in accept() and would otherwise read
    // as Go.
    if (m_shown)
        return Answer::Show;
    return result() == QDialog::Accepted ? Answer::Go : Answer::Cancel;
}

void CardCheckDialog::ShowChosen()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const int index = item->data(CardColumn, kFindingRole).toInt();
    const int cuts = int(m_report.cut.size());
    // Undoes the numbering of the rows: with 3 cuts, number 2 is the last cut and number 4 is the
    // second empty field.
    m_shown = &(index < cuts ? m_report.cut[size_t(index)] : m_report.empty[size_t(index - cuts)]);
    accept();
}
