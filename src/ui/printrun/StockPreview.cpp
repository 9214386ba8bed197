/*
 * Draws a stock's page and its cells scaled to fit the widget. SetStock() stores the stock and
 * asks for a repaint; paintEvent() then works everything out again from the stored stock. It draws
 * in millimetres, so lengths meant in pixels are divided by the scale.
 */
#include "StockPreview.h"

#include "print/CardLayout.h"

#include <QPainter>

#include <algorithm>

StockPreview::StockPreview(QWidget* parent) : QWidget(parent) { setMinimumSize(120, 140); }

void StockPreview::SetStock(const CardStock& stock)
{
    m_stock = stock;
    update();
}

void StockPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    const QSizeF page = m_stock.pageMm;
    if (page.width() <= 0 || page.height() <= 0)
        return;
    // The page and every cell, also one off the page, as large as the widget allows, in its
    // middle, measured in millimetres.
    const QRectF paper(QPointF(), page);
    // Bounds both loops below, whatever the stock's fields multiply to.
    const int cells = std::clamp(m_stock.CellsPerPage(), 0, CardStock::kMaxCells);
    QRectF shown = paper;
    for (int i = 0; i < cells; ++i)
        shown |= CellMm(m_stock, i);
    // Leaves 8 pixels free on each side: a 210 x 297 page in 260 x 300 pixels gets min(244 / 210,
    // 284 / 297), about 0.96.
    const double scale = std::min((width() - 16) / shown.width(), (height() - 16) / shown.height());
    if (scale <= 0)
        return;
    // The transform set last acts first: the shown corner moves to the origin, is scaled to
    // pixels, then centred.
    painter.translate((width() - shown.width() * scale) / 2, (height() - shown.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.translate(-shown.topLeft());
    painter.fillRect(paper.translated(1.5 / scale, 1.5 / scale), QColor(0, 0, 0, 60));
    painter.fillRect(paper, Qt::white);
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(paper);
    QFont font = painter.font();
    const double cellSide = std::min(m_stock.cellMm.width(), m_stock.cellMm.height());
    // Counted in millimetres here; the number stays under about 40 pixels, and at least 1 because
    // Qt refuses a size of 0.
    font.setPixelSize(std::max(1, int(std::min(cellSide * 0.4, 40.0 / scale))));
    painter.setFont(font);
    for (int i = 0; i < cells; ++i) {
        const QRectF cell = CellMm(m_stock, i);
        // The 0.05 mm inset keeps rounding from marking a cell flush with the paper's edge.
        const bool off = !paper.contains(cell.adjusted(0.05, 0.05, -0.05, -0.05));
        painter.setPen(QPen(off ? Qt::red : palette().color(QPalette::Highlight), 0));
        painter.setBrush(off ? QColor(255, 0, 0, 40) : QColor(0, 90, 200, 30));
        painter.drawRect(cell);
        // The card's top edge: the cell's top, or its left side for a turned card.
        const QLineF top =
            m_stock.turned ? QLineF(cell.topLeft(), cell.bottomLeft()) : QLineF(cell.topLeft(), cell.topRight());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5 / scale));
        painter.drawLine(top);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
    }
}
