/*
 * Paints the button that opens the menu, either as a round disc or as a tab at the bottom of its
 * area. The setters only store a value and ask for a repaint; paintEvent then picks one of the two
 * painters from m_windows7, and both read the same colours, picture and state. The pressed state
 * comes from QAbstractButton, while hovering is kept here in m_hover by the enter and leave
 * handlers. A picture, when set, takes the place of the drawn emblem or of the text.
 */
#include "ApplicationButton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

ApplicationButton::ApplicationButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("ApplicationButton"));
    // A click must not take the keyboard focus away from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setFixedSize(m_size);
    setCursor(Qt::PointingHandCursor);
}

void ApplicationButton::SetPicture(const QIcon& picture)
{
    m_picture = picture;
    update();
}

void ApplicationButton::SetLabel(const QString& label)
{
    m_label = label;
    update();
}

void ApplicationButton::SetButtonSize(const QSize& size)
{
    // The size hints return m_size, so it has to change together with the fixed size or layouts
    // would work from the old one.
    m_size = size;
    setFixedSize(size);
    updateGeometry();
}

void ApplicationButton::SetWindows7Mode(bool on)
{
    m_windows7 = on;
    update();
}

void ApplicationButton::SetColors(const LookColors& colors)
{
    m_colors = colors;
    update();
}

void ApplicationButton::SetTabRowHeight(int height)
{
    m_tabRowHeight = height;
    update();
}

QString ApplicationButton::ShownText() const
{
    // The looks give the single letter "f", which is the button's access key rather than
    // something to read; the tab shows the name of the menu it opens.
    if (m_label.size() <= 1 && !m_menuName.isEmpty())
        return m_menuName;
    return m_label;
}

void ApplicationButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ApplicationButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ApplicationButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_windows7)
        PaintTab(p);
    else
        PaintOrb(p);
}

// The round button of the classic and Office 2007 looks: a glossy disc in the look's
// colours that spans the caption and tab rows.
void ApplicationButton::PaintOrb(QPainter& p)
{
    // The disc keeps a margin of 2 on the shorter side: a 45 by 45 button gives d = 41 and a disc
    // starting at 2.
    const qreal d = std::min(width(), height()) - 4;
    const QRectF disc((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    // The gradient's centre lies a quarter of the diameter below the disc's, so appTop glows from
    // the lower middle and appBottom colours the rim, strongest at the top.
    QRadialGradient body(disc.center() + QPointF(0, d * 0.25), d * 0.7);
    QColor top = m_colors.appTop, bottom = m_colors.appBottom;
    // Pressed is tested before hover because a button held down with the mouse is hovered as well.
    if (isDown()) {
        top = top.darker(115);
        bottom = bottom.darker(115);
    } else if (m_hover) {
        top = top.lighter(112);
        bottom = bottom.lighter(118);
    }
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    p.setPen(QPen(m_colors.appBorder, 1));
    p.setBrush(body);
    // The half-pixel inset keeps the one-pixel outline inside the disc.
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    // Gloss on the upper half.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(disc.left() + d * 0.14, disc.top() + d * 0.05, d * 0.72, d * 0.48));
    QLinearGradient shine(0, disc.top(), 0, disc.center().y());
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(gloss);

    if (HasPicture()) {
        const QSize s(26, 26);
        // Adding 0.5 before the cut to int rounds to the nearest pixel: in a 45-pixel button the
        // centre is 22.5, and 22.5 - 13 + 0.5 puts the picture at 10.
        const QRect r(
            QPoint(int(disc.center().x() - s.width() / 2.0 + 0.5), int(disc.center().y() - s.height() / 2.0 + 0.5)), s);
        m_picture.paint(&p, r);
        return;
    }
    // The look's own emblem: a white card with two lines of writing.
    const QRectF card(disc.center().x() - d * 0.26, disc.center().y() - d * 0.17, d * 0.52, d * 0.34);
    p.setPen(QPen(QColor(255, 255, 255, 235), 1.6));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(card, 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 235), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(card.left() + 3, card.top() + card.height() * 0.38),
               QPointF(card.right() - 3, card.top() + card.height() * 0.38));
    p.drawLine(QPointF(card.left() + 3, card.top() + card.height() * 0.7),
               QPointF(card.center().x() + 2, card.top() + card.height() * 0.7));
}

// The tab-shaped button of the Windows 7 mode, in the tab row.
void ApplicationButton::PaintTab(QPainter& p)
{
    // A 45-pixel button with a 24-pixel tab row starts its tab at 21. A button lower than the row
    // uses its full height.
    const int tabTop = std::max(0, height() - m_tabRowHeight);
    const QRectF tab(0.5, tabTop + 0.5, width() - 1.0, height() - tabTop - 1.0);
    QColor top = m_colors.appTop, bottom = m_colors.appBottom;
    if (isDown()) {
        top = top.darker(112);
        bottom = bottom.darker(112);
    } else if (m_hover) {
        top = top.lighter(112);
        bottom = bottom.lighter(112);
    }
    QLinearGradient fill(0, tab.top(), 0, tab.bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    QPainterPath shape;
    const qreal r = 3;
    // The outline runs from the bottom left over the two rounded upper corners to the bottom
    // right; the lower corners stay square.
    shape.moveTo(tab.bottomLeft());
    shape.lineTo(tab.left(), tab.top() + r);
    shape.quadTo(tab.topLeft(), QPointF(tab.left() + r, tab.top()));
    shape.lineTo(tab.right() - r, tab.top());
    shape.quadTo(tab.topRight(), QPointF(tab.right(), tab.top() + r));
    shape.lineTo(tab.bottomRight());
    shape.closeSubpath();
    p.setPen(QPen(m_colors.appBorder, 1));
    p.setBrush(fill);
    p.drawPath(shape);

    if (HasPicture()) {
        // Picture and a small drop-down mark, as the Windows 7 ribbon draws its button.
        const int side = std::min(int(tab.height()) - 4, 20);
        // The picture sits 4 pixels left of the middle to make room for the mark. In a 24-pixel
        // row the tab is 23 high, which gives a side of 19.
        const QRect pic(int(tab.center().x()) - side / 2 - 4, int(tab.center().y()) - side / 2, side, side);
        m_picture.paint(&p, pic);
        p.setPen(Qt::NoPen);
        p.setBrush(m_colors.appText);
        // QRect::right() is the last pixel inside the picture, so adding 5 leaves a gap of 4.
        const QPointF a(pic.right() + 5, tab.center().y() - 1.5);
        p.drawPolygon(QPolygonF({a, a + QPointF(6, 0), a + QPointF(3, 3.5)}));
        return;
    }
    QFont font = this->font();
    font.setBold(false);
    p.setFont(font);
    p.setPen(m_colors.appText);
    p.drawText(tab, Qt::AlignCenter, ShownText());
}
