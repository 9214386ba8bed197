// Canvas repaint speed: one full repaint at zoom 2 of a design with 200 text, rectangle and line
// elements, through the off-screen buffer, as the window paints it while an element is dragged.
// Target: at most 8 ms a frame.

#include "canvas/ChildView.h"
#include "document/ElementFactory.h"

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
    CChildView view;
    CControlTracker& list = view.GetDesign().Elements();
    const int kinds[] = {enmText, enumRect, enumLine};
    for (int i = 0; i < 200; ++i) {
        auto element = ElementFactory::Instance().Create(kinds[i % 3]);
        element->_nZoom = 2;
        const int x = (i * 37) % 960, y = (i * 53) % 640;
        element->m_rect = {x, y, x + 140, y + 32};
        element->_Properties.Text = QStringLiteral("CQ DX %1").arg(i);
        element->_Properties.BorderType = i % 6;
        CControlRect* added = element.get();
        list.Add(std::move(element));
        if (i % 10 == 0)
            list.Select(added);
    }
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
