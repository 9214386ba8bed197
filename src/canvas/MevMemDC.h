#pragma once
// An off-screen buffer for one repaint: everything is drawn into an image the size of the area
// being repainted, in the target's coordinates, and copied to the target in one step when the
// buffer goes away, so that the canvas never flickers while elements are dragged. The image has
// the target's device pixel ratio, so the canvas stays sharp on high-resolution screens.

#include <QImage>
#include <QPainter>
#include <QRect>

namespace MEV_CLASS {

class MevMemDC {
public:
    MevMemDC(QPainter& target, const QRect& rect);
    ~MevMemDC();
    MevMemDC(const MevMemDC&) = delete;
    MevMemDC& operator=(const MevMemDC&) = delete;

    QPainter& Painter() { return m_painter; }

private:
    QPainter& m_target;
    QRect m_rect;
    QImage m_buffer;
    QPainter m_painter;
};

}  // namespace MEV_CLASS
