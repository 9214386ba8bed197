#include "Session.h"

Session::Session(QObject* parent) : QObject(parent) {}

Session::~Session() = default;

AdifLoadResult Session::LoadLog(const QString& path)
{
    AdifLoadResult result = LoadAdifInto(m_qsos, path);
    emit logChanged(m_qsos.GetCount());
    return result;
}

void Session::ClearLog()
{
    m_qsos.Clear();
    emit logChanged(0);
}

void Session::MarkSent(const std::vector<const QSO*>& printed, const QDate& day)
{
    m_qsos.MarkSent(printed, day);
    emit logChanged(m_qsos.GetCount());
}

void Session::SetRunOptions(const PrintRunOptions& options)
{
    m_runOptions = options;
    emit runOptionsChanged();
}
