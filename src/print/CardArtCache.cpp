#include "CardArtCache.h"

#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kMillimetresPerInch = 25.4;

// The smallest rectangle holding every pixel that is not fully transparent.
QRect CoveredPart(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(line[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

CardArtCache::CardArtCache(const Design& design, Side side, QSize cardPixels)
{
    const auto& elements = design.GetSide(side).elements.Elements();
    m_art.resize(elements.size());
    if (std::none_of(elements.begin(), elements.end(), [](const auto& e) { return DrawnOnce(*e); }))
        return;

    const double dotsPerMm = kMaxDpi / kMillimetresPerInch;
    const QSizeF printedMm = design.Face().PrintedMm();
    const QSize face = design.Face().Pixels();
    const double fit = std::min({1.0, dotsPerMm * printedMm.width() / std::max(cardPixels.width(), 1),
                                 dotsPerMm * printedMm.height() / std::max(cardPixels.height(), 1)});
    const QSize size(std::max(1, int(std::lround(cardPixels.width() * fit))),
                     std::max(1, int(std::lround(cardPixels.height() * fit))));
    const double sx = double(size.width()) / face.width();
    const double sy = double(size.height()) / face.height();
    QImage scratch(size, QImage::Format_ARGB32_Premultiplied);

    RenderOptions once;
    once.side = side;
    once.printing = true;
    once.bindContact = true;
    for (int i = 0; i < int(elements.size()); ++i) {
        if (!DrawnOnce(*elements[size_t(i)]))
            continue;
        scratch.fill(Qt::transparent);
        {
            QPainter painter(&scratch);
            painter.scale(sx, sy);
            painter.setClipRect(QRectF(QPointF(), face));
            once.from = i;
            once.to = i + 1;
            RenderCard(design, painter, once);
        }
        Art& art = m_art[size_t(i)].emplace();
        const QRect covered = CoveredPart(scratch);
        if (covered.isEmpty())
            continue;
        art.picture = scratch.copy(covered);
        art.place = QRectF(covered.x() / sx, covered.y() / sy, covered.width() / sx, covered.height() / sy);
    }
}

bool CardArtCache::DrawnOnce(const CControlRect& element)
{
    return element._nType == enumOutlinedText || element._nType == enumImage;
}

const CardArtCache::Art* CardArtCache::Find(int index) const
{
    if (index < 0 || index >= int(m_art.size()) || !m_art[size_t(index)])
        return nullptr;
    return &*m_art[size_t(index)];
}
