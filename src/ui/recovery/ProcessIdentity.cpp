#include "ProcessIdentity.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <limits>

namespace {
QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// What Linux's /proc says of the process: its state and its start in clock ticks after boot
// (the 3rd and 22nd fields). Empty where there is no /proc.
QList<QByteArray> StatOf(qint64 pid)
{
    const QByteArray stat = ReadSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name in parentheses may hold spaces; the fields counted come after it.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    const QList<QByteArray> fields = nameEnd < 0 ? QList<QByteArray>() : stat.mid(nameEnd + 2).split(' ');
    return fields.size() < 20 ? QList<QByteArray>() : fields;
}

// The boot id and the start ticks; empty where the system does not tell them.
QString StartOf(const QList<QByteArray>& stat)
{
    if (stat.isEmpty())
        return {};
    const QByteArray boot = ReadSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return QString::fromLatin1(boot + '/' + stat[19]);
}

// True while pid names a process that has not ended: one killed stays a zombie until its parent
// collects it, but it will never write again.
bool ProcNumberInUse(qint64 pid, const QList<QByteArray>& stat)
{
    // A number no process can have (an index edited by hand) must not reach kill(), where a
    // truncated -1 would mean every process.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    return stat.isEmpty() || (stat[0] != "Z" && stat[0] != "X");
}
}  // namespace

ProcessIdentity ProcessIdentity::Current()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return {pid, QSysInfo::machineHostName(), StartOf(StatOf(pid))};
}

std::optional<ProcessIdentity> ProcessIdentity::Running(qint64 pid)
{
    const QList<QByteArray> stat = StatOf(pid);
    if (!ProcNumberInUse(pid, stat))
        return std::nullopt;
    return ProcessIdentity{pid, QSysInfo::machineHostName(), StartOf(stat)};
}

bool ProcessIdentity::IsAlive() const
{
    if (host != QSysInfo::machineHostName())
        return true;
    const std::optional<ProcessIdentity> now = Running(pid);
    return now && (started.isEmpty() || now->started == started);
}
