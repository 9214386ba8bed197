#include "PrintSettings.h"

#include "platform/AppInfo.h"
#include "document/PrintRunOptions.h"

#include <QSettings>

#include <algorithm>

namespace {
const QString kOffsetXKey = QStringLiteral("Settings/PrinterOffsetX");
const QString kOffsetYKey = QStringLiteral("Settings/PrinterOffsetY");

QSettings Store() { return QSettings(QString::fromLatin1(AppInfo::kCompany), QString::fromLatin1(AppInfo::kAppName)); }

// A setting edited by hand may hold anything.
double Millimetres(const QVariant& value)
{
    bool ok = false;
    const double mm = value.toDouble(&ok);
    return ok && mm == mm ? std::clamp(mm, -PrintRunOptions::kMaxOffsetMm, PrintRunOptions::kMaxOffsetMm) : 0.0;
}
}  // namespace

namespace PrintSettings {

QPointF PrinterOffsetsMm()
{
    const QSettings store = Store();
    return {Millimetres(store.value(kOffsetXKey)), Millimetres(store.value(kOffsetYKey))};
}

void SetPrinterOffsetsMm(const QPointF& offsets)
{
    QSettings store = Store();
    store.setValue(kOffsetXKey, offsets.x());
    store.setValue(kOffsetYKey, offsets.y());
}

}  // namespace PrintSettings
