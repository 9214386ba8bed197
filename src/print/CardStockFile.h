#pragma once
// The user's own card stocks, kept in a text file a person can read and mend:
//
//     # comments and empty lines are skipped
//     [Perforated cards, 2 x 2]
//     page = Letter              (a paper's name, "A4 landscape", or "215.9 x 279.4" in mm)
//     cell = 88.9 x 139.7        (width x height in mm)
//     grid = 2 x 2               (columns x rows; 1 x 1 when left out)
//     margin = 9.525 x 0         (the first cell's left x top edge; 0 x 0 when left out)
//     pitch = 107.95 x 139.7     (cell to cell across x down; the cell when left out)
//     turned = yes               (the card turned in its cell; no when left out)
//     kind = card sheet          (loose paper, card sheet, label sheet or roll; loose paper when
//                                 left out: only cards on loose paper shrink to the printable area)
//
// A stock must print (CardStocks::Problem: a name without tabs, line breaks or other control
// characters among them) and have a name of its own, not one of another stock of the file or of
// the built-in ones. A file that breaks a rule is read as nothing, and the
// error names its line.

#include "document/CardStock.h"
#include "platform/Result.h"

#include <span>
#include <vector>

namespace CardStockFile {

// stocks.txt in the program's data folder (under $XDG_DATA_HOME).
QString DefaultPath();

Result<std::vector<CardStock>> Parse(const QByteArray& text);
Result<std::vector<CardStock>> Read(const QString& path);

QByteArray Format(std::span<const CardStock> stocks);
// A file of stocks larger than this was not written by a person or by this program, and is not read.
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;

// Writes the whole file or leaves the old one as it was.
Result<> Write(const QString& path, std::span<const CardStock> stocks);

}  // namespace CardStockFile
