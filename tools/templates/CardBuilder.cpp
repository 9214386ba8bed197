/*
 * Turns drawing calls into elements of one design. Apart from BackSide, each building method has
 * the design's factory create an element, gives it zoom 1, its rectangle and its look, then moves
 * it into the design, which owns it from then on. Nothing is written until Save, so a caller
 * constructs a builder, adds elements and saves last.
 */
#include "CardBuilder.h"

#include "document/ElementFactory.h"
#include "document/commands/BackSideCommand.h"
#include "fields/ComputedControl.h"
#include "fields/QsoFieldControl.h"
#include "fields/QsoGridControl.h"
#include "model/ContactRow.h"
#include "model/ImageControl.h"
#include "qso/FieldText.h"
#include "textfx/OutlinedText.h"

#include <QBuffer>
#include <cstdio>

namespace {
LogFont FontOf(const QString& face, int height, bool bold, bool italic)
{
    LogFont lf = ControlProperties::DefaultLogFont();
    // Negative as in a Windows LOGFONT, where the sign selects character height instead of cell
    // height: size 11 is stored as -11, so callers pass positive sizes.
    lf.lfHeight = -height;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfCharSet = 0;
    lf.lfQuality = 5;  // CLEARTYPE_QUALITY
    lf.lfFaceName = face;
    return lf;
}

// Replaces the whole font and clears the background colour, so a method that wants either to
// differ must change it after this call, as LogField does with the height. The element's text is
// left alone.
void Styled(ControlProperties& p, const TextStyle& style)
{
    p.lf = FontOf(style.face, style.size, style.bold, style.italic);
    p.TextColor = style.color;
    p.BackColor = kNoColour;
    p.TextFormat = style.format;
    p.textSettings.dateStyle = style.dates;
}
}  // namespace

CardBuilder::CardBuilder(const CardFace& face)
{
    m_design.Clear(face);
    // The same zoom the elements get below, so rectangles are plain card pixels.
    m_design.SetZoom(1);
}

void CardBuilder::Box(Rect rect, COLORREF fill, COLORREF line, int lineSize, bool rounded)
{
    auto box = m_design.Factory().Create(enumRect);
    box->_nZoom = 1;
    box->m_rect = rect;
    ControlProperties& p = box->_Properties;
    p.Text.clear();
    p.BorderType = rounded ? BorderRoundRect : BorderSingleLine;
    // A fill of kNoColour with a line colour gives a bare frame, as the templates use for their
    // borders.
    p.FillColor = fill;
    // Without a line of its own, a line in the fill's colour, which is no line to see.
    p.LineColor = line == kNoColour ? fill : line;
    p.LineSize = lineSize;
    m_design.AddWithoutHistory(std::move(box));
}

void CardBuilder::Text(Rect rect, const QString& text, const TextStyle& style)
{
    auto element = m_design.Factory().Create(enmText);
    element->_nZoom = 1;
    element->m_rect = rect;
    element->_Properties.Text = text;
    Styled(element->_Properties, style);
    // What a field expands to differs from card to card, so its length is unknown here; fixed
    // wording keeps the size it was given.
    element->_Properties.textSettings.shrinkToFit = FieldText::HasFields(text);
    m_design.AddWithoutHistory(std::move(element));
}

void CardBuilder::Art(Rect rect, const QString& text, const ArtStyle& style)
{
    auto element = m_design.Factory().Create(enumOutlinedText);
    element->_nZoom = 1;
    element->m_rect = rect;
    ControlProperties& p = element->_Properties;
    p.Text = text;
    // Only height, slant and face are set; the rest of the font stays as the factory made it.
    p.lf.lfHeight = -style.pixels;
    p.lf.lfItalic = style.italic ? 1 : 0;
    p.lf.lfFaceName = style.face;
    p.ArtEffect = style.effect;
    p.ArtTextColor1 = style.top;
    p.ArtTextColor2 = style.bottom;
    p.bArtGradient = style.gradient;
    p.ArtOutlineColor1 = style.outline1;
    p.ArtOutlineColor2 = style.outline2;
    p.ArtOutlineThickness1 = style.thickness1;
    p.ArtOutlineThickness2 = style.thickness2;
    p.bArtShadow = style.shadow;
    p.bArtDiffusedShadow = style.diffused;
    p.bArtExtruded = style.extruded;
    p.ArtShadowColor = style.shadowColor;
    p.ArtShadowThickness = style.shadowThickness;
    p.ArtShadowOffsetX = style.shadowX;
    p.ArtShadowOffsetY = style.shadowY;
    // Comes after the text, font, outline and shadow are set, because the layout is worked out
    // from them.
    element->Layout();
    m_design.AddWithoutHistory(std::move(element));
}

void CardBuilder::LogField(Rect rect, const QString& field, const TextStyle& style, int row)
{
    auto made = m_design.Factory().CreateLogField(field, {rect.left, rect.top}, 1);
    auto& element = made.front();
    // The factory was given only the top left corner; this sets the full size.
    element->m_rect = rect;
    // Has to precede the height below, which it would otherwise overwrite. A style size of 11 ends
    // up as -15, from 11 * 96 / 72 rounded.
    Styled(element->_Properties, style);
    // A log field's height is pixels, the other texts' points.
    element->_Properties.lf.lfHeight = -MulDiv(style.size, 96, 72);
    SetContactRow(element->_Properties, row);
    m_design.AddWithoutHistory(std::move(element));
}

void CardBuilder::QsoField(ControlType kind, Rect rect, const TextStyle& style, int row)
{
    auto element = m_design.Factory().Create(kind);
    // The cast is unchecked, so kind must be one of the QSO field types.
    auto& field = static_cast<QSOFieldControl&>(*element);
    element->_nZoom = 1;
    field.InitField(field.CreationPlaceholder(), rect);
    Styled(element->_Properties, style);
    SetContactRow(element->_Properties, row);
    m_design.AddWithoutHistory(std::move(element));
}

void CardBuilder::QsoGrid(Rect rect, int rows, COLORREF frame, COLORREF tint, int alpha, const TextStyle& captions,
                          const TextStyle& fields)
{
    auto grid = m_design.Factory().Create(enumQSOGRID);
    grid->_nZoom = 1;
    grid->m_rect = rect;
    ControlProperties& p = grid->_Properties;
    p.Text = QStringLiteral("QSOGrid");
    p.lf = FontOf(captions.face, captions.size, captions.bold, captions.italic);
    p.TextColor = frame;
    p.BackColor = tint;
    p.iTransparency = alpha;
    m_design.AddWithoutHistory(std::move(grid));

    const std::array<int, 7> edges = QSOGridControl::ColumnEdges(rect);
    const int top = QSOGridControl::CaptionBottom(rect);
    // Rows must be at least 1. Two pixels stay free at the bottom, and the division's remainder is
    // left under the last row: with top 250, bottom 338 and 3 rows, 86 / 3 gives 28 pixels each
    // and 2 spare.
    const int height = (rect.bottom - 2 - top) / rows;
    // In column order: entry i lies between edges i and i + 1, so six kinds need seven edges, and
    // reordering them would put values under the wrong captions.
    const ControlType kinds[] = {enumQSOFieldCall,      enumQSOFieldDate, enumQSOFieldGMT,
                                 enumQSOFieldFrequency, enumQSOFieldRST,  enumQSOFieldMode};
    for (int row = 1; row <= rows; ++row) {
        const int y = top + (row - 1) * height;
        for (int i = 0; i < 6; ++i)
            QsoField(kinds[i], {edges[size_t(i)], y, edges[size_t(i) + 1], y + height}, fields, row);
    }
}

void CardBuilder::Picture(Rect rect, const QImage& picture)
{
    auto element = m_design.Factory().Create(enumImage);
    element->_nZoom = 1;
    element->m_rect = rect;
    element->_Properties.Text.clear();
    QByteArray bytes;
    // Writes into bytes, which is declared first so that it outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    static_cast<ImageControl&>(*element).SetPictureBytes(bytes);
    m_design.AddWithoutHistory(std::move(element));
}

void CardBuilder::BackSide()
{
    // The stack takes ownership of the command and runs it during push, so the back exists before
    // the next element is added.
    m_design.UndoStack().push(new BackSideCommand(m_design, BackSideCommand::Change::Add, QString()));
}

bool CardBuilder::Save(const QString& path)
{
    if (const Result<> saved = m_design.Save(path); !saved.Ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(Design::SaveFailure(path, saved.Error())));
        return false;
    }
    return true;
}
