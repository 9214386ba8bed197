#include "AdifLoad.h"

AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path)
{
    AdifLoadResult result;
    try {
        if (qsos.ReadAdif(path)) {
            result.ok = true;
            result.message = QStringLiteral("Loaded %1 QSOs.\r\nReady to Print QSLs.").arg(qsos.GetCount());
        } else {
            result.message = QStringLiteral("Error reading ADIF file");
        }
    } catch (const AdifError& error) {
        result.message = error.Message();
    }
    result.total = qsos.GetCount();
    return result;
}
