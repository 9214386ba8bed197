#pragma once
// The QSO grid: a framed, tinted band of six captions whose cells are QSO fields. The grid
// draws frame, tint, rules and captions only; the contact's data are six ordinary QSO field
// elements placed in its columns when the grid is created.
//
// The captions are English unless the grid's text holds six lines, one caption a line: a
// template opened in another language writes its words there, so that the card keeps them
// wherever it is opened. The text of a grid made by the insert tool is "QSOGrid", which no
// caption is, so that every design of before draws as it did.

#include "model/ControlRect.h"

#include <QString>

#include <array>
#include <cstddef>

class QSOGridControl : public CControlRect {
public:
    // The pen of the frame, in card pixels.
    static constexpr double kFrameWidth = 2.2;

    // The seven column edges of a grid (left edge, the five rules, right edge). They follow from
    // the right edge's coordinate rather than the width, so a grid moved to the right spreads
    // its columns; the QSO fields made with a grid take the same edges, so they line up.
    static std::array<int, 7> ColumnEdges(const Rect& grid);
    // Where the caption band ends and the data rows begin.
    static int CaptionBottom(const Rect& grid);
    // Where the caption of the column (from 0) is drawn, centred, smaller where it is wider.
    static Rect CaptionBand(const Rect& grid, std::size_t column);

    static constexpr std::size_t kColumns = 6;
    using Captions = std::array<QString, kColumns>;
    // The English captions, left to right.
    static const Captions& EnglishCaptions();
    // The captions this grid draws (see above), and the text that makes a grid draw others.
    Captions ShownCaptions() const;
    static QString TextOfCaptions(const Captions& captions);

    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    const char* ClassName() const override { return "QSOGridControl"; }

private:
    // The frame in TextColor, then BackColor at the transparency's alpha over it.
    void DrawFrameAndTint(Dc& dc, const Rect& inner) const;
    static void DrawCaption(Dc& dc, const QString& caption, Rect band, const LogFont& font);
};
