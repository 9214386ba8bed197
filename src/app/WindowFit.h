#pragma once
// Keeps the main window within the screen it opens on. A size saved on a larger screen, or
// when the screen had more room, would otherwise reach past the bottom of a smaller one and
// hide the status bar behind the screen's edge or a panel.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace WindowFit {

// The window's own rectangle (without the frame the window manager draws around it) made to
// lie, frame and all, within the available area: shrunk where it is larger than the room,
// though never below its minimum size, then moved inside, the title bar last of all.
QRect Fit(const QRect& window, const QMargins& frame, const QRect& available, const QSize& minimum = QSize());

// Fits a top-level window to the available area of its screen now, before it is shown, and
// once more when it first appears, when the frame the window manager gave it is known.
void KeepOnScreen(QWidget& window);

}  // namespace WindowFit
