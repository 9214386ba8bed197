#include "MevMemDC.h"

namespace MEV_CLASS {

MevMemDC::MevMemDC(QPainter& target, const QRect& rect)
    : m_target(target), m_rect(rect), m_buffer(rect.size(), QImage::Format_ARGB32_Premultiplied)
{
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
