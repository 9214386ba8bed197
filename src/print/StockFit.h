#pragma once
// Whether a stock's cells take a design's face, and what the printer's printable area cuts off
// the cells of a stock that never shrinks its cards.
//
// A face is the design's size on paper in millimetres. The card design's face keeps the rule
// every card stock was made for: any cell of the card's shape (550:350 within 1.1 %) takes it,
// at the cell's size. Any other face needs cells of its own size within 1 %. A card lies in its
// cell as its stock says (turned or not); a label has no up and down of its own, so a label
// sheet or roll takes the face either way round.

#include "CardLayout.h"
#include "document/CardFace.h"
#include "document/CardStock.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace StockFit {

// The card design's face: 550 by 350 pixels at 550 pixels to 140 mm (CardFace::Mm).
QSizeF CardFaceMm();
// Whether the face is the card's.
bool IsCardFace(const QSizeF& faceMm);
// The face of a design made for the stock: a label product's label, wider than high as a label
// is read (its stock takes it either way round); the card for every other stock. Nothing for a
// label larger than a face may be.
std::optional<CardFace> FaceOf(const CardStock& stock);
// Whether the stock is a product of labels, on sheets or a roll.
bool IsLabelStock(const CardStock& stock);

// The stock as it prints the face, turned the way its cells take it; nothing when they do not.
std::optional<CardStock> ForFace(const CardStock& stock, const QSizeF& faceMm);
// Why the stock's cells do not take the face, for the user ("Avery L7163: its labels are
// 99.1 × 38.1 mm, the design is 63.5 × 38.1 mm."); nothing when they do.
std::optional<QString> Misfit(const CardStock& stock, const QSizeF& faceMm);

// Where the face prints in the places of the stock's cells (CardPlaces): the card fills each
// cell, at the cell's size; any other face has its own size about the cell's middle, so that a
// label prints at exactly its millimetres in a cell a little larger or smaller. The stock is as
// ForFace turned it.
std::vector<CardPlace> FaceInCells(std::vector<CardPlace> cells, const CardStock& stock, const QSizeF& faceMm);

// A cell that reaches beyond the printable area, by at most mm on any side.
struct CutCell {
    int index = 0;
    double mm = 0;
    friend bool operator==(const CutCell&, const CutCell&) = default;
};
// The cells the printable area cuts, in printing order.
std::vector<CutCell> CutCells(const CardStock& stock, const QRectF& printableMm);
// What a printer with that printable area does to the cells of a stock that never shrinks,
// for the user: which cells lose how much at their full size. Empty when none is cut.
QString CutText(const CardStock& stock, const QRectF& printableMm);

}  // namespace StockFit
