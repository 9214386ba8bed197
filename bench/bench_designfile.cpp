// Design file speed: write and read a design of 2,000 elements, and one holding a 5 MB picture.
// Reports MB/s each way (best of several runs). Target: at least 200 MB/s each way.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ImageControl.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

void FillManyElements(CControlTracker& list)
{
    for (int i = 0; i < 2000; ++i) {
        const int type = (i % 16) + 1 == enumGrid ? enmText : (i % 16) + 1;
        auto element = ElementFactory::Instance().Create(type);
        element->m_rect = {i % 500, i % 300, i % 500 + 70, i % 300 + 16};
        element->_Properties.Text = QStringLiteral("Element number %1").arg(i);
        list.Add(std::move(element));
    }
}

void FillPicture(CControlTracker& list)
{
    auto picture = std::make_unique<ImageControl>();
    picture->_nType = enumImage;
    // Random bytes: no picture to decode, so only the file format is timed.
    QByteArray bytes(5 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    picture->SetPictureBytes(bytes);
    list.Add(std::move(picture));
}

void Measure(const char* name, void (*fill)(CControlTracker&))
{
    Design design;
    design.SetZoom(1);
    fill(design.Elements());

    const int runs = 20;
    double bestWrite = 1e9, bestRead = 1e9;
    QByteArray bytes;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        bytes = design.ToBytes();
        const auto t1 = Clock::now();

        Design read;
        const auto t2 = Clock::now();
        if (!read.LoadBytes(bytes).Ok())
            std::printf("the design written could not be read\n");
        const auto t3 = Clock::now();
        bestWrite = std::min(bestWrite, std::chrono::duration<double>(t1 - t0).count());
        bestRead = std::min(bestRead, std::chrono::duration<double>(t3 - t2).count());
    }
    const double mb = bytes.size() / (1024.0 * 1024.0);
    std::printf("%-22s %8.2f MB  write %8.1f MB/s (%.3f ms)  read %8.1f MB/s (%.3f ms)\n", name, mb, mb / bestWrite,
                bestWrite * 1e3, mb / bestRead, bestRead * 1e3);
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Measure("2,000 elements", FillManyElements);
    Measure("5 MB picture", FillPicture);
    return 0;
}
