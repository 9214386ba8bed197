#pragma once
// A card stock: the paper a run prints on and where its cards lie. The cells are laid out on the
// paper in columns and rows from the first cell's top-left corner, each the next pitch further
// on; a card fills its cell, turned when the cells stand upright, so that its long side follows
// the cell's long side.
//
// A stock is loose paper, a sheet of perforated cards, a sheet of labels or a roll of labels.
// Loose paper may be printed a little smaller so that the cards stay within the printer's
// printable area; on the others every cell is cut or perforated where it is, so a card printed
// smaller would miss its cell's edges, and they always print at their full size.
//
// The two stocks every earlier version printed on (four cards on A4, one postcard a page) keep
// their own placement, worked out from the printable area in device pixels (see
// print/CardLayout.h), so their pages stay as they always were; their sizes here describe them
// for people.

#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

enum class SheetLayout {
    FourUp,  // four cards of 90 by 140 mm to a page, each turned
    OneUp,   // one postcard of 140 by 90 mm to a page, upright or turned as the page is
};

enum class StockKind {
    LoosePaper,
    CardSheet,
    LabelSheet,
    Roll,  // one label a page, as label printers feed them
};

struct CardStock {
    // The most cells a page may have: the smallest labels come some 300 to an A4 sheet, so more
    // are a typing error or a damaged file, not a stock.
    static constexpr int kMaxCells = 1000;
    // The widest and highest paper: no printer takes more, and a larger number is a typing error.
    static constexpr double kMaxPageMm = 2000;
    // The shortest side of a cell: a card smaller than this cannot be read, so a smaller number
    // is a typing error too (centimetres for millimetres).
    static constexpr double kMinCellMm = 10;

    QString name;
    // A paper size with a name, or Custom for a size given in millimetres only.
    QPageSize::PageSizeId pageId = QPageSize::Custom;
    // The paper as it lies in the printer, width and height, in millimetres.
    QSizeF pageMm;
    // A card's cell on the paper, width and height, in millimetres.
    QSizeF cellMm;
    int columns = 1;
    int rows = 1;
    // The first cell's top-left corner from the paper's top-left corner.
    QPointF marginMm;
    // From one cell's left edge to the next one's (width), and top edge to the next one's (height).
    QSizeF pitchMm;
    // The card lies turned in its cell: its top edge along the cell's left edge. Labels have no
    // up and down of their own: they lie as the design's face fits them (see print/StockFit.h).
    bool turned = false;
    StockKind kind = StockKind::LoosePaper;
    // One of the layouts of old, placed as it always was.
    std::optional<SheetLayout> classic;

    int CellsPerPage() const { return columns * rows; }
    friend bool operator==(const CardStock&, const CardStock&) = default;
};
