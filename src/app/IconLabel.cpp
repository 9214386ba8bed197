#include "IconLabel.h"

#include <QPainter>

IconLabel::IconLabel(QIcon icon, const QSize& size, QWidget* parent) : QWidget(parent), m_icon(std::move(icon)), m_size(size)
{
    setFixedSize(size);
}

void IconLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_icon.paint(&p, rect());
}
