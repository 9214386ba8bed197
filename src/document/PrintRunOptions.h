#pragma once
// How a run of QSL cards goes onto the paper: the sheet layout, where on the first sheet it
// starts, how far the printer's pages are off, how many contacts with one station may share a
// card, and which sides of the cards it prints and how their backs reach the sheets.

#include "CardStock.h"
#include "DesignSide.h"
#include "model/ContactRow.h"

#include <algorithm>
#include <optional>

// The edge a sheet is turned over about between its front and its back: the long edge (of a
// page higher than wide, the back's columns run the other way) or the short one (its rows do).
enum class SheetFlip { LongEdge, ShortEdge };

// How the backs of a run of both sides reach the sheets: the printer turns each sheet over
// itself, or it prints all fronts and the user puts the sheets back turned over.
enum class TwoSided { Duplex, OneSideAtATime };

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
    // A run of backs only prints them where the fronts go, on cards whose fronts are printed
    // already and which go into the printer back up; one of both sides prints each back behind
    // its front (print/DuplexPlacement.h).
    Sides sides = Sides::Front;
    TwoSided twoSided = TwoSided::Duplex;
    // The edge a duplex printer turns its sheets over about, unless its own settings choose one.
    // The user turns the sheets of a run one side at a time over their long edge, as a page of a
    // book, so that the edge that went in first goes in first again.
    SheetFlip flip = SheetFlip::LongEdge;
    // One side at a time: the printer puts its sheets face down, each on the one before, so that
    // the pile goes back with the last sheet on top and the backs print from the last sheet to
    // the first. Face up, the pile is turned over and the backs print in the sheets' order.
    bool faceDown = true;
    // Move everything on the backs of a run of both sides right and down, as seen on the back:
    // a duplex printer places its backs a millimetre or two off its fronts. The backs of a run
    // of backs only are the sheet's first side and move by the printer offsets.
    double backOffsetXMm = 0;
    double backOffsetYMm = 0;

    bool PrintsBothSides() const { return sides == Sides::Both; }
    // Whether the sheets go through the printer twice, fronts then backs.
    bool OneSideAtATime() const { return PrintsBothSides() && twoSided == TwoSided::OneSideAtATime; }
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
