// Canvas repaint speed: one full repaint at zoom 2 of a design with 200 text, rectangle and line
// elements, through the off-screen buffer, as the window paints it while an element is dragged.
// Target: at most 8 ms a frame.

#include "canvas/ChildView.h"
#include "BusyCard.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Session session;
    CChildView view(session);
    FillBusyCard(view.GetDesign(), 10);
    QImage window(view.GetDesign().CardSize() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    const QRect all(QPoint(0, 0), window.size());

    std::vector<double> frames;
    for (int run = 0; run < 200; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            QPainter painter(&window);
            view.OnDraw(painter, all);
        }
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    std::printf("full repaint, zoom 2, 200 elements: median %.2f ms, 90th percentile %.2f ms, best %.2f ms\n",
                frames[frames.size() / 2], frames[frames.size() * 9 / 10], frames.front());
    return 0;
}
