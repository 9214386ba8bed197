#pragma once
// One side of a card: its elements in drawing order with their selection, and the guide picture
// laid under them, if any. A design always has a front; it may have a back, for the contact's
// data, which users print at home on cards whose fronts came from a print shop, or on both sides
// of their own cards.

#include "model/ControlTracker.h"
#include "model/GuidePicture.h"

#include <QString>
#include <optional>

enum class Side { Front, Back };

// The sides a print run or an export draws of every card: the front, the back alone (onto cards
// whose fronts came printed), or both.
enum class Sides { Front, Back, Both };

constexpr bool Draws(Sides sides, Side side)
{
    return sides == Sides::Both || (sides == Sides::Front) == (side == Side::Front);
}

struct DesignSide {
    CControlTracker elements;
    std::optional<GuidePicture> guide;
};

// "Front" or "Back", in the user's language.
QString SideName(Side side);
