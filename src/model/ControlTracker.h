#pragma once
// The design: its elements in drawing order (index 0 is drawn first, the last one is on top) and
// the selection. It draws them, rescales them for the zoom, and reads and writes design files.

#include "MevTracker.h"

#include <memory>
#include <vector>

class Archive;
class CControlRect;
class CardView;
class ControlFactory;
class Dc;

class CControlTracker : public MEVTRACKER {
public:
    static constexpr std::int32_t kFileVersion = 12;

    explicit CControlTracker(const ControlFactory& factory);
    ~CControlTracker() override;

    void Add(std::unique_ptr<CControlRect> element);
    // Returns 1 when the element was removed from the selection, 0 when it was added.
    int ToggleSelection(CControlRect* element);
    // Returns how many elements were selected.
    int ClearSelection();
    // The selected element that comes first in the list; null and the list size when none.
    CControlRect* GetFirstSelected(int* index = nullptr) const;
    void MoveToBack(CControlRect* element);
    void DeleteAll();
    void SetZoomFactor(int zoom);
    void Draw(Dc& dc, bool bPrinting);

    // Storing writes the header with the view's zoom and every record. Loading reads the whole
    // file into a new list first and replaces the design only when every record was read, so a
    // broken file leaves the design as it was; on success the view takes the file's zoom.
    void Serialize(Archive& ar);

    std::vector<CControlRect*> m_arrRectanglesSelected;
    CardView* m_pView = nullptr;
    std::vector<std::unique_ptr<CControlRect>> m_arrRectangles;

private:
    const ControlFactory& m_factory;
};
