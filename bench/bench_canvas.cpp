// Canvas repaint speed: one full repaint at zoom 2 of a design with 200 text, rectangle and line
// elements, through the off-screen buffer, as the window paints it while an element is dragged.
// Target: at most 8 ms a frame.

#include "BusyCard.h"
#include "Timing.h"
#include "canvas/ChildView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Session session;
    CChildView view(session);
    FillBusyCard(view.GetDesign(), 10);
    QImage window(view.GetDesign().CardSize() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    const QRect all(QPoint(0, 0), window.size());

    const Spread frames = SpreadOf(TimeRuns(200, [&] {
        QPainter painter(&window);
        view.OnDraw(painter, all);
    }));
    std::printf("full repaint, zoom 2, 200 elements: median %.2f ms, 90th percentile %.2f ms, best %.2f ms\n",
                frames.median, frames.p90, frames.best);
    return 0;
}
