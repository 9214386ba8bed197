/*
 * Loads, checks and draws a side's guide picture, with the opacity clamped to its percent range on
 * construction.
 */
#include "GuidePicture.h"

#include <QPainter>
#include <algorithm>

GuidePicture::GuidePicture(EmbeddedPicture picture, int opacity)
    : m_picture(std::move(picture)), m_opacity(std::clamp(opacity, kMinOpacity, kMaxOpacity))
{
}

Result<GuidePicture> GuidePicture::FromFile(const QString& path, int opacity)
{
    Result<QByteArray> bytes = ReadWholeFile(path, EmbeddedPicture::kMaxFileBytes);
    if (!bytes.Ok())
        return bytes.Error();
    EmbeddedPicture picture(std::move(*bytes));
    if (!picture.Shows())
        return picture.NotShown();
    return GuidePicture(std::move(picture), opacity);
}

void GuidePicture::Draw(QPainter& painter, const QRectF& face) const
{
    painter.save();
    // Multiplied into the painter's own opacity rather than replacing it: 0.5 there and 50 percent
    // here give 0.25.
    painter.setOpacity(painter.opacity() * m_opacity / kMaxOpacity);
    m_picture.Draw(painter, face);
    painter.restore();
}
