/*
 * Builds the popup from an optional automatic entry, a grid of the standard colours and a button
 * for the full dialog, and reports the choice by signal. The entries come from AddEntry, which
 * draws their swatches with SwatchIcon, and each is connected to a handler that emits its own
 * value and closes the popup. The palette keeps no chosen colour itself: the current one only
 * decides which entry starts out pressed, and the owner learns of a new one through Picked or
 * OtherRequested.
 */
#include "ColorPalette.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Takes 0xRRGGBB as colours are usually written, while a COLORREF holds red in its lowest byte:
// 0x993300 becomes 0x003399. Writing the table's values straight into a COLORREF would swap red
// and blue.
constexpr COLORREF Hex(std::uint32_t rgb) { return RGB(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

constexpr int kSwatchSize = 14;

QIcon SwatchIcon(COLORREF color, bool crossed = false)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(ColorFromRef(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    // An outline drawn with a one-pixel pen covers one pixel more than the width given, so 13
    // reaches exactly the last column and row of the 14-pixel swatch. The grey edge keeps a white
    // swatch visible on a light background.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    if (crossed) {
        painter.setPen(QPen(Qt::red, 1.5));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(QPointF(2, kSwatchSize - 2), QPointF(kSwatchSize - 2, 2));
    }
    return QIcon(pixmap);
}

}  // namespace

// The order is the layout, as the constructor places entry i at row i / 10, column i % 10: Red,
// entry 16, lands in row 1, column 6. Inserting a colour shifts all that follow it.
const std::array<PaletteColor, 40>& ColorPalette::StandardColors()
{
    // Four rows of ten, from dark to light, with the greys closing the last row.
    static const std::array<PaletteColor, 40> colors = {{
        {Hex(0x000000), "Black"},        {Hex(0x993300), "Brown"},        {Hex(0x333300), "Olive Green"},
        {Hex(0x003300), "Dark Green"},   {Hex(0x003366), "Dark Teal"},    {Hex(0x000080), "Dark Blue"},
        {Hex(0x333399), "Indigo"},       {Hex(0x800000), "Dark Red"},     {Hex(0x800080), "Violet"},
        {Hex(0x333333), "Gray-80%"},

        {Hex(0xFF6600), "Orange"},       {Hex(0x808000), "Dark Yellow"},  {Hex(0x008000), "Green"},
        {Hex(0x008080), "Teal"},         {Hex(0x0000FF), "Blue"},         {Hex(0x666699), "Blue-Gray"},
        {Hex(0xFF0000), "Red"},          {Hex(0x993366), "Plum"},         {Hex(0x3366FF), "Light Blue"},
        {Hex(0x808080), "Gray-50%"},

        {Hex(0xFF9900), "Light Orange"}, {Hex(0x99CC00), "Lime"},         {Hex(0x339966), "Sea Green"},
        {Hex(0x33CCCC), "Aqua"},         {Hex(0x00CCFF), "Sky Blue"},     {Hex(0xCC99FF), "Lavender"},
        {Hex(0xFF00FF), "Pink"},         {Hex(0xFFCC00), "Gold"},         {Hex(0xFFFF00), "Yellow"},
        {Hex(0x969696), "Gray-40%"},

        {Hex(0xFFCC99), "Tan"},          {Hex(0xFFFF99), "Light Yellow"}, {Hex(0x00FF00), "Bright Green"},
        {Hex(0xCCFFCC), "Light Green"},  {Hex(0x00FFFF), "Turquoise"},    {Hex(0xCCFFFF), "Light Turquoise"},
        {Hex(0x99CCFF), "Pale Blue"},    {Hex(0xFF99CC), "Rose"},         {Hex(0xC0C0C0), "Gray-25%"},
        {Hex(0xFFFFFF), "White"},
    }};
    return colors;
}

ColorPalette::ColorPalette(COLORREF current, const std::optional<AutomaticEntry>& automatic, QWidget* owner)
    : QFrame(owner, Qt::Popup)
{
    // The palette deletes itself once closed, so it has to be created with new, and a pointer kept
    // to it must notice the deletion, as a QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    if (automatic) {
        // Pressed only when the current value is kAutomatic. A current colour that is neither this
        // nor a standard one leaves every entry unpressed.
        QToolButton* entry = AddEntry(automatic->text, automatic->swatch, current == kAutomatic);
        if (automatic->crossed)
            entry->setIcon(SwatchIcon(automatic->swatch, true));
        entry->setText(automatic->text);
        entry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(entry, &QToolButton::clicked, this, [this] {
            emit Picked(kAutomatic);
            close();
        });
        column->addWidget(entry);
    }

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    const auto& colors = StandardColors();
    for (int i = 0; i < int(colors.size()); ++i) {
        const PaletteColor entryColor = colors[std::size_t(i)];
        QToolButton* entry =
            AddEntry(QString::fromLatin1(entryColor.name), entryColor.color, current == entryColor.color);
        // The colour is captured by value because entryColor ends with each pass of the loop, long
        // before a click.
        connect(entry, &QToolButton::clicked, this, [this, entryColor] {
            emit Picked(entryColor.color);
            close();
        });
        grid->addWidget(entry, i / kColumns, i % kColumns);
    }
    column->addLayout(grid);

    auto* other = new QToolButton(this);
    other->setObjectName(QStringLiteral("Other..."));
    other->setText(tr("Other..."));
    other->setAutoRaise(true);
    other->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The palette closes first, so that the colour dialog is the only window the user sees.
    connect(other, &QToolButton::clicked, this, [this] {
        // With WA_DeleteOnClose, close() only schedules the deletion, so the palette still exists
        // for the signal that follows.
        close();
        emit OtherRequested();
    });
    column->addWidget(other);
}

// The button belongs to the palette but is in no layout yet; the caller places it and connects its
// click. The untranslated colour name serves as both object name and tooltip.
QToolButton* ColorPalette::AddEntry(const QString& name, COLORREF swatch, bool current)
{
    auto* entry = new QToolButton(this);
    entry->setObjectName(name);
    entry->setToolTip(name);
    entry->setIcon(SwatchIcon(swatch));
    entry->setIconSize(QSize(kSwatchSize, kSwatchSize));
    entry->setAutoRaise(true);
    entry->setCheckable(true);
    entry->setChecked(current);
    return entry;
}

void ColorPalette::keyPressEvent(QKeyEvent* event)
{
    // Escape closes without emitting anything, so the owner sees no choice made.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}
