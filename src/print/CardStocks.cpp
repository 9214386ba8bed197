/*
 * Holds the built-in stocks and judges whether a stock can be printed. The built-in list is made
 * once, on first use, from hand-written card stocks and an embedded label text that runs through
 * the same parser as the label database. That parser calls back into Problem, so nothing Problem
 * uses may ask for BuiltIn. Problem rests on Reach and FitsOn for the geometry, and other
 * functions turn a stock into the paper size, orientation and text that printers and users get.
 */
#include "CardStocks.h"

#include "LabelTemplates.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// Lengths closer than this are the same: stocks are measured with a ruler, and sizes in inches
// turned into millimetres are not exact.
constexpr double kSlackMm = 0.05;

// The name is read as UTF-8, since some names below hold a multiplication sign. pageMm is the
// paper as it lies, so a landscape A6 is given as 148 by 105 although its id names the upright
// paper.
CardStock Stock(const char* name, QPageSize::PageSizeId id, QSizeF pageMm, QSizeF cellMm, int columns, int rows,
                QPointF marginMm, QSizeF pitchMm, bool turned, StockKind kind = StockKind::LoosePaper,
                std::optional<SheetLayout> classic = {})
{
    return {QString::fromUtf8(name), id, pageMm, cellMm, columns, rows, marginMm, pitchMm, turned, kind, classic};
}

// The label products most QSL labels are printed on, in the makers' own millimetres and inches
// (the gLabels database rounds some of them to points: its L7160 is 64 mm wide, its Zweckform
// 3475 70.05 mm, three of them wider than the paper), and the Brother rolls by their present
// names.
constexpr char kBuiltInLabels[] = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Avery" part="L7160" size="A4">
    <Label-rectangle id="0" width="63.5mm" height="38.1mm">
      <Layout nx="3" ny="7" x0="7.25mm" y0="15.15mm" dx="66.04mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7163" size="A4">
    <Label-rectangle id="0" width="99.1mm" height="38.1mm">
      <Layout nx="2" ny="7" x0="4.65mm" y0="15.15mm" dx="101.6mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7161" size="A4">
    <Label-rectangle id="0" width="63.5mm" height="46.6mm">
      <Layout nx="3" ny="6" x0="7.25mm" y0="8.7mm" dx="66.04mm" dy="46.6mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Zweckform" part="3475" size="A4">
    <Label-rectangle id="0" width="70mm" height="36mm">
      <Layout nx="3" ny="8" x0="0" y0="4.5mm" dx="70mm" dy="36mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5160" size="US-Letter">
    <Label-rectangle id="0" width="2.625in" height="1in">
      <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5163" size="US-Letter">
    <Label-rectangle id="0" width="4in" height="2in">
      <Layout nx="2" ny="5" x0="0.15625in" y0="0.5in" dx="4.1875in" dy="2in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5164" size="US-Letter">
    <Label-rectangle id="0" width="4in" height="3.333333333in">
      <Layout nx="2" ny="3" x0="0.15625in" y0="0.5in" dx="4.1875in" dy="3.333333333in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Brother" part="DK-11209" size="Other" width="62mm" height="29mm">
    <Label-rectangle id="0" width="62mm" height="29mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Brother" part="DK-11208" size="Other" width="38mm" height="90mm">
    <Label-rectangle id="0" width="38mm" height="90mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Dymo" part="99012" size="Other" width="36mm" height="89mm">
    <Label-rectangle id="0" width="36mm" height="89mm">
      <Layout nx="1" ny="1" x0="0pt" y0="0pt" dx="36mm" dy="89mm"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)";

std::vector<CardStock> MakeBuiltIn()
{
    constexpr double inch = 25.4;
    // Quarter-letter postcard cells of 4.25 by 5.5 inches, each with a 3.5 by 5.5 inch card in
    // its middle.
    const double letterCell = 4.25 * inch;
    // In millimetres the cell is 107.95 and the card 88.9 wide, so the margin below comes to
    // (107.95 - 88.9) / 2 = 9.525, and the second card starts at 9.525 + 107.95 = 117.475.
    const double letterCard = 3.5 * inch;
    std::vector<CardStock> stocks = {
        // The 90 by 140 mm cards lie 5 device pixels apart from the printable area's corner;
        // the pitch says about how far that is.
        Stock("A4, 4 cards 90 × 140 mm", QPageSize::A4, {210, 297}, {90, 140}, 2, 2, {5, 5}, {90.4, 140.4}, true,
              StockKind::LoosePaper, SheetLayout::FourUp),
        Stock("Postcard 140 × 90 mm, 1 card", QPageSize::Custom, {140, 90}, {140, 90}, 1, 1, {0, 0}, {140, 90}, false,
              StockKind::LoosePaper, SheetLayout::OneUp),
        // Perforated postcards: a card printed smaller would miss its perforations.
        Stock("US Letter, 4 cards 3.5 × 5.5 in", QPageSize::Letter, {8.5 * inch, 11 * inch}, {letterCard, 5.5 * inch},
              2, 2, {(letterCell - letterCard) / 2, 0}, {letterCell, 5.5 * inch}, true, StockKind::CardSheet),
        Stock("Photo paper 6 × 4 in, 1 card", QPageSize::Custom, {6 * inch, 4 * inch}, {140, 89}, 1, 1,
              {(6 * inch - 140) / 2, (4 * inch - 89) / 2}, {140, 89}, false),
        Stock("A6 photo paper, 1 card", QPageSize::A6, {148, 105}, {140, 89}, 1, 1, {4, 8}, {140, 89}, false),
        // 5 mm apart, for the guillotine's cuts.
        Stock("A4, 3 cards 140 × 90 mm upright", QPageSize::A4, {210, 297}, {140, 90}, 1, 3, {35, 8.5}, {140, 95},
              false),
    };
    const LabelCatalog labels = LabelTemplates::Parse(QByteArray(kBuiltInLabels), QStringLiteral("built-in labels"));
    // The text is part of the program, so a template that does not read is a mistake in this
    // source; qFatal ends the program at the first use of the list rather than running with labels
    // missing.
    if (!labels.problems.isEmpty() || !labels.leftOut.empty())
        qFatal("the built-in labels do not read: %s", qPrintable(labels.problems.join(u' ')));
    stocks.insert(stocks.end(), labels.stocks.begin(), labels.stocks.end());
    return stocks;
}

std::optional<QChar> ControlCharacter(const QString& name)
{
    const auto found = std::find_if(name.begin(), name.end(), CardStocks::BreaksLists);
    return found == name.end() ? std::nullopt : std::optional(*found);
}

bool Positive(const QSizeF& size) { return size.width() > 0 && size.height() > 0; }

QString Mm(double value) { return QLocale::c().toString(value, 'g', 6); }
}  // namespace

namespace CardStocks {

std::span<const CardStock> BuiltIn()
{
    // Made by the first call and kept until the program ends, so spans and references into it stay
    // valid. MakeBuiltIn must not come back here, even through LabelTemplates::Parse: entering a
    // static again during its own initialisation is undefined in C++.
    static const std::vector<CardStock> stocks = MakeBuiltIn();
    return stocks;
}

// Relies on the order in MakeBuiltIn: index 0 is the four-card A4 stock, index 1 the single
// postcard. New stocks therefore go after these two.
const CardStock& Of(SheetLayout layout) { return BuiltIn()[layout == SheetLayout::OneUp ? 1 : 0]; }

CardStock Of(const PrintRunOptions& options) { return options.stock ? *options.stock : Of(options.layout); }

const CardStock* Find(std::span<const CardStock> stocks, const QString& name)
{
    // The first match wins, so in a joined list an earlier stock hides a later one of the same
    // name. The result points into the caller's span and lives only as long as its stocks.
    for (const CardStock& stock : stocks)
        if (stock.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &stock;
    return nullptr;
}

bool BreaksLists(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

bool MayShrink(const CardStock& stock) { return stock.kind == StockKind::LoosePaper; }

QString KindText(StockKind kind)
{
    switch (kind) {
    case StockKind::LoosePaper: return QStringLiteral("loose paper");
    case StockKind::CardSheet: return QStringLiteral("card sheet");
    case StockKind::LabelSheet: return QStringLiteral("label sheet");
    case StockKind::Roll: return QStringLiteral("roll");
    }
    return {};
}

// Gives the first fault only, and the order matters: later checks count on what earlier ones have
// settled, such as positive sizes and counts of at least 1 before Reach is worked out.
std::optional<QString> Problem(const CardStock& stock)
{
    if (stock.name.trimmed().isEmpty())
        return QCoreApplication::translate("CardStocks", "A card stock needs a name.");
    // This message leaves out the name itself, which would carry the control character along. The
    // code is padded to four hex digits: a tab, 9, reads U+0009.
    if (const std::optional<QChar> control = ControlCharacter(stock.name))
        return QCoreApplication::translate(
                   "CardStocks", "A card stock's name holds the control character U+%1: tabs, line breaks and the "
                                 "like would break the lists of stocks.")
            .arg(QString::number(control->unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    // Unnamed in LabelTemplates.cpp builds this beginning from the same words to cut it off again;
    // change both together.
    const QString named = QCoreApplication::translate("CardStocks", "The stock \"%1\": ").arg(stock.name);
    if (!Positive(stock.pageMm))
        return named + QCoreApplication::translate("CardStocks", "the page needs a width and a height above 0 mm.");
    if (stock.pageMm.width() > CardStock::kMaxPageMm || stock.pageMm.height() > CardStock::kMaxPageMm)
        return named + QCoreApplication::translate("CardStocks", "the page is at most %1 mm wide and high.")
                           .arg(CardStock::kMaxPageMm);
    if (!Positive(stock.cellMm))
        return named + QCoreApplication::translate("CardStocks", "the cells need a width and a height above 0 mm.");
    if (std::min(stock.cellMm.width(), stock.cellMm.height()) < CardStock::kMinCellMm)
        return named +
               QCoreApplication::translate(
                   "CardStocks", "cells of %1 are too small for a card, which is at least %2 mm on its short side.")
                   .arg(SizeText(stock.cellMm))
                   .arg(CardStock::kMinCellMm);
    if (stock.columns < 1 || stock.rows < 1)
        return named + QCoreApplication::translate("CardStocks", "there is at least one column and one row of cells.");
    // Each count is tested before their product, so CellsPerPage is asked only for two numbers
    // within the limit. The message multiplies in 64 bits because it is also reached with counts
    // whose product is too large for an int.
    if (stock.columns > CardStock::kMaxCells || stock.rows > CardStock::kMaxCells ||
        stock.CellsPerPage() > CardStock::kMaxCells)
        return named + QCoreApplication::translate("CardStocks", "%1 cells are more than the %2 a page may have.")
                           .arg(qint64(stock.columns) * stock.rows)
                           .arg(CardStock::kMaxCells);
    if (stock.marginMm.x() < 0 || stock.marginMm.y() < 0)
        return named + QCoreApplication::translate("CardStocks", "the margins are 0 mm or more.");
    // A pitch matters only where there is a second column or row. Cells of 38.1 mm at a pitch of
    // 38.06 still pass, being 0.04 short; at 38 they are refused.
    if ((stock.columns > 1 && stock.pitchMm.width() < stock.cellMm.width() - kSlackMm) ||
        (stock.rows > 1 && stock.pitchMm.height() < stock.cellMm.height() - kSlackMm))
        return named + QCoreApplication::translate(
                           "CardStocks", "the pitch is less than the cell, so the cells lie over one another.");
    if (!FitsOn(stock, stock.pageMm)) {
        const QPointF reach = Reach(stock);
        return named + QCoreApplication::translate("CardStocks", "the cells reach %1 by %2 mm, beyond the page of %3.")
                           .arg(Mm(reach.x()), Mm(reach.y()), SizeText(stock.pageMm));
    }
    return std::nullopt;
}

// The last cell starts columns - 1 pitches after the margin and ends one cell further. The
// four-card A4 stock reaches 5 + 90.4 + 90 = 185.4 mm across and 5 + 140.4 + 140 = 285.4 mm down.
QPointF Reach(const CardStock& stock)
{
    return stock.marginMm + QPointF((stock.columns - 1) * stock.pitchMm.width() + stock.cellMm.width(),
                                    (stock.rows - 1) * stock.pitchMm.height() + stock.cellMm.height());
}

bool FitsOn(const CardStock& stock, const QSizeF& paperMm)
{
    // The slack is for cells that fill the paper: three 70 mm columns without a margin reach the
    // full 210 mm of A4, and a rounding error in the last digits must not push them off it.
    const QPointF reach = Reach(stock);
    return reach.x() <= paperMm.width() + kSlackMm && reach.y() <= paperMm.height() + kSlackMm;
}

// A square page counts as upright.
QPageLayout::Orientation PaperOrientation(const CardStock& stock)
{
    return stock.pageMm.width() > stock.pageMm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize PaperSize(const CardStock& stock)
{
    if (stock.pageId != QPageSize::Custom)
        return QPageSize(stock.pageId);
    // A custom size is given shorter side first, because PaperOrientation tells separately how it
    // lies: a 140 by 90 mm postcard becomes 90 by 140 with Landscape. Passed as it lies, it would
    // be turned twice.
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
    // A 148 by 105 mm page with the id A6 reads "A6 landscape", the form the stock file's page
    // line takes; a custom page reads by its size alone.
    if (stock.pageId == QPageSize::Custom)
        return SizeText(stock.pageMm);
    const QString key = QPageSize(stock.pageId).key();
    return PaperOrientation(stock) == QPageLayout::Landscape ? key + QStringLiteral(" landscape") : key;
}

}  // namespace CardStocks
