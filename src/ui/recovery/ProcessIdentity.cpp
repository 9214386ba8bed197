#include "ProcessIdentity.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {
QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The boot id and the process's start in clock ticks after boot, from Linux's /proc; empty where
// there is no /proc (the process is then told by its number alone).
QString StartOf(qint64 pid)
{
    const QByteArray stat = ReadSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name in parentheses may hold spaces; the fields counted come after it. The
    // start time is the 22nd field, the 20th after the name.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    if (fields.size() < 20)
        return {};
    const QByteArray boot = ReadSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return QString::fromLatin1(boot + '/' + fields[19]);
}

bool ProcNumberInUse(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
}  // namespace

ProcessIdentity ProcessIdentity::Current()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return {pid, QSysInfo::machineHostName(), StartOf(pid)};
}

std::optional<ProcessIdentity> ProcessIdentity::Running(qint64 pid)
{
    if (!ProcNumberInUse(pid))
        return std::nullopt;
    return ProcessIdentity{pid, QSysInfo::machineHostName(), StartOf(pid)};
}

bool ProcessIdentity::IsAlive() const
{
    if (host != QSysInfo::machineHostName())
        return true;
    const std::optional<ProcessIdentity> now = Running(pid);
    return now && (started.isEmpty() || now->started == started);
}
