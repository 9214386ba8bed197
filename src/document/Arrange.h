#pragma once
// The Format commands' geometry: where aligning or centring puts the selected elements. Each
// returns the rectangles that change (none when nothing moves), for one command on the history.

#include "model/ControlTracker.h"

#include <QPoint>
#include <QSize>
#include <vector>

enum class AlignEdge { Left, Right, Top, Bottom };
enum class SizeSide { Width, Height, Both };

// Every selected element takes the edge of the last selected one, keeping its size. Fewer than
// two selected elements change nothing.
std::vector<RectChange> AlignSelection(const CControlTracker& list, AlignEdge edge);

// The element centred across (horizontally) or down (vertically) the card, keeping its size.
std::vector<RectChange> CenterOnCard(const CControlRect& element, QSize card, Qt::Orientation orientation);

// Every selected element takes the width, the height or both of the last selected one, keeping
// its top-left corner. Fewer than two selected elements change nothing.
std::vector<RectChange> MakeSameSize(const CControlTracker& list, SizeSide side);

// Three or more selected elements spaced evenly across (Qt::Horizontal) or down the room between
// the outermost ones: those two stay, the others move so that the gaps between neighbours are
// equal (a pixel left over goes to the first gaps). Fewer than three change nothing.
std::vector<RectChange> SpaceEvenly(const CControlTracker& list, Qt::Orientation orientation);

// Every selected element moved by (dx, dy) canvas pixels.
std::vector<RectChange> MoveSelection(const CControlTracker& list, int dx, int dy);

// A QSO grid carries its contents: for every change that moves a QSO grid's frame without
// resizing it, the QSO fields and log fields lying wholly inside the frame's old rectangle and
// not changed already move by the same offset. Other changes are returned as they are.
std::vector<RectChange> WithGridContents(const CControlTracker& list, std::vector<RectChange> changes);
// A QSO field or log field put down in a QSO grid settles in it, so that the grid carries it from
// then on: when `at` (where the user put it down) lies in a grid's frame (the topmost such grid),
// `r` is moved, and made smaller if it is larger, to lie wholly inside the frame. Other elements and
// places keep `r`.
Rect SettleInGrid(const CControlTracker& list, const CControlRect& element, const Rect& r, QPoint at);
// The middle of a rectangle, where a dropped element counts as put down.
QPoint Centre(Rect r);
// A move that puts fields down in grids: each change of a field settles in its grid (see
// SettleInGrid, at their centres). A move that takes a grid along is left as it is: its fields ride with it.
std::vector<RectChange> SettledInGrids(const CControlTracker& list, std::vector<RectChange> changes);
// The unselected elements a move of the selection carries along: the contents of the selected
// QSO grids.
std::vector<const CControlRect*> CarriedBySelection(const CControlTracker& list);
