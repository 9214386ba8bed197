/*
 * Builds card elements either bare, from a type code, or ready to place, from an insert tool or a
 * log field's name. CreateForTool and CreateLogField both get a bare element from Create, give it
 * the zoom, then set its text and rectangle and hand it over in a list. The QSO grid tool takes a
 * path of its own, where a group is laid out from the card's size and not from the click.
 * Rectangles are in pixels at the zoom in use.
 */
#include "ElementFactory.h"

#include "fields/ComputedControl.h"
#include "fields/FieldSamples.h"
#include "fields/GridControl.h"
#include "fields/QsoFieldControl.h"
#include "fields/QsoGridControl.h"
#include "model/ImageControl.h"
#include "model/LineControl.h"
#include "model/RectControl.h"
#include "model/TextControl.h"
#include "platform/Dc.h"
#include "textfx/OutlinedText.h"

#include <cmath>

namespace {
// Room beside a new log field's longest usual value, so that it never touches its rectangle.
constexpr int kFieldMargin = 4;
// The grid tool's rectangle is not scaled by the zoom.
constexpr int kGridWidth = 120;
constexpr int kGridHeight = 60;

Rect SizedAt(QPoint click, int width, int height)
{
    return {click.x(), click.y(), SaturatedAdd(click.x(), width), SaturatedAdd(click.y(), height)};
}
}  // namespace

// A type code without a case gives null. The casts in CreateForTool and CreateQsoGridGroup rely on
// this table: a code they treat as a grid, outlined text or QSO field must make an object of that
// class.
std::unique_ptr<CControlRect> ElementFactory::Make(std::int32_t type) const
{
    switch (type) {
    case enmText: return std::make_unique<TextControl>();
    case enumImage: return std::make_unique<ImageControl>();
    case enumField: return std::make_unique<FieldControl>();
    case enumComputed: return std::make_unique<ComputedControl>();
    case enumGrid: return std::make_unique<GridControl>();
    case enumRect: return std::make_unique<RectControl>();
    case enumLine: return std::make_unique<LineControl>();
    case enumOutlinedText: return std::make_unique<OutlinedText>();
    case enumQSOGRID: return std::make_unique<QSOGridControl>();
    case enumQSOFieldCall: return std::make_unique<QSOFieldCall>();
    case enumQSOFieldDate: return std::make_unique<QSOFieldDate>();
    case enumQSOFieldGMT: return std::make_unique<QSOFieldGMT>();
    case enumQSOFieldFrequency: return std::make_unique<QSOFieldFrequency>();
    case enumQSOFieldRST: return std::make_unique<QSOFieldRST>();
    case enumQSOFieldMode: return std::make_unique<QSOFieldMode>();
    case enumQSOFieldTnxPseQSL: return std::make_unique<QSOFieldTnxPseQSL>();
    default: return nullptr;
    }
}

std::vector<std::unique_ptr<CControlRect>> ElementFactory::CreateForTool(int tool, QPoint click, int zoom, QSize card,
                                                                         std::int32_t& nextSerial) const
{
    std::vector<std::unique_ptr<CControlRect>> made;
    // Handled before an element is made, since this tool yields seven elements. It ignores the
    // click and takes no serial number.
    if (tool == enumQSOGRID)
        return CreateQsoGridGroup(zoom, card);
    std::unique_ptr<CControlRect> element = Create(tool);
    if (!element)
        return made;
    element->_nZoom = zoom;
    // The default rectangle, 70 by 16 at zoom 1 and so 140 by 32 at zoom 2. Cases below that need
    // another size replace it, and QSO fields pass it on to InitField.
    element->m_rect = SizedAt(click, SaturatedMul(70, zoom), SaturatedMul(16, zoom));
    switch (tool) {
    case enumImage: element->m_rect = SizedAt(click, 48 * zoom, 48 * zoom); break;
    case enumField: element->_Properties.Text = QStringLiteral("<Field>"); break;
    case enumComputed: element->_Properties.Text = QStringLiteral("<Computed>"); break;
    case enumGrid:
        // The element takes the current serial number and the caller's counter moves on by one,
        // ready for the next grid.
        static_cast<GridControl&>(*element).CreateGrid(SizedAt(click, kGridWidth, kGridHeight), nextSerial++);
        break;
    case enumRect: element->_Properties.BorderType = BorderSingleLine; break;
    case enumOutlinedText:
        element->_Properties.Text = QString::fromLatin1(OutlinedText::kCreatorText);
        element->m_rect = SizedAt(click, 210 * zoom, 55 * zoom);
        static_cast<OutlinedText&>(*element).SizeToText();
        break;
    default:
        // Text and line elements also arrive here and keep the default rectangle, so the type is
        // tested before the cast.
        if (IsQsoFieldType(tool)) {
            auto& field = static_cast<QSOFieldControl&>(*element);
            field.InitField(field.CreationPlaceholder(), element->m_rect);
        }
        break;
    }
    made.push_back(std::move(element));
    return made;
}

std::vector<std::unique_ptr<CControlRect>> ElementFactory::CreateLogField(const QString& field, QPoint click,
                                                                          int zoom) const
{
    std::vector<std::unique_ptr<CControlRect>> made;
    std::unique_ptr<CControlRect> element = Create(enumField);
    element->_nZoom = zoom;
    ControlProperties& p = element->_Properties;
    p.Text = field;
    p.QueryName = QString::fromLatin1(FieldControl::kAdifQuery);
    // A log field's font height is in pixels at 96 dpi, a QSO field's in points: the same height
    // in points, as pixels, prints both alike.
    const int points = p.lf.lfHeight < 0 ? -p.lf.lfHeight : p.lf.lfHeight;
    // A height of 12 becomes MulDiv(12, 96, 72) = 16, stored as -16: in a LOGFONT a negative
    // height is that of the characters, without the internal leading.
    p.lf.lfHeight = -MulDiv(points, 96, 72);
    // Wide enough for nearly every value of its field, shrinking the few longer ones; the card
    // shows through, as it does around the field's letters.
    p.BackColor = kNoColour;
    p.textSettings.shrinkToFit = true;
    // Made only once the height is final, because the rectangle is measured with this font.
    GdiFont font;
    font.CreateFontIndirect(p.lf);
    const QSizeF sample = Dc::TextExtent(font, LongFieldValue(field), {}, p.TextFormat);
    // The text is measured at zoom 1, so the margin is added before scaling: a sample 61.3 wide
    // gives 62 + 4 = 66, and 132 at zoom 2.
    element->m_rect = SizedAt(click, SaturatedMul(int(std::ceil(sample.width())) + kFieldMargin, zoom),
                              SaturatedMul(int(std::ceil(sample.height())), zoom));
    made.push_back(std::move(element));
    return made;
}

std::vector<std::unique_ptr<CControlRect>> ElementFactory::CreateQsoGridGroup(int zoom, QSize card) const
{
    std::vector<std::unique_ptr<CControlRect>> group;
    const int w = card.width();
    const int h = card.height();
    auto grid = Create(enumQSOGRID);
    grid->_nZoom = zoom;
    grid->_Properties.Text = QStringLiteral("QSOGrid");
    // Takes the bottom quarter of the card with 10 pixels left free at the sides and below. On a
    // card of 1000 by 600 that is left 10, top 440, right 990, bottom 590.
    grid->m_rect = {10, h - h / 4 - 10, w - 10, h - 10};
    // Copied by value: the pointer is empty after the move below, and the fields still need the
    // rectangle.
    const Rect g = grid->m_rect;
    group.push_back(std::move(grid));

    const std::array<int, 7> edges = QSOGridControl::ColumnEdges(g);
    // The order is that of the grid's columns: kinds[i] fills the space between edges[i] and
    // edges[i + 1], so seven edges serve six fields.
    const ControlType kinds[] = {enumQSOFieldCall,      enumQSOFieldDate, enumQSOFieldGMT,
                                 enumQSOFieldFrequency, enumQSOFieldRST,  enumQSOFieldMode};
    const int top = QSOGridControl::CaptionBottom(g);
    // Ends the fields 2 pixels above the grid's lower edge.
    const int bottom = g.bottom - 2;
    for (int i = 0; i < 6; ++i) {
        auto field = Create(kinds[i]);
        auto& qsoField = static_cast<QSOFieldControl&>(*field);
        field->_nZoom = zoom;
        qsoField.InitField(qsoField.CreationPlaceholder(), {edges[i], top, edges[i + 1], bottom});
        group.push_back(std::move(field));
    }
    return group;
}

const ElementFactory& ElementFactory::Instance()
{
    // Built on the first call; C++ guarantees a single construction even when threads arrive
    // together.
    static const ElementFactory factory;
    return factory;
}
