#include "Design.h"

#include "ElementFactory.h"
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
    m_Tracker.SetZoomFactor(zoom);
    emit changed();
}

const CControlRect* Design::AddWithoutHistory(std::unique_ptr<CControlRect> element)
{
    const CControlRect* added = element.get();
    m_Tracker.Add(std::move(element));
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
    const std::vector<const CControlRect*> before = m_Tracker.Selection();
    change(m_Tracker);
    if (m_Tracker.Selection() != before)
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
    if (m_Tracker.ClearSelection() > 0)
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
    if (headerZoom) {
        // Reading laid the elements out at zoom 1; text art measured at another zoom takes
        // another rectangle.
        for (auto& element : contents.elements) {
            element->_nZoom = contents.header.zoom;
            element->Layout();
        }
    }
    m_Tracker.Replace(std::move(contents.elements));
    ReplaceHistory();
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

QByteArray Design::ToBytes() const { return DesignFileBytes(m_Tracker, m_nZoom, m_face); }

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
    m_Tracker.DeleteAll();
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
