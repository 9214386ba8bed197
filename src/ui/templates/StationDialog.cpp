/*
 * Turns the table StationDetails::Items() into a form with one line edit for each item and reads
 * the edits back by position, so the constructor and Station() both rely on the table keeping its
 * items and their order.
 */
#include "StationDialog.h"

#include "platform/DialogButtons.h"
#include "qso/CallSign.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

StationDialog::StationDialog(const StationDetails& station, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("My Station"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("Cards show these where the log has no value of its own, and a card made from a "
                               "template shows your call sign."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    for (const StationDetails::Item& item : StationDetails::Items()) {
        auto* line = new QLineEdit(station.*item.value, this);
        line->setObjectName(QString::fromLatin1(item.key));
        line->setToolTip(tr("The log field %1").arg(QString::fromLatin1(item.field)));
        // The member pointer picks out the call sign, which alone gets a length limit; a longer
        // one passed in is cut to it as well.
        if (item.value == &StationDetails::call)
            line->setMaxLength(int(kMaxCallSignLength));
        form->addRow(tr(item.label) + u':', line);
        m_lines.push_back(line);
    }
    // front() needs the table to hold at least one item.
    m_lines.front()->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    layout->addLayout(form);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

StationDetails StationDialog::Station() const
{
    StationDetails station;
    const auto items = StationDetails::Items();
    // Item i belongs to m_lines[i] because the constructor pushed the lines in this same order.
    for (size_t i = 0; i < items.size(); ++i)
        station.*items[i].value = m_lines[i]->text().trimmed();
    // Call signs are written in capitals on every card, however they were typed.
    station.call = station.call.toUpper();
    return station;
}
