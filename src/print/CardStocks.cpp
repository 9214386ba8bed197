#include "CardStocks.h"

#include "document/Design.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// Lengths closer than this are the same: stocks are measured with a ruler, and sizes in inches
// turned into millimetres are not exact.
constexpr double kSlackMm = 0.05;
// How far a cell's shape may differ from the card's before the card, drawn at the cell's size,
// looks stretched: 1 %, and a little more so that 140 by 90 mm, the size most QSL cards are
// printed at, counts (it is 1.01 % narrower than the 550 by 350 canvas).
constexpr double kShapeSlack = 0.011;

CardStock Stock(const char* name, QPageSize::PageSizeId id, QSizeF pageMm, QSizeF cellMm, int columns, int rows,
                QPointF marginMm, QSizeF pitchMm, bool turned, std::optional<SheetLayout> classic = {})
{
    return {QString::fromUtf8(name), id, pageMm, cellMm, columns, rows, marginMm, pitchMm, turned, classic};
}

std::vector<CardStock> MakeBuiltIn()
{
    constexpr double inch = 25.4;
    // Quarter-letter postcard cells of 4.25 by 5.5 inches, each with a 3.5 by 5.5 inch card in
    // its middle.
    const double letterCell = 4.25 * inch;
    const double letterCard = 3.5 * inch;
    return {
        // The 90 by 140 mm cards lie 5 device pixels apart from the printable area's corner;
        // the pitch says about how far that is.
        Stock("A4, 4 cards 90 × 140 mm", QPageSize::A4, {210, 297}, {90, 140}, 2, 2, {5, 5}, {90.4, 140.4}, true,
              SheetLayout::FourUp),
        Stock("Postcard 140 × 90 mm, 1 card", QPageSize::Custom, {140, 90}, {140, 90}, 1, 1, {0, 0}, {140, 90}, false,
              SheetLayout::OneUp),
        Stock("US Letter, 4 cards 3.5 × 5.5 in", QPageSize::Letter, {8.5 * inch, 11 * inch}, {letterCard, 5.5 * inch},
              2, 2, {(letterCell - letterCard) / 2, 0}, {letterCell, 5.5 * inch}, true),
        Stock("Photo paper 6 × 4 in, 1 card", QPageSize::Custom, {6 * inch, 4 * inch}, {140, 89}, 1, 1,
              {(6 * inch - 140) / 2, (4 * inch - 89) / 2}, {140, 89}, false),
        Stock("A6 photo paper, 1 card", QPageSize::A6, {148, 105}, {140, 89}, 1, 1, {4, 8}, {140, 89}, false),
        // 5 mm apart, for the guillotine's cuts.
        Stock("A4, 3 cards 140 × 90 mm upright", QPageSize::A4, {210, 297}, {140, 90}, 1, 3, {35, 8.5}, {140, 95},
              false),
    };
}

bool Positive(const QSizeF& size) { return size.width() > 0 && size.height() > 0; }

// How much wider for its height the card is drawn in cells of this size, turned or not, than
// designed: 1 for a cell of the card's shape.
double Stretch(const QSizeF& cellMm, bool turned)
{
    const QSizeF card = turned ? cellMm.transposed() : cellMm;
    return card.width() / card.height() / (double(Design::kCardWidth) / Design::kCardHeight);
}

bool CardShaped(const QSizeF& cellMm, bool turned) { return std::abs(Stretch(cellMm, turned) - 1) <= kShapeSlack; }

QString Mm(double value) { return QLocale::c().toString(value, 'g', 6); }
}  // namespace

namespace CardStocks {

std::span<const CardStock> BuiltIn()
{
    static const std::vector<CardStock> stocks = MakeBuiltIn();
    return stocks;
}

const CardStock& Of(SheetLayout layout) { return BuiltIn()[layout == SheetLayout::OneUp ? 1 : 0]; }

CardStock Of(const PrintRunOptions& options) { return options.stock ? *options.stock : Of(options.layout); }

const CardStock* Find(std::span<const CardStock> stocks, const QString& name)
{
    for (const CardStock& stock : stocks)
        if (stock.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &stock;
    return nullptr;
}

std::optional<QString> Problem(const CardStock& stock)
{
    if (stock.name.trimmed().isEmpty())
        return QStringLiteral("A card stock needs a name.");
    const QString named = QStringLiteral("The stock \"%1\": ").arg(stock.name);
    if (!Positive(stock.pageMm))
        return named + QStringLiteral("the page needs a width and a height above 0 mm.");
    if (stock.pageMm.width() > CardStock::kMaxPageMm || stock.pageMm.height() > CardStock::kMaxPageMm)
        return named + QStringLiteral("the page is at most %1 mm wide and high.").arg(CardStock::kMaxPageMm);
    if (!Positive(stock.cellMm))
        return named + QStringLiteral("the cells need a width and a height above 0 mm.");
    if (std::min(stock.cellMm.width(), stock.cellMm.height()) < CardStock::kMinCellMm)
        return named +
               QStringLiteral("cells of %1 are too small for a card, which is at least %2 mm on its short side.")
                   .arg(SizeText(stock.cellMm))
                   .arg(CardStock::kMinCellMm);
    if (!CardShaped(stock.cellMm, stock.turned)) {
        if (CardShaped(stock.cellMm, !stock.turned))
            return named +
                   (stock.turned
                        ? QStringLiteral("the cells are wider than high, so the card must not be turned in them.")
                        : QStringLiteral("the cells are higher than wide, so the card must lie turned in them."));
        // The card's long side along the cell's long side, and the short side that goes with it.
        const double longSide = std::max(stock.cellMm.width(), stock.cellMm.height());
        return named +
               QStringLiteral("cells of %1 would stretch the card out of its proportions of %2 by %3; a cell "
                              "%4 mm long is %5 mm wide.")
                   .arg(SizeText(stock.cellMm))
                   .arg(Design::kCardWidth)
                   .arg(Design::kCardHeight)
                   .arg(Mm(longSide), Mm(std::round(longSide * Design::kCardHeight / Design::kCardWidth * 10) / 10));
    }
    if (stock.columns < 1 || stock.rows < 1)
        return named + QStringLiteral("there is at least one column and one row of cells.");
    if (stock.columns > CardStock::kMaxCells || stock.rows > CardStock::kMaxCells ||
        stock.CellsPerPage() > CardStock::kMaxCells)
        return named + QStringLiteral("%1 cells are more than the %2 a page may have.")
                           .arg(qint64(stock.columns) * stock.rows)
                           .arg(CardStock::kMaxCells);
    if (stock.marginMm.x() < 0 || stock.marginMm.y() < 0)
        return named + QStringLiteral("the margins are 0 mm or more.");
    if ((stock.columns > 1 && stock.pitchMm.width() < stock.cellMm.width() - kSlackMm) ||
        (stock.rows > 1 && stock.pitchMm.height() < stock.cellMm.height() - kSlackMm))
        return named + QStringLiteral("the pitch is less than the cell, so the cells lie over one another.");
    if (!FitsOn(stock, stock.pageMm)) {
        const QPointF reach = Reach(stock);
        return named + QStringLiteral("the cells reach %1 by %2 mm, beyond the page of %3.")
                           .arg(Mm(reach.x()), Mm(reach.y()), SizeText(stock.pageMm));
    }
    return std::nullopt;
}

QPointF Reach(const CardStock& stock)
{
    return stock.marginMm + QPointF((stock.columns - 1) * stock.pitchMm.width() + stock.cellMm.width(),
                                    (stock.rows - 1) * stock.pitchMm.height() + stock.cellMm.height());
}

bool FitsOn(const CardStock& stock, const QSizeF& paperMm)
{
    const QPointF reach = Reach(stock);
    return reach.x() <= paperMm.width() + kSlackMm && reach.y() <= paperMm.height() + kSlackMm;
}

QPageLayout::Orientation PaperOrientation(const CardStock& stock)
{
    return stock.pageMm.width() > stock.pageMm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize PaperSize(const CardStock& stock)
{
    if (stock.pageId != QPageSize::Custom)
        return QPageSize(stock.pageId);
    const QSizeF upright(std::min(stock.pageMm.width(), stock.pageMm.height()),
                         std::max(stock.pageMm.width(), stock.pageMm.height()));
    return QPageSize(upright, QPageSize::Millimeter, stock.name);
}

QSizeF PaperMm(QPageSize::PageSizeId id, QPageLayout::Orientation orientation)
{
    const QSizeF upright = QPageSize(id).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? upright.transposed() : upright;
}

QString SizeText(const QSizeF& mm) { return QStringLiteral("%1 x %2 mm").arg(Mm(mm.width()), Mm(mm.height())); }

QString PageText(const CardStock& stock)
{
    if (stock.pageId == QPageSize::Custom)
        return SizeText(stock.pageMm);
    const QString key = QPageSize(stock.pageId).key();
    return PaperOrientation(stock) == QPageLayout::Landscape ? key + QStringLiteral(" landscape") : key;
}

}  // namespace CardStocks
