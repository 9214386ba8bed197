#pragma once
// The design's elements in drawing order (index 0 is drawn first, the last one is on top) and
// their selection: one side of a card. It finds the element a point hits, draws them and
// rescales them for the zoom; the mouse's drags are the canvas's.

#include "PaintContext.h"
#include "platform/Rect.h"

#include <QPoint>
#include <climits>
#include <iterator>
#include <memory>
#include <vector>

class CControlRect;
class Dc;

// One element's rectangle before and after a change.
struct RectChange {
    const CControlRect* element;
    Rect before;
    Rect after;
};

class CControlTracker {
public:
    CControlTracker();
    ~CControlTracker();
    CControlTracker(const CControlTracker&) = delete;
    CControlTracker& operator=(const CControlTracker&) = delete;
    CControlTracker(CControlTracker&&) noexcept;
    CControlTracker& operator=(CControlTracker&&) noexcept;

    // The elements in drawing order, read-only: a range of const pointers over the list.
    class ElementRange {
    public:
        using Owned = std::vector<std::unique_ptr<CControlRect>>;
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = const CControlRect*;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = const CControlRect*;

            Iterator() = default;
            explicit Iterator(Owned::const_iterator at) : m_at(at) {}
            const CControlRect* operator*() const { return m_at->get(); }
            Iterator& operator++()
            {
                ++m_at;
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator before = *this;
                ++m_at;
                return before;
            }
            friend bool operator==(const Iterator&, const Iterator&) = default;

        private:
            Owned::const_iterator m_at{};
        };

        explicit ElementRange(const Owned& elements) : m_elements(elements) {}
        Iterator begin() const { return Iterator(m_elements.begin()); }
        Iterator end() const { return Iterator(m_elements.end()); }
        size_t size() const { return m_elements.size(); }
        bool empty() const { return m_elements.empty(); }
        const CControlRect* operator[](size_t index) const { return m_elements[index].get(); }

    private:
        const Owned& m_elements;
    };
    ElementRange Elements() const { return ElementRange(m_arrRectangles); }
    int Count() const { return int(m_arrRectangles.size()); }
    const CControlRect* At(int index) const { return m_arrRectangles.at(size_t(index)).get(); }
    // The element's list index, or -1 when it is not in the list.
    int IndexOf(const CControlRect* element) const;

    void Add(std::unique_ptr<CControlRect> element);
    void Insert(int index, std::unique_ptr<CControlRect> element);
    // Takes the element out of the list and the selection and hands it to the caller.
    std::unique_ptr<CControlRect> Remove(const CControlRect* element);
    // Moves the element to another list index (the others keep their order).
    void Move(const CControlRect* element, int index);
    void DeleteAll();
    // The list becomes these elements, none of them selected.
    void Replace(std::vector<std::unique_ptr<CControlRect>> elements);

    // The selection, in the order the elements were selected.
    const std::vector<const CControlRect*>& Selection() const { return m_arrRectanglesSelected; }
    bool IsSelected(const CControlRect* element) const;
    // Returns 1 when the element was removed from the selection, 0 when it was added.
    int ToggleSelection(const CControlRect* element);
    // Appends the element to the selection unless it is selected already.
    void Select(const CControlRect* element);
    // Every element, in list order after those selected already.
    void SelectAll();
    // Returns how many elements were selected.
    int ClearSelection();
    // The selected element that comes first in the list; null and the list size when none.
    const CControlRect* GetFirstSelected(int* index = nullptr) const;

    // The element a point hits: the last one in the list whose hit code is not -1.
    const CControlRect* HitElement(QPoint point, int* hit = nullptr) const;

    // Every element brought to the zoom (CControlRect::ScaleToZoom).
    void SetZoomFactor(int zoom);
    // Draws the elements in list order, those whose index lies from `from` up to, not including, `to`.
    void Draw(Dc& dc, const PaintContext& paint, int from = 0, int to = INT_MAX) const;

private:
    void MarkSelected(const CControlRect* element, bool selected);

    std::vector<const CControlRect*> m_arrRectanglesSelected;
    std::vector<std::unique_ptr<CControlRect>> m_arrRectangles;
};
