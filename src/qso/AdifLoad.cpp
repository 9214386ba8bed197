/*
 * Runs the ADIF read on the list and words its outcome; the total is taken after the read, whether
 * it succeeded or not.
 */
#include "AdifLoad.h"

#include <QFileInfo>

AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path)
{
    AdifLoadResult result;
    const ReadResult<> read = qsos.ReadAdif(path);
    result.ok = read.Ok();
    if (read.Ok())
        result.message = QStringLiteral("Loaded %1 QSOs.\r\nReady to Print QSLs.").arg(qsos.GetCount());
    else
        result.message = QStringLiteral("Error reading ADIF file\n") + read.Error().Message(QFileInfo(path).fileName());
    result.total = qsos.GetCount();
    return result;
}
