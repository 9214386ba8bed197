/*
 * A push button that shows its colour as a swatch and drops down a ColorPalette when clicked. A
 * palette choice goes to Pick, directly or by way of the colour dialog in ChooseOther, and Pick
 * stores it and emits ColorChanged. SetColor alone only repaints, so code can set the colour
 * without a signal.
 */
#include "ColorButton.h"

#include "PropDialogs.h"

#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

ColorButton::ColorButton(PropDialogs& dialogs, QWidget* parent) : QPushButton(parent), m_dialogs(dialogs)
{
    connect(this, &QPushButton::clicked, this, &ColorButton::DropDown);
}

void ColorButton::SetColor(COLORREF color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorButton::EnableAutomatic(const QString& text, COLORREF swatch)
{
    // Shares m_automatic with EnableNoColour, so the later of the two calls decides the entry.
    m_automatic = ColorPalette::AutomaticEntry{text, swatch};
    update();
}

void ColorButton::EnableNoColour()
{
    m_automatic = ColorPalette::AutomaticEntry{tr("No Colour"), RGB(255, 255, 255), true};
    update();
}

QColor ColorButton::SwatchColor() const
{
    // kAutomatic is a marker, not a colour to paint, so the entry's swatch stands in for it, here
    // and as the dialog's starting colour.
    if (m_automatic && m_color == ColorPalette::kAutomatic)
        return ColorFromRef(m_automatic->swatch);
    return ColorFromRef(m_color);
}

QSize ColorButton::sizeHint() const
{
    const int height = QPushButton::sizeHint().height();
    return QSize(3 * height, height);
}

void ColorButton::DropDown()
{
    auto* palette = new ColorPalette(m_color, m_automatic, this);
    m_palette = palette;
    connect(palette, &ColorPalette::Picked, this, &ColorButton::Pick);
    connect(palette, &ColorPalette::OtherRequested, this, &ColorButton::ChooseOther);

    // Below the button, or above it when the screen ends first.
    palette->adjustSize();
    // If the button spans y 976 to 1000, the screen ends at 1079 and the palette is 150 high, 1150
    // is too low and it opens at 976 - 150 = 826.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + palette->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - palette->height());
        at.setX(std::min(at.x(), area.right() - palette->width()));
    }
    palette->move(at);
    palette->show();
}

void ColorButton::ChooseOther()
{
    // A dialog closed without a choice leaves the colour alone and emits nothing.
    if (const auto chosen = m_dialogs.ChooseColor(SwatchColor(), this))
        Pick(RGB(chosen->red(), chosen->green(), chosen->blue()));
}

void ColorButton::Pick(COLORREF color)
{
    SetColor(color);
    // Emitted even when the same colour is picked again, although SetColor then returns early.
    emit ColorChanged(color);
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The swatch fills the button's contents but for a drop-down arrow at the right.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int arrowWidth = std::min(contents.height(), 10);
    QStyleOption arrow = option;
    arrow.rect = QRect(contents.right() - arrowWidth + 1, contents.top(), arrowWidth, contents.height());
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);

    // For an arrow 10 wide the swatch ends 13 pixels before the right edge and the arrow starts 9
    // before it, leaving a gap of 3.
    const QRect swatch = contents.adjusted(1, 2, -arrowWidth - 3, -2);
    const bool enabled = isEnabled();
    painter.setPen(enabled ? palette().color(QPalette::WindowText) : palette().color(QPalette::Mid));
    painter.setBrush(enabled ? SwatchColor() : palette().color(QPalette::Button));
    // The outline adds a pixel to the right and below, hence one less each way.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (enabled && m_automatic && m_automatic->crossed && m_color == ColorPalette::kAutomatic) {
        painter.setPen(QPen(Qt::red, 1.5));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(swatch.bottomLeft() + QPoint(2, -2), swatch.topRight() + QPoint(-2, 2));
    }
}
