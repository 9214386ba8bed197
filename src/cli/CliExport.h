#pragma once
// mevqslprint-cli export DESIGN.mevqsl LOG.adi FOLDER: a card picture for every card of the print
// run the choosing options make (--only-unsent, --sort, --group, --mark-sent), as JPEG or PNG, of
// the sides --sides asks for.

#include "CliPrint.h"
#include "export/PictureBatch.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

class QCommandLineParser;

struct ExportRequest {
    PictureExportSettings settings;
    bool quiet = false;
    // Files of the same name are replaced; without it the command writes nothing when any exists.
    bool replace = false;
};

// The export command's own options: --format, --quality, --name, --jobs, --transparent,
// --replace, --quiet and --side-by-side (the resolution is the shared --dpi).
class ExportArguments {
public:
    ExportArguments();
    const QList<QCommandLineOption>& Options() const { return m_options; }
    bool AnySet(const QCommandLineParser& parser) const;
    // The request they make, with the dpi given (or the default when not); the message for the
    // user when a value is wrong.
    std::optional<QString> Read(const QCommandLineParser& parser, std::optional<QString> dpi,
                                ExportRequest& request) const;

private:
    QList<QCommandLineOption> m_options;
};

// Returns the exit status: 0; 1 after a line on err when the design or log cannot be read, the
// folder cannot take pictures, pictures of the same names exist without --replace, or a picture
// cannot be written (named); 2 for a name pattern without fields.
int RunExportCommand(const QString& designPath, const QString& logPath, const ExportRequest& exportRequest,
                     const PrintRunRequest& printRequest, QTextStream& out, QTextStream& err);
