#include "Design.h"

#include "ElementFactory.h"
#include "ElementRecords.h"
#include "model/ControlRect.h"
#include "model/PaintContext.h"
#include "platform/WholeFileWriter.h"

#include <QFileInfo>
#include <QLocale>

Design::Design(QObject* parent) : QObject(parent), m_factory(ElementFactory::Instance())
{
    SetZoom(m_nZoom);
    connect(&m_undo, &QUndoStack::indexChanged, this, &Design::changed);
    connect(&m_undo, &QUndoStack::cleanChanged, this, &Design::changed);
}

Design::~Design()
{
    // Commands may own elements; they go before the element list does. Whoever listens to the
    // design may be going away itself: a design being destroyed reports no change.
    blockSignals(true);
    m_undo.clear();
}

void Design::SetZoom(int zoom)
{
    Q_ASSERT(zoom >= 1 && zoom <= kMaxZoom);
    m_nZoom = zoom;
    ForEachSide([zoom](DesignSide& side) { side.elements.SetZoomFactor(zoom); });
    emit changed();
}

template <class Visit>
void Design::ForEachSide(Visit visit)
{
    visit(m_front);
    if (m_back)
        visit(*m_back);
}

const DesignSide& Design::GetSide(Side side) const
{
    Q_ASSERT(side == Side::Front || m_back);
    return side == Side::Back && m_back ? *m_back : m_front;
}

void Design::Show(Side side)
{
    if (side == m_shown || (side == Side::Back && !m_back))
        return;
    m_shown = side;
    emit changed();
}

std::unique_ptr<DesignSide> Design::TakeBack(Edit)
{
    m_shown = Side::Front;
    return std::move(m_back);
}

void Design::PutBack(std::unique_ptr<DesignSide> back, Edit)
{
    back->elements.SetZoomFactor(m_nZoom);
    m_back = std::move(back);
}

void Design::NotifyChanged(Side changed, Edit)
{
    if (changed == Side::Front || m_back)
        m_shown = changed;
    emit this->changed();
}

const CControlRect* Design::AddWithoutHistory(std::unique_ptr<CControlRect> element)
{
    const CControlRect* added = element.get();
    ShownList().Add(std::move(element));
    emit changed();
    return added;
}

CControlRect& Design::Writable(const CControlRect& element, Edit)
{
    // Every element a command names is the design's own, on the card or held by the command
    // while it is off it; none was made const.
    return const_cast<CControlRect&>(element);
}

template <class Change>
void Design::ChangeSelection(Change change)
{
    CControlTracker& list = ShownList();
    const std::vector<const CControlRect*> before = list.Selection();
    change(list);
    if (list.Selection() != before)
        emit changed();
}

void Design::Select(const CControlRect* element)
{
    ChangeSelection([element](CControlTracker& list) { list.Select(element); });
}

void Design::Select(const std::vector<const CControlRect*>& elements)
{
    ChangeSelection([&elements](CControlTracker& list) {
        for (const CControlRect* element : elements)
            list.Select(element);
    });
}

void Design::ToggleSelection(const CControlRect* element)
{
    ChangeSelection([element](CControlTracker& list) { list.ToggleSelection(element); });
}

void Design::SelectOnly(const CControlRect* element)
{
    ChangeSelection([element](CControlTracker& list) {
        list.ClearSelection();
        list.Select(element);
    });
}

void Design::SelectAll()
{
    ChangeSelection([](CControlTracker& list) { list.SelectAll(); });
}

void Design::ClearSelection()
{
    if (ShownList().ClearSelection() > 0)
        emit changed();
}

void Design::SetFileName(const QString& path)
{
    if (path == m_strFileName)
        return;
    m_strFileName = path;
    emit changed();
}

Result<DesignFileHeader> Design::Load(const QString& path)
{
    const Result<QByteArray> bytes = ReadWholeFile(path, kMaxFileBytes);
    if (!bytes.Ok())
        return bytes.Error();
    Result<DesignFileHeader> header = LoadBytes(*bytes);
    if (header.Ok())
        SetFileName(path);
    return header;
}

Result<DesignFileHeader> Design::LoadBytes(const QByteArray& bytes) { return Read(bytes, false); }

Result<DesignFileHeader> Design::LoadOwnBytes(const QByteArray& bytes) { return Read(bytes, true); }

Result<DesignFileHeader> Design::Read(const QByteArray& bytes, bool headerZoom)
{
    Result<DesignFileContents> read =
        ReadDesignFile(bytes, m_factory, m_nNextID, headerZoom ? DesignZooms::Shown : DesignZooms::Saved);
    if (!read.Ok())
        return read.Error();
    // The header's zoom is that of the canvas the file was written from; this program writes
    // designs at zoom 1 and shows a design just read at zoom 1 too.
    DesignFileContents& contents = *read;
    const auto adopt = [&](SideContents& read, DesignSide& side) {
        if (headerZoom) {
            // Reading laid the elements out at zoom 1; text art measured at another zoom takes
            // another rectangle.
            for (auto& element : read.elements) {
                element->_nZoom = contents.header.zoom;
                element->Layout();
            }
        }
        side.elements.Replace(std::move(read.elements));
        side.guide = std::move(read.guide);
    };
    // Commands of the old history may hold the old back: they go first.
    ReplaceHistory();
    adopt(contents.front, m_front);
    m_back.reset();
    if (contents.back) {
        m_back = std::make_unique<DesignSide>();
        adopt(*contents.back, *m_back);
    }
    // The back of cards whose fronts came printed opens on the side that holds everything.
    m_shown = HasBackOnly() ? Side::Back : Side::Front;
    // The new face is first told together with the zoom, once the design is whole.
    m_face = contents.face;
    SetZoom(1);
    return contents.header;
}

QString Design::LoadFailure(const QString& path, const IoError& error)
{
    const QString name = QFileInfo(path).fileName();
    switch (error.stage) {
    case IoError::Stage::Open: return tr("The design %1 could not be opened: %2.").arg(name, error.reason);
    case IoError::Stage::Read: return tr("The design %1 could not be read: %2.").arg(name, error.reason);
    case IoError::Stage::Write:
    case IoError::Stage::Content: break;
    }
    return tr("The design %1 is damaged: %2.").arg(name, error.Describe());
}

QString Design::LeftOutPart(const UnreadPart& part)
{
    const QString what = part.kind == UnreadPart::Kind::BackSide ? tr("the back side")
                         : part.side == Side::Front              ? tr("the guide picture of the front")
                                                                 : tr("the guide picture of the back");
    return tr("%1: %2").arg(what, part.error.Describe());
}

QString Design::LeftOutParts(const std::vector<UnreadPart>& parts)
{
    QStringList lines;
    for (const UnreadPart& part : parts)
        lines << LeftOutPart(part);
    return lines.join(QLatin1Char('\n'));
}

QByteArray Design::ToBytes() const { return DesignFileBytes(m_front, m_back.get(), m_nZoom, m_face); }

QByteArray Design::BytesAtZoomOne() const
{
    const DesignSide front = SideAtZoomOne(m_front, m_nZoom, m_factory);
    if (!m_back)
        return DesignFileBytes(front, nullptr, 1, m_face);
    const DesignSide back = SideAtZoomOne(*m_back, m_nZoom, m_factory);
    return DesignFileBytes(front, &back, 1, m_face);
}

Result<> Design::Save(const QString& path)
{
    SetZoom(1);
    const QByteArray bytes = ToBytes();
    if (bytes.size() > kMaxFileBytes)
        return IoError{IoError::Stage::Content,
                       tr("the design would be larger than the %1 a design can be opened at")
                           .arg(QLocale::c().formattedDataSize(kMaxFileBytes, 0)),
                       std::nullopt};
    if (Result<> written = WriteWholeFile(path, bytes); !written.Ok())
        return written;
    // The design is now the file's, saved: one change for whoever shows its name and state.
    const bool renamed = path != m_strFileName;
    const bool wasClean = m_undo.isClean();
    m_strFileName = path;
    m_undo.setClean();
    if (wasClean && renamed)
        emit changed();
    return {};
}

QString Design::SaveFailure(const QString& path, const IoError& error)
{
    return tr("The design could not be saved as %1: %2.").arg(path, error.Describe());
}

void Design::Clear(const CardFace& face)
{
    ReplaceHistory();
    m_front.elements.DeleteAll();
    m_front.guide.reset();
    m_back.reset();
    m_shown = Side::Front;
    m_face = face;
    m_strFileName.clear();
    emit changed();
}

void Design::ReplaceHistory()
{
    // A cleared stack counts as clean: a design just opened or made empty has nothing to save,
    // even one that counted as unsaved without a history (clear leaves an empty stack as it is).
    m_undo.clear();
    m_undo.setClean();
}
