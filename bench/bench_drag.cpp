// Dragging a group: 200 selected elements dragged across the canvas at zoom 2, timed per mouse
// move (the move and the repaint it causes). Target: at most 8 ms a step.

#include "BusyCard.h"
#include "Timing.h"
#include "canvas/ChildView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdio>
#include <vector>

namespace {
// sendEvent delivers the event before it returns, so the view has handled it by the time Send is
// done.
void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move names no button of its own; the held ones travel in `buttons`.
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Session session;
    CChildView view(session);
    view.resize(view.sizeHint());
    view.show();
    // A repaint paints nothing until the window is exposed.
    while (!view.windowHandle() || !view.windowHandle()->isExposed())
        QApplication::processEvents();
    // With selectEvery 1, i % 1 is 0 for every i, so all 200 are selected.
    FillBusyCard(view.GetDesign(), 1);
    // Element 199 is filled with left 199 * 37 % 960 = 643 and top 307, so the press lands at
    // (663, 317).
    const CControlRect* grip = view.GetDesign().Elements().At(199);
    const QPoint start(grip->m_rect.left + 20, grip->m_rect.top + 10);

    std::vector<double> steps;
    for (int run = 0; run < 5; ++run) {
        Send(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int i = 1; i <= 60; ++i) {
            const Stopwatch watch;
            Send(view, QEvent::MouseMove, start + QPoint(i * 3, i * 2), Qt::LeftButton);
            // Paints at once, inside the stopwatch's span, where update() would only queue the
            // paint.
            view.repaint();
            steps.push_back(watch.Milliseconds());
        }
        Send(view, QEvent::MouseButtonRelease, start + QPoint(180, 120), Qt::NoButton);
        if (!view.GetDesign().UndoStack().canUndo()) {
            std::printf("the drag moved nothing\n");
            return 1;
        }
        // Puts the elements back, so the next run's press at `start` meets the grip again.
        view.GetDesign().UndoStack().undo();
    }
    // Five runs of 60 moves give 300 samples.
    const Spread step = SpreadOf(steps);
    std::printf("group drag of 200 elements at zoom 2, per mouse move: median %.2f ms, 90th percentile %.2f ms "
                "(target 8 ms)\n",
                step.median, step.p90);
    return 0;
}
