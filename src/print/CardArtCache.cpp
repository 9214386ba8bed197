#include "CardArtCache.h"

#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"
#include "qso/Qso.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
constexpr double kMillimetresPerInch = 25.4;

// In a premultiplied picture a pixel is fully transparent exactly when all of its bytes are 0, so
// a run of them is found eight bytes at a time.
int FirstCovered(const std::uint32_t* line, int width)
{
    int x = 0;
    for (std::uint64_t pair = 0; x + 2 <= width; x += 2) {
        std::memcpy(&pair, line + x, sizeof pair);
        if (pair != 0)
            break;
    }
    while (x < width && line[x] == 0)
        ++x;
    return x;
}

// The smallest rectangle holding every pixel that is not fully transparent. Most lines of a
// card's picture hold nothing: each of those is passed over by one comparison with a blank line.
QRect CoveredPart(const QImage& image, const std::vector<std::uint32_t>& blank)
{
    const int width = image.width();
    const int height = image.height();
    const size_t lineBytes = size_t(width) * sizeof(std::uint32_t);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        if (std::memcmp(line, blank.data(), lineBytes) == 0)
            continue;
        const int first = FirstCovered(line, width);
        int last = width - 1;
        while (line[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Clears what the last picture drew: everything else of the scratch picture is still clear.
void Clear(QImage& image, const QRect& part)
{
    const size_t bytes = size_t(part.width()) * sizeof(std::uint32_t);
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memset(image.scanLine(y) + size_t(part.left()) * sizeof(std::uint32_t), 0, bytes);
}
}  // namespace

CardArtCache::CardArtCache(const Design& design, Side side, QSize cardPixels, const StationDetails* station)
    : m_design(design), m_side(side), m_station(station)
{
    const auto& elements = design.GetSide(side).elements.Elements();
    m_kept.resize(elements.size());
    if (std::none_of(elements.begin(), elements.end(), [](const auto& e) { return DrawnOnce(*e); }))
        return;

    const double dotsPerMm = kMaxDpi / kMillimetresPerInch;
    const QSizeF printedMm = design.Face().PrintedMm();
    const double fit = std::min({1.0, dotsPerMm * printedMm.width() / std::max(cardPixels.width(), 1),
                                 dotsPerMm * printedMm.height() / std::max(cardPixels.height(), 1)});
    const QSize size(std::max(1, int(std::lround(cardPixels.width() * fit))),
                     std::max(1, int(std::lround(cardPixels.height() * fit))));
    // Drawn at one scale both ways, the larger, so that text art's round strokes stay round and
    // take the engine's quick way; placed onto the card, the picture is stretched as the card is,
    // and lies where drawing it straight onto the card puts it.
    m_face = design.Face().Pixels();
    m_scale = std::max(double(size.width()) / m_face.width(), double(size.height()) / m_face.height());
    m_scratch = QImage(int(std::ceil(m_face.width() * m_scale)), int(std::ceil(m_face.height() * m_scale)),
                       QImage::Format_ARGB32_Premultiplied);
    m_scratch.fill(Qt::transparent);
    m_blankLine.assign(size_t(m_scratch.width()), 0);

    for (int i = 0; i < int(elements.size()); ++i) {
        const CControlRect& element = *elements[size_t(i)];
        if (!DrawnOnce(element))
            continue;
        Kept& kept = m_kept[size_t(i)].emplace();
        kept.perText = element.HasTextFields();
        if (!kept.perText)
            kept.fixed = Draw(i, {});
    }
}

CardArtCache::Art CardArtCache::Draw(int index, std::span<const QSO* const> contacts)
{
    Clear(m_scratch, std::exchange(m_drawn, QRect()));
    {
        QPainter painter(&m_scratch);
        painter.scale(m_scale, m_scale);
        painter.setClipRect(QRectF(QPointF(), m_face));
        RenderOptions card = PrintedCard(contacts, m_station);
        card.side = m_side;
        card.from = index;
        card.to = index + 1;
        RenderCard(m_design, painter, card);
    }
    Art art;
    const QRect covered = CoveredPart(m_scratch, m_blankLine);
    if (covered.isEmpty())
        return art;
    m_drawn = covered;
    art.picture = m_scratch.copy(covered);
    art.place =
        QRectF(covered.x() / m_scale, covered.y() / m_scale, covered.width() / m_scale, covered.height() / m_scale);
    return art;
}

bool CardArtCache::DrawnOnce(const CControlRect& element)
{
    return element._nType == enumOutlinedText || element._nType == enumImage;
}

const CardArtCache::Art* CardArtCache::Find(int index, std::span<const QSO* const> contacts)
{
    if (index < 0 || index >= int(m_kept.size()) || !m_kept[size_t(index)])
        return nullptr;
    Kept& kept = *m_kept[size_t(index)];
    if (!kept.perText)
        return &kept.fixed;
    const CControlRect& element = *m_design.GetSide(m_side).elements.At(index);
    RenderOptions card = PrintedCard(contacts, m_station);
    card.side = m_side;
    const QString text = element.ShownText(CardPaint(m_design, card));
    auto& texts = kept.texts;
    const auto found = std::ranges::find(texts, text, &std::pair<QString, Art>::first);
    if (found != texts.end()) {
        texts.splice(texts.begin(), texts, found);
    } else {
        texts.emplace_front(text, Draw(index, contacts));
        if (int(texts.size()) > kKeptTexts)
            texts.pop_back();
    }
    return &texts.front().second;
}
