#include "CardExport.h"

#include "Design.h"
#include "model/ControlRect.h"
#include "platform/WholeFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace {

// A picture wider or taller than this many pixels comes only from a damaged design.
constexpr std::int64_t kMaxSide = 16384;
}  // namespace

QImage CardPicture(const Design& design, Side side, RenderOptions::Elements elements)
{
    const CControlTracker& list = design.GetSide(side).elements;
    std::optional<Rect> area;
    for (const auto& element : list.Elements()) {
        const bool selected = list.IsSelected(element);
        if ((elements == RenderOptions::Elements::Selected && !selected) ||
            (elements == RenderOptions::Elements::Unselected && selected))
            continue;
        area = area ? area->United(element->m_rect) : element->m_rect;
    }
    if (!area)
        return {};
    const Rect u = *area;
    const std::int64_t width = std::int64_t(u.right) - u.left;
    const std::int64_t height = std::int64_t(u.bottom) - u.top;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // The card's paper: a translucent background would turn black in a JPEG or BMP.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(-u.left, -u.top);
    RenderOptions printed;
    printed.printing = true;
    printed.side = side;
    printed.elements = elements;
    RenderCard(design, painter, printed);
    return picture;
}

QByteArray PictureFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpg";
    if (suffix == QLatin1String("png"))
        return "png";
    return {};
}

Result<> ExportCardPicture(const Design& design, const QString& path)
{
    const QByteArray format = PictureFormatOf(path);
    if (format.isEmpty())
        return IoError{
            IoError::Stage::Content,
            QCoreApplication::translate("CardExport", "%1 is no picture name: a card is exported as .bmp, .jpg or .png")
                .arg(QFileInfo(path).fileName()),
            std::nullopt};
    const QImage picture = CardPicture(design, Side::Front);
    if (picture.isNull())
        return IoError{IoError::Stage::Content,
                       QCoreApplication::translate("CardExport", "There is nothing on the card to export"),
                       std::nullopt};
    // Made whole in memory first, so that a failure on the disk is the file's, with the system's
    // reason, not an image writer's "Unknown error".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // BMP and JPEG keep no transparency, and the picture has none: its paper is white.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return IoError{IoError::Stage::Write, writer.errorString(), std::nullopt};
    return WriteWholeFile(path, bytes);
}

QString CardPictureFailure(const QString& path, const IoError& error)
{
    if (error.stage == IoError::Stage::Content)
        return error.reason + QLatin1Char('.');
    return QCoreApplication::translate("CardExport", "The picture could not be written as %1: %2.")
        .arg(path, error.Describe());
}
