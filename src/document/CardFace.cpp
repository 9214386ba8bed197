/*
 * Turns a size in millimetres or micrometres into a range-checked face, and a face into pixels,
 * paper size or text. A width of zero marks the card, which takes fixed sizes instead of computed
 * ones; the range check keeps that value from arising for any other face.
 */
#include "CardFace.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// A printed card stands 140 mm along the card's width and 90 mm along its height.
constexpr double kPrintedCardWidthMm = 140;
constexpr double kPrintedCardHeightMm = 90;

// The product is a double, so it cannot overflow: 63500 gives 249.46, so 249 pixels.
int PixelsOf(std::int32_t micrometres) { return int(std::lround(micrometres * CardFace::kPixelsPerMm / 1000)); }
}  // namespace

std::optional<CardFace> CardFace::FromMicrometres(std::int32_t width, std::int32_t height)
{
    const std::int32_t shorter = std::min(width, height);
    const std::int32_t longer = std::max(width, height);
    // Checked by shorter and longer side, so 10 by 20 mm passes either way round but 15 by 15 does
    // not.
    if (shorter < kMinShortUm || longer < kMinLongUm || longer > kMaxUm)
        return std::nullopt;
    return CardFace(width, height);
}

std::optional<CardFace> CardFace::FromMm(double width, double height)
{
    // Checked before rounding, so that no huge number reaches an integer.
    const auto inRange = [](double mm) { return std::isfinite(mm) && mm > 0 && mm <= kMaxUm / 1000.0 + 0.0005; };
    // The half micrometre of slack admits 300.0004, which rounds to 300000; FromMicrometres makes
    // the exact check afterwards.
    if (!inRange(width) || !inRange(height))
        return std::nullopt;
    return FromMicrometres(std::int32_t(std::lround(width * 1000)), std::int32_t(std::lround(height * 1000)));
}

QString CardFace::RangeText()
{
    return QCoreApplication::translate("CardFace", "%1 × %2 mm to %3 × %3 mm")
        .arg(MmText(kMinLongUm / 1000.0), MmText(kMinShortUm / 1000.0), MmText(kMaxUm / 1000.0));
}

QSize CardFace::Pixels() const
{
    if (IsCard())
        return {kCardWidth, kCardHeight};
    return {PixelsOf(m_widthUm), PixelsOf(m_heightUm)};
}

QSizeF CardFace::Mm() const
{
    if (IsCard())
        return {kCardWidth / kPixelsPerMm, kCardHeight / kPixelsPerMm};
    return {m_widthUm / 1000.0, m_heightUm / 1000.0};
}

QSizeF CardFace::PrintedMm() const { return IsCard() ? QSizeF(kPrintedCardWidthMm, kPrintedCardHeightMm) : Mm(); }

QString CardFace::Text(const QString& by) const
{
    const QSizeF mm = PrintedMm();
    return QStringLiteral("%1 %2 %3 mm").arg(MmText(mm.width()), by, MmText(mm.height()));
}

// The C locale keeps the decimal point whatever the user's language.
QString MmText(double mm) { return QLocale::c().toString(std::round(mm * 1000) / 1000, 'g', 7); }
