#include "IconLabel.h"

#include <QPainter>

#include <cmath>

IconLabel::IconLabel(QIcon icon, const QSize& size, QWidget* parent)
    : QWidget(parent), m_icon(std::move(icon)), m_size(size)
{
    setFixedSize(size);
}

void IconLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The device transform holds the pixel ratio of whatever is painted on, the screen or an
    // image the widget is rendered into; an icon asked only for the widget's own ratio would
    // be drawn for the screen and then scaled.
    const QTransform& t = p.deviceTransform();
    const qreal ratio = std::hypot(t.m11(), t.m12());
    p.drawPixmap(rect(), m_icon.pixmap(rect().size(), ratio));
}
