/*
 * Words read errors for display and loads a file whole, turning a failed open or read into a
 * ReadError with Qt's reason.
 */
#include "ReadResult.h"

#include <QFile>

QString ReadError::Describe() const
{
    if (!offset)
        return reason;
    return QStringLiteral("%1 at byte %2").arg(reason, QString::number(*offset));
}

QString ReadError::Message(const QString& file) const { return QStringLiteral("%1: %2").arg(file, Describe()); }

ReadResult<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadError{ReadError::Stage::Open, file.errorString(), std::nullopt};
    QByteArray bytes = file.readAll();
    // readAll cannot report failure itself: it may return only part of the file.
    if (file.error() != QFileDevice::NoError)
        return ReadError{ReadError::Stage::Read, file.errorString(), std::nullopt};
    return bytes;
}
