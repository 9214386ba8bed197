#include "AdifLoad.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <numeric>

namespace {

QString QsoCount(int count)
{
    return count == 1 ? QCoreApplication::translate("AdifLoad", "1 QSO")
                      : QCoreApplication::translate("AdifLoad", "%n QSOs", nullptr, count);
}

// Counts what the file held against what the list took of it: a log loaded again, or one of
// only a header, says so instead of showing the list's total as if it had been read now.
QString LoadedMessage(const QString& fileName, int inFile, int added, int total)
{
    QString text;
    if (added == inFile) {
        text = QCoreApplication::translate("AdifLoad", "Loaded %1 from %2").arg(QsoCount(inFile), fileName);
    } else {
        const int skipped = inFile - added;
        text = QCoreApplication::translate("AdifLoad", "Loaded %1 of the %2 in %3, %4 loaded already")
                   .arg(added)
                   .arg(QsoCount(inFile), fileName,
                        skipped == 1 ? QCoreApplication::translate("AdifLoad", "1 was")
                                     : QCoreApplication::translate("AdifLoad", "%n were", nullptr, skipped));
    }
    if (total != added)
        text += QCoreApplication::translate("AdifLoad", " (%1 in the list)").arg(total);
    text += u'.';
    if (total > 0)
        // The line break stays out of the text: lupdate keeps a carriage return as a byte a
        // translator's tools do not show.
        text += QStringLiteral("\r\n") + QCoreApplication::translate("AdifLoad", "Ready to Print QSLs.");
    return text;
}

}  // namespace

AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path, const RepeatedContactsQuestion& ask)
{
    AdifLoadResult result;
    const int before = qsos.GetCount();
    const bool knownLog = qsos.IsLoadedLog(path);
    const Result<> read = qsos.ReadAdif(path);
    result.inFile = qsos.GetCount() - before;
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
    result.added = qsos.GetCount() - before;
    result.total = qsos.GetCount();
    const QString fileName = QFileInfo(path).fileName();
    if (read.Ok())
        result.message = LoadedMessage(fileName, result.inFile, result.added, result.total);
    else
        result.message =
            QCoreApplication::translate("AdifLoad", "Error reading ADIF file\n") + read.Error().Message(fileName);
    return result;
}
