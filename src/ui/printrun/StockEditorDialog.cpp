/*
 * Edits the user's own card stocks in m_own, a working copy taken from the list passed in, with
 * the built-in stocks serving as sources to copy and as names already taken. Selecting a row runs
 * ShowStock, which fills the fields from that entry; a change in a field runs ReadFields, which
 * writes the fields back into the entry, refreshes both lists and the preview, and ends in
 * ShowProblem, which decides whether OK is enabled. m_row ties these together: it indexes m_own
 * and the list widget alike, so the two must keep the same order.
 */
#include "StockEditorDialog.h"

#include "StockPreview.h"
#include "platform/DialogButtons.h"
#include "platform/ScreenRoom.h"
#include "print/CardStocks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The papers offered by name; any other is given by its size.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::Letter,
                                             QPageSize::Legal};

// The box rounds what it is given to three decimals, so a length of 25.4 / 3 mm is held as 8.467.
// ReadFields takes that rounded value back into the stock.
QDoubleSpinBox* MmBox(QWidget* parent, const char* name, double minimum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, CardStock::kMaxPageMm);
    box->setDecimals(3);
    box->setSuffix(StockEditorDialog::tr(" mm"));
    return box;
}

// A label whose key moves to the field.
QLabel* Label(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}

// The row and the label between the fields start without a parent; they get one when the caller
// adds the row to a form.
QHBoxLayout* Pair(QWidget* first, QWidget* second, const QString& between = QStringLiteral("×"))
{
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(new QLabel(between));
    row->addWidget(second);
    row->addStretch(1);
    return row;
}

}  // namespace

// The widgets are all built before ShowList and ShowStock run, because those reach the fields, the
// preview, the problem label and the OK button. The stock named by current is selected if it is
// one of the user's own, otherwise their first.
StockEditorDialog::StockEditorDialog(const CardStockList& stocks, const QString& current, const QSizeF& faceMm,
                                     QWidget* parent)
    : QDialog(parent), m_faceMm(faceMm)
{
    setWindowTitle(tr("Card Stocks"));
    const std::span<const CardStock> builtIn = CardStocks::BuiltIn();
    m_builtIn.assign(builtIn.begin(), builtIn.end());
    m_own.assign(stocks.Own().begin(), stocks.Own().end());

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Your stocks:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("stocks"));
    left->addWidget(m_list, 1);
    m_copyFrom = new QComboBox(this);
    m_copyFrom->setObjectName(QStringLiteral("copyFrom"));
    // Long stock names would widen the list's column at the preview's cost; the list that drops
    // down shows them whole.
    m_copyFrom->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_copyFrom->setMinimumContentsLength(12);
    auto* add = new QPushButton(tr("New &from"), this);
    add->setObjectName(QStringLiteral("add"));
    add->setToolTip(tr("A new stock of your own, a copy of the stock chosen above"));
    m_remove = new QPushButton(tr("&Delete"), this);
    m_remove->setObjectName(QStringLiteral("remove"));
    // The stock to copy above its button, so that the column stays narrow on a small screen.
    left->addWidget(m_copyFrom);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(add);
    buttonRow->addWidget(m_remove);
    buttonRow->addStretch(1);
    left->addLayout(buttonRow);
    // The fields take what they need; the page's picture gets the most of the rest.
    top->addLayout(left, 2);
    top->addWidget(MakeFields());
    m_preview = new StockPreview(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    top->addWidget(m_preview, 3);
    layout->addLayout(top, 1);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    m_problem->setPalette(warning);
    layout->addWidget(m_problem);
    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, &StockEditorDialog::AddCopy);
    connect(m_remove, &QPushButton::clicked, this, &StockEditorDialog::Remove);
    connect(m_list, &QListWidget::currentRowChanged, this, &StockEditorDialog::ShowStock);
    ShowList();
    // findText gives -1 for a name that is not in the box, and max turns that into the first
    // entry. Qt::MatchFixedString ignores case.
    m_copyFrom->setCurrentIndex(std::max(0, m_copyFrom->findText(current, Qt::MatchFixedString)));
    int first = 0;
    for (size_t i = 0; i < m_own.size(); ++i)
        if (m_own[i].name == current)
            first = int(i);
    m_list->setCurrentRow(m_own.empty() ? -1 : first);
    // With no stocks of the user's own the row stays -1 and currentRowChanged is not emitted, so
    // this call is what disables the fields and sets the state of OK.
    ShowStock(m_list->currentRow());
    resize(SizeWithinScreen({920, 480}, parent, 0.9));
}

QWidget* StockEditorDialog::MakeFields()
{
    m_fields = new QWidget(this);
    auto* form = new QFormLayout(m_fields);
    m_name = new QLineEdit(m_fields);
    m_name->setObjectName(QStringLiteral("name"));
    form->addRow(tr("&Name:"), m_name);

    m_paper = new QComboBox(m_fields);
    m_paper->setObjectName(QStringLiteral("paper"));
    // Each entry carries its page id as data, which ShowStock searches for and ReadFields casts
    // back. "Other size" has to stay last, since ShowStock takes the last entry for a page id not
    // offered by name.
    for (const QPageSize::PageSizeId id : kPapers)
        m_paper->addItem(QPageSize::name(id), int(id));
    m_paper->addItem(tr("Other size"), int(QPageSize::Custom));
    m_landscape = new QCheckBox(tr("&Landscape"), m_fields);
    m_landscape->setObjectName(QStringLiteral("landscape"));
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(m_paper, 1);
    paperRow->addWidget(m_landscape);
    form->addRow(Label(tr("&Paper:"), m_paper), paperRow);
    m_pageWidth = MmBox(m_fields, "pageWidth", 0);
    m_pageHeight = MmBox(m_fields, "pageHeight", 0);
    form->addRow(tr("Page size:"), Pair(m_pageWidth, m_pageHeight));

    m_cellWidth = MmBox(m_fields, "cellWidth", 0);
    m_cellHeight = MmBox(m_fields, "cellHeight", 0);
    form->addRow(Label(tr("C&ell size:"), m_cellWidth), Pair(m_cellWidth, m_cellHeight));
    m_columns = new QSpinBox(m_fields);
    m_columns->setObjectName(QStringLiteral("columns"));
    m_rows = new QSpinBox(m_fields);
    m_rows->setObjectName(QStringLiteral("rows"));
    for (QSpinBox* box : {m_columns, m_rows})
        box->setRange(1, CardStock::kMaxCells);
    form->addRow(Label(tr("Col&umns, rows:"), m_columns), Pair(m_columns, m_rows));
    m_marginLeft = MmBox(m_fields, "marginLeft", 0);
    m_marginTop = MmBox(m_fields, "marginTop", 0);
    form->addRow(Label(tr("&Margins left, top:"), m_marginLeft), Pair(m_marginLeft, m_marginTop, QStringLiteral(",")));
    m_pitchAcross = MmBox(m_fields, "pitchAcross", 0);
    m_pitchDown = MmBox(m_fields, "pitchDown", 0);
    m_pitchAcross->setToolTip(tr("From one cell's left edge to the next one's"));
    m_pitchDown->setToolTip(tr("From one cell's top edge to the next one's"));
    form->addRow(Label(tr("P&itch across, down:"), m_pitchAcross),
                 Pair(m_pitchAcross, m_pitchDown, QStringLiteral(",")));
    m_turned = new QCheckBox(tr("The card is &turned in its cell"), m_fields);
    m_turned->setObjectName(QStringLiteral("turned"));
    form->addRow(QString(), m_turned);
    m_kind = new QComboBox(m_fields);
    m_kind->setObjectName(QStringLiteral("kind"));
    for (const StockKind kind : {StockKind::LoosePaper, StockKind::CardSheet, StockKind::LabelSheet, StockKind::Roll})
        m_kind->addItem(CardStocks::KindText(kind), int(kind));
    m_kind->setToolTip(tr("Only cards on loose paper are printed smaller to stay within the printable area: "
                          "perforated cards and labels are where they are and always print at full size"));
    form->addRow(Label(tr("&Kind:"), m_kind), m_kind);

    // textEdited reports typing only, not setText. The signals connected below also fire when
    // ShowStock sets values, which is why ReadFields checks m_showing.
    connect(m_name, &QLineEdit::textEdited, this, &StockEditorDialog::ReadFields);
    connect(m_paper, &QComboBox::currentIndexChanged, this, &StockEditorDialog::ReadFields);
    connect(m_landscape, &QCheckBox::toggled, this, &StockEditorDialog::ReadFields);
    connect(m_turned, &QCheckBox::toggled, this, &StockEditorDialog::ReadFields);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &StockEditorDialog::ReadFields);
    for (QDoubleSpinBox* box :
         {m_pageWidth, m_pageHeight, m_cellWidth, m_cellHeight, m_marginLeft, m_marginTop, m_pitchAcross, m_pitchDown})
        connect(box, &QDoubleSpinBox::valueChanged, this, &StockEditorDialog::ReadFields);
    for (QSpinBox* box : {m_columns, m_rows})
        connect(box, &QSpinBox::valueChanged, this, &StockEditorDialog::ReadFields);
    return m_fields;
}

QString StockEditorDialog::CurrentName() const
{
    return m_row >= 0 && m_row < int(m_own.size()) ? m_own[size_t(m_row)].name : QString();
}

// Rebuilds both lists from m_own. Signals of m_list are blocked because clear() would otherwise
// report row -1 and ShowStock would overwrite m_row, which Remove still needs afterwards. The list
// is left without a current row, so the caller has to select one.
void StockEditorDialog::ShowList()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const CardStock& stock : m_own)
        m_list->addItem(stock.name);
    // A new stock is copied from the stocks as they are now, deleted and renamed ones too.
    const QString source = m_copyFrom->currentText();
    m_copyFrom->clear();
    // Built-in stocks come first, then the user's own: AddCopy and ReadFields compute positions in
    // this box from that order.
    for (const std::vector<CardStock>* stocks : {&m_builtIn, &m_own})
        for (const CardStock& stock : *stocks)
            m_copyFrom->addItem(stock.name);
    m_copyFrom->setCurrentIndex(std::max(0, m_copyFrom->findText(source, Qt::MatchFixedString)));
}

// A row outside m_own, such as -1 for an empty list, disables the fields and leaves their last
// contents standing.
void StockEditorDialog::ShowStock(int row)
{
    m_row = row;
    const bool any = row >= 0 && row < int(m_own.size());
    m_fields->setEnabled(any);
    m_remove->setEnabled(any);
    if (any) {
        const CardStock& stock = m_own[size_t(row)];
        // m_row already points at the new stock, while the fields still hold the previous one's
        // values. Without this flag the first setter to emit a change would make ReadFields copy
        // those old values over the new stock.
        m_showing = true;
        m_name->setText(stock.name);
        const int paper = m_paper->findData(int(stock.pageId));
        m_paper->setCurrentIndex(paper >= 0 ? paper : m_paper->count() - 1);
        // The way the page lies is not read from a field of its own but follows from its size: 297
        // × 210 ticks the box, while 210 × 297 or a square page does not.
        m_landscape->setChecked(stock.pageMm.width() > stock.pageMm.height());
        m_pageWidth->setValue(stock.pageMm.width());
        m_pageHeight->setValue(stock.pageMm.height());
        m_cellWidth->setValue(stock.cellMm.width());
        m_cellHeight->setValue(stock.cellMm.height());
        m_columns->setValue(stock.columns);
        m_rows->setValue(stock.rows);
        m_marginLeft->setValue(stock.marginMm.x());
        m_marginTop->setValue(stock.marginMm.y());
        m_pitchAcross->setValue(stock.pitchMm.width());
        m_pitchDown->setValue(stock.pitchMm.height());
        m_turned->setChecked(stock.turned);
        m_kind->setCurrentIndex(std::max(0, m_kind->findData(int(stock.kind))));
        m_showing = false;
        // One call after all the fields are set enables the right page fields and updates the
        // preview. It also writes the stock back, so merely selecting one stores its values as the
        // fields hold them.
        ReadFields();
    } else {
        m_preview->SetStock({});
    }
    ShowProblem();
}

// Reads all the fields whichever one changed, so the entry in m_own always matches what is shown.
// Does nothing while ShowStock is filling the fields or when no stock is selected.
void StockEditorDialog::ReadFields()
{
    if (m_showing || m_row < 0 || m_row >= int(m_own.size()))
        return;
    CardStock& stock = m_own[size_t(m_row)];
    stock.name = m_name->text().trimmed();
    stock.pageId = QPageSize::PageSizeId(m_paper->currentData().toInt());
    const bool named = stock.pageId != QPageSize::Custom;
    if (named) {
        // A named paper has its size; only the way it lies is chosen.
        stock.pageMm = CardStocks::PaperMm(stock.pageId,
                                           m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Blocked so that showing the paper's size does not call this method again from within
        // itself. The boxes keep that size when the user switches to "Other size", which then
        // starts from it.
        const QSignalBlocker width(m_pageWidth);
        const QSignalBlocker height(m_pageHeight);
        m_pageWidth->setValue(stock.pageMm.width());
        m_pageHeight->setValue(stock.pageMm.height());
    } else {
        stock.pageMm = {m_pageWidth->value(), m_pageHeight->value()};
    }
    m_landscape->setEnabled(named);
    m_pageWidth->setEnabled(!named);
    m_pageHeight->setEnabled(!named);
    stock.cellMm = {m_cellWidth->value(), m_cellHeight->value()};
    stock.columns = m_columns->value();
    stock.rows = m_rows->value();
    stock.marginMm = {m_marginLeft->value(), m_marginTop->value()};
    stock.pitchMm = {m_pitchAcross->value(), m_pitchDown->value()};
    stock.turned = m_turned->isChecked();
    stock.kind = StockKind(m_kind->currentData().toInt());
    // Cleared here and in AddCopy, so a stock shown or copied in this dialog does not carry it on.
    stock.classic.reset();
    // The name is changed in place in both lists, since calling ShowList at each keystroke would
    // lose the selected row.
    if (QListWidgetItem* item = m_list->item(m_row))
        item->setText(stock.name);
    // The user's own stocks follow the built-in ones in this box: with 10 built-in stocks, row 2
    // is entry 12.
    m_copyFrom->setItemText(int(m_builtIn.size()) + m_row, stock.name);
    m_preview->SetStock(stock);
    ShowProblem();
}

// Checks the whole of m_own, not just the selected stock, and shows the first problem found, so an
// entry further up or down the list can keep OK disabled.
void StockEditorDialog::ShowProblem()
{
    QString problem;
    for (size_t i = 0; i < m_own.size() && problem.isEmpty(); ++i) {
        const CardStock& stock = m_own[i];
        if (const std::optional<QString> wrong = CardStocks::Problem(stock))
            problem = *wrong;
        else if (CardStocks::Find(m_builtIn, stock.name) || CardStocks::Find(std::span(m_own).first(i), stock.name))
            problem = tr("Another stock is named \"%1\" already.").arg(stock.name);
    }
    // A stock of the file may be for another design; the one edited here is for this one.
    if (problem.isEmpty() && m_row >= 0 && m_row < int(m_own.size()))
        problem = StockFit::Misfit(m_own[size_t(m_row)], m_faceMm).value_or(QString());
    m_problem->setText(problem);
    m_ok->setEnabled(problem.isEmpty());
}

void StockEditorDialog::AddCopy()
{
    const int from = m_copyFrom->currentIndex();
    const std::span<const CardStock> builtIn = m_builtIn;
    if (from < 0 || size_t(from) >= builtIn.size() + m_own.size())
        return;
    // The position counts through the built-in stocks first: with 10 of them, entry 11 is
    // m_own[1]. The stock is copied out before push_back, which may move the elements of m_own.
    CardStock stock = from < int(builtIn.size()) ? builtIn[size_t(from)] : m_own[size_t(from) - builtIn.size()];
    stock.classic.reset();
    // A name of its own: "NAME (2)", "NAME (3)", ...
    const QString base = stock.name;
    // The number is added to the full name of the source, so a copy of "NAME (2)" becomes "NAME
    // (2) (2)".
    for (int n = 2; CardStocks::Find(m_builtIn, stock.name) || CardStocks::Find(m_own, stock.name); ++n)
        stock.name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    m_own.push_back(stock);
    ShowList();
    // ShowList left no row selected, so this is a change of row and runs ShowStock for the new
    // stock.
    m_list->setCurrentRow(int(m_own.size()) - 1);
}

void StockEditorDialog::Remove()
{
    if (m_row < 0 || m_row >= int(m_own.size()))
        return;
    m_own.erase(m_own.begin() + m_row);
    ShowList();
    // m_row still holds the deleted position, where the next stock now stands. Of three stocks,
    // deleting row 0 selects row 0 again, and deleting row 2 selects min(2, 1) = 1.
    m_list->setCurrentRow(std::min(m_row, int(m_own.size()) - 1));
    // After the last stock is deleted the row is -1 before and after, no signal comes, and only
    // this call updates m_row and disables the fields.
    ShowStock(m_list->currentRow());
}
