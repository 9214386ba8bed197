// The bytes a picture element stores, read as the element reads them when a design is loaded,
// then drawn on a card at the screen's resolution and at 300 dpi, which decodes them at each
// size.

#include "FuzzApp.h"
#include "FuzzTarget.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ImageControl.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <array>
#include <bit>
#include <memory>
#include <utility>

namespace {
// Qt's decoders are not built with coverage instrumentation, so libFuzzer sees nothing of what
// happens inside them. Reaching one of these functions tells it which decoder took an input and
// what kind of picture came out, so that it keeps an input for each kind.
template <std::size_t N>
[[gnu::noinline]] void Reached()
{
    asm volatile("");
}
template <std::size_t... N>
constexpr auto MakeReachedTable(std::index_sequence<N...>)
{
    return std::array<void (*)(), sizeof...(N)>{&Reached<N>...};
}
constexpr auto kReached = MakeReachedTable(std::make_index_sequence<128>());

void NoteKind(const QByteArray& bytes, QSize picture)
{
    static const std::array<QByteArray, 11> kFormats = {"bmp", "cur", "gif", "ico", "jpeg", "pbm",
                                                        "pgm", "png", "ppm", "xbm", "xpm"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    std::size_t decoder = kFormats.size();
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        if (format == kFormats[i])
            decoder = i;
    kReached[decoder]();
    if (!picture.isValid())
        return;
    kReached[64 + std::min<std::size_t>(std::bit_width(unsigned(picture.width())), 31)]();
    kReached[96 + std::min<std::size_t>(std::bit_width(unsigned(picture.height())), 31)]();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto element = std::make_unique<ImageControl>();
    element->SetControlRect(10, 10, 170, 130);
    element->SetPictureBytes(bytes);
    const QSize picture = element->PictureSize();
    Design design;
    design.AddWithoutHistory(std::move(element));
    RenderOptions printing;
    printing.printing = true;
    RenderCardImage(design, 96, printing);
    RenderCardImage(design, 300, printing);
    NoteKind(bytes, picture);
    return 0;
}
