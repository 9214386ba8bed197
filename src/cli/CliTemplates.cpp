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
    Result<StationDetails> station = ReadStationFile(path);
    if (!station.Ok()) {
        err << "mevqslprint-cli: " << station.Error().Message(path) << Qt::endl;
        return std::nullopt;
    }
    return std::move(*station);
}
