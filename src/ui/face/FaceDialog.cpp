/*
 * Lets the user choose a face from a searchable list of label products or by typing a size. The
 * two size boxes hold the answer: choosing a product copies its size into them, and Face() reads
 * them unless the card button is on. Typing a size in turn drops the chosen product. m_filling and
 * the signal blockers keep these two directions from setting each other off, and changes to the
 * choice end in ShowFace, which updates the note and the OK button.
 */
#include "FaceDialog.h"

#include "platform/DialogButtons.h"
#include "platform/ScreenRoom.h"
#include "print/CardStocks.h"
#include "print/StockFit.h"
#include "print/StockSearch.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Holds the index into m_labels. The row in the list will not do, because the search leaves
// products out.
constexpr int kStockRole = Qt::UserRole;

// "Avery L7163 (99.1 × 38.1 mm, 14 on A4)", "Brother DK-11209 (62 × 29 mm, a roll)".
QString ProductText(const CardStock& stock)
{
    const QString size = QStringLiteral("%1 × %2 mm").arg(MmText(stock.cellMm.width()), MmText(stock.cellMm.height()));
    if (stock.kind == StockKind::Roll)
        return FaceDialog::tr("%1 (%2, a roll)").arg(stock.name, size);
    return FaceDialog::tr("%1 (%2, %3 on %4)")
        .arg(stock.name, size)
        .arg(stock.CellsPerPage())
        .arg(CardStocks::PageText(stock));
}

QDoubleSpinBox* MillimetreBox(QWidget* parent, const QString& name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // Sizes are kept to 0.01 mm, so a product's size with more decimals is rounded when it is put
    // into the box.
    box->setDecimals(2);
    // kMaxUm is in micrometres, hence the division. The range only limits typing; whether a size
    // is a face is decided by CardFace::FromMm.
    box->setRange(1, CardFace::kMaxUm / 1000.0);
    box->setSingleStep(0.5);
    box->setSuffix(FaceDialog::tr(" mm"));
    return box;
}
}  // namespace

FaceDialog::FaceDialog(Purpose purpose, const CardFace& current, std::span<const CardStock> stocks, QWidget* parent)
    : QDialog(parent)
{
    // Only stocks with a face are kept, and the later uses of FaceOf on m_labels take its value
    // without a check, so this condition must stay. The stocks are copied, so the span is not
    // needed after construction.
    for (const CardStock& stock : stocks)
        if (StockFit::IsLabelStock(stock) && !CardStocks::Problem(stock) && StockFit::FaceOf(stock))
            m_labels.push_back(stock);

    setWindowTitle(purpose == Purpose::NewLabel ? tr("New Label") : tr("Card Size"));
    auto* layout = new QVBoxLayout(this);
    // For a new label neither button is made, and m_card stays null; the other methods test it
    // before use.
    if (purpose == Purpose::CardSize) {
        m_card = new QRadioButton(tr("The &QSL card, %1").arg(CardFace().Text()), this);
        m_card->setObjectName(QStringLiteral("card"));
        m_label = new QRadioButton(tr("A &label or a size of its own:"), this);
        m_label->setObjectName(QStringLiteral("label"));
        layout->addWidget(m_card);
        layout->addWidget(m_label);
    }

    // One widget holds the search, the list and the size, so that ShowFace can switch them all off
    // together when the card is chosen.
    m_labelPart = new QWidget(this);
    auto* part = new QVBoxLayout(m_labelPart);
    part->setContentsMargins(purpose == Purpose::CardSize ? 20 : 0, 0, 0, 0);
    auto* searchRow = new QHBoxLayout;
    m_search = new QLineEdit(m_labelPart);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("L7163, Avery 5163, DK-11209…"));
    m_search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Find a label product:"), m_labelPart);
    searchLabel->setBuddy(m_search);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    part->addLayout(searchRow);
    m_products = new QListWidget(m_labelPart);
    m_products->setObjectName(QStringLiteral("products"));
    m_products->setAccessibleName(tr("Label products"));
    part->addWidget(m_products, 1);

    auto* sizeRow = new QHBoxLayout;
    m_width = MillimetreBox(m_labelPart, QStringLiteral("width"));
    m_height = MillimetreBox(m_labelPart, QStringLiteral("height"));
    auto* widthLabel = new QLabel(tr("&Width:"), m_labelPart);
    widthLabel->setBuddy(m_width);
    auto* heightLabel = new QLabel(tr("&Height:"), m_labelPart);
    heightLabel->setBuddy(m_height);
    auto* turn = new QPushButton(tr("T&urn"), m_labelPart);
    turn->setObjectName(QStringLiteral("turn"));
    turn->setToolTip(tr("Swap the width and the height: a label stuck on upright"));
    // A push button in a dialog otherwise becomes the default while it has the focus, and Enter
    // would turn the label instead of confirming.
    turn->setAutoDefault(false);
    sizeRow->addWidget(widthLabel);
    sizeRow->addWidget(m_width);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(heightLabel);
    sizeRow->addWidget(m_height);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(turn);
    sizeRow->addStretch(1);
    part->addLayout(sizeRow);
    layout->addWidget(m_labelPart, 1);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(m_buttons);

    connect(m_search, &QLineEdit::textChanged, this, [this] {
        // The list is rebuilt with its signals blocked, so it is the row set afterwards that runs
        // ProductChosen. When nothing matches, the size boxes keep what they had.
        ShowProducts();
        // Typing a name chooses the first label found, so that Enter takes it.
        if (m_products->count() > 0)
            m_products->setCurrentRow(0);
    });
    connect(m_products, &QListWidget::currentRowChanged, this, &FaceDialog::ProductChosen);
    // Activating an entry goes past the OK button, so the face is checked here as well.
    connect(m_products, &QListWidget::itemActivated, this, [this] {
        if (Face())
            accept();
    });
    connect(m_width, &QDoubleSpinBox::valueChanged, this, &FaceDialog::SizeEdited);
    connect(m_height, &QDoubleSpinBox::valueChanged, this, &FaceDialog::SizeEdited);
    connect(turn, &QPushButton::clicked, this, &FaceDialog::Turn);
    if (m_card) {
        // One connection serves both buttons: they share a parent and exclude each other, so
        // choosing the label turns the card off.
        connect(m_card, &QRadioButton::toggled, this, &FaceDialog::ShowFace);
        (current.IsCard() ? m_card : m_label)->setChecked(true);
    }

    ShowProducts();
    // A new label starts as the first product; the card's size box shows a label's size to
    // start from, should the user choose one.
    const QSizeF start = !current.IsCard()  ? current.Mm()
                         : m_labels.empty() ? QSizeF(63.5, 38.1)
                                            : StockFit::FaceOf(m_labels.front())->Mm();
    // The boxes are connected already, and without the flag the first value set would run
    // SizeEdited with only half of the size in place.
    m_filling = true;
    m_width->setValue(start.width());
    m_height->setValue(start.height());
    m_filling = false;
    // Comes after the start size, which the product's size then replaces through ProductChosen.
    // Card Size selects no product, so the current face stays in the boxes.
    if (purpose == Purpose::NewLabel && m_products->count() > 0)
        m_products->setCurrentRow(0);
    ShowFace();
    m_search->setFocus();
    resize(SizeWithinScreen({560, 520}, parent, 0.9));
}

std::optional<CardFace> FaceDialog::Face() const
{
    // The card has its own fixed face; whatever the size boxes hold is ignored.
    if (m_card && m_card->isChecked())
        return CardFace();
    return CardFace::FromMm(m_width->value(), m_height->value());
}

void FaceDialog::ShowProducts()
{
    // Emptying and refilling the list is not a choice by the user, so it must not reach
    // ProductChosen.
    const QSignalBlocker quiet(m_products);
    m_products->clear();
    for (size_t i = 0; i < m_labels.size(); ++i) {
        if (!NameMatches(m_labels[i].name, m_search->text()))
            continue;
        auto* item = new QListWidgetItem(ProductText(m_labels[i]), m_products);
        item->setData(kStockRole, int(i));
    }
}

void FaceDialog::ProductChosen()
{
    const QListWidgetItem* item = m_products->currentItem();
    if (!item)
        return;
    const QSizeF mm = StockFit::FaceOf(m_labels[size_t(item->data(kStockRole).toInt())])->Mm();
    // Without the flag, writing the width would run SizeEdited, which would drop the product just
    // chosen.
    m_filling = true;
    m_width->setValue(mm.width());
    m_height->setValue(mm.height());
    m_filling = false;
    ShowFace();
}

void FaceDialog::SizeEdited()
{
    if (m_filling)
        return;
    // A size typed is the user's own: no product stands for it any more.
    const QSignalBlocker quiet(m_products);
    m_products->setCurrentRow(-1);
    ShowFace();
}

// A 62 × 29 mm label becomes 29 × 62 mm. As the flag is set, the product stays selected: it is
// still the same label, only upright.
void FaceDialog::Turn()
{
    const double width = m_width->value();
    m_filling = true;
    m_width->setValue(m_height->value());
    m_height->setValue(width);
    m_filling = false;
    ShowFace();
}

void FaceDialog::ShowFace()
{
    // Without a card button, as for a new label, the label part is always enabled.
    m_labelPart->setEnabled(!m_card || !m_card->isChecked());
    const std::optional<CardFace> face = Face();
    // OK follows Face(), so the dialog cannot be confirmed by it while the size is out of range;
    // the note then gives the range instead of the pixels.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(face.has_value());
    if (!face) {
        m_note->setText(tr("A card or label is %1.").arg(CardFace::RangeText()));
        return;
    }
    const QSize pixels = face->Pixels();
    m_note->setText(tr("%1 by %2 pixels on the canvas at zoom 1; printed at %3.")
                        .arg(pixels.width())
                        .arg(pixels.height())
                        .arg(face->Text()));
}
