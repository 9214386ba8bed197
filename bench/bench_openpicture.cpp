// Opening a design with a large photo: open and first paint of a design holding a 5 MB JPEG
// picture and 200 other elements, then repaints. Targets: at most 150 ms to open and paint, at
// most 8 ms a repaint.

#include "Timing.h"
#include "canvas/ChildView.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ImageControl.h"
#include "ui/session/SessionCommands.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {
// A photo-like picture whose JPEG is about 5 MB: smooth colours with fine grain.
QByteArray FiveMegabyteJpeg()
{
    QImage photo(3600, 2400, QImage::Format_RGB32);
    // The fixed seed gives the same grain on every run, so the picture, and with it the load being
    // timed, does not vary between runs.
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        // Format_RGB32 keeps each pixel in 32 bits, which is what makes writing the row through a
        // QRgb pointer valid.
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(random.bounded(48));
            // One grain value shifts all three channels, and the mask wraps sums above 255: at x =
            // 3599 with grain 47, red is 299 + 47 = 346, stored as 90.
            line[x] = qRgb((x / 12 + grain) & 255, (y / 8 + grain) & 255, ((x + y) / 20 + grain) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 92);
    return bytes;
}
}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.mevqsl"));
    const QByteArray jpeg = FiveMegabyteJpeg();
    {
        // The block ends this design's life before any timing, so the timed sessions get their
        // content from the saved file.
        Design design;
        design.SetZoom(1);
        auto picture = std::make_unique<ImageControl>();
        picture->_nType = enumImage;
        picture->m_rect = {0, 0, 550, 350};
        picture->SetPictureBytes(jpeg);
        design.AddWithoutHistory(std::move(picture));
        const int kinds[] = {enmText, enumRect, enumLine, enumQSOFieldCall};
        for (int i = 0; i < 200; ++i) {
            auto element = ElementFactory::Instance().Create(kinds[i % 4]);
            // Spreads the elements over the picture without leaving it: x is at most 479 and y at
            // most 319, so the right edge stays within 549 and the bottom within 335. Element 13
            // has x = 481 % 480 = 1 and y = 689 % 320 = 49.
            const int x = (i * 37) % 480, y = (i * 53) % 320;
            element->m_rect = {x, y, x + 70, y + 16};
            element->_Properties.Text = QStringLiteral("CQ DX %1").arg(i);
            design.AddWithoutHistory(std::move(element));
        }
        if (const Result<> saved = design.Save(path); !saved.Ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(Design::SaveFailure(path, saved.Error())));
            return 1;
        }
    }
    std::printf("picture: %.2f MB JPEG, 3600 x 2400 pixels\n", jpeg.size() / (1024.0 * 1024.0));

    std::vector<double> opens, repaints;
    for (int run = 0; run < 10; ++run) {
        // A new session and view for each run, so that each open starts without a design already
        // loaded in them.
        Session session;
        CChildView view(session);
        SessionCommands commands(session, view);
        view.resize(view.sizeHint());
        QImage window(view.size(), QImage::Format_ARGB32_Premultiplied);
        const QRect all(QPoint(0, 0), window.size());
        // Started after the window image is allocated, so the figure covers only the open and the
        // first paint.
        const Stopwatch open;
        if (const Result<> opened = commands.OpenDesign(path); !opened.Ok()) {
            std::printf("%s\n", qPrintable(Design::LoadFailure(path, opened.Error())));
            return 1;
        }
        {
            // The inner scope destroys the painter, which ends its painting, before the clock is
            // read.
            QPainter painter(&window);
            view.OnDraw(painter, all);
        }
        opens.push_back(open.Milliseconds());
        // These paint the view that has just been drawn once, so the first-paint cost stays out of
        // them; ten runs of 20 pool 200 samples.
        const std::vector<double> again = TimeRuns(20, [&] {
            QPainter painter(&window);
            view.OnDraw(painter, all);
        });
        repaints.insert(repaints.end(), again.begin(), again.end());
    }
    const Spread open = SpreadOf(opens);
    const Spread repaint = SpreadOf(repaints);
    std::printf("open and first paint: median %.1f ms, best %.1f ms (target 150 ms)\n", open.median, open.best);
    std::printf("repaint: median %.2f ms, 90th percentile %.2f ms (target 8 ms)\n", repaint.median, repaint.p90);
    return 0;
}
