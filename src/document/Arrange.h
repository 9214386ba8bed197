#pragma once
// The Format commands' geometry: where aligning or centring puts the selected elements. Each
// returns the rectangles that change (none when nothing moves), for one command on the history.

#include "model/ControlTracker.h"

#include <QSize>
#include <vector>

enum class AlignEdge { Left, Right, Top, Bottom };

// Every selected element takes the edge of the last selected one, keeping its size. Fewer than
// two selected elements change nothing.
std::vector<RectChange> AlignSelection(const CControlTracker& list, AlignEdge edge);

// The element centred across (horizontally) or down (vertically) the card, keeping its size.
std::vector<RectChange> CenterOnCard(CControlRect& element, QSize card, Qt::Orientation orientation);
