/*
 * Moves elements between a design and the system clipboard by turning them into records and back.
 * Copy and Duplicate make records from the selection; Paste and Duplicate hand them to
 * PasteRecords, which shifts the elements and inserts them as one undo step. Paste tries the
 * records first and falls back to a picture. The paste trail belongs to the caller and has to
 * outlive this object, as do the design and the clipboard.
 */
#include "DesignClipboard.h"

#include "document/CardExport.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/ElementRecords.h"
#include "document/commands/DeleteElementsCommand.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ImageControl.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

namespace {
const QString kMime = QString::fromLatin1(DesignClipboard::kMimeType);

// The selected elements in drawing order, as they go to the clipboard.
std::vector<const CControlRect*> SelectedInListOrder(const CControlTracker& list)
{
    std::vector<const CControlRect*> selected;
    for (const CControlRect* element : list.Elements())
        if (list.IsSelected(element))
            selected.push_back(element);
    return selected;
}

// The picture on the clipboard as the bytes of a picture file: the copying program's own PNG or
// JPEG where it offers one, else the picture written as PNG.
QByteArray PictureBytes(const QMimeData& data)
{
    for (const char* type : {"image/png", "image/jpeg"})
        if (data.hasFormat(QString::fromLatin1(type)))
            return data.data(QString::fromLatin1(type));
    if (!data.hasImage())
        return {};
    // A null image writes no bytes, so the caller sees the same empty result as for a clipboard
    // without a picture.
    const QImage image = qvariant_cast<QImage>(data.imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Records(const Design& design, const std::vector<const CControlRect*>& elements)
{
    return ElementsAsRecords(elements, design.Zoom(), design.Factory());
}
}  // namespace

DesignClipboard::DesignClipboard(Design& design, QClipboard& clipboard, PasteTrail& trail)
    : m_design(design), m_clipboard(clipboard), m_trail(trail)
{
}

// An empty selection leaves the clipboard as it was. When no picture can be made, the records
// still go out alone.
void DesignClipboard::Copy()
{
    const auto selected = SelectedInListOrder(m_design.Elements());
    if (selected.empty())
        return;
    auto data = std::make_unique<QMimeData>();
    data->setData(kMime, Records(m_design, selected));
    const QImage picture = CardPicture(m_design, m_design.ShownSide(), RenderOptions::Elements::Selected);
    if (!picture.isNull())
        data->setImageData(picture);
    // The clipboard takes ownership of the data, hence the release.
    m_clipboard.setMimeData(data.release());
}

void DesignClipboard::Cut()
{
    const auto selected = SelectedInListOrder(m_design.Elements());
    if (selected.empty())
        return;
    // The copy has to come before the delete step, because it reads the selection from the design
    // again.
    Copy();
    m_design.UndoStack().push(new DeleteElementsCommand(m_design, selected, tr("Cut")));
}

// Looks only at the formats on offer, not at their content, so Paste can still report a problem
// after this returned true.
bool DesignClipboard::CanPaste(const QClipboard& clipboard)
{
    const QMimeData* data = clipboard.mimeData();
    return data && (data->hasFormat(kMime) || data->hasImage() || data->hasFormat(QStringLiteral("image/png")) ||
                    data->hasFormat(QStringLiteral("image/jpeg")));
}

std::optional<QString> DesignClipboard::PasteRecords(const QByteArray& records, int offsets, const QString& step)
{
    auto read = ElementsFromRecords(records, m_design.Factory());
    if (!read.Ok())
        return read.Error().Describe();
    auto& elements = *read;
    if (elements.empty())
        return tr("no elements");
    // The product is taken in 64 bits so that a long run of pastes cannot overflow it; three
    // pastes on, the shift is 30.
    const std::int64_t by = std::int64_t(kPasteOffset) * offsets;
    for (auto& element : elements) {
        Rect& r = element->m_rect;
        r = {SaturatedAdd(r.left, by), SaturatedAdd(r.top, by), SaturatedAdd(r.right, by), SaturatedAdd(r.bottom, by)};
    }
    m_design.UndoStack().push(new InsertElementsCommand(m_design, std::move(elements), step));
    return std::nullopt;
}

std::optional<QString> DesignClipboard::Paste()
{
    const QMimeData* data = m_clipboard.mimeData();
    if (data && data->hasFormat(kMime)) {
        const QByteArray records = data->data(kMime);
        // Other records than last time start a new trail. The same bytes go on with the count, so
        // the first paste is shifted by 10, the second by 20.
        if (records != m_trail.records)
            m_trail = {records, 0};
        if (const std::optional<QString> problem = PasteRecords(records, m_trail.count + 1, tr("Paste")))
            return tr("The clipboard's card elements could not be read (%1); nothing was pasted.").arg(*problem);
        // Counted only after success, so that a failed paste leaves no gap in the trail.
        ++m_trail.count;
        return std::nullopt;
    }
    const QByteArray bytes = data ? PictureBytes(*data) : QByteArray();
    if (bytes.isEmpty())
        return tr("The clipboard holds nothing that can go on a card.");
    auto picture = m_design.Factory().Create(enumImage);
    auto& image = static_cast<ImageControl&>(*picture);
    image.SetPictureBytes(bytes);
    // The size shows whether the bytes could be decoded; stopping here leaves the design and its
    // history untouched.
    if (!image.PictureSize().isValid())
        return tr("The picture on the clipboard could not be read; nothing was pasted.");
    // The picture at its own size, smaller when the card is too small for it.
    const QSize card = m_design.CardSize();
    // On a card of 200 x 300 at zoom 1, a picture of 400 x 200 is bounded to 200 x 200 and,
    // keeping its proportions, becomes 200 x 100. One of 1000 x 1 would get height 0, which the
    // last step raises to 1.
    const QSize size = image.PictureSize() * m_design.Zoom();
    const QSize shown = size.scaled(size.boundedTo(card), Qt::KeepAspectRatio).expandedTo({1, 1});
    const int at = kPasteOffset * m_design.Zoom();
    image.m_rect = {at, at, at + shown.width(), at + shown.height()};
    image._nZoom = m_design.Zoom();
    std::vector<std::unique_ptr<CControlRect>> made;
    made.push_back(std::move(picture));
    m_design.UndoStack().push(new InsertElementsCommand(m_design, std::move(made), tr("Paste")));
    return std::nullopt;
}

// Always one offset from the originals; the paste trail is neither read nor changed.
void DesignClipboard::Duplicate()
{
    const auto selected = SelectedInListOrder(m_design.Elements());
    if (!selected.empty())
        PasteRecords(Records(m_design, selected), 1, tr("Duplicate"));
}
