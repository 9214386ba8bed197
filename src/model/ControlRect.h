#pragma once
// The base of every card element: a tracker rectangle with the properties record, the element's
// type, selection flag and zoom factor.

#include "ControlProperties.h"
#include "ControlType.h"
#include "MevTracker.h"
#include "PaintContext.h"
#include "platform/GdiFont.h"

#include <QSize>
#include <QStringList>
#include <memory>
#include <optional>

class Archive;
class Dc;

// What an element that shows a contact's data shows on one card, as the check before printing
// reads it.
struct CardValue {
    QString field;            // what it shows: CALL, NAME, the fields of a text ("NAME, QTH")
    QString text;             // as the card shows it
    QStringList emptyFields;  // the fields it shows that are empty on this card
};

// A rectangle drawn at one zoom as it is drawn at another: each coordinate divided by the old
// zoom (truncating toward zero) and multiplied by the new one.
Rect ScaledRect(const Rect& rect, int fromZoom, int toZoom);

class CControlRect : public MEVTRACKER {
public:
    CControlRect();
    ~CControlRect() override;
    CControlRect(const CControlRect&) = delete;
    CControlRect& operator=(const CControlRect&) = delete;

    unsigned GetHandleMask() const override { return 0xFF; }

    // Draws the selection marks (when bSelected and not printing) and the border, and returns in
    // *pInner the rectangle left inside the border for the kind's content (InnerRect). Drawing
    // reads the element and changes nothing in it.
    virtual Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const;
    // The rectangle inside the border, where a kind draws its content.
    Rect InnerRect() const;

    // The text the element shows on this paint; data-bound kinds replace the stored text.
    virtual QString ShownText(const PaintContext& paint) const;
    // Whether the element is a text or text art whose text holds fields (see FieldText.h): it
    // shows something else on every card.
    virtual bool HasTextFields() const { return false; }
    // What the element shows on a card bound to a contact, for the kinds that show a contact's
    // data (QSO fields, log fields, texts with fields); none for the others.
    virtual std::optional<CardValue> ValueOnCard(const PaintContext& /*paint*/) const { return std::nullopt; }
    // Whether a text the element shows on a bound card fits it, shrunk when the element shrinks
    // to fit: measured as it is drawn, nothing drawn. The same text fits the same element alike
    // on every card.
    virtual bool FitsOnCard(const QString& /*text*/, const PaintContext& /*paint*/) const { return true; }
    virtual void SetControlRect(const Rect& rect) { m_rect = rect; }
    void SetControlRect(int left, int top, int right, int bottom) { SetControlRect(Rect{left, top, right, bottom}); }
    // The rectangle brought from the element's own zoom to the given one (ScaledRect), which
    // becomes the element's zoom.
    void ScaleToZoom(int zoom);

    // Sizes the element to its content, for the kinds that do (text art). Runs after the
    // element was read, created or had its properties changed, never while painting.
    virtual void Layout() {}

    // What the element does after its property sheet was confirmed with a new record, on a card
    // of the given size at the element's zoom: a rectangle keeps a visible border, a picture
    // loads its file and takes its size, text art is laid out again. Returns what the user must
    // be told (a picture file that could not be loaded), if anything.
    virtual std::optional<QString> PropertiesConfirmed(QSize /*card*/) { return std::nullopt; }

    // The design-file record: Store writes the type code first; Load reads what follows it.
    virtual void Store(Archive& ar) const;
    virtual void Load(Archive& ar);

    // The kind's class name, as the design listing shows it.
    virtual const char* ClassName() const = 0;

    // The font of the text kinds for this paint: |lfHeight| is a size in points, scaled by the
    // target's pixels per inch and the canvas's zoom. The record keeps its points. Also what a
    // text is measured with before it is put into the element.
    LogFont ZoomedLogFont(const Dc& dc, const PaintContext& paint) const;

    ControlProperties _Properties;
    std::int32_t _nID = 0;
    std::int32_t _nType = 0;
    std::int32_t _bSelected = 0;  // kept in step with the element list's selection by the list alone
    std::int32_t _nZoom = 1;

protected:
    // ZoomedLogFont's font.
    GdiFont ZoomedFont(const Dc& dc, const PaintContext& paint) const;
    LogFont ZoomedLogFont(int logPixelsY, int zoom) const;
    // The font the text is drawn with in the box: the given one, or on a card bound to a contact,
    // when the element shrinks to fit, the one it fits at (see TextFit.h). The names of fields
    // shown while designing keep the size their values print at.
    LogFont FittedFont(const LogFont& font, const QString& text, const Rect& box, unsigned format,
                       const PaintContext& paint) const;
    // Whether the text fits the element's inner rectangle drawn with the font and format (fitted)
    // at the zoom.
    bool FitsInside(const QString& text, const LogFont& font, unsigned format, int zoom) const;
    // Draws the shown text with the font (fitted), the record's colours and format into the
    // rectangle.
    void DrawRecordText(const Rect& inner, Dc& dc, const LogFont& font, const PaintContext& paint) const;
    // The whole drawing of a text box: border, zoomed font, text inside the border.
    Rect* DrawTextBox(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const;
};
