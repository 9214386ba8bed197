/*
 * Works out new rectangles for selected or given elements without touching the elements
 * themselves: results come back as before/after pairs, and applying them is left to the caller.
 * The arranging and moving functions pass each candidate through Keep, which drops those that
 * change nothing. A list of moves can then go through WithGridContents, which adds the fields a
 * moved grid takes along, or SettledInGrids, which fits dropped fields into the grid beneath them.
 * Differences are taken in 64 bits and brought back to 32 by saturation, so extreme coordinates
 * cannot overflow.
 */
#include "Arrange.h"

#include "model/ControlRect.h"

#include <algorithm>

namespace {
// A coordinate plus or minus a size, held at the integer limits for damaged designs.
std::int32_t Shifted(std::int32_t base, std::int64_t by) { return SaturatedAdd(base, by); }

// The old rectangle is read from the element here, so this has to run before the element is given
// its new one. The entry holds the bare pointer, which must stay valid as long as the list is
// used.
void Keep(std::vector<RectChange>& changes, const CControlRect* element, const Rect& after)
{
    if (after != element->m_rect)
        changes.push_back({element, element->m_rect, after});
}

// Works on normalized copies, so a rectangle drawn right to left compares properly. Touching edges
// count as inside.
bool Contains(Rect outer, Rect inner)
{
    outer.Normalize();
    inner.Normalize();
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool RidesInGrid(const CControlRect& element) { return IsQsoFieldType(element._nType) || element._nType == enumField; }

bool Changed(const std::vector<RectChange>& changes, const CControlRect* element)
{
    return std::ranges::any_of(changes, [element](const RectChange& c) { return c.element == element; });
}

bool InGrid(const CControlRect& element, const Rect& frame)
{
    return RidesInGrid(element) && Contains(frame, element.m_rect);
}
}  // namespace

std::vector<RectChange> AlignSelection(const CControlTracker& list, AlignEdge edge)
{
    std::vector<RectChange> changes;
    const auto& selection = list.Selection();
    if (selection.size() < 2)
        return changes;
    // The reference's edge is read once, before anything moves.
    const Rect reference = selection.back()->m_rect;
    // The reference is in the loop too; its own result equals its old rectangle, so Keep drops it.
    for (const CControlRect* element : selection) {
        const Rect old = element->m_rect;
        Rect r = old;
        switch (edge) {
        case AlignEdge::Left:
            r.left = reference.left;
            // The signed size is carried over, so a flipped rectangle stays flipped. With the
            // reference's left at 100, an element at 10..60 goes to 100..150.
            r.right = Shifted(reference.left, std::int64_t(old.right) - old.left);
            break;
        case AlignEdge::Right:
            r.right = reference.right;
            // The size is added negatively from the right edge: 10..60 against a right edge of 200
            // gives 200 + (10 - 60) = 150, so 150..200.
            r.left = Shifted(reference.right, std::int64_t(old.left) - old.right);
            break;
        case AlignEdge::Top:
            r.top = reference.top;
            r.bottom = Shifted(reference.top, std::int64_t(old.bottom) - old.top);
            break;
        case AlignEdge::Bottom:
            r.bottom = reference.bottom;
            r.top = Shifted(reference.bottom, std::int64_t(old.top) - old.bottom);
            break;
        }
        Keep(changes, element, r);
    }
    return changes;
}

std::vector<RectChange> CenterOnCard(const CControlRect& element, QSize card, Qt::Orientation orientation)
{
    std::vector<RectChange> changes;
    Rect r = element.m_rect;
    // Each half is an integer quotient truncating toward zero: 101 wide on 550 gives 225..326.
    if (orientation == Qt::Horizontal) {
        const std::int64_t w = std::int64_t(r.right) - r.left;
        // Halving the two separately matters for odd sizes: (550 - 101) / 2 would give 224, not
        // 225. An element wider than the card hangs over both sides: 600 on 550 gives -25..575.
        r.left = Saturate(card.width() / 2 - w / 2);
        r.right = Shifted(r.left, w);
    } else {
        const std::int64_t h = std::int64_t(r.bottom) - r.top;
        r.top = Saturate(card.height() / 2 - h / 2);
        r.bottom = Shifted(r.top, h);
    }
    Keep(changes, &element, r);
    return changes;
}

std::vector<RectChange> MakeSameSize(const CControlTracker& list, SizeSide side)
{
    std::vector<RectChange> changes;
    const auto& selection = list.Selection();
    if (selection.size() < 2)
        return changes;
    const Rect reference = selection.back()->m_rect;
    const std::int64_t width = std::int64_t(reference.right) - reference.left;
    const std::int64_t height = std::int64_t(reference.bottom) - reference.top;
    for (const CControlRect* element : selection) {
        Rect r = element->m_rect;
        // Both passes this test and the next one, so it sets the two sides.
        if (side != SizeSide::Height)
            r.right = Shifted(r.left, width);
        if (side != SizeSide::Width)
            r.bottom = Shifted(r.top, height);
        Keep(changes, element, r);
    }
    return changes;
}

std::vector<RectChange> SpaceEvenly(const CControlTracker& list, Qt::Orientation orientation)
{
    std::vector<RectChange> changes;
    std::vector<const CControlRect*> order = list.Selection();
    if (order.size() < 3)
        return changes;
    const bool across = orientation == Qt::Horizontal;
    auto start = [across](const CControlRect* e) { return across ? e->m_rect.left : e->m_rect.top; };
    auto length = [across](const CControlRect* e) {
        return across ? std::int64_t(e->m_rect.right) - e->m_rect.left : std::int64_t(e->m_rect.bottom) - e->m_rect.top;
    };
    // Stable, so elements with the same start keep their selection order and the result is
    // predictable.
    std::stable_sort(order.begin(), order.end(),
                     [&start](const CControlRect* a, const CControlRect* b) { return start(a) < start(b); });
    // The room from the first element's start to the last one's end, less what the elements
    // themselves take, shared out as equal gaps.
    const std::int64_t first = start(order.front());
    const std::int64_t end = start(order.back()) + length(order.back());
    std::int64_t taken = 0;
    for (const CControlRect* element : order)
        taken += length(element);
    const auto gaps = std::int64_t(order.size()) - 1;
    const std::int64_t free = end - first - taken;
    // Truncates toward zero for either sign; free is negative when the elements overlap. The
    // remainder then has the sign of free and is smaller than the number of gaps. For 3 gaps, free
    // 11 gives gap 3 and 2 left over; free -11 gives -3 and -2.
    const std::int64_t gap = free >= 0 ? free / gaps : -((-free) / gaps);
    std::int64_t leftOver = free - gap * gaps;
    std::int64_t at = first;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CControlRect* element = order[i];
        Rect r = element->m_rect;
        // The outermost two get no entry, but the position still advances past the first. All gaps
        // add up to free, so it arrives exactly at the last one's start.
        if (i > 0 && i + 1 < order.size()) {
            if (across) {
                r.left = Saturate(at);
                r.right = Shifted(r.left, length(element));
            } else {
                r.top = Saturate(at);
                r.bottom = Shifted(r.top, length(element));
            }
            Keep(changes, element, r);
        }
        // One pixel of the remainder goes to each gap until it is used up: 11 over 3 gaps becomes
        // 4, 4, 3, and -11 becomes -4, -4, -3.
        std::int64_t extra = 0;
        if (leftOver > 0) {
            extra = 1;
            --leftOver;
        } else if (leftOver < 0) {
            extra = -1;
            ++leftOver;
        }
        at += length(element) + gap + extra;
    }
    return changes;
}

std::vector<RectChange> MoveSelection(const CControlTracker& list, int dx, int dy)
{
    std::vector<RectChange> changes;
    for (const CControlRect* element : list.Selection()) {
        const Rect& r = element->m_rect;
        // An element at the integer limits stops there, keeping its size.
        const std::int64_t x = std::clamp<std::int64_t>(dx, std::int64_t(INT32_MIN) - std::min(r.left, r.right),
                                                        std::int64_t(INT32_MAX) - std::max(r.left, r.right));
        const std::int64_t y = std::clamp<std::int64_t>(dy, std::int64_t(INT32_MIN) - std::min(r.top, r.bottom),
                                                        std::int64_t(INT32_MAX) - std::max(r.top, r.bottom));
        Keep(changes, element, {Shifted(r.left, x), Shifted(r.top, y), Shifted(r.right, x), Shifted(r.bottom, y)});
    }
    return changes;
}

std::vector<RectChange> WithGridContents(const CControlTracker& list, std::vector<RectChange> changes)
{
    // Taken before the loop, because Keep appends to the same vector and the added contents must
    // not be walked as grids.
    const size_t given = changes.size();
    for (size_t i = 0; i < given; ++i) {
        // A copy, not a reference: appending may reallocate the vector.
        const RectChange grid = changes[i];
        const std::int64_t dx = std::int64_t(grid.after.left) - grid.before.left;
        const std::int64_t dy = std::int64_t(grid.after.top) - grid.before.top;
        const bool moved = grid.after.Width() == grid.before.Width() && grid.after.Height() == grid.before.Height();
        if (grid.element->_nType != enumQSOGRID || !moved)
            continue;
        for (const CControlRect* element : list.Elements()) {
            const Rect& r = element->m_rect;
            // Tested against the grid's old frame, as the elements still have their old places.
            // Skipping those already listed keeps a selected field from moving twice, and a field
            // inside two moved grids goes with the first.
            if (!InGrid(*element, grid.before) || Changed(changes, element))
                continue;
            Keep(changes, element,
                 {Shifted(r.left, dx), Shifted(r.top, dy), Shifted(r.right, dx), Shifted(r.bottom, dy)});
        }
    }
    return changes;
}

QPoint Centre(Rect r)
{
    r.Normalize();
    // Summed in 64 bits to avoid overflow, then truncated toward zero: 10..25 gives 17.
    return {Saturate((std::int64_t(r.left) + r.right) / 2), Saturate((std::int64_t(r.top) + r.bottom) / 2)};
}

Rect SettleInGrid(const CControlTracker& list, const CControlRect& element, const Rect& r, QPoint at)
{
    if (!RidesInGrid(element))
        return r;
    Rect placed = r;
    placed.Normalize();
    const CControlRect* grid = nullptr;
    Rect frame;
    // Searched from the end of the list, where the topmost element is. The loop stops at the first
    // hit, leaving frame set to that grid's rectangle.
    for (int i = list.Count() - 1; i >= 0 && !grid; --i) {
        frame = list.At(i)->m_rect;
        frame.Normalize();
        // The right and bottom edges are outside, so a point on the border between two adjoining
        // grids belongs to one of them, and an empty frame matches nothing.
        if (list.At(i)->_nType == enumQSOGRID && at.x() >= frame.left && at.x() < frame.right && at.y() >= frame.top &&
            at.y() < frame.bottom)
            grid = list.At(i);
    }
    if (!grid)
        return r;
    // Capping the size at the frame's also keeps the upper bounds below from falling under the
    // lower ones, which std::clamp requires.
    const std::int64_t width =
        std::min(std::int64_t(placed.right) - placed.left, std::int64_t(frame.right) - frame.left);
    const std::int64_t height =
        std::min(std::int64_t(placed.bottom) - placed.top, std::int64_t(frame.bottom) - frame.top);
    // In a frame of 100..200, a field at 180..240 keeps its width of 60 and moves to 140..200; one
    // 130 wide shrinks to 100 and fills the frame.
    const std::int64_t left = std::clamp<std::int64_t>(placed.left, frame.left, frame.right - width);
    const std::int64_t upper = std::clamp<std::int64_t>(placed.top, frame.top, frame.bottom - height);
    return {Saturate(left), Saturate(upper), Saturate(left + width), Saturate(upper + height)};
}

std::vector<RectChange> SettledInGrids(const CControlTracker& list, std::vector<RectChange> changes)
{
    // A single grid in the list leaves every change as it is, including fields that lie elsewhere.
    if (std::ranges::any_of(changes, [](const RectChange& c) { return c.element->_nType == enumQSOGRID; }))
        return changes;
    for (RectChange& change : changes)
        change.after = SettleInGrid(list, *change.element, change.after, Centre(change.after));
    return changes;
}

std::vector<const CControlRect*> CarriedBySelection(const CControlTracker& list)
{
    std::vector<const CControlRect*> carried;
    for (const CControlRect* grid : list.Selection()) {
        if (grid->_nType != enumQSOGRID)
            continue;
        for (const CControlRect* element : list.Elements()) {
            // The same test WithGridContents makes, here on current rectangles, so ask before the
            // move is applied. The search keeps a field inside two selected grids from being
            // listed twice.
            if (InGrid(*element, grid->m_rect) && !list.IsSelected(element) &&
                std::ranges::find(carried, element) == carried.end())
                carried.push_back(element);
        }
    }
    return carried;
}
