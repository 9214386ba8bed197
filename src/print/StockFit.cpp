#include "StockFit.h"

#include "CardStocks.h"
#include "document/CardFace.h"
#include "document/Design.h"
#include "platform/Saturate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
// How far a cell's shape may differ from the card's before the card, drawn at the cell's size,
// looks stretched: 1 %, and a little more so that 140 by 90 mm, the size most QSL cards are
// printed at, counts (it is 1.01 % narrower than the 550 by 350 canvas).
constexpr double kShapeSlack = 0.011;
// How far a cell's size may differ from any other face's.
constexpr double kSizeSlack = 0.01;
// Cuts smaller than this are the printable area's rounding to device pixels, not a loss.
constexpr double kCutMm = 0.05;

bool Near(double value, double wanted) { return std::abs(value / wanted - 1) <= kSizeSlack; }

// Whether the face, turned in the cell or not, takes the cell.
bool Takes(const QSizeF& cellMm, bool turned, const QSizeF& faceMm)
{
    const QSizeF face = turned ? faceMm.transposed() : faceMm;
    if (face.isEmpty() || cellMm.isEmpty())
        return false;
    if (StockFit::IsCardFace(faceMm))
        return std::abs(cellMm.width() / cellMm.height() / (face.width() / face.height()) - 1) <= kShapeSlack;
    return Near(cellMm.width(), face.width()) && Near(cellMm.height(), face.height());
}

bool EitherWayRound(const CardStock& stock) { return StockFit::IsLabelStock(stock); }

// To a tenth of a millimetre, as labels are sold.
QString Tenths(double mm) { return QLocale::c().toString(std::round(mm * 10) / 10, 'g', 6); }
QString Size(const QSizeF& mm) { return QStringLiteral("%1 × %2 mm").arg(Tenths(mm.width()), Tenths(mm.height())); }

// "1–3, 5, 19–21": cell numbers from 1, runs joined.
QString Numbers(const std::vector<int>& indices)
{
    QStringList runs;
    for (size_t i = 0; i < indices.size();) {
        size_t end = i;
        while (end + 1 < indices.size() && indices[end + 1] == indices[end] + 1)
            ++end;
        runs << (end == i ? QString::number(indices[i] + 1)
                          : QStringLiteral("%1–%2").arg(indices[i] + 1).arg(indices[end] + 1));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}
}  // namespace

namespace StockFit {

QSizeF CardFaceMm() { return CardFace().Mm(); }

bool IsCardFace(const QSizeF& faceMm)
{
    const QSizeF card = CardFaceMm();
    return std::abs(faceMm.width() - card.width()) < 1e-6 && std::abs(faceMm.height() - card.height()) < 1e-6;
}

bool IsLabelStock(const CardStock& stock)
{
    return stock.kind == StockKind::LabelSheet || stock.kind == StockKind::Roll;
}

std::optional<CardFace> FaceOf(const CardStock& stock)
{
    if (!IsLabelStock(stock))
        return CardFace();
    const QSizeF cell = stock.cellMm;
    return CardFace::FromMm(std::max(cell.width(), cell.height()), std::min(cell.width(), cell.height()));
}

std::vector<CardPlace> FaceInCells(std::vector<CardPlace> cells, const CardStock& stock, const QSizeF& faceMm)
{
    if (IsCardFace(faceMm) || stock.cellMm.isEmpty())
        return cells;
    // The face as it lies on the page, and how much of its cell's place it takes either way.
    const QSizeF onPage = stock.turned ? faceMm.transposed() : faceMm;
    for (CardPlace& place : cells) {
        const Rect& r = place.rect;
        const double width = double(r.Width()) * onPage.width() / stock.cellMm.width();
        const double height = double(r.Height()) * onPage.height() / stock.cellMm.height();
        // Whole device pixels about the cell's middle, as the cells themselves are rounded.
        const double left = (double(r.left) + double(r.right) - width) / 2;
        const double top = (double(r.top) + double(r.bottom) - height) / 2;
        place.rect = {SaturatedFromReal(std::round(left)), SaturatedFromReal(std::round(top)),
                      SaturatedFromReal(std::round(left + width)), SaturatedFromReal(std::round(top + height))};
    }
    return cells;
}

std::optional<CardStock> ForFace(const CardStock& stock, const QSizeF& faceMm)
{
    if (Takes(stock.cellMm, stock.turned, faceMm))
        return stock;
    if (!EitherWayRound(stock) || !Takes(stock.cellMm, !stock.turned, faceMm))
        return std::nullopt;
    CardStock turned = stock;
    turned.turned = !stock.turned;
    return turned;
}

std::optional<QString> Misfit(const CardStock& stock, const QSizeF& faceMm)
{
    if (ForFace(stock, faceMm))
        return std::nullopt;
    if (EitherWayRound(stock))
        return QCoreApplication::translate("StockFit", "%1: its labels are %2, the design is %3.")
            .arg(stock.name, Size(stock.cellMm), Size(faceMm));
    const QString named = QCoreApplication::translate("StockFit", "The stock \"%1\": ").arg(stock.name);
    if (Takes(stock.cellMm, !stock.turned, faceMm))
        return named + (stock.turned
                            ? QCoreApplication::translate(
                                  "StockFit", "the cells are wider than high, so the card must not be turned in them.")
                            : QCoreApplication::translate(
                                  "StockFit", "the cells are higher than wide, so the card must lie turned in them."));
    if (!StockFit::IsCardFace(faceMm))
        return named + QCoreApplication::translate("StockFit", "its cells are %1, the design is %2.")
                           .arg(Size(stock.cellMm), Size(faceMm));
    // The card's long side along the cell's long side, and the short side that goes with it.
    const double longSide = std::max(stock.cellMm.width(), stock.cellMm.height());
    return named + QCoreApplication::translate(
                       "StockFit", "cells of %1 would stretch the card out of its proportions of %2 by %3; a cell "
                                   "%4 mm long is %5 mm wide.")
                       .arg(CardStocks::SizeText(stock.cellMm))
                       .arg(Design::kCardWidth)
                       .arg(Design::kCardHeight)
                       .arg(QLocale::c().toString(longSide, 'g', 6),
                            Tenths(longSide * Design::kCardHeight / Design::kCardWidth));
}

std::vector<CutCell> CutCells(const CardStock& stock, const QRectF& printableMm)
{
    std::vector<CutCell> cut;
    for (int i = 0; i < stock.CellsPerPage(); ++i) {
        const QRectF cell = CellMm(stock, i);
        const double mm = std::max({printableMm.left() - cell.left(), printableMm.top() - cell.top(),
                                    cell.right() - printableMm.right(), cell.bottom() - printableMm.bottom()});
        if (mm > kCutMm)
            cut.push_back({i, std::min(mm, std::max(cell.width(), cell.height()))});
    }
    return cut;
}

QString CutText(const CardStock& stock, const QRectF& printableMm)
{
    // The cells by what they lose, to a tenth of a millimetre, the largest loss first.
    std::map<double, std::vector<int>, std::greater<>> byLoss;
    for (const CutCell& cell : CutCells(stock, printableMm))
        byLoss[std::round(cell.mm * 10) / 10].push_back(cell.index);
    if (byLoss.empty())
        return {};
    QStringList losses;
    for (const auto& [mm, cells] : byLoss)
        losses << (cells.size() == 1 ? QCoreApplication::translate("StockFit", "cell %1 by %2 mm")
                                     : QCoreApplication::translate("StockFit", "cells %1 by %2 mm"))
                      .arg(Numbers(cells), QLocale::c().toString(mm, 'g', 6));
    return QCoreApplication::translate("StockFit", "Printed at 100 %, never smaller: the printer's border cuts %1.")
        .arg(losses.join(QStringLiteral(", ")));
}

}  // namespace StockFit
