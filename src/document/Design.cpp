#include "Design.h"

#include "ElementFactory.h"
#include "model/ControlRect.h"
#include "platform/Archive.h"
#include "platform/WholeFileWriter.h"

#include <QFileInfo>
#include <QLocale>

Design::Design(QObject* parent) : QObject(parent), m_factory(ElementFactory::Instance()), m_Tracker(m_factory)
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
    m_nZoom = zoom;
    m_nCardWidth = int(double(kCardWidth) * zoom);
    m_nCardHeight = kCardHeight * zoom;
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

void Design::SelectionMayHaveChanged(const std::vector<const CControlRect*>& before)
{
    if (m_Tracker.Selection() != before)
        emit changed();
}

void Design::Select(const CControlRect* element)
{
    const auto before = m_Tracker.Selection();
    m_Tracker.Select(element);
    SelectionMayHaveChanged(before);
}

void Design::SelectOnly(const CControlRect* element)
{
    const auto before = m_Tracker.Selection();
    m_Tracker.ClearSelection();
    m_Tracker.Select(element);
    SelectionMayHaveChanged(before);
}

void Design::SelectAll()
{
    const auto before = m_Tracker.Selection();
    for (const CControlRect* element : m_Tracker.Elements())
        m_Tracker.Select(element);
    SelectionMayHaveChanged(before);
}

void Design::ClearSelection()
{
    if (m_Tracker.ClearSelection() > 0)
        emit changed();
}

void Design::Press(QPoint point, unsigned flags)
{
    m_Tracker.HandleLButtonDown(point, flags, true);
    // A press starts a drag or changes the selection; either shows.
    emit changed();
}

std::vector<RectChange> Design::FinishDrag()
{
    std::vector<RectChange> changes = m_Tracker.FinishDrag();
    emit changed();
    return changes;
}

void Design::CancelDrag()
{
    m_Tracker.CancelDrag();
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
    DesignFileHeader header;
    try {
        Archive ar(bytes);
        // The header's zoom is that of the canvas the file was written from; this program
        // writes designs at zoom 1 and shows a design just read at zoom 1 too.
        header = m_Tracker.Load(ar, m_nNextID);
    } catch (const ArchiveError& e) {
        return e.Error();
    }
    if (headerZoom && (header.zoom == 1 || header.zoom == 2))
        m_Tracker.AssumeZoom(header.zoom);
    ReplaceHistory();
    SetZoom(1);
    return header;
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

QByteArray Design::ToBytes() const
{
    Archive ar;
    m_Tracker.Store(ar, m_nZoom);
    return ar.Data();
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

void Design::Clear()
{
    ReplaceHistory();
    m_Tracker.DeleteAll();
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
