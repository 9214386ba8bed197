/*
 * Paints five pictures with QPainter and returns them as QImage values. Each public function works
 * alone: it makes an image, covers the whole ground first, then paints shapes from back to front,
 * since later strokes hide earlier ones. Positions are mostly fractions of the requested size,
 * while pen widths, the mast's cross measures and the star radii are in fixed pixels. The sunset
 * takes its ridges and mast from two helpers, and the night sky and the paper draw their scatter
 * from a private number sequence with a constant seed. Nothing is shared between calls.
 */
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {
// A small fixed sequence of numbers in [0, 1): the same stars and grain on every run.
class Sequence {
public:
    explicit Sequence(quint32 seed) : m_state(seed) {}
    double Next()
    {
        // The unsigned product wraps modulo 2^32, and the sequence relies on that wrap.
        m_state = m_state * 1664525u + 1013904223u;
        // Only the upper 24 bits are used, because the low bits of such a generator repeat after
        // short cycles. The largest result is (2^24 - 1) / 2^24, so it stays below 1 and a scaled
        // value cast to int stays below its scale.
        return double(m_state >> 8) / double(1u << 24);
    }

private:
    quint32 m_state;
};

// Returns a closed shape reaching from a wavy crest down to the bottom edge, ready to fill. Since
// y grows downward, a positive wave lifts the crest above base. The weights 0.6 and 0.4 add up to
// 1, which keeps the crest within base ± height.
QPainterPath Hills(QSizeF size, double base, double height, double waves, double phase)
{
    QPainterPath path;
    path.moveTo(0, size.height());
    for (int x = 0; x <= int(size.width()); x += 5) {
        const double t = x / size.width();
        const double y = base - height * (0.6 * std::sin(t * waves * std::numbers::pi + phase) +
                                          0.4 * std::sin(t * waves * 2.3 * std::numbers::pi + phase * 1.7));
        path.lineTo(x, y);
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}

void Mast(QPainter& painter, double x, double ground, double height)
{
    painter.save();
    painter.setPen(QPen(QColor(25, 15, 30), 2));
    const double top = ground - height;
    const double half = 9;
    painter.drawLine(QPointF(x - half, ground), QPointF(x - 2, top));
    painter.drawLine(QPointF(x + half, ground), QPointF(x + 2, top));
    // The lattice.
    painter.setPen(QPen(QColor(25, 15, 30), 1));
    // Each pass draws one crossed pair of braces, 14 pixels tall. The half width runs linearly
    // from 9 at the ground to 2 at the top, so the braces end on the sloping legs: with height
    // 100, the first pair starts at 9 and ends at 2 + 7 * 0.86 = 8.02.
    for (double y = ground; y > top + 8; y -= 14) {
        const double w1 = 2 + (half - 2) * (y - top) / height;
        const double w2 = 2 + (half - 2) * (y - 14 - top) / height;
        painter.drawLine(QPointF(x - w1, y), QPointF(x + w2, y - 14));
        painter.drawLine(QPointF(x + w1, y), QPointF(x - w2, y - 14));
    }
    // A three-element beam and its boom.
    painter.setPen(QPen(QColor(25, 15, 30), 3));
    painter.drawLine(QPointF(x, top), QPointF(x, top - 14));
    painter.drawLine(QPointF(x - 45, top - 10), QPointF(x + 45, top - 10));
    painter.setPen(QPen(QColor(25, 15, 30), 2));
    for (const double dx : {-40.0, 0.0, 40.0}) {
        // The elements shorten from left to right: 0.35 of the reach on either side of the boom
        // gives 10.5, 9.45 and 8.4 pixels.
        const double reach = dx < 0 ? 30 : dx > 0 ? 24 : 27;
        painter.drawLine(QPointF(x + dx, top - 10 - reach * 0.35), QPointF(x + dx, top - 10 + reach * 0.35));
    }
    painter.restore();
}
}  // namespace

QImage SunsetPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QLinearGradient sky(0, 0, 0, h * 0.75);
    sky.setColorAt(0.0, QColor(38, 32, 92));
    sky.setColorAt(0.45, QColor(180, 70, 110));
    sky.setColorAt(0.8, QColor(250, 150, 70));
    sky.setColorAt(1.0, QColor(255, 210, 120));
    painter.fillRect(image.rect(), sky);

    QRadialGradient sun(w * 0.3, h * 0.62, h * 0.22);
    sun.setColorAt(0.0, QColor(255, 250, 210));
    sun.setColorAt(0.45, QColor(255, 220, 120));
    // Full transparency at the rim, whose radius equals that of the ellipse below, lets the sun
    // fade into the sky without a hard edge.
    sun.setColorAt(1.0, QColor(255, 180, 90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(w * 0.3, h * 0.62), h * 0.22, h * 0.22);

    painter.setBrush(QColor(120, 50, 90));
    // The ridges go from far to near, each lower and darker than the last, so their order matters.
    // This crest stays between 0.64h and 0.76h.
    painter.drawPath(Hills(size, h * 0.70, h * 0.06, 3, 0.4));
    painter.setBrush(QColor(75, 30, 70));
    painter.drawPath(Hills(size, h * 0.80, h * 0.05, 4, 1.9));
    painter.setBrush(QColor(40, 20, 45));
    painter.drawPath(Hills(size, h * 0.90, h * 0.03, 2, 2.8));
    Mast(painter, w * 0.86, h * 0.86, h * 0.48);
    return image;
}

QImage NightSkyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(6, 10, 32));
    sky.setColorAt(0.7, QColor(16, 30, 70));
    sky.setColorAt(1.0, QColor(30, 55, 100));
    painter.fillRect(image.rect(), sky);

    // A band of northern light across the upper sky.
    QPainterPath band;
    band.moveTo(0, h * 0.45);
    band.cubicTo(w * 0.3, h * 0.15, w * 0.6, h * 0.55, w, h * 0.2);
    band.lineTo(w, h * 0.32);
    band.cubicTo(w * 0.6, h * 0.68, w * 0.3, h * 0.3, 0, h * 0.6);
    band.closeSubpath();
    QLinearGradient glow(0, h * 0.15, 0, h * 0.65);
    glow.setColorAt(0.0, QColor(60, 255, 170, 0));
    glow.setColorAt(0.5, QColor(60, 255, 170, 70));
    glow.setColorAt(1.0, QColor(60, 160, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(band);

    Sequence random(7);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(random.Next() * w, random.Next() * h);
        // Multiplying two numbers favours small stars: 0.5 and 0.5 give 0.85, and the radius stays
        // below 2.2. Each star uses five numbers, so taking one more or fewer here changes all the
        // later stars.
        const double r = 0.4 + random.Next() * random.Next() * 1.8;
        const int light = 170 + int(random.Next() * 85);
        painter.setBrush(QColor(light, light, 255));
        painter.drawEllipse(at, r, r);
    }
    return image;
}

QImage GlobePicture(int diameter)
{
    QImage image(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel margin leaves room for the final outline, whose pen reaches 1 pixel beyond r.
    const double r = diameter / 2.0 - 2;
    const QPointF centre(diameter / 2.0, diameter / 2.0);
    QRadialGradient sea(centre - QPointF(r * 0.35, r * 0.35), r * 1.4);
    sea.setColorAt(0.0, QColor(120, 190, 240));
    sea.setColorAt(0.7, QColor(30, 90, 170));
    sea.setColorAt(1.0, QColor(10, 40, 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, r, r);

    // Land: a few soft shapes, clipped to the globe.
    QPainterPath globe;
    globe.addEllipse(centre, r, r);
    painter.setClipPath(globe);
    painter.setBrush(QColor(90, 160, 80));
    // Centres and radii are in units of r, measured from the globe's centre with y downward; turn
    // is in degrees.
    const struct {
        double x, y, rx, ry, turn;
    } lands[] = {{-0.35, -0.3, 0.32, 0.22, 20},
                 {-0.2, 0.25, 0.16, 0.35, -15},
                 {0.35, -0.25, 0.3, 0.18, -10},
                 {0.45, 0.2, 0.2, 0.28, 25},
                 {0.05, -0.65, 0.4, 0.12, 0}};
    for (const auto& land : lands) {
        painter.save();
        // Moving before rotating turns each shape about its own centre. The save and restore keep
        // one shape's transform from adding to the next.
        painter.translate(centre + QPointF(land.x * r, land.y * r));
        painter.rotate(land.turn);
        painter.drawEllipse(QPointF(0, 0), land.rx * r, land.ry * r);
        painter.restore();
    }

    // Meridians and parallels.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    for (int i = 1; i < 6; ++i) {
        // The angles i and 6 - i give the same ellipse, and i = 3 shrinks to nearly zero width,
        // which makes the straight central meridian.
        const double rx = r * std::abs(std::cos(i * std::numbers::pi / 6));
        painter.drawEllipse(centre, rx, r);
    }
    for (int i = -2; i <= 2; ++i) {
        const double y = centre.y() + r * std::sin(i * std::numbers::pi / 6);
        // Sine for the height and cosine for the half length put both ends on the rim: i = 2 gives
        // 0.87r and 0.5r.
        const double half = r * std::cos(i * std::numbers::pi / 6);
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    // With the clip still on, the outer half of the outline would be cut away.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(10, 40, 100), 2));
    painter.drawEllipse(centre, r, r);
    return image;
}

QImage PhotoPlaceholderPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0.0, QColor(236, 239, 243));
    ground.setColorAt(1.0, QColor(205, 211, 219));
    painter.fillRect(image.rect(), ground);
    painter.setPen(QPen(QColor(150, 158, 170), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(6, 6, w - 12, h - 12));

    // A camera.
    const QPointF c(w / 2, h * 0.42);
    // Half the width of the camera body; the smaller side sets it, so the camera fits wide and
    // tall pictures alike. At 600 by 400, s is 88 and the body is 176 wide.
    const double s = std::min(w, h) * 0.22;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 158, 170));
    painter.drawRoundedRect(QRectF(c.x() - s, c.y() - s * 0.6, 2 * s, 1.3 * s), s * 0.15, s * 0.15);
    painter.drawRect(QRectF(c.x() - s * 0.35, c.y() - s * 0.8, s * 0.7, s * 0.3));
    // A pale disc under a smaller grey one leaves a ring for the lens.
    painter.setBrush(QColor(236, 239, 243));
    painter.drawEllipse(c + QPointF(0, s * 0.05), s * 0.45, s * 0.45);
    painter.setBrush(QColor(150, 158, 170));
    painter.drawEllipse(c + QPointF(0, s * 0.05), s * 0.3, s * 0.3);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(h * 0.07));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(120, 128, 140));
    painter.drawText(QRectF(0, h * 0.68, w, h * 0.12), Qt::AlignCenter, QStringLiteral("Your photo"));
    return image;
}

QImage PaperPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(246, 236, 212));
    QPainter painter(&image);
    Sequence random(11);
    // One speck for every 18 pixels keeps the grain equally dense at any size: 600 by 400 gives
    // 13333. Specks may land on the same pixel, where the later one wins.
    for (int i = 0; i < size.width() * size.height() / 18; ++i) {
        const QPoint at(int(random.Next() * size.width()), int(random.Next() * size.height()));
        // One shade, 0 to 19, is taken from all three channels, so even the lightest speck is
        // darker than the paper.
        const int shade = int(random.Next() * 20);
        painter.setPen(QColor(236 - shade, 222 - shade, 190 - shade));
        painter.drawPoint(at);
    }
    // Darker toward the edges, as old card goes.
    QRadialGradient age(size.width() / 2.0, size.height() / 2.0, size.width() * 0.65);
    // Inside 0.6 of the radius, 0.39 of the width, the tint stays fully transparent and the middle
    // keeps its colour.
    age.setColorAt(0.6, QColor(160, 120, 60, 0));
    age.setColorAt(1.0, QColor(160, 120, 60, 70));
    painter.fillRect(image.rect(), age);
    return image;
}
