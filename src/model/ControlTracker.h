#pragma once
// The design's elements in drawing order (index 0 is drawn first, the last one is on top) and
// the selection. It draws them, rescales them for the zoom, and reads and writes design files.

#include "MevTracker.h"
#include "PaintContext.h"

#include <memory>
#include <vector>

class Archive;
class CControlRect;
class ControlFactory;
class Dc;

class CControlTracker : public MEVTRACKER {
public:
    static constexpr std::int32_t kFileVersion = 12;

    explicit CControlTracker(const ControlFactory& factory);
    ~CControlTracker() override;

    const std::vector<std::unique_ptr<CControlRect>>& Elements() const { return m_arrRectangles; }
    int Count() const { return int(m_arrRectangles.size()); }
    CControlRect* At(int index) const { return m_arrRectangles.at(size_t(index)).get(); }
    // The element's list index, or -1 when it is not in the list.
    int IndexOf(const CControlRect* element) const;

    void Add(std::unique_ptr<CControlRect> element);
    void Insert(int index, std::unique_ptr<CControlRect> element);
    // Takes the element out of the list and the selection and hands it to the caller.
    std::unique_ptr<CControlRect> Remove(CControlRect* element);
    // Moves the element to another list index (the others keep their order).
    void Move(CControlRect* element, int index);
    void MoveToBack(CControlRect* element);
    void DeleteAll();

    // The selection, in the order the elements were selected.
    const std::vector<CControlRect*>& Selection() const { return m_arrRectanglesSelected; }
    bool IsSelected(const CControlRect* element) const;
    // Returns 1 when the element was removed from the selection, 0 when it was added.
    int ToggleSelection(CControlRect* element);
    // Appends the element to the selection unless it is selected already.
    void Select(CControlRect* element);
    // Returns how many elements were selected.
    int ClearSelection();
    // The selected element that comes first in the list; null and the list size when none.
    CControlRect* GetFirstSelected(int* index = nullptr) const;

    void SetZoomFactor(int zoom);
    // Brings one element's rectangle from its own zoom to the given one, as SetZoomFactor does
    // for all: each coordinate divided by the old zoom (truncating) and multiplied by the new.
    static void ScaleToZoom(CControlRect& element, int zoom);
    static Rect ScaledRect(const Rect& rect, int fromZoom, int toZoom);
    void Draw(Dc& dc, const PaintContext& paint) const;

    // Writes the header (version, the zoom given, count) and every record.
    void Store(Archive& ar, std::int32_t zoom) const;
    // Reads a whole design file into a new list and replaces this one only when every record was
    // read, so a broken file leaves the design as it was. Grid, rectangle, text-art and QSO grid
    // elements take serial numbers from nextSerial. Returns the zoom the header records.
    std::int32_t Load(Archive& ar, std::int32_t& nextSerial);

private:
    void MarkSelected(CControlRect* element, bool selected);

    const ControlFactory& m_factory;
    std::vector<CControlRect*> m_arrRectanglesSelected;
    std::vector<std::unique_ptr<CControlRect>> m_arrRectangles;
};
