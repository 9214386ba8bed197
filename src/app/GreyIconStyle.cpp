/*
 * Recolours the pixels of disabled icons itself and leaves the other modes to the base style.
 */
#include "GreyIconStyle.h"

namespace {
QImage Greyed(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            // A fully transparent pixel stays as it is; dividing by its alpha would be a division
            // by zero.
            if (a == 0)
                continue;
            // Premultiplied: un-premultiply, grey, lighten, premultiply with the new alpha.
            const int r = qRed(c) * 255 / a, g = qGreen(c) * 255 / a, b = qBlue(c) * 255 / a;
            // The weights add up to 32, so black gives 110 and white 255. Opaque black gets alpha
            // 114 and is stored as 110 * 114 / 255 = 49.
            const int grey = 110 + (r * 11 + g * 16 + b * 5) / 32 * 145 / 255;
            const int na = a * 45 / 100;
            line[x] = qRgba(grey * na / 255, grey * na / 255, grey * na / 255, na);
        }
    }
    return image;
}
}  // namespace

QPixmap GreyIconStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    if (mode != QIcon::Disabled)
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    QPixmap grey = QPixmap::fromImage(Greyed(pixmap.toImage()));
    grey.setDevicePixelRatio(pixmap.devicePixelRatio());
    return grey;
}
