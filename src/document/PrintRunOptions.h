#pragma once
// How a run of QSL cards goes onto the paper: the sheet layout, where on the first sheet it
// starts, how far the printer's pages are off, and how many contacts with one station may
// share a card.

#include "CardStock.h"
#include "model/ContactRow.h"

#include <algorithm>
#include <optional>

struct PrintRunOptions {
    // A printer placing its pages more than this far off needs repair, not calibration.
    static constexpr double kMaxOffsetMm = 25;

    // The stock of the layout, unless a stock is given.
    SheetLayout layout = SheetLayout::FourUp;
    std::optional<CardStock> stock;
    // Cells that reach into the printer's unprintable border: every card of the page is made
    // smaller by one factor until all lie within the printable area. Off, cards keep their size
    // and lose what falls into the border.
    bool fitPrintable = true;
    // The first card's position on the first sheet, from 1: a sheet whose first cards were
    // used already. Always 1 with one card per page.
    int startPosition = 1;
    // Moves everything printed right and down (negative: left and up), in millimetres.
    double offsetXMm = 0;
    double offsetYMm = 0;
    // Consecutive contacts with the same call share a card, up to this many (1: one each).
    int contactsPerCard = 1;
    // The positions of the last sheet that no contact fills get cards with empty QSO fields;
    // off, they stay untouched, so the sheet's unused cards can go through the printer again.
    bool fillLastSheet = true;
};

constexpr int CardsPerSheet(SheetLayout layout) { return layout == SheetLayout::OneUp ? 1 : 4; }

// The cards a page of the run's stock holds; at least one.
inline int CardsPerSheet(const PrintRunOptions& options)
{
    return options.stock ? std::max(1, options.stock->CellsPerPage()) : CardsPerSheet(options.layout);
}

// The pages a run of this many cards takes, from the start position on; at least one.
inline int PagesFor(int cards, const PrintRunOptions& options)
{
    const int perSheet = CardsPerSheet(options);
    const int start = std::clamp(options.startPosition, 1, perSheet);
    const int positions = start - 1 + cards;
    return positions <= 0 ? 1 : (positions + perSheet - 1) / perSheet;
}

// Where the next run starts on the sheet this run of so many cards leaves: at the position after
// its last card, or at 1 when the run used the sheet up or filled its rest with blank cards.
inline int NextStartPosition(int cards, const PrintRunOptions& options)
{
    if (options.fillLastSheet)
        return 1;
    const int perSheet = CardsPerSheet(options);
    const int start = std::clamp(options.startPosition, 1, perSheet);
    return (start - 1 + std::max(cards, 0)) % perSheet + 1;
}
