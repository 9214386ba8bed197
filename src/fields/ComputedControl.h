#pragma once
// Computed fields (a date or time expression) and query fields (a named query value). Both draw
// their text with the font made from lf as pixels, so their text keeps its size at every zoom,
// in cells filled with the back colour.

#include "model/ControlRect.h"

// What both kinds draw.
class ExpressionControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;

protected:
    // The DrawText flags for this paint: the record's format unless a kind says otherwise.
    virtual unsigned ShownFormat(const PaintContext& /*paint*/) const { return _Properties.TextFormat; }
    // The font, its height taken as pixels, at the canvas zoom.
    LogFont ZoomedPixelFont(int zoom) const;
};

class ComputedControl : public ExpressionControl {
public:
    // The expressions the computed page offers.
    static constexpr const char* kToday = "Today()";
    static constexpr const char* kNow = "Now()";

    const char* ClassName() const override { return "ComputedControl"; }

    // While designing, the expression itself; on a printed or exported card, what it stands for
    // at the print time: "Today()" the date as a QSO date ("15Dec2026"), "Now()" that date and
    // the UTC time ("15Dec2026 14:05"). Any other text is shown as it stands.
    QString ShownText(const PaintContext& paint) const override;
};

// A field of a named query. The one query this program knows is the loaded log, "ADIF": its
// fields are the log's fields, named as in the file (GRIDSQUARE, QSL_VIA, ...). Such a field
// shows "<GRIDSQUARE>" while designing and the contact's value on a printed card (for a station
// field the contact lacks, the station's own value: see StationDetails), a date in the element's
// date style; fields of any other query show their text.
class FieldControl : public ExpressionControl {
public:
    static constexpr const char* kAdifQuery = "ADIF";

    const char* ClassName() const override { return "FieldControl"; }
    bool IsLogField() const;

    QString ShownText(const PaintContext& paint) const override;
    std::optional<CardValue> ValueOnCard(const PaintContext& paint) const override;
    bool FitsOnCard(const QString& text, const PaintContext& paint) const override;

protected:
    // A log value is text as the logger wrote it, of any length: an "&" is no mnemonic, and it
    // never draws outside its element, whatever flags the design holds.
    unsigned ShownFormat(const PaintContext& paint) const override;
};
