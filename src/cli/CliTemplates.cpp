#include "CliTemplates.h"

#include "document/TemplateStore.h"
#include "qso/StationDetails.h"

int RunTemplatesCommand(QTextStream& out)
{
    const TemplateStore store(TemplateStore::ShippedFolder(), QString());
    for (const TemplateEntry& entry : store.Shipped())
        out << entry.name << '\t' << entry.path << '\n';
    out.flush();
    return 0;
}

std::optional<StationDetails> ReadStationOption(const QString& path, QTextStream& err)
{
    QString error;
    std::optional<StationDetails> station = ReadStationFile(path, &error);
    if (!station)
        err << "mevqslprint-cli: " << path << ": " << error << Qt::endl;
    return station;
}
