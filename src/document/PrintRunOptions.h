#pragma once
// How a run of QSL cards goes onto the paper: the sheet layout, where on the first sheet it
// starts, how far the printer's pages are off, and how many contacts with one station may
// share a card.

#include "model/ContactRow.h"

enum class SheetLayout {
    FourUp,  // four cards of 90 by 140 mm to a page, each turned
    OneUp,   // one postcard of 140 by 90 mm to a page, upright or turned as the page is
};

struct PrintRunOptions {
    // A printer placing its pages more than this far off needs repair, not calibration.
    static constexpr double kMaxOffsetMm = 25;

    SheetLayout layout = SheetLayout::FourUp;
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

// The pages a run of this many cards takes, from the start position on; at least one.
constexpr int PagesFor(int cards, const PrintRunOptions& options)
{
    const int perSheet = CardsPerSheet(options.layout);
    const int start = options.startPosition < 1 ? 1 : options.startPosition > perSheet ? perSheet : options.startPosition;
    const int positions = start - 1 + cards;
    return positions <= 0 ? 1 : (positions + perSheet - 1) / perSheet;
}
