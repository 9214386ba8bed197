#pragma once
// What an element needs from the canvas that shows it: the canvas's zoom factor and card size,
// serial numbers for new elements, repainting, and the mouse cursor. The canvas view implements
// it; tools without a window (rendering, tests) use a plain implementation.

#include <QPoint>
#include <QSize>
#include <Qt>

class CardView {
public:
    virtual ~CardView() = default;

    virtual int ZoomFactor() const = 0;
    // A design file just read names the zoom it was written at; nothing is rescaled.
    virtual void AdoptFileZoom(int zoom) = 0;
    virtual QSize CardSize() const = 0;
    // Hands out the next serial number and moves the counter on.
    virtual int NextSerialNumber() = 0;
    virtual void RepaintAll() = 0;
    virtual QPoint MousePosition() const = 0;
    virtual void SetCursorShape(Qt::CursorShape shape) = 0;
};

// A card with no window: fixed zoom, a serial counter from 100, nothing to repaint.
class DetachedCardView : public CardView {
public:
    explicit DetachedCardView(int zoom = 1) : m_zoom(zoom) {}

    int ZoomFactor() const override { return m_zoom; }
    void AdoptFileZoom(int zoom) override { m_zoom = zoom; }
    QSize CardSize() const override { return QSize(550 * m_zoom, 350 * m_zoom); }
    int NextSerialNumber() override { return m_nextSerial++; }
    void RepaintAll() override {}
    QPoint MousePosition() const override { return {}; }
    void SetCursorShape(Qt::CursorShape) override {}

private:
    int m_zoom;
    int m_nextSerial = 100;
};
