#pragma once
// The face of a design: the size it is drawn at and printed at, the same for a design's every side.
//
// The card every design has been is 550 by 350 pixels; it prints at 140 by 90 mm, or at the size of
// any cell of its shape (print/StockFit.h). Any other face is a size on paper, held in whole
// micrometres, from 20 by 10 mm (either way round: labels stand upright too) to 300 by 300 mm. It
// is drawn at the card's density of 550 pixels to 140 mm, so that a 13-point field on a label prints
// as large as it prints on a card: its pixels are its millimetres at that density, rounded, and it
// prints at exactly its millimetres.

#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

class CardFace {
public:
    // The card's pixels at zoom 1.
    static constexpr int kCardWidth = 550;
    static constexpr int kCardHeight = 350;
    // The card's density: 550 pixels to 140 mm.
    static constexpr double kPixelsPerMm = kCardWidth / 140.0;
    // The range of a face's sides. A label smaller than this holds no call sign one can read; a
    // larger face is a poster, not a card.
    static constexpr std::int32_t kMinShortUm = 10'000;
    static constexpr std::int32_t kMinLongUm = 20'000;
    static constexpr std::int32_t kMaxUm = 300'000;

    // The card.
    CardFace() = default;
    // A face of that size; nothing outside the range.
    static std::optional<CardFace> FromMicrometres(std::int32_t width, std::int32_t height);
    // The size in millimetres to the nearest micrometre; nothing outside the range (or for what is
    // no number).
    static std::optional<CardFace> FromMm(double width, double height);
    // The range, for the user: "20 × 10 mm to 300 × 300 mm".
    static QString RangeText();

    bool IsCard() const { return m_widthUm == 0; }
    // A face's micrometres; 0 for the card, which is no size in millimetres of its own.
    std::int32_t WidthUm() const { return m_widthUm; }
    std::int32_t HeightUm() const { return m_heightUm; }

    // Its pixels at zoom 1.
    QSize Pixels() const;
    // Its size on paper at the card's density, which stocks are matched against: the card's
    // 550 by 350 pixels are 140 by 89.1 mm.
    QSizeF Mm() const;
    // What a picture of it alone prints at: the card 140 by 90 mm, its pixels stretched a little
    // more down than across as printers have always had them; any other face its own size.
    QSizeF PrintedMm() const;
    // Its printed size: "63.5 × 38.1 mm", the card's "140 × 90 mm"; `by` stands between the sides.
    QString Text(const QString& by = QStringLiteral("×")) const;

    friend bool operator==(const CardFace&, const CardFace&) = default;

private:
    CardFace(std::int32_t width, std::int32_t height) : m_widthUm(width), m_heightUm(height) {}

    std::int32_t m_widthUm = 0;
    std::int32_t m_heightUm = 0;
};

// "63.5", "101.6", "62": millimetres as sizes are written, without trailing zeros.
QString MmText(double mm);
