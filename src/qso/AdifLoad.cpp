#include "AdifLoad.h"

#include <QFileInfo>

#include <numeric>

AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path, const RepeatedContactsQuestion& ask)
{
    AdifLoadResult result;
    const int before = qsos.GetCount();
    const bool knownLog = qsos.IsLoadedLog(path);
    const Result<> read = qsos.ReadAdif(path);
    if (ask) {
        const std::vector<int> repeated = qsos.RepeatedContacts(before);
        const RepeatedContacts answer = repeated.empty() ? RepeatedContacts::AddAgain : ask(int(repeated.size()));
        if (answer == RepeatedContacts::Skip)
            qsos.Remove(repeated);
        if (answer == RepeatedContacts::Cancel) {
            std::vector<int> added(size_t(qsos.GetCount() - before));
            std::iota(added.begin(), added.end(), before);
            qsos.Remove(added);
            if (!knownLog)
                qsos.ForgetLog(path);
            result.cancelled = true;
            result.total = qsos.GetCount();
            return result;
        }
    }
    result.ok = read.Ok();
    if (read.Ok())
        result.message = QStringLiteral("Loaded %1 QSOs.\r\nReady to Print QSLs.").arg(qsos.GetCount());
    else
        result.message = QStringLiteral("Error reading ADIF file\n") + read.Error().Message(QFileInfo(path).fileName());
    result.total = qsos.GetCount();
    return result;
}
