#include "Arrange.h"

#include "model/ControlRect.h"

namespace {
// A coordinate plus or minus a size, held at the integer limits for damaged designs.
std::int32_t Shifted(std::int32_t base, std::int64_t by) { return SaturatedAdd(base, by); }

void Keep(std::vector<RectChange>& changes, CControlRect* element, const Rect& after)
{
    if (after != element->m_rect)
        changes.push_back({element, element->m_rect, after});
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
    for (CControlRect* element : selection) {
        const Rect old = element->m_rect;
        Rect r = old;
        switch (edge) {
        case AlignEdge::Left:
            r.left = reference.left;
            r.right = Shifted(reference.left, std::int64_t(old.right) - old.left);
            break;
        case AlignEdge::Right:
            r.right = reference.right;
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

std::vector<RectChange> CenterOnCard(CControlRect& element, QSize card, Qt::Orientation orientation)
{
    std::vector<RectChange> changes;
    Rect r = element.m_rect;
    // Each half is an integer quotient truncating toward zero: 101 wide on 550 gives 225..326.
    if (orientation == Qt::Horizontal) {
        const std::int64_t w = std::int64_t(r.right) - r.left;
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
