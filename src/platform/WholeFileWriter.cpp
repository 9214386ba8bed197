#include "WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The simulated full disk: its folder and its room; no folder while there is none.
struct SimulatedDisk {
    QMutex mutex;
    QString folder;
    qint64 room = 0;

    // The room a new file at path has; negative for no limit.
    qint64 RoomFor(const QString& path)
    {
        const QMutexLocker lock(&mutex);
        if (folder.isEmpty() || !QFileInfo(path).absoluteFilePath().startsWith(folder))
            return -1;
        return room;
    }
};
SimulatedDisk g_simulated;

// Names longer than this are cut for the new file's name, which must stay within the system's
// 255 bytes for a name.
constexpr qsizetype kNameKept = 160;
constexpr int kNameTries = 100;

IoError SystemError(IoError::Stage stage, int error) { return {stage, qt_error_string(error), std::nullopt}; }

// The new file's name: hidden, beside the target, and unlike any other writer's.
QByteArray TemporaryName(const QString& path)
{
    const QFileInfo target(path);
    const QString name = QStringLiteral(".%1.%2.part")
                             .arg(target.fileName().left(kNameKept))
                             .arg(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFF, 12, 36, QLatin1Char('0'));
    return QFile::encodeName(QDir(target.path()).filePath(name));
}

}  // namespace

WholeFileWriter::WholeFileWriter(QString path) : m_path(std::move(path)) {}

WholeFileWriter::~WholeFileWriter() { Discard(); }

Result<> WholeFileWriter::Open()
{
    Discard();
    m_failure.reset();
    const QByteArray target = QFile::encodeName(m_path);
    // A folder at the name would only refuse the rename once everything was written.
    if (struct stat there; ::lstat(target.constData(), &there) == 0 && S_ISDIR(there.st_mode)) {
        Fail(IoError::Stage::Open, EISDIR);
        return *m_failure;
    }
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        m_temporary = TemporaryName(m_path);
        // 0666 less the user's umask, as any new file; an existing file's own permissions below.
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        Fail(IoError::Stage::Open, errno);
        m_temporary.clear();
        return *m_failure;
    }
    // The file a save replaces keeps who may read it: a design the user made private stays so.
    if (struct stat old; ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    m_room = g_simulated.RoomFor(m_path);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return {};
}

void WholeFileWriter::Fail(IoError::Stage stage, int error)
{
    if (!m_failure)
        m_failure = SystemError(stage, error);
}

qint64 WholeFileWriter::readData(char*, qint64) { return -1; }

qint64 WholeFileWriter::writeData(const char* data, qint64 size)
{
    if (m_failure || m_fd < 0)
        return -1;
    qint64 allowed = size;
    if (m_room >= 0)
        allowed = std::min(size, m_room);
    qint64 done = 0;
    while (done < allowed) {
        const ssize_t written = ::write(m_fd, data + done, size_t(allowed - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing says no reason; the disk being full is the one way to get it.
            Fail(IoError::Stage::Write, written < 0 ? errno : ENOSPC);
            return -1;
        }
        done += written;
    }
    if (m_room >= 0) {
        m_room -= done;
        if (done < size) {
            Fail(IoError::Stage::Write, ENOSPC);
            return -1;
        }
    }
    return done;
}

Result<> WholeFileWriter::Commit()
{
    if (m_fd < 0) {
        const IoError failure = m_failure.value_or(SystemError(IoError::Stage::Write, EBADF));
        Discard();
        return failure;
    }
    // A file system that keeps nothing to flush says so with EINVAL; its writes were checked one
    // by one already.
    if (!m_failure && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        Fail(IoError::Stage::Write, errno);
    // Network file systems report a write that failed only here.
    if (::close(m_fd) != 0 && errno != EINTR)
        Fail(IoError::Stage::Write, errno);
    m_fd = -1;
    if (!m_failure && ::rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) != 0)
        Fail(IoError::Stage::Write, errno);
    if (m_failure) {
        const IoError failure = *m_failure;
        Discard();
        return failure;
    }
    // The folder is not flushed as well: after a power cut the rename may be lost, which leaves
    // the earlier file, whole, and an export of a thousand pictures would wait for the disk a
    // thousand times more.
    m_temporary.clear();
    QIODevice::close();
    return {};
}

void WholeFileWriter::Cancel() { Discard(); }

void WholeFileWriter::close() { Discard(); }

void WholeFileWriter::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
    if (isOpen())
        QIODevice::close();
}

Result<> WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    WholeFileWriter file(path);
    if (Result<> opened = file.Open(); !opened.Ok())
        return opened;
    file.write(bytes.data(), bytes.size());
    return file.Commit();
}

Result<> CheckWritable(const QString& path)
{
    WholeFileWriter probe(path);
    return probe.Open();
}

SimulatedFullDisk::SimulatedFullDisk(const QString& folder, qint64 room)
{
    const QMutexLocker lock(&g_simulated.mutex);
    g_simulated.folder = QDir(folder).absolutePath() + QLatin1Char('/');
    g_simulated.room = std::max<qint64>(0, room);
}

SimulatedFullDisk::~SimulatedFullDisk()
{
    const QMutexLocker lock(&g_simulated.mutex);
    g_simulated.folder.clear();
}
