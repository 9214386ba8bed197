/*
 * Changes the session's state through methods that store first and emit their signal afterwards,
 * so that a listener reading the session sees the new values.
 */
#include "Session.h"

#include <algorithm>

Session::Session(QObject* parent) : QObject(parent) {}

Session::~Session() = default;

AdifLoadResult Session::LoadLog(const QString& path, const RepeatedContactsQuestion& ask)
{
    AdifLoadResult result = LoadAdifInto(m_qsos, path, ask);
    emit logChanged(m_qsos.GetCount());
    return result;
}

void Session::ClearLog()
{
    m_qsos.Clear();
    // The preview goes back to -1 before logChanged is sent, so its listeners find no index of a
    // contact that is gone.
    SetPreviewContact(-1);
    emit logChanged(0);
}

void Session::MarkSent(const std::vector<const QSO*>& printed, const QDate& day, QslRoute via)
{
    m_qsos.MarkSent(printed, day, via);
    emit logChanged(m_qsos.GetCount());
}

void Session::SetPreviewContact(int index)
{
    const int count = m_qsos.GetCount();
    // With 10 contacts loaded, index 12 becomes 9.
    const int shown = (index < 0 || count == 0) ? -1 : std::min(index, count - 1);
    if (shown == m_preview)
        return;
    m_preview = shown;
    emit previewChanged(shown);
}

void Session::SetRunOptions(const PrintRunOptions& options)
{
    m_runOptions = options;
    emit runOptionsChanged();
}

void Session::SetStation(const StationDetails& station)
{
    if (station == m_station)
        return;
    m_station = station;
    emit stationChanged();
}
