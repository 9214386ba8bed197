/*
 * Gives each input name a path in one temporary folder shared by the run and writes inputs there,
 * ending the program on failure.
 */
#include "InputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QString InputPath(const QString& name)
{
    // Static, so the folder is made at the first call and removed when the program exits normally.
    static const QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder for the inputs: %s", qPrintable(folder.errorString()));
    return folder.filePath(name);
}

QString WriteInput(const QString& name, const std::uint8_t* data, std::size_t size)
{
    QString path = InputPath(name);
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size) || !file.flush())
        qFatal("cannot write the input to %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}
