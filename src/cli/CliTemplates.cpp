/*
 * Backs the templates command and the --station option by reading files through shared readers.
 * Failures become one line on err, plus a failing status or an empty optional.
 */
#include "CliTemplates.h"

#include "CliDesign.h"
#include "document/Design.h"
#include "document/TemplateStore.h"
#include "qso/StationDetails.h"

int RunTemplatesCommand(QTextStream& out, QTextStream& err)
{
    const TemplateStore store(TemplateStore::ShippedFolder(), QString());
    int status = 0;
    for (const TemplateEntry& entry : store.Shipped()) {
        Design design;
        // A design that fails costs only its own line, and later successes do not clear the
        // status.
        if (!ReadDesignFile(entry.path, design, err)) {
            status = 1;
            continue;
        }
        out << entry.name << '\t' << FaceText(design.Face()) << '\t' << entry.path << '\n';
    }
    out.flush();
    return status;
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
