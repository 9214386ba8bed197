#include "PrintRunDialog.h"

#include "ContactTableModel.h"
#include "print/CardGroups.h"
#include "qso/ContactSelection.h"
#include "qso/Qsos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The first and last day of the log, for the date range to start with; today when no contact
// has a date.
std::pair<QDate, QDate> DaysOf(const Qsos& qsos)
{
    QDate first;
    QDate last;
    for (int i = 0; i < qsos.GetCount(); ++i) {
        const QDate day = QsoDate(qsos.GetAt(i));
        if (!day.isValid())
            continue;
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    if (!first.isValid())
        first = last = QDate::currentDate();
    return {first, last};
}

QDoubleSpinBox* MakeOffsetBox(QWidget* parent, const QString& name, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(-PrintRunOptions::kMaxOffsetMm, PrintRunOptions::kMaxOffsetMm);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

} // namespace

PrintRunDialog::PrintRunDialog(const Qsos& qsos, int designRows, const PrintRunOptions& initial, QWidget* parent)
    : QDialog(parent), m_qsos(qsos), m_designRows(std::max(1, designRows))
{
    setWindowTitle(tr("Print QSOs to QSLs"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeContactsPart(qsos), 1);
    layout->addWidget(MakeCardsPart(initial));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_print = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    m_print->setObjectName(QStringLiteral("print"));
    m_print->setDefault(true);
    m_export = buttons->addButton(tr("E&xport Pictures..."), QDialogButtonBox::ActionRole);
    m_export->setObjectName(QStringLiteral("exportPictures"));
    m_export->setToolTip(tr("A picture file of every card, for e-mail and electronic QSL services"));
    m_export->hide();
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (m_exportPictures)
            m_exportPictures();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(m_model, &ContactTableModel::checksChanged, this, &PrintRunDialog::ShowSummary);
    ShowContacts();
    resize(860, 640);
}

PrintRunDialog::~PrintRunDialog() = default;

QWidget* PrintRunDialog::MakeContactsPart(const Qsos& qsos)
{
    auto* part = new QGroupBox(tr("Contacts"), this);
    auto* layout = new QVBoxLayout(part);

    auto* filters = new QHBoxLayout;
    m_onlyUnsent = new QCheckBox(tr("Not yet &sent"), part);
    m_onlyUnsent->setObjectName(QStringLiteral("onlyUnsent"));
    m_onlyUnsent->setToolTip(tr("Only contacts whose QSL_SENT is not Y"));
    filters->addWidget(m_onlyUnsent);

    const auto [first, last] = DaysOf(qsos);
    m_dateRange = new QCheckBox(tr("&From"), part);
    m_dateRange->setObjectName(QStringLiteral("dateRange"));
    m_from = new QDateEdit(first, part);
    m_from->setObjectName(QStringLiteral("dateFrom"));
    m_to = new QDateEdit(last, part);
    m_to->setObjectName(QStringLiteral("dateTo"));
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    auto* toLabel = new QLabel(tr("to"), part);
    filters->addWidget(m_dateRange);
    filters->addWidget(m_from);
    filters->addWidget(toLabel);
    filters->addWidget(m_to);

    m_call = new QLineEdit(part);
    m_call->setObjectName(QStringLiteral("callSearch"));
    m_call->setPlaceholderText(tr("Call contains"));
    m_call->setClearButtonEnabled(true);
    auto* callLabel = new QLabel(tr("&Call:"), part);
    callLabel->setBuddy(m_call);
    filters->addWidget(callLabel);
    filters->addWidget(m_call, 1);

    m_order = new QComboBox(part);
    m_order->setObjectName(QStringLiteral("order"));
    m_order->addItem(tr("As in the log"), int(ContactOrder::Log));
    m_order->addItem(tr("By call sign"), int(ContactOrder::Call));
    m_order->addItem(tr("Bureau order"), int(ContactOrder::Bureau));
    m_order->setToolTip(tr("Bureau order: by the call sign's prefix, then call, then date"));
    auto* orderLabel = new QLabel(tr("&Order:"), part);
    orderLabel->setBuddy(m_order);
    filters->addWidget(orderLabel);
    filters->addWidget(m_order);
    layout->addLayout(filters);

    m_model = new ContactTableModel(qsos, this);
    m_table = new QTableView(part);
    m_table->setObjectName(QStringLiteral("contacts"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    // Fixed row heights and column widths: sizing to the contents would read every contact.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->hide();
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    const int widths[] = {110, 90, 55, 55, 60, 50, 70, 70};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_table->setColumnWidth(column, widths[column]);
    connect(header, &QHeaderView::sectionClicked, this, &PrintRunDialog::SortByHeader);
    layout->addWidget(m_table, 1);

    auto* checks = new QHBoxLayout;
    auto* checkAll = new QPushButton(tr("Check &All Shown"), part);
    checkAll->setObjectName(QStringLiteral("checkAll"));
    auto* checkNone = new QPushButton(tr("Check &None"), part);
    checkNone->setObjectName(QStringLiteral("checkNone"));
    connect(checkAll, &QPushButton::clicked, m_model, [this] { m_model->CheckShown(true); });
    connect(checkNone, &QPushButton::clicked, m_model, [this] { m_model->CheckShown(false); });
    checks->addWidget(checkAll);
    checks->addWidget(checkNone);
    checks->addStretch(1);
    layout->addLayout(checks);

    connect(m_onlyUnsent, &QCheckBox::toggled, this, &PrintRunDialog::ShowContacts);
    connect(m_dateRange, &QCheckBox::toggled, this, [this](bool on) {
        m_from->setEnabled(on);
        m_to->setEnabled(on);
        ShowContacts();
    });
    connect(m_from, &QDateEdit::dateChanged, this, &PrintRunDialog::ShowContacts);
    connect(m_to, &QDateEdit::dateChanged, this, &PrintRunDialog::ShowContacts);
    connect(m_call, &QLineEdit::textChanged, this, &PrintRunDialog::ShowContacts);
    connect(m_order, &QComboBox::currentIndexChanged, this, [this] {
        m_sortColumn = -1;
        m_table->horizontalHeader()->setSortIndicatorShown(false);
        ShowContacts();
    });
    return part;
}

QWidget* PrintRunDialog::MakeCardsPart(const PrintRunOptions& initial)
{
    auto* part = new QGroupBox(tr("Cards"), this);
    auto* form = new QFormLayout(part);

    auto* sheet = new QHBoxLayout;
    m_layout = new QComboBox(part);
    m_layout->setObjectName(QStringLiteral("layout"));
    m_layout->addItem(tr("4 cards per page"), int(SheetLayout::FourUp));
    m_layout->addItem(tr("1 card per page (postcard 140 by 90 mm)"), int(SheetLayout::OneUp));
    m_layout->setCurrentIndex(m_layout->findData(int(initial.layout)));
    m_start = new QSpinBox(part);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setRange(1, CardsPerSheet(SheetLayout::FourUp));
    m_start->setValue(initial.startPosition);
    m_start->setToolTip(tr("On a sheet whose first cards were used: 1 left top, 2 right top, 3 left bottom, "
                           "4 right bottom"));
    auto* startLabel = new QLabel(tr("First card at &position"), part);
    startLabel->setBuddy(m_start);
    sheet->addWidget(m_layout);
    sheet->addSpacing(12);
    sheet->addWidget(startLabel);
    sheet->addWidget(m_start);
    sheet->addStretch(1);
    auto* layoutLabel = new QLabel(tr("&Layout:"), part);
    layoutLabel->setBuddy(m_layout);
    form->addRow(layoutLabel, sheet);

    auto* grouping = new QHBoxLayout;
    m_group = new QCheckBox(tr("&Group contacts per card, at most"), part);
    m_group->setObjectName(QStringLiteral("group"));
    m_group->setChecked(initial.contactsPerCard > 1);
    m_groupMax = new QSpinBox(part);
    m_groupMax->setObjectName(QStringLiteral("groupMax"));
    m_groupMax->setRange(1, kMaxContactRows);
    m_groupMax->setValue(std::max(initial.contactsPerCard, m_designRows > 1 ? m_designRows : 2));
    m_groupMax->setEnabled(m_group->isChecked());
    auto* rows = new QLabel(m_designRows > 1
                                ? tr("(the design shows %1 contacts a card)").arg(m_designRows)
                                : tr("(the design shows one contact a card: give QSO fields contact rows 2 and up)"),
                            part);
    rows->setObjectName(QStringLiteral("designRows"));
    grouping->addWidget(m_group);
    grouping->addWidget(m_groupMax);
    grouping->addWidget(rows, 1);
    form->addRow(QString(), grouping);

    m_fill = new QCheckBox(tr("Fill the rest of the last sheet with &blank cards"), part);
    m_fill->setObjectName(QStringLiteral("fillLastSheet"));
    m_fill->setToolTip(tr("Off: the last sheet gets only the cards of the contacts, and its unused cards can "
                          "be printed later"));
    m_fill->setChecked(initial.fillLastSheet);
    form->addRow(QString(), m_fill);

    auto* offsets = new QHBoxLayout;
    m_offsetX = MakeOffsetBox(part, QStringLiteral("offsetX"), initial.offsetXMm);
    m_offsetY = MakeOffsetBox(part, QStringLiteral("offsetY"), initial.offsetYMm);
    auto* right = new QLabel(tr("&right"), part);
    right->setBuddy(m_offsetX);
    auto* down = new QLabel(tr("&down"), part);
    down->setBuddy(m_offsetY);
    auto* calibrate = new QPushButton(tr("Print &Calibration Page..."), part);
    calibrate->setObjectName(QStringLiteral("calibrate"));
    connect(calibrate, &QPushButton::clicked, this, [this] {
        if (m_calibrate)
            m_calibrate(Options());
    });
    offsets->addWidget(right);
    offsets->addWidget(m_offsetX);
    offsets->addWidget(down);
    offsets->addWidget(m_offsetY);
    offsets->addSpacing(12);
    offsets->addWidget(calibrate);
    offsets->addStretch(1);
    form->addRow(tr("Printer offsets:"), offsets);

    connect(m_layout, &QComboBox::currentIndexChanged, this, [this] {
        ShowSheetChoices();
        ShowSummary();
    });
    connect(m_start, &QSpinBox::valueChanged, this, &PrintRunDialog::ShowSummary);
    connect(m_group, &QCheckBox::toggled, this, [this](bool on) {
        m_groupMax->setEnabled(on);
        ShowSummary();
    });
    connect(m_groupMax, &QSpinBox::valueChanged, this, &PrintRunDialog::ShowSummary);
    ShowSheetChoices();
    return part;
}

PrintRunOptions PrintRunDialog::Options() const
{
    PrintRunOptions options;
    options.layout = SheetLayout(m_layout->currentData().toInt());
    options.startPosition = options.layout == SheetLayout::FourUp ? m_start->value() : 1;
    options.offsetXMm = m_offsetX->value();
    options.offsetYMm = m_offsetY->value();
    options.contactsPerCard = m_group->isChecked() ? m_groupMax->value() : 1;
    options.fillLastSheet = m_fill->isChecked();
    return options;
}

void PrintRunDialog::ShowSheetChoices()
{
    // A page of one card has no other position and no rest to fill.
    const bool fourUp = Options().layout == SheetLayout::FourUp;
    m_start->setEnabled(fourUp);
    m_fill->setEnabled(fourUp);
}

ContactChoice PrintRunDialog::Choice() const
{
    ContactChoice choice;
    choice.filter.onlyUnsent = m_onlyUnsent->isChecked();
    if (m_dateRange->isChecked()) {
        choice.filter.from = m_from->date();
        choice.filter.to = m_to->date();
    }
    choice.filter.call = m_call->text();
    choice.order = ContactOrder(m_order->currentData().toInt());
    return choice;
}

void PrintRunDialog::SetChoice(const ContactChoice& choice)
{
    m_onlyUnsent->setChecked(choice.filter.onlyUnsent);
    // A range open on one side starts at the log's first or ends at its last day.
    if (choice.filter.from.isValid())
        m_from->setDate(choice.filter.from);
    if (choice.filter.to.isValid())
        m_to->setDate(choice.filter.to);
    m_dateRange->setChecked(choice.filter.from.isValid() || choice.filter.to.isValid());
    m_call->setText(choice.filter.call);
    const int order = m_order->findData(int(choice.order));
    if (order >= 0)
        m_order->setCurrentIndex(order);
}

std::vector<const QSO*> PrintRunDialog::Contacts() const { return m_model->CheckedShown(); }

void PrintRunDialog::ShowContacts()
{
    ContactFilter filter;
    filter.onlyUnsent = m_onlyUnsent->isChecked();
    if (m_dateRange->isChecked()) {
        filter.from = m_from->date();
        filter.to = m_to->date();
    }
    filter.call = m_call->text();
    m_model->SetRows(SelectContacts(m_qsos, filter, ContactOrder(m_order->currentData().toInt())));
    if (m_sortColumn >= 0)
        m_model->SortByColumn(m_sortColumn, m_sortOrder);
}

void PrintRunDialog::SortByHeader(int column)
{
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    QHeaderView* header = m_table->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, m_sortOrder);
    m_model->SortByColumn(column, m_sortOrder);
}

void PrintRunDialog::ShowSummary()
{
    const PrintRunOptions options = Options();
    const std::vector<const QSO*> contacts = Contacts();
    const int cards = int(GroupContacts(contacts, std::min(options.contactsPerCard, m_designRows)).size());
    const int pages = PagesFor(cards, options);
    const int shown = m_model->rowCount();
    m_summary->setText(cards == 0 ? tr("%1 of %2 contacts shown; none checked: nothing to print.")
                                        .arg(shown)
                                        .arg(m_qsos.GetCount())
                                  : tr("%1 of %2 contacts shown, %3 checked: %4 on %5.")
                                        .arg(shown)
                                        .arg(m_qsos.GetCount())
                                        .arg(contacts.size())
                                        .arg(cards == 1 ? tr("1 card") : tr("%1 cards").arg(cards))
                                        .arg(pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages)));
    m_print->setEnabled(cards > 0);
    m_export->setEnabled(cards > 0);
}

void PrintRunDialog::SetExportPictures(std::function<void()> exportPictures)
{
    m_exportPictures = std::move(exportPictures);
    m_export->setVisible(bool(m_exportPictures));
}
