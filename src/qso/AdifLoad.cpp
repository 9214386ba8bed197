#include "AdifLoad.h"

#include <QFileInfo>

namespace {
QString Failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Error reading ADIF file\n%1: %2").arg(QFileInfo(path).fileName(), reason);
}
}  // namespace

AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path)
{
    AdifLoadResult result;
    try {
        if (qsos.ReadAdif(path)) {
            result.ok = true;
            result.message = QStringLiteral("Loaded %1 QSOs.\r\nReady to Print QSLs.").arg(qsos.GetCount());
        } else {
            result.message = Failure(path, AdifReadFailure(path));
        }
    } catch (const AdifError& error) {
        result.message = Failure(path, error.Message());
    }
    result.total = qsos.GetCount();
    return result;
}

QString AdifReadFailure(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("cannot be opened for reading");
    return QStringLiteral("not an ADIF log (no <EOH> and no field)");
}
