#include "WordFit.h"

#include "model/ControlRect.h"
#include "model/ControlType.h"
#include "model/PaintContext.h"
#include "platform/Dc.h"
#include "platform/GdiFont.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {
// Below these a shrunk text is no longer read at arm's length; a longer one is left to run on.
constexpr std::int64_t kMinTextArtPixels = 16;
constexpr std::int64_t kMinTextBoxPoints = 6;
// The outline and the shadow of text art keep their widths, so one step may not be enough.
constexpr int kShrinkSteps = 4;

// A device to measure on, with the card's pixels per inch; nothing drawn on it is kept.
class Measuring {
public:
    Measuring() : m_image(1, 1, QImage::Format_ARGB32_Premultiplied), m_painter(&m_image), m_dc(m_painter) {}
    Dc& dc() { return m_dc; }

private:
    QImage m_image;
    QPainter m_painter;
    Dc m_dc;
};

// The text's extent in the element's font at zoom 1, laid out in the format.
QSize TextExtent(Dc& dc, const CControlRect& element, const QString& text, const Rect& inner, std::uint32_t format)
{
    GdiFont font;
    font.CreateFontIndirect(element.ZoomedLogFont(dc, PaintContext{}));
    const GdiFont old = dc.SelectFont(font);
    Rect measured = inner;
    dc.DrawText(text, &measured, format | DT_CALCRECT);
    dc.SelectFont(old);
    return {measured.Width(), measured.Height()};
}

// The room inside the border, where the text box draws its text.
Rect InnerRect(Dc& dc, const CControlRect& element)
{
    PaintContext printed;
    printed.printing = true;
    Rect inner;
    element.CControlRect::Draw(&inner, &dc, false, printed);
    return inner;
}

bool TextArtFits(CControlRect& element, const Rect& room)
{
    element.m_rect = room;
    element.Layout();
    return element.m_rect.Width() <= room.Width();
}

// How much the text box's text must shrink to fit: 1 where it fits. A single line fits across;
// a text that wraps fits down.
double TextBoxRatio(Dc& dc, const CControlRect& element)
{
    const Rect inner = InnerRect(dc, element);
    const QSize needed = TextExtent(dc, element, element._Properties.Text, inner, element._Properties.TextFormat);
    const bool singleLine = (element._Properties.TextFormat & DT_SINGLELINE) != 0;
    const double across = needed.width() > inner.Width() ? double(std::max(0, inner.Width())) / needed.width() : 1.0;
    const double down =
        !singleLine && needed.height() > inner.Height() ? double(std::max(0, inner.Height())) / needed.height() : 1.0;
    return std::min(across, down);
}

bool Fits(CControlRect& element, const Rect& room)
{
    if (element._nType == enumOutlinedText)
        return TextArtFits(element, room);
    Measuring measuring;
    return TextBoxRatio(measuring.dc(), element) >= 1.0;
}

// |height| times ratio, of the same sign; nullopt where that is no smaller or below the least.
std::optional<int> Scaled(int height, double ratio, std::int64_t least)
{
    const std::int64_t size = std::llabs(std::int64_t(height));
    const auto scaled = std::int64_t(double(size) * ratio);
    if (scaled < least || scaled >= size)
        return std::nullopt;
    return int(height < 0 ? -scaled : scaled);
}

void ShrinkTextArt(CControlRect& element, const Rect& room)
{
    LogFont& font = element._Properties.lf;
    for (int step = 0; step < kShrinkSteps && !TextArtFits(element, room); ++step) {
        const double ratio = double(room.Width()) / std::max(1, element.m_rect.Width());
        const std::optional<int> height = Scaled(font.lfHeight, ratio, kMinTextArtPixels);
        if (!height)
            break;
        font.lfHeight = *height;
    }
    element.m_rect = room;
    element.Layout();
    const int spare = room.Height() - element.m_rect.Height();
    if (spare > 0)
        element.m_rect = {element.m_rect.left, element.m_rect.top + spare / 2, element.m_rect.right,
                          element.m_rect.bottom + spare / 2};
}

void ShrinkTextBox(CControlRect& element)
{
    Measuring measuring;
    Dc& dc = measuring.dc();
    LogFont& font = element._Properties.lf;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const double ratio = TextBoxRatio(dc, element);
        if (ratio >= 1.0)
            break;
        const std::optional<int> points = Scaled(font.lfHeight, ratio, kMinTextBoxPoints);
        if (!points)
            break;
        font.lfHeight = *points;
    }
}
}  // namespace

namespace WordFit {

void PutFirstFitting(CControlRect& element, const QStringList& forms)
{
    if (forms.isEmpty())
        return;
    const Rect room = element.m_rect;
    for (const QString& form : forms) {
        element._Properties.Text = form;
        if (Fits(element, room))
            return;
    }
    if (element._nType == enumOutlinedText)
        ShrinkTextArt(element, room);
    else
        ShrinkTextBox(element);
}

bool FitsWidth(const CControlRect& element, const QString& text, int width)
{
    Measuring measuring;
    const Rect unbounded{0, 0, width, 0};
    return TextExtent(measuring.dc(), element, text, unbounded, DT_SINGLELINE).width() <= width;
}
}  // namespace WordFit
