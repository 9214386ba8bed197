#pragma once
// A real, small file system for the tests of a full disk: a tmpfs of a few kilobytes mounted on
// a folder of the test's own, gone again with the object. Mounting needs an administrator (CI
// runs the tests as root); elsewhere the test is skipped, but never where CI is set: there a
// disk that cannot be had fails the test, so that the check is never silently lost.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (!m_folder.isValid())
            m_why = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", qPrintable(m_folder.path()), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            m_why =
                QStringLiteral("a tmpfs cannot be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(qPrintable(m_folder.path()), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    // Fills the disk with a file of its own, as another program would, leaving `room` bytes
    // (rounded down to whole pages) free. False when the file could not be made.
    bool FillLeaving(qint64 room)
    {
        QFile filler(FilePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(64 * 1024, 'f');
        while (filler.write(block) == block.size()) {}
        constexpr qint64 kPage = 4096;
        return filler.resize(std::max<qint64>(0, filler.size() / kPage - room / kPage) * kPage);
    }
    QString FilePath(const QString& name) const { return m_folder.filePath(name); }
    const QString& Why() const { return m_why; }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_why;
};

// At the start of a test that needs the disk.
#define MEV_REQUIRE_SMALL_DISK(disk)                                                                                   \
    do {                                                                                                               \
        if (!(disk).IsMounted()) {                                                                                     \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL(qPrintable((disk).Why()));                                                                       \
            QSKIP(qPrintable((disk).Why()));                                                                           \
        }                                                                                                              \
    } while (false)
