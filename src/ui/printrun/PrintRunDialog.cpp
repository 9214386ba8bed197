/*
 * Lets a user choose the contacts and the card settings of a print run and tells at once what it
 * would make. The filters refill the table model in ShowContacts; the model's checksChanged, like
 * many of the card choices, leads to ShowSummary, which reads the settings back through Options(),
 * groups the checked contacts into cards and enables Print only when there are cards and the stock
 * can take them. Calibration and picture export go out through callbacks. Whenever the stocks or
 * the face change, m_search has to be made anew before ShowStocks fills the stock list from it.
 */
#include "PrintRunDialog.h"

#include "ContactTableModel.h"
#include "StockEditorDialog.h"
#include "platform/DialogButtons.h"
#include "platform/ScreenRoom.h"
#include "platform/WrappedLabel.h"
#include "print/CardGroups.h"
#include "print/CardLayout.h"
#include "print/CardStockFile.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "print/StockFit.h"
#include "qso/ContactSelection.h"
#include "qso/Qsos.h"
#include "ui/sentvia/SentViaBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The stock list's last item, which opens the stock editor.
constexpr int kEditStocks = -1;
// The most stocks found that the note below the stock list says are not for the design.
constexpr int kMisfitsTold = 3;

// The first and last day of the log, for the date range to start with; today when no contact
// has a date.
std::pair<QDate, QDate> DaysOf(const Qsos& qsos)
{
    QDate first;
    QDate last;
    for (int i = 0; i < qsos.GetCount(); ++i) {
        // Contacts without a readable date are passed over, so that they do not move either end of
        // the range.
        const QDate day = QsoDate(qsos.GetAt(i));
        if (!day.isValid())
            continue;
        // An invalid day means none was found yet, so the first dated contact sets both ends. Days
        // 3, 1 and 9 May give 3 to 3, then 1 to 3, then 1 to 9 May.
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    // Testing one end is enough, since both become valid with the same contact.
    if (!first.isValid())
        first = last = QDate::currentDate();
    return {first, last};
}

QDoubleSpinBox* MakeOffsetBox(QWidget* parent, const QString& name, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // The range is set before the value: a new spin box goes from 0 to 99.99, and a negative
    // offset given to it first would become 0.
    box->setRange(-PrintRunOptions::kMaxOffsetMm, PrintRunOptions::kMaxOffsetMm);
    // One decimal rounds the value to tenths of a millimetre; the arrows go in half millimetres,
    // but a tenth can be typed.
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(PrintRunDialog::tr(" mm"));
    box->setValue(value);
    return box;
}

}  // namespace

// The design counts as a front alone until SetDesignSides tells of a back, and a row count below 1
// is raised to 1. Members are initialised in the order of their declaration, so m_stocks and
// m_faceMm must be declared before m_search, which is made from both.
PrintRunDialog::PrintRunDialog(const Qsos& qsos, int designRows, const PrintRunOptions& initial, QWidget* parent)
    : QDialog(parent), m_qsos(qsos), m_sides{false, {std::max(1, designRows), 1, 1}},
      m_stocksPath(CardStockFile::DefaultPath()), m_chosenStock(CardStocks::Of(initial).name),
      m_faceMm(StockFit::CardFaceMm()), m_search(m_stocks.All(), m_stocks.LeftOut(), m_faceMm)
{
    setWindowTitle(tr("Print QSOs to QSLs"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeContactsPart(qsos), 1);
    layout->addWidget(MakeCardsPart(initial));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Cancel);
    m_print = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    m_print->setObjectName(QStringLiteral("print"));
    m_print->setDefault(true);
    // ActionRole, unlike the AcceptRole of Print, does not make the button box emit accepted(), so
    // a click here only runs the callback.
    m_export = buttons->addButton(tr("E&xport Pictures…"), QDialogButtonBox::ActionRole);
    m_export->setObjectName(QStringLiteral("exportPictures"));
    m_export->setToolTip(tr("A picture file of every card, for e-mail and electronic QSL services"));
    // Hidden until SetExportPictures gives something to call.
    m_export->hide();
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (m_exportPictures)
            m_exportPictures();
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    // Connected only now, as ShowSummary writes to the summary label and both buttons made above,
    // and before ShowContacts, whose first SetRows sends checksChanged and so brings up the first
    // summary.
    connect(m_model, &ContactTableModel::checksChanged, this, &PrintRunDialog::ShowSummary);
    ShowContacts();
    // The table of contacts gives way on a small screen (or at twice the size), so that the
    // card choices and the Print button stay on it.
    resize(SizeWithinScreen({900, 640}, parent, 0.95));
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
    // The user's own form of a date, with the year in full: a two-digit year would not say the
    // century of an old log.
    QString dateFormat = QLocale().dateFormat(QLocale::ShortFormat);
    // Turns dd.MM.yy into dd.MM.yyyy. The test is needed because each yy is replaced: a format
    // that has yyyy already would end up with eight letters.
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setDisplayFormat(dateFormat);
        edit->setCalendarPopup(true);
        // The dates start switched off like their check box, yet already hold the log's first and
        // last day, so that checking the box alone hides no dated contact.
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
    auto* callLabel = new QLabel(tr("Ca&ll:"), part);
    callLabel->setBuddy(m_call);
    filters->addWidget(callLabel);
    filters->addWidget(m_call, 1);

    m_order = new QComboBox(part);
    m_order->setObjectName(QStringLiteral("order"));
    // Each item carries its enum value as data, which is what gets read back and searched for; the
    // captions are translated and the items can be moved without harm to a stored choice.
    m_order->addItem(tr("As in the log"), int(ContactOrder::Log));
    m_order->addItem(tr("By call sign"), int(ContactOrder::Call));
    m_order->addItem(tr("Bureau order"), int(ContactOrder::Bureau));
    m_order->setToolTip(tr("Bureau order: by the call sign's prefix, then call, then date; a card whose QSL_VIA "
                           "names a QSL manager goes by the manager's call"));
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
    // No arrow at first: the rows follow the order box until a header is clicked.
    header->setSortIndicatorShown(false);
    // Wide enough for its caption too, which is longer in some languages than the values below.
    const int widths[] = {110, 90, 55, 55, 60, 50, 70, 70};
    // Room on both sides of the caption. With a header margin of 4 this is 2 * 4 + 8 = 16, so a
    // caption 70 pixels long widens a column of 70 to 86.
    const int captionMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    // Eight widths for nine columns: the last, QSL Via, stretches over the room that is left.
    for (int column = 0; column < int(std::size(widths)); ++column) {
        const QString caption = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        m_table->setColumnWidth(
            column, std::max(widths[column], header->fontMetrics().horizontalAdvance(caption) + captionMargin));
    }
    connect(header, &QHeaderView::sectionClicked, this, &PrintRunDialog::SortByHeader);
    layout->addWidget(m_table, 1);

    auto* checks = new QHBoxLayout;
    auto* checkAll = new QPushButton(tr("Check All Sho&wn"), part);
    checkAll->setObjectName(QStringLiteral("checkAll"));
    auto* checkNone = new QPushButton(tr("Check &None"), part);
    checkNone->setObjectName(QStringLiteral("checkNone"));
    connect(checkAll, &QPushButton::clicked, m_model, [this] { m_model->CheckShown(true); });
    connect(checkNone, &QPushButton::clicked, m_model, [this] { m_model->CheckShown(false); });
    checks->addWidget(checkAll);
    checks->addWidget(checkNone);
    checks->addStretch(1);
    layout->addLayout(checks);

    // The signals are connected last, since ShowContacts reads all the filter widgets and fills
    // the model, and setting the widgets up should not run it.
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
        // Choosing an order drops the column sort. It has to go before ShowContacts, which would
        // otherwise sort by that column again and hide the order just chosen.
        m_sortColumn = -1;
        m_table->horizontalHeader()->setSortIndicatorShown(false);
        ShowContacts();
    });
    return part;
}

// Builds the rows from the top down and connects them at the end. The order matters in places:
// ShowStocks needs the list, the search field and the note, and the first value of the grouping
// box is worked out before the sides box exists.
QWidget* PrintRunDialog::MakeCardsPart(const PrintRunOptions& initial)
{
    auto* part = new QGroupBox(tr("Cards"), this);
    auto* form = new QFormLayout(part);
    // Every row as wide as the dialog, so that the notes break into lines only when it is narrow.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* sheet = new QHBoxLayout;
    m_layout = new QComboBox(part);
    m_layout->setObjectName(QStringLiteral("layout"));
    m_layout->setToolTip(tr("The card stock: the paper and where its cards lie"));
    m_stockSearch = new QLineEdit(part);
    m_stockSearch->setObjectName(QStringLiteral("stockSearch"));
    m_stockSearch->setPlaceholderText(tr("Search: 7160, Avery 51"));
    m_stockSearch->setToolTip(tr("The card stocks and label products whose names hold every word typed here"));
    m_stockSearch->setAccessibleName(tr("Search stocks"));
    m_stockSearch->setClearButtonEnabled(true);
    m_searchNote = new QLabel(part);
    m_searchNote->setObjectName(QStringLiteral("stockSearchNote"));
    m_searchNote->setWordWrap(true);
    m_searchNote->hide();
    ShowStocks();
    m_start = new QSpinBox(part);
    m_start->setObjectName(QStringLiteral("start"));
    // The range comes before the value, so that a position kept from a larger sheet is pulled in:
    // 5 on a sheet of four cards becomes 4.
    m_start->setRange(1, std::max(1, CardsPerSheet(initial)));
    m_start->setValue(initial.startPosition);
    m_start->setToolTip(tr("On a sheet whose first cards were used: the cards count row by row from the top "
                           "left, so on four cards 1 left top, 2 right top, 3 left bottom, 4 right bottom"));
    auto* startLabel = new QLabel(tr("First card at pos&ition"), part);
    startLabel->setBuddy(m_start);
    sheet->addWidget(m_layout);
    sheet->addWidget(m_stockSearch);
    sheet->addSpacing(12);
    sheet->addWidget(startLabel);
    sheet->addWidget(m_start);
    sheet->addStretch(1);
    auto* layoutLabel = new QLabel(tr("S&tock:"), part);
    layoutLabel->setBuddy(m_layout);
    form->addRow(layoutLabel, sheet);
    form->addRow(QString(), m_searchNote);

    auto* fitting = new QHBoxLayout;
    m_fit = new QCheckBox(tr("Fit cards in the printable &area"), part);
    m_fit->setObjectName(QStringLiteral("fitPrintable"));
    m_fit->setToolTip(tr("Cells that reach the paper's edge, where most printers cannot print: every card of "
                         "the page is made smaller by the same factor until all lie within the printable area. "
                         "Off, cards keep their full size and what falls into the border is lost."));
    m_fit->setChecked(initial.fitPrintable);
    m_stockNote = new QLabel(part);
    m_stockNote->setObjectName(QStringLiteral("stockNote"));
    m_stockNote->setWordWrap(true);
    fitting->addWidget(m_fit);
    fitting->addSpacing(12);
    fitting->addWidget(m_stockNote, 1);
    form->addRow(QString(), fitting);

    auto* grouping = new QHBoxLayout;
    m_group = new QCheckBox(tr("Group contacts per card, at &most"), part);
    m_group->setObjectName(QStringLiteral("group"));
    // One contact a card is how the options say that grouping is off, so the check box has no
    // option of its own.
    m_group->setChecked(initial.contactsPerCard > 1);
    m_groupMax = new QSpinBox(part);
    m_groupMax->setObjectName(QStringLiteral("groupMax"));
    m_groupMax->setRange(1, kMaxContactRows);
    // Offers a useful number even while grouping is off: a remembered 1 becomes 2 for a design of
    // one row and 4 for a design of four, while a remembered 6 stays 6 in both cases, as far as
    // the range allows.
    m_groupMax->setValue(std::max(initial.contactsPerCard, DesignRows() > 1 ? DesignRows() : 2));
    m_groupMax->setEnabled(m_group->isChecked());
    m_rowsNote = new QLabel(part);
    m_rowsNote->setObjectName(QStringLiteral("designRows"));
    grouping->addWidget(m_group);
    grouping->addWidget(m_groupMax);
    grouping->addWidget(m_rowsNote, 1);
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
    auto* calibrate = new QPushButton(tr("Print Calibration Pa&ge..."), part);
    calibrate->setObjectName(QStringLiteral("calibrate"));
    connect(calibrate, &QPushButton::clicked, this, [this] {
        // Handed the options as they stand at the click, so the page can show offsets that were
        // changed a moment ago; without a callback the click does nothing.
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
    MakeSidesRows(*form, part, initial);

    m_sentVia = new SentViaBox(QslRoute::Bureau, part);
    auto* sentViaLabel = new QLabel(tr("Sent &via:"), part);
    sentViaLabel->setBuddy(m_sentVia);
    auto* sentViaRow = new QHBoxLayout;
    sentViaRow->addWidget(m_sentVia);
    sentViaRow->addStretch(1);
    form->addRow(sentViaLabel, sentViaRow);

    connect(m_layout, &QComboBox::currentIndexChanged, this, [this] {
        // Returns without touching m_chosenStock, so that the stock chosen before is the one the
        // list goes back to after editing.
        if (m_layout->currentData().toInt() == kEditStocks) {
            // The list is filled anew after editing, which it cannot be while it reports a change.
            QMetaObject::invokeMethod(this, &PrintRunDialog::EditStocks, Qt::QueuedConnection);
            return;
        }
        // The choice is remembered by name, because an index into the stocks means another stock
        // once the list has been edited or replaced.
        m_chosenStock = ChosenStock().name;
        ShowSheetChoices();
        ShowSummary();
    });
    connect(m_stockSearch, &QLineEdit::textChanged, this, &PrintRunDialog::SearchStocks);
    connect(m_fit, &QCheckBox::toggled, this, &PrintRunDialog::ShowSummary);
    connect(m_start, &QSpinBox::valueChanged, this, &PrintRunDialog::ShowSummary);
    connect(m_group, &QCheckBox::toggled, this, [this](bool on) {
        m_groupMax->setEnabled(on);
        ShowSummary();
    });
    connect(m_groupMax, &QSpinBox::valueChanged, this, &PrintRunDialog::ShowSummary);
    // Nothing has changed yet, so no signal has brought the widgets in line with the first
    // settings; these two calls do it.
    ShowSheetChoices();
    ShowSidesChoices();
    return part;
}

void PrintRunDialog::MakeSidesRows(QFormLayout& form, QWidget* part, const PrintRunOptions& initial)
{
    // Kept so that ShowSidesChoices can hide a whole row together with its label.
    m_cardsForm = &form;
    m_sidesBox = new QComboBox(part);
    m_sidesBox->setObjectName(QStringLiteral("sides"));
    m_sidesBox->addItem(tr("Front"), int(Sides::Front));
    m_sidesBox->addItem(tr("Back"), int(Sides::Back));
    m_sidesBox->addItem(tr("Both sides"), int(Sides::Both));
    m_sidesBox->setToolTip(tr("Back: only the backs, printed onto cards whose fronts came printed, put into the "
                              "printer back side up"));
    // Stays off until SetDesignSides says that the design has a back.
    m_sidesBox->setEnabled(false);
    auto* sidesLabel = new QLabel(tr("Sid&es:"), part);
    sidesLabel->setBuddy(m_sidesBox);
    auto* sidesRow = new QHBoxLayout;
    sidesRow->addWidget(m_sidesBox);
    sidesRow->addStretch(1);
    form.addRow(sidesLabel, sidesRow);

    m_bothRow = new QWidget(part);
    auto* both = new QHBoxLayout(m_bothRow);
    both->setContentsMargins(0, 0, 0, 0);
    m_twoSided = new QComboBox(m_bothRow);
    m_twoSided->setObjectName(QStringLiteral("twoSided"));
    m_twoSided->addItem(tr("Printer prints both sides"), int(TwoSided::Duplex));
    m_twoSided->addItem(tr("One side at a time"), int(TwoSided::OneSideAtATime));
    // Found by the data and not by position, so that the items can be put in another order without
    // changing what the options mean.
    m_twoSided->setCurrentIndex(m_twoSided->findData(int(initial.twoSided)));
    m_twoSided->setToolTip(tr("One side at a time: all fronts print first; then you put the printed sheets back "
                              "in the tray, turned over, for the backs"));
    m_flip = new QComboBox(m_bothRow);
    m_flip->setObjectName(QStringLiteral("flip"));
    m_flip->addItem(tr("Flip on the long edge"), int(SheetFlip::LongEdge));
    m_flip->addItem(tr("Flip on the short edge"), int(SheetFlip::ShortEdge));
    m_flip->setCurrentIndex(m_flip->findData(int(initial.flip)));
    m_flip->setAccessibleName(tr("The edge the printer turns its sheets over about"));
    m_flip->setToolTip(tr("The edge the printer turns each sheet over about, unless its own print dialog "
                          "chooses the other"));
    m_faceDown = new QComboBox(m_bothRow);
    m_faceDown->setObjectName(QStringLiteral("faceDown"));
    // The data is the bool of the options itself, which Options() reads back with toBool().
    m_faceDown->addItem(tr("The printer puts sheets face down"), true);
    m_faceDown->addItem(tr("The printer puts sheets face up"), false);
    m_faceDown->setCurrentIndex(m_faceDown->findData(initial.faceDown));
    m_faceDown->setAccessibleName(tr("How the printed sheets come out"));
    m_faceDown->setToolTip(tr("Sets the order of the backs, so that each prints behind its front when the pile "
                              "goes back into the tray as it came out, turned over"));
    auto* bothLabel = new QLabel(tr("Bot&h sides:"), part);
    bothLabel->setBuddy(m_twoSided);
    both->addWidget(m_twoSided);
    both->addWidget(m_flip);
    both->addWidget(m_faceDown);
    both->addStretch(1);
    form.addRow(bothLabel, m_bothRow);

    m_backOffsetsRow = new QWidget(part);
    auto* backOffsets = new QHBoxLayout(m_backOffsetsRow);
    backOffsets->setContentsMargins(0, 0, 0, 0);
    m_backOffsetX = MakeOffsetBox(m_backOffsetsRow, QStringLiteral("backOffsetX"), initial.backOffsetXMm);
    m_backOffsetY = MakeOffsetBox(m_backOffsetsRow, QStringLiteral("backOffsetY"), initial.backOffsetYMm);
    m_backOffsetX->setAccessibleName(tr("Back offset right"));
    m_backOffsetY->setAccessibleName(tr("Back offset down"));
    const QString backTip = tr("How far the printer places the backs off their fronts, as seen on the back: the "
                               "calibration page of a run of both sides shows it");
    m_backOffsetX->setToolTip(backTip);
    m_backOffsetY->setToolTip(backTip);
    auto* backLabel = new QLabel(tr("Bac&k offsets:"), part);
    backLabel->setBuddy(m_backOffsetX);
    backOffsets->addWidget(new QLabel(tr("right"), m_backOffsetsRow));
    backOffsets->addWidget(m_backOffsetX);
    backOffsets->addWidget(new QLabel(tr("down"), m_backOffsetsRow));
    backOffsets->addWidget(m_backOffsetY);
    backOffsets->addStretch(1);
    form.addRow(backLabel, m_backOffsetsRow);

    // The rows shown are set first, then the summary, as the side chosen decides both the contact
    // rows a card holds and whether the count is of pages or of sheets.
    connect(m_sidesBox, &QComboBox::currentIndexChanged, this, [this] {
        ShowSidesChoices();
        ShowSummary();
    });
    connect(m_twoSided, &QComboBox::currentIndexChanged, this, [this] {
        ShowSidesChoices();
        ShowSummary();
    });
    connect(m_flip, &QComboBox::currentIndexChanged, this, &PrintRunDialog::ShowSummary);
}

// May be called again whenever the design changes. A design without a back always gets Front,
// whatever side was asked for.
void PrintRunDialog::SetDesignSides(const DesignSides& sides, Sides initial)
{
    m_sides = sides;
    // A side without contact rows still makes one card for each contact; 0 would reach
    // GroupContacts as the size of a group.
    for (int& rows : m_sides.rows)
        rows = std::max(1, rows);
    const Sides chosen = sides.hasBack ? initial : Sides::Front;
    m_sidesBox->setCurrentIndex(m_sidesBox->findData(int(chosen)));
    m_sidesBox->setEnabled(sides.hasBack);
    // Called even though a new index in the box already runs both: where the index stays the same
    // no signal comes, yet the row counts may be new.
    ShowSidesChoices();
    ShowSummary();
}

// Sides serves as the index into the row counts, so the values of that enum and the order of the
// array belong together. MakeCardsPart asks before the sides box is made, and then the front
// counts.
int PrintRunDialog::DesignRows() const
{
    const Sides sides = m_sidesBox ? Sides(m_sidesBox->currentData().toInt()) : Sides::Front;
    return m_sides.rows[size_t(sides)];
}

void PrintRunDialog::ShowSidesChoices()
{
    const bool both = Sides(m_sidesBox->currentData().toInt()) == Sides::Both;
    m_cardsForm->setRowVisible(m_bothRow, both);
    m_cardsForm->setRowVisible(m_backOffsetsRow, both);
    // Just one of the two boxes beside the choice applies: the edge matters when the printer turns
    // the sheets, the way they come out when the user does.
    const bool duplex = TwoSided(m_twoSided->currentData().toInt()) == TwoSided::Duplex;
    m_flip->setVisible(duplex);
    m_faceDown->setVisible(!duplex);
    const int rows = DesignRows();
    m_rowsNote->setText(rows > 1 ? tr("(the design shows %1 contacts a card)").arg(rows)
                                 : tr("(the design shows one contact a card: give QSO fields contact rows 2 and up)"));
    KeepWrappedTextWhole(*m_rowsNote, 30);
}

// Reads the widgets afresh at each call and keeps nothing, so the summary, the calibration page
// and the run get the same answer. Boxes that are switched off are read too: the fit and fill
// options carry their check mark even for a stock on which they cannot be changed.
PrintRunOptions PrintRunDialog::Options() const
{
    PrintRunOptions options;
    const CardStock& stock = ChosenStock();
    // Turned the way its cells take the face.
    options.stock = StockFit::ForFace(stock, m_faceMm).value_or(stock);
    options.layout = stock.classic.value_or(SheetLayout::FourUp);
    options.fitPrintable = m_fit->isChecked();
    // A page of one card leaves no position but the first.
    options.startPosition = stock.CellsPerPage() > 1 ? m_start->value() : 1;
    options.offsetXMm = m_offsetX->value();
    options.offsetYMm = m_offsetY->value();
    options.contactsPerCard = m_group->isChecked() ? m_groupMax->value() : 1;
    options.fillLastSheet = m_fill->isChecked();
    options.sides = Sides(m_sidesBox->currentData().toInt());
    options.twoSided = TwoSided(m_twoSided->currentData().toInt());
    options.flip = SheetFlip(m_flip->currentData().toInt());
    options.faceDown = m_faceDown->currentData().toBool();
    options.backOffsetXMm = m_backOffsetX->value();
    options.backOffsetYMm = m_backOffsetY->value();
    return options;
}

// Switches on what has a meaning for the chosen stock; to be called after each change of the
// choice. Going from four cards to one pulls position 4 down to 1, and it stays 1 on the way back.
void PrintRunDialog::ShowSheetChoices()
{
    // A page of one card has no other position and no rest to fill.
    const CardStock& stock = ChosenStock();
    const int cells = std::max(1, stock.CellsPerPage());
    m_start->setRange(1, cells);
    m_start->setEnabled(cells > 1);
    m_fill->setEnabled(cells > 1);
    // The layouts of old place their cards within the printable area anyway, and only loose
    // paper shrinks.
    m_fit->setEnabled(!stock.classic && CardStocks::MayShrink(stock));
}

// Never returns nothing: the item for editing (-1) and an empty list fall back to the first stock,
// so m_stocks must hold at least one. The reference leads into m_stocks and is not to be kept
// across a change of it.
const CardStock& PrintRunDialog::ChosenStock() const
{
    const std::span<const CardStock> stocks = m_stocks.All();
    const int index = m_layout->currentData().toInt();
    return index >= 0 && index < int(stocks.size()) ? stocks[size_t(index)] : stocks.front();
}

// Fills the list from the search text and puts the choice back on the stock of that name, if it is
// still offered. Leaves m_chosenStock naming the stock the list ends on.
void PrintRunDialog::ShowStocks()
{
    // Clearing and filling change the current item. Without the blocker the handler of the list
    // would take the first item for a choice and overwrite m_chosenStock before it is looked up
    // below.
    const QSignalBlocker quiet(m_layout);
    m_layout->clear();
    const std::span<const CardStock> all = m_stocks.All();
    const StockSearch::Found found = m_search.Find(m_stockSearch->text());
    // A search that finds nothing for the design leaves every stock for it offered.
    std::vector<int> offered = found.fitting;
    if (offered.empty())
        offered = m_search.Find(QString()).fitting;
    // Each item holds its stock's index in the list; lines set the user's own stocks and the
    // label products apart.
    const auto group = [&](int index) {
        // Relies on the stocks being listed as built-in, own, then label products. With 10
        // built-in and 2 own, indexes 0 to 9 give group 0, 10 and 11 give 1, and 12 and up give 2.
        const size_t own = CardStocks::BuiltIn().size();
        return size_t(index) < own ? 0 : size_t(index) < own + m_stocks.Own().size() ? 1 : 2;
    };
    for (size_t i = 0; i < offered.size(); ++i) {
        // Compares neighbours only, so a group left empty by the search leaves no second line, and
        // the first item has none above it.
        if (i > 0 && group(offered[i]) != group(offered[i - 1]))
            m_layout->insertSeparator(m_layout->count());
        m_layout->addItem(all[size_t(offered[i])].name, offered[i]);
    }
    if (!offered.empty())
        m_layout->insertSeparator(m_layout->count());
    m_layout->addItem(tr("Edit stocks…"), kEditStocks);
    const CardStock* chosen = m_stocks.Find(m_chosenStock);
    // The pointer found lies in the same array as the list, so the distance from its start is the
    // index that the items carry. A stock that is gone or not offered gives -1.
    const int item = chosen ? m_layout->findData(int(chosen - all.data())) : -1;
    // Typing a search chooses the first stock found, unless the one chosen is among them.
    m_layout->setCurrentIndex(item >= 0 ? item : 0);
    // The choice may have moved to the first item. If no stock is offered, that is the item for
    // editing, and the name is that of the first stock of all.
    m_chosenStock = ChosenStock().name;

    QStringList notes;
    // An empty search needs no explanation, even where some stocks do not fit the design.
    if (!m_stockSearch->text().trimmed().isEmpty()) {
        // Three cases: no name matches at all; names match but none fits, so a heading goes before
        // the reasons; or some fit, and the reasons for the others stand alone.
        if (found.fitting.empty() && found.misfits.empty() && found.leftOut.empty())
            notes << tr("No stock is named like \"%1\".").arg(m_stockSearch->text().trimmed());
        else if (found.fitting.empty())
            notes << tr("No stock found for this design:");
        notes << m_search.WhyNot(found, kMisfitsTold);
    }
    m_searchNote->setText(notes.join(QLatin1Char('\n')));
    m_searchNote->setVisible(!notes.isEmpty());
}

// ShowStocks keeps the list from reporting its change, so the steps that the list's own handler
// would take follow here by hand.
void PrintRunDialog::SearchStocks()
{
    ShowStocks();
    ShowSheetChoices();
    ShowSummary();
}

void PrintRunDialog::SetStocks(CardStockList stocks, const QString& path)
{
    m_stocks = std::move(stocks);
    m_stocksPath = path;
    // The search was made from the former stocks; it has to be renewed before ShowStocks asks it.
    m_search = StockSearch(m_stocks.All(), m_stocks.LeftOut(), m_faceMm);
    ShowStocks();
    ShowSheetChoices();
    ShowSummary();
}

// Another face changes which stocks are offered, so the chosen one may give way to the first that
// fits.
void PrintRunDialog::SetFace(const QSizeF& faceMm)
{
    m_faceMm = faceMm;
    m_search = StockSearch(m_stocks.All(), m_stocks.LeftOut(), m_faceMm);
    SearchStocks();
}

// The check says what the printer does with a paper. ShowSummary follows at once, as the answer
// can change the note and switch Print off.
void PrintRunDialog::SetPaperCheck(std::function<PaperCheck(const QPageLayout&)> check)
{
    m_checkPaper = std::move(check);
    ShowSummary();
}

// Runs from the event loop, after the list has finished reporting the change to its last item.
// Every outcome, a cancelled editor too, ends with the list filled again.
void PrintRunDialog::EditStocks()
{
    StockEditorDialog editor(m_stocks, m_chosenStock, m_faceMm, this);
    const bool accepted = editor.exec() == QDialog::Accepted;
    // Asked before saving, because the message below is about the state of the file before it was
    // written.
    const bool unread = !m_stocks.FileProblem().isEmpty();
    // A cancelled editor gives a good result without saving, so accepted has to be asked as well
    // to tell the two apart.
    const Result<> result = accepted ? m_stocks.SaveOwn(m_stocksPath, editor.OwnStocks()) : Result<>();
    const bool saved = accepted && result.Ok();
    // The stock last shown in the editor becomes the choice only once it is saved; after a failure
    // its name might not be among the stocks.
    if (saved && !editor.CurrentName().isEmpty())
        m_chosenStock = editor.CurrentName();
    // The list shows the stock chosen again before any message covers it.
    m_search = StockSearch(m_stocks.All(), m_stocks.LeftOut(), m_faceMm);
    // Needed after a cancel too: the item for editing is still the current one, and ChosenStock
    // would take it for the first stock.
    ShowStocks();
    ShowSheetChoices();
    ShowSummary();
    const QString path = QDir::toNativeSeparators(m_stocksPath);
    // A plain save and a cancel stay silent; only a save that set aside an unreadable file, or one
    // that failed, is worth a message.
    if (saved && unread)
        QMessageBox::information(this, windowTitle(),
                                 tr("Your stocks are saved in %1.\nThe file that could not be read is kept as %2.")
                                     .arg(path, QDir::toNativeSeparators(CardStockList::KeptCopy(m_stocksPath))));
    else if (accepted && !saved)
        QMessageBox::warning(this, windowTitle(),
                             tr("The stocks could not be saved in %1.\n%2").arg(path, result.Error().Describe()));
}

// Gathers what there is to say about the chosen stock on this printer. Sets printable on every
// path, so the pointer must not be null, and returns early at the first thing that rules the run
// out.
QString PrintRunDialog::StockNote(bool* printable) const
{
    const CardStock& stock = ChosenStock();
    const QPageLayout paper = PdfFileOutput::ForStock(stock);
    // Without a check the printable area is that of the PDF page for this stock, and no printer is
    // named as refusing.
    const PaperCheck check =
        m_checkPaper ? m_checkPaper(paper) : PaperCheck{paper.paintRect(QPageLayout::Millimeter), {}, {}};
    QStringList notes;
    // Only a note: a printer that refuses the paper does not by itself switch Print off, and the
    // tests go on.
    if (!check.refusingPrinter.isEmpty())
        notes << tr("The printer %1 cannot take this paper (%2).")
                     .arg(check.refusingPrinter, CardStocks::PageText(stock));
    const PrintRunOptions options = Options();
    // A printer of one side matters only to a run that leaves the turning to it; with one side at
    // a time the same stock goes through.
    if (options.PrintsBothSides() && !options.OneSideAtATime() && !check.oneSidedPrinter.isEmpty()) {
        *printable = false;
        notes << tr("The printer %1 cannot print both sides of a sheet: choose \"One side at a time\".")
                     .arg(check.oneSidedPrinter);
        return notes.join(QLatin1Char(' '));
    }
    // What the run will find on that printer, so that a stock it refuses is refused here already.
    std::vector<CardPlace> places;
    if (const std::optional<QString> wrong = StockPlaces(
            MetricsOf(check.printableMm, paper.fullRect(QPageLayout::Millimeter).size()), options, m_faceMm, places)) {
        *printable = false;
        notes << *wrong;
        return notes.join(QLatin1Char(' '));
    }
    *printable = true;
    // Cards on such a stock keep their size, so the note tells what is cut off and no scale. The
    // trim takes away the space that join would leave before an empty text.
    if (!CardStocks::MayShrink(stock)) {
        notes << StockFit::CutText(stock, check.printableMm);
        return notes.join(QLatin1Char(' ')).trimmed();
    }
    // The classic layouts count as full size here, so they never bring up a note on scaling.
    const double scale = stock.classic ? 1 : FitScale(stock, check.printableMm);
    // Rounded down, so that the note does not promise more than the cards get: a factor of 0.948
    // is told as 94 %.
    if (scale < 1)
        notes << (m_fit->isChecked() ? tr("To fit the printable area: cards at %1 %.").arg(int(std::floor(scale * 100)))
                                     : tr("Cards at full size: what lies in the printer's border is lost."));
    return notes.join(QLatin1Char(' '));
}

// The counterpart of SetChoice. The days are left invalid while the range is off, which is how a
// ContactChoice says so, and dates typed but not in use are not remembered.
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
    choice.sortColumn = m_sortColumn;
    choice.sortDescending = m_sortOrder == Qt::DescendingOrder;
    return choice;
}

// Goes through the widgets, whose signals refill the table as each one changes, so the order of
// the steps counts.
void PrintRunDialog::SetChoice(const ContactChoice& choice)
{
    m_onlyUnsent->setChecked(choice.filter.onlyUnsent);
    // A range open on one side starts at the log's first or ends at its last day.
    if (choice.filter.from.isValid())
        m_from->setDate(choice.filter.from);
    if (choice.filter.to.isValid())
        m_to->setDate(choice.filter.to);
    // One valid day is enough to switch the range on; the other end keeps the day its box holds.
    m_dateRange->setChecked(choice.filter.from.isValid() || choice.filter.to.isValid());
    m_call->setText(choice.filter.call);
    const int order = m_order->findData(int(choice.order));
    // An order that the box does not offer leaves the current one.
    if (order >= 0)
        m_order->setCurrentIndex(order);
    // Has to come last: a change in the order box sets the sort column back to -1 and would drop a
    // sort applied earlier. A column outside the table, such as -1, means that none was chosen.
    if (choice.sortColumn >= 0 && choice.sortColumn < ContactTableModel::ColumnCount)
        SortBy(choice.sortColumn, choice.sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

std::vector<const QSO*> PrintRunDialog::Contacts() const { return m_model->CheckedShown(); }

QslRoute PrintRunDialog::SentVia() const { return m_sentVia->Route(); }

void PrintRunDialog::SetSentVia(QslRoute via) { m_sentVia->setCurrentIndex(m_sentVia->findData(int(via))); }

// Selects anew from the whole log at each change, so a filter that is loosened brings contacts
// back with the checks they had.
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
    // Sorted on top of the order chosen: in bureau order with a sort by band, the contacts of one
    // band stay in bureau order, because the sort is stable.
    if (m_sortColumn >= 0)
        m_model->SortByColumn(m_sortColumn, m_sortOrder);
}

// A click on the column already sorted turns the direction round, and one on another column starts
// ascending: three clicks on Call give ascending, descending, ascending.
void PrintRunDialog::SortByHeader(int column)
{
    SortBy(column,
           column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void PrintRunDialog::SortBy(int column, Qt::SortOrder order)
{
    // Both are kept in members, since ShowContacts replaces the rows and has to sort them again.
    m_sortOrder = order;
    m_sortColumn = column;
    QHeaderView* header = m_table->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, m_sortOrder);
    // Sorts the rows as they stand: after a click on Mode and then on Band, the contacts within a
    // band are still by mode, until a change of filter starts again from the order box.
    m_model->SortByColumn(column, m_sortOrder);
}

// The one place that brings the count, the stock note and the buttons up to date. It changes no
// choice, so it can be called as often as needed.
void PrintRunDialog::ShowSummary()
{
    const PrintRunOptions options = Options();
    const std::vector<const QSO*> contacts = Contacts();
    // A card holds no more contacts than the design has rows: at most 6 with a design of 4 rows
    // makes groups of up to 4, and with grouping off the limit is 1.
    const int cards = int(GroupContacts(contacts, std::min(options.contactsPerCard, DesignRows())).size());
    const int pages = PagesFor(cards, options);
    // With both sides the same number counts sheets, each of which carries a front and a back
    // page.
    const QString sheets = options.PrintsBothSides()
                               ? (pages == 1 ? tr("1 sheet, both sides") : tr("%1 sheets, both sides").arg(pages))
                               : (pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages));
    const int shown = m_model->rowCount();
    m_summary->setText(
        cards == 0 ? tr("%1 of %2 contacts shown; none checked: nothing to print.").arg(shown).arg(m_qsos.GetCount())
                   : tr("%1 of %2 contacts shown, %3 checked: %4 on %5.")
                         .arg(shown)
                         .arg(m_qsos.GetCount())
                         .arg(contacts.size())
                         .arg(cards == 1 ? tr("1 card") : tr("%1 cards").arg(cards))
                         .arg(sheets));
    bool printable = true;
    // StockNote decides printable while it writes the note, so it must run before Print is
    // switched.
    m_stockNote->setText(StockNote(&printable));
    m_print->setEnabled(cards > 0 && printable);
    // Pictures need no paper, so a stock that the printer cannot take does not hold them back.
    m_export->setEnabled(cards > 0);
}

void PrintRunDialog::SetExportPictures(std::function<void()> exportPictures)
{
    m_exportPictures = std::move(exportPictures);
    // An empty function hides the button again.
    m_export->setVisible(bool(m_exportPictures));
}
