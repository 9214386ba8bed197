/*
 * Sizes the buffer in device pixels and shifts its painter so that callers keep the target's
 * coordinates; the destructor ends painting before it copies the image.
 */
#include "MevMemDC.h"

#include <QPaintDevice>
#include <cmath>

namespace MEV_CLASS {

namespace {
qreal RatioOf(const QPainter& target)
{
    const QPaintDevice* device = target.device();
    return device ? device->devicePixelRatioF() : 1.0;
}
}  // namespace

MevMemDC::MevMemDC(QPainter& target, const QRect& rect) : m_target(target), m_rect(rect)
{
    const qreal ratio = RatioOf(target);
    // Rounding up keeps the last partial pixel: 101 wide at ratio 1.25 needs 126.25, so 127.
    m_buffer = QImage(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)),
                      QImage::Format_ARGB32_Premultiplied);
    m_buffer.setDevicePixelRatio(ratio);
    m_buffer.fill(Qt::white);
    m_painter.begin(&m_buffer);
    m_painter.translate(-rect.topLeft());
}

MevMemDC::~MevMemDC()
{
    m_painter.end();
    m_target.drawImage(m_rect.topLeft(), m_buffer);
}

}  // namespace MEV_CLASS
