#include "WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace WindowFit {

namespace {

// The frame around the window. Until the window manager has framed the window it is not
// known: room is kept for a title bar, the part of the frame every manager draws.
QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (!frame.isNull())
        return frame;
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0);
}

void FitNow(QWidget& window)
{
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QRect fitted = Fit(window.geometry(), FrameOf(window), screen->availableGeometry(), window.minimumSize());
    // A window that was given no place of its own is placed by the window manager; moving
    // it here would take that away. Its size is all that needs fitting until it is shown.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved)) {
        if (fitted.size() != window.size())
            window.resize(fitted.size());
        return;
    }
    if (fitted != window.geometry())
        window.setGeometry(fitted);
}

// Fits the window again on its first exposure, then goes away.
class FirstExposure final : public QObject {
public:
    FirstExposure(QWidget& window, QWindow* handle) : QObject(handle), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            FitNow(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

QRect Fit(const QRect& window, const QMargins& frame, const QRect& available, const QSize& minimum)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = window.size().boundedTo(room).expandedTo(minimum);
    // Right and bottom edges first, so that a window larger than the screen even at its
    // minimum size keeps its title bar and left edge on the screen.
    int left = std::min(window.left(), available.left() + available.width() - frame.right() - size.width());
    int top = std::min(window.top(), available.top() + available.height() - frame.bottom() - size.height());
    left = std::max(left, available.left() + frame.left());
    top = std::max(top, available.top() + frame.top());
    return QRect(QPoint(left, top), size);
}

void KeepOnScreen(QWidget& window)
{
    FitNow(window);
    window.winId();  // makes the window handle whose first exposure is watched
    QWindow* handle = window.windowHandle();
    if (handle)
        handle->installEventFilter(new FirstExposure(window, handle));
}

}  // namespace WindowFit
