// Times the QSO print job of 1,000 contacts into a PDF at 300 dpi, on a card with a text-art call
// sign with a diffused shadow, a 400 by 300 picture, a QSO grid with its six fields and ten text
// elements: wall time, peak memory and file size. Targets on the project machine: at most 4 s
// and 150 MB for the 1,000 cards, and at most 20 KB per card in the PDF beyond what a page of
// four cards takes, since the picture and the text art are stored once for the whole file.
//
// Run by hand: bench_print [contacts] [dpi]

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ImageControl.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qso.h"
#include "Timing.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void Add(Design& design, std::vector<std::unique_ptr<CControlRect>> elements)
{
    for (auto& element : elements) {
        element->Layout();
        design.AddWithoutHistory(std::move(element));
    }
}

std::vector<std::unique_ptr<CControlRect>> Tool(Design& design, int tool, QPoint at)
{
    return design.Factory().CreateForTool(tool, at, 1, design.CardSize(), design.NextSerial());
}

// A photo-like picture: smooth colour with fine detail, as a JPEG from a camera would decode.
QByteArray Picture()
{
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient sky(200, 120, 260);
    sky.setColorAt(0, QColor(250, 220, 150));
    sky.setColorAt(1, QColor(40, 80, 160));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 300; ++i)
        painter.fillRect(QRect((i * 37) % 400, 180 + (i * 13) % 120, 6, 3), QColor(30 + i % 60, 90 + i % 90, 40));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

void MakeCard(Design& design)
{
    design.SetZoom(1);
    auto art = Tool(design, enumOutlinedText, {20, 15});
    art.front()->_Properties.Text = QStringLiteral("DL1ABC");
    art.front()->_Properties.bArtDiffusedShadow = true;
    Add(design, std::move(art));

    auto picture = design.Factory().Create(enumImage);
    picture->m_rect = {360, 15, 530, 143};
    static_cast<ImageControl&>(*picture).SetPictureBytes(Picture());
    design.AddWithoutHistory(std::move(picture));

    Add(design, Tool(design, enumQSOGRID, {30, 200}));

    const char* texts[] = {"Operator: Hans", "QTH: Munich", "Locator JN58", "DOK C01", "CQ zone 14",
                           "ITU zone 28",    "Rig: IC-7300", "Ant: dipole", "73 de DL1ABC", "Via bureau"};
    int i = 0;
    for (const char* text : texts) {
        auto element = design.Factory().Create(enmText);
        element->_Properties.Text = QString::fromLatin1(text);
        element->m_rect = {20 + (i % 2) * 160, 95 + (i / 2) * 20, 170 + (i % 2) * 160, 113 + (i / 2) * 20};
        design.AddWithoutHistory(std::move(element));
        ++i;
    }
}

std::vector<QSO> Log(int count)
{
    static const char* modes[] = {"SSB", "CW", "FT8", "RTTY"};
    std::vector<QSO> log(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        QSO& qso = log[size_t(i)];
        qso.Call = QStringLiteral("DX%1ABC").arg(i);
        qso.Date = QStringLiteral("%1Mar2024").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        qso.Time = QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        qso.Freq = QStringLiteral("14.%1").arg(100 + i % 200);
        qso.Mode = QString::fromLatin1(modes[i % 4]);
        qso.RstSent = QStringLiteral("59");
        qso.QslRcvd = i % 3 == 0;
    }
    return log;
}

struct Result {
    double seconds;
    qint64 bytes;
};

Result PrintInto(const QString& path, Design& design, const std::vector<QSO>& log, int dpi)
{
    std::vector<const QSO*> contacts;
    for (const QSO& qso : log)
        contacts.push_back(&qso);
    const Stopwatch watch;
    PdfFileOutput output(path, PdfFileOutput::A4(), dpi);
    QslPrintJob job(design, std::move(contacts));
    if (job.Run(output) != QslPrintJob::Outcome::Printed) {
        std::fprintf(stderr, "the job failed: %s\n", qPrintable(job.FailureText()));
        std::exit(1);
    }
    return {watch.Seconds(), QFileInfo(path).size()};
}

int StoredImages(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return int(file.readAll().count("/Subtype /Image"));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int contacts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int dpi = argc > 2 ? std::clamp(std::atoi(argv[2]), 72, 600) : 300;

    Design design;
    MakeCard(design);
    const std::vector<QSO> log = Log(contacts);
    QTemporaryDir dir;

    // One page first: what every page costs, and the base the cards add to.
    const QString onePage = dir.filePath(QStringLiteral("page.pdf"));
    const Result page = PrintInto(onePage, design, Log(4), dpi);
    const double before = PeakMegabytes();
    const QString all = dir.filePath(QStringLiteral("cards.pdf"));
    const Result job = PrintInto(all, design, log, dpi);

    const double perCardKb = double(job.bytes - page.bytes) / std::max(1, contacts - 4) / 1024.0;
    std::printf("QSO print job into a PDF at %d dpi (%zu elements on the card)\n", dpi,
                size_t(design.Elements().Count()));
    std::printf("%-36s %12s\n", "measure", "value");
    std::printf("%-36s %12.2f\n", "one page of 4 cards, s", page.seconds);
    std::printf("%-36s %12.2f\n", QStringLiteral("%1 cards, s").arg(contacts).toLatin1().constData(), job.seconds);
    std::printf("%-36s %12.2f\n", "ms per card", job.seconds * 1000 / contacts);
    std::printf("%-36s %12.1f\n", "peak memory, MB", PeakMegabytes());
    std::printf("%-36s %12.1f\n", "peak memory before the job, MB", before);
    std::printf("%-36s %12.2f\n", "PDF of one page, MB", page.bytes / 1048576.0);
    std::printf("%-36s %12.2f\n", "PDF of every card, MB", job.bytes / 1048576.0);
    std::printf("%-36s %12.2f\n", "KB per card beyond one page", perCardKb);
    std::printf("%-36s %12d\n", "images stored in the PDF", StoredImages(all));
    std::printf("targets for 1000 cards at 300 dpi: <= 4 s, <= 150 MB, <= 20 KB per card\n");
    return 0;
}
