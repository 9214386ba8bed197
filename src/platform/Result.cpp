#include "Result.h"

#include <QFile>

QString IoError::Describe() const
{
    if (!offset)
        return reason;
    return QStringLiteral("%1 at byte %2").arg(reason, QString::number(*offset));
}

QString IoError::Message(const QString& file) const { return QStringLiteral("%1: %2").arg(file, Describe()); }

Result<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IoError{IoError::Stage::Open, file.errorString(), std::nullopt};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IoError{IoError::Stage::Read, file.errorString(), std::nullopt};
    return bytes;
}
