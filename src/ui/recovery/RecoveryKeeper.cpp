#include "RecoveryKeeper.h"

#include "RecoveryWriter.h"
#include "document/Design.h"

RecoveryKeeper::RecoveryKeeper(Design& design, RecoveryWriter& writer, std::chrono::milliseconds interval,
                               std::function<FileStamp()> original, QObject* parent)
    : QObject(parent), m_design(design), m_writer(writer), m_original(std::move(original))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
    connect(&m_design.UndoStack(), &QUndoStack::cleanChanged, this, &RecoveryKeeper::OnCleanChanged);
    connect(&m_design.UndoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::OnEdited);
}

RecoveryKeeper::~RecoveryKeeper() { m_writer.Remove(); }

void RecoveryKeeper::OnCleanChanged(bool clean)
{
    if (!clean) {
        OnEdited();
        return;
    }
    // Saved, opened, made empty, or undone back to what the file holds.
    m_timer.stop();
    m_pending = false;
    m_writer.Remove();
}

std::chrono::milliseconds RecoveryKeeper::Interval() const { return m_timer.intervalAsDuration(); }

void RecoveryKeeper::SetInterval(std::chrono::milliseconds interval)
{
    m_timer.stop();
    m_timer.setInterval(interval);
    if (interval.count() <= 0) {
        // Turned off: the copy written so far would only come back as stale work.
        m_pending = false;
        m_writer.Remove();
        return;
    }
    // Unsaved work goes to disk on the new clock, also what was changed while copies were off.
    m_pending = m_design.IsModified();
    if (m_pending)
        m_timer.start();
}

void RecoveryKeeper::OnEdited()
{
    if (Interval().count() <= 0 || !m_design.IsModified())
        return;
    m_pending = true;
    // The first change after a copy starts the clock; those that follow ride along.
    if (!m_timer.isActive())
        m_timer.start();
}

void RecoveryKeeper::WriteNow()
{
    if (!m_pending || !m_design.IsModified())
        return;
    m_timer.stop();
    m_pending = false;
    m_writer.Write(m_design.FileName(), m_design.ToBytes(), m_original());
}

void RecoveryKeeper::Adopt(const QString& copy)
{
    m_timer.stop();
    m_pending = false;
    m_writer.Adopt(copy);
}
