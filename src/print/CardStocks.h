#pragma once
// The card stocks a run can print on: the built-in ones, and what makes a stock one that prints.

#include "document/PrintRunOptions.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// What a printer makes of a stock's paper: its printable area on the paper, in millimetres from
// the paper's corner, the printer's name when it cannot take the paper at all, and its name when
// it prints on one side of a sheet only.
struct PaperCheck {
    QRectF printableMm;
    QString refusingPrinter;
    QString oneSidedPrinter;
};

namespace CardStocks {

// Every built-in stock; the first, four cards on A4, is the default, and the second is the
// postcard stock of the one-card layout. The card stocks come first, then the label products
// most used for QSL labels.
std::span<const CardStock> BuiltIn();
// The built-in stock of a layout.
const CardStock& Of(SheetLayout layout);
// The stock a run prints on: its own, or its layout's.
CardStock Of(const PrintRunOptions& options);
// The stock of that name among these, ignoring case; null when none has it.
const CardStock* Find(std::span<const CardStock> stocks, const QString& name);

// What keeps a stock from printing, for the user: an empty name or one with a control
// character, empty, tiny or huge sizes, too many cells, cells off the page or over one another.
// Nothing for a stock that prints. Whether its cells fit a design is StockFit's to say.
std::optional<QString> Problem(const CardStock& stock);
// Tab, NUL, escape, line breaks and the like: characters that would break a one-line-a-stock list.
bool BreaksLists(QChar c);
// Only cards on loose paper may be printed smaller to stay within the printable area: cut,
// perforated or rolled cells are where they are.
bool MayShrink(const CardStock& stock);
// "loose paper", "card sheet", "label sheet" or "roll".
QString KindText(StockKind kind);
// The far corner of the last cell, in millimetres from the paper's top-left corner.
QPointF Reach(const CardStock& stock);
// Whether every cell lies on paper of that size, as it lies.
bool FitsOn(const CardStock& stock, const QSizeF& paperMm);

// The stock's paper as printers and PDF files know it, upright, with how it lies.
QPageSize PaperSize(const CardStock& stock);
QPageLayout::Orientation PaperOrientation(const CardStock& stock);
// The size of a named paper as it lies: upright, or wider than high.
QSizeF PaperMm(QPageSize::PageSizeId id, QPageLayout::Orientation orientation);

// "Letter" or "210 x 297 mm", and "88.9 x 139.7 mm": sizes as the user reads them.
QString PageText(const CardStock& stock);
QString SizeText(const QSizeF& mm);

}  // namespace CardStocks
