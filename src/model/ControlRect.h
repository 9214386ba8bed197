#pragma once
// The base of every card element: a tracker rectangle with the properties record, the owning
// view, an optional decoded picture and the element's type, selection flag and zoom factor.

#include "ControlProperties.h"
#include "ControlType.h"
#include "MevTracker.h"

#include <QImage>
#include <memory>

class Archive;
class CardView;
class Dc;

class CControlRect : public MEVTRACKER {
public:
    CControlRect();
    ~CControlRect() override;
    CControlRect(const CControlRect&) = delete;
    CControlRect& operator=(const CControlRect&) = delete;

    unsigned GetHandleMask() const override { return 0xFF; }

    // Opens the element's property sheet; returns true when the user confirmed a change.
    virtual bool ShowProperties(CardView* /*view*/) { return false; }
    // Draws the selection marks (when bSelected and not bPrinting) and the border, and returns
    // in *pInner the rectangle left inside the border for the kind's content.
    virtual Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting);
    virtual void SetControlRect(const Rect& rect);
    void SetControlRect(int left, int top, int right, int bottom) { SetControlRect(Rect{left, top, right, bottom}); }
    // Writes the whole record (type code first) or reads it (the type code was read already).
    virtual void Serialize(Archive& ar);

    // The kind's class name, as the design listing shows it.
    virtual const char* ClassName() const = 0;

    ControlProperties _Properties;
    CardView* _pView = nullptr;
    std::unique_ptr<QImage> _pImage;
    std::int32_t _nID = 0;
    std::int32_t _nType = 0;
    std::int32_t _bSelected = 0;
    std::int32_t _nZoom = 1;

protected:
    // The view's zoom factor, or 1 for an element not yet on a canvas.
    int ViewZoom() const;
    // Rebuilds Font from lf for the target, as every text-drawing kind does: |lfHeight| is a size
    // in points, scaled by the target's pixels per inch and the canvas's zoom. At any zoom other
    // than 1 or 2 the font stays as it is.
    void RebuildZoomedFont(Dc& dc);
    // Draws Text with the record's font, colours and format into the given rectangle.
    void DrawRecordText(const Rect& inner, Dc& dc);
    // The whole drawing of a text box: border, zoomed font, text inside the border.
    Rect* DrawTextBox(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting);
    void StoreCommonRecord(Archive& ar) const;
    void LoadCommonRecord(Archive& ar);
};
