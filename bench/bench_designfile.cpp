// Design file speed: write and read a design of 2,000 elements, and one holding a 5 MB picture.
// Reports MB/s each way (best of several runs). Target: at least 200 MB/s each way.
//
// Reading lays out the text-art elements, which remembers the outlines of their glyphs and
// lines; reading the same bytes again finds them all. So the 2,000 elements are also read as
// designs whose texts the program has not seen before, one new design per run, as when a user
// opens one file after another.

#include "Timing.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ImageControl.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <cstdio>
#include <vector>

namespace {

// Each design's texts differ from every other's.
void FillElementsOfDesign(Design& target, int design)
{
    for (int i = 0; i < 2000; ++i) {
        const int type = (i % 16) + 1 == enumGrid ? enmText : (i % 16) + 1;
        auto element = ElementFactory::Instance().Create(type);
        element->m_rect = {i % 500, i % 300, i % 500 + 70, i % 300 + 16};
        element->_Properties.Text = QStringLiteral("Element number %1").arg(i + 2000 * design);
        target.AddWithoutHistory(std::move(element));
    }
}

void FillManyElements(Design& design) { FillElementsOfDesign(design, 0); }

void FillPicture(Design& design)
{
    auto picture = std::make_unique<ImageControl>();
    picture->_nType = enumImage;
    // Random bytes: no picture to decode, so only the file format is timed.
    QByteArray bytes(5 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    picture->SetPictureBytes(bytes);
    design.AddWithoutHistory(std::move(picture));
}

void Measure(const char* name, void (*fill)(Design&))
{
    Design design;
    design.SetZoom(1);
    fill(design);

    const int runs = 20;
    QByteArray bytes;
    const Spread write = SpreadOf(TimeRuns(runs, [&] { bytes = design.ToBytes(); }));
    const Spread read = SpreadOf(TimeRuns(runs, [&] {
        Design copy;
        if (!copy.LoadBytes(bytes).Ok())
            std::printf("the design written could not be read\n");
    }));
    const double mb = bytes.size() / (1024.0 * 1024.0);
    std::printf("%-22s %8.2f MB  write %8.1f MB/s (%.3f ms)  read %8.1f MB/s (%.3f ms, median %.3f ms)\n", name, mb,
                mb / write.best * 1e3, write.best, mb / read.best * 1e3, read.best, read.median);
}
// Reads each of `runs` designs once, every one with texts not read before.
void MeasureNewTexts(const char* name)
{
    const int runs = 20;
    std::vector<QByteArray> designs;
    for (int run = 1; run <= runs; ++run) {
        Design design;
        design.SetZoom(1);
        FillElementsOfDesign(design, run);
        designs.push_back(design.ToBytes());
    }
    std::size_t next = 0;
    const Spread read = SpreadOf(TimeRuns(runs, [&] {
        Design copy;
        if (!copy.LoadBytes(designs[next++]).Ok())
            std::printf("the design written could not be read\n");
    }));
    const double mb = designs.front().size() / (1024.0 * 1024.0);
    std::printf("%-22s %8.2f MB  %28s read %8.1f MB/s (%.3f ms, median %.3f ms)\n", name, mb, "", mb / read.best * 1e3,
                read.best, read.median);
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Measure("2,000 elements", FillManyElements);
    MeasureNewTexts("2,000, new texts");
    Measure("5 MB picture", FillPicture);
    return 0;
}
