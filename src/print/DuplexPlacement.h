#pragma once
// Where the backs of a sheet's cards go, worked out in this one place: the sheet turned over about
// its long or short edge, each back lies behind its own front, and its top edge behind the front's
// top edge, so that a card cut out and turned over as a postcard is (about its own upright axis)
// reads upright on both sides.
//
// Turned over about an edge, the sheet's page is mirrored across that edge: about the long edge of
// a page higher than wide (and the short edge of one wider than high) the back page's columns run
// mirrored, about the other edge its rows do. A front place and its back are mirror images; the
// flip undoes itself, so the same mapping takes a back place to the front place it lies behind.
//
// Places are device pixels from the printable area's corner (CardLayout.h), and so are the page's
// sides: the paper's edges lie that far beyond the printable area on each side, as the page
// metrics tell, or equally far on both sides where the device does not tell its paper.

#include "CardLayout.h"

#include <vector>

namespace DuplexPlacement {

// Whether turning the sheet over about that edge mirrors its columns (true) or its rows.
bool MirrorsAcross(const PageMetrics& page, SheetFlip flip);

// The place on the other side of the sheet behind the place given, the card on it with its top
// edge behind the given card's top edge.
CardPlace Behind(const CardPlace& place, const PageMetrics& page, SheetFlip flip);
// The places behind every one of these, in the same order: a sheet's backs for its fronts.
std::vector<CardPlace> Behind(std::vector<CardPlace> places, const PageMetrics& page, SheetFlip flip);

}  // namespace DuplexPlacement
