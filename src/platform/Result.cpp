/*
 * Reads a whole file under a size cap and words the errors. Resource paths go through QFile; other
 * paths are opened with POSIX calls, checked on the open descriptor, then read until the end. The
 * size found by the check only sets the first buffer: the loop itself enforces the cap.
 */
#include "Result.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString IoError::Describe() const
{
    if (!offset)
        return reason;
    // Both arguments are filled in one pass, so a "%2" inside the reason stays as it is.
    return QCoreApplication::translate("IoError", "%1 at byte %2").arg(reason, QString::number(*offset));
}

QString IoError::Message(const QString& file) const { return QStringLiteral("%1: %2").arg(file, Describe()); }

namespace {
IoError SystemError(IoError::Stage stage, int error) { return {stage, qt_error_string(error), std::nullopt}; }

IoError TooLarge(qint64 cap)
{
    return {
        IoError::Stage::Open,
        QCoreApplication::translate("IoError", "too large (more than %1)").arg(QLocale::c().formattedDataSize(cap, 0)),
        std::nullopt};
}

// A file built into the program is no pipe or device, but may still be larger than its kind.
Result<QByteArray> ReadResource(const QString& path, qint64 cap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IoError{IoError::Stage::Open, file.errorString(), std::nullopt};
    // Checked before readAll, so an oversized resource is refused without being loaded.
    if (file.size() > cap)
        return TooLarge(cap);
    return file.readAll();
}

// Owns the descriptor and closes it on every return path; a copy would close it twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};
}  // namespace

Result<QByteArray> ReadWholeFile(const QString& path, qint64 cap)
{
    if (path.startsWith(QLatin1Char(':')))
        return ReadResource(path, cap);
    // Without O_NONBLOCK, opening a pipe waits until something writes into it.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return SystemError(IoError::Stage::Open, errno);
    struct stat info;
    if (::fstat(file.Get(), &info) != 0)
        return SystemError(IoError::Stage::Open, errno);
    // A directory opens for reading without error, so the system's reason for it is supplied here.
    if (S_ISDIR(info.st_mode))
        return SystemError(IoError::Stage::Open, EISDIR);
    if (!S_ISREG(info.st_mode))
        return IoError{IoError::Stage::Open, QCoreApplication::translate("IoError", "not a regular file"),
                       std::nullopt};
    if (info.st_size > cap)
        return TooLarge(cap);
    // One byte more than the file's size shows a file that grew beyond its cap meanwhile.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, cap) + 1), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        // A full buffer does not mean the end. A 100-byte file gets 101 bytes, so normally the
        // next read returns 0. If it grew, the buffer doubles up to cap + 1; filling that proves
        // the file too large.
        if (done == bytes.size()) {
            if (done > cap)
                return TooLarge(cap);
            bytes.resize(std::min<qsizetype>(qsizetype(cap) + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SystemError(IoError::Stage::Read, errno);
        // The buffer has room at each read, so 0 can only mean the end of the file.
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}
