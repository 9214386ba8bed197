/*
 * Turns the export options into settings and runs a batch of card pictures from a design and a
 * log. ExportArguments offers the options and reads their values into a request, stopping at the
 * first wrong one. RunExportCommand then settles the sides, picks the contacts with the helpers
 * shared with printing, lets the batch prepare and refuses existing pictures before it runs. Only
 * a batch that wrote its pictures leads on to the file of contacts marked as sent.
 */
#include "CliExport.h"

#include "CliDesign.h"
#include "CliText.h"
#include "document/Design.h"
#include "export/PictureNames.h"
#include "qso/Qsos.h"

#include <QCommandLineParser>
#include <QDir>

namespace {
// The values are indexes into the list from MakeOptions, so both must keep the same order:
// SideBySide is 7 and finds side-by-side, the eighth entry. A new option goes to the same place in
// both.
enum Option { Format, Quality, Name, Jobs, Transparent, Replace, Quiet, SideBySide };

constexpr int kMaxJobs = 64;

QList<QCommandLineOption> MakeOptions()
{
    return {
        {QStringLiteral("format"), CliText::tr("export: jpeg (the default) or png."), QStringLiteral("jpeg|png")},
        {QStringLiteral("quality"), CliText::tr("export: the JPEG quality, 1 to 100 (default 90)."),
         QStringLiteral("Q")},
        {QStringLiteral("name"),
         CliText::tr("export: the pictures' file names, log fields in braces (default %1).")
             .arg(QString::fromLatin1(PictureNamePattern::kDefault)),
         QStringLiteral("PATTERN")},
        {QStringLiteral("jobs"),
         CliText::tr(
             "export: cards drawn at once, 1 to %1 (default: one per core), no more than memory allows at the dpi.")
             .arg(kMaxJobs),
         QStringLiteral("N")},
        {QStringLiteral("transparent"), CliText::tr("export with --format png: the card's paper is transparent.")},
        {QStringLiteral("replace"), CliText::tr("export: replace pictures of the same names already in the folder.")},
        {QStringLiteral("quiet"), CliText::tr("export: no line for every picture written.")},
        {QStringLiteral("side-by-side"),
         CliText::tr("export with --sides both: one picture of each card, its back to the right of its front.")},
    };
}

// toInt must take the whole text, so an empty one, 90.5 or 90x is nothing, as is a number outside
// low to high: with 1 to 100, 100 passes and 101 does not.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}
}  // namespace

ExportArguments::ExportArguments() : m_options(MakeOptions()) {}

bool ExportArguments::AnySet(const QCommandLineParser& parser) const
{
    return std::ranges::any_of(m_options, [&parser](const QCommandLineOption& option) { return parser.isSet(option); });
}

// Returns the message for the first wrong option, or nothing when all are right. The request is
// filled along the way, so after a message it holds only a part of the values and is not fit for a
// run.
std::optional<QString> ExportArguments::Read(const QCommandLineParser& parser, std::optional<QString> dpi,
                                             ExportRequest& request) const
{
    const auto isSet = [&](Option option) { return parser.isSet(m_options[option]); };
    const auto value = [&](Option option) { return parser.value(m_options[option]); };
    PictureExportSettings& settings = request.settings;
    // Read before the quality and the transparency, which are checked against settings.format.
    // Without the option the format keeps the value the request came with.
    if (isSet(Format)) {
        if (value(Format) == QLatin1String("jpeg"))
            settings.format = PictureExportSettings::Format::Jpeg;
        else if (value(Format) == QLatin1String("png"))
            settings.format = PictureExportSettings::Format::Png;
        else
            return CliText::tr("the format is jpeg or png.");
    }
    if (dpi) {
        const std::optional<int> number = WholeNumber(*dpi, 72, 600);
        if (!number)
            return CliText::tr("the dpi of export is a whole number from 72 to 600.");
        settings.dpi = *number;
    }
    if (isSet(Quality)) {
        const std::optional<int> quality = WholeNumber(value(Quality), 1, 100);
        // A right number is refused too when the pictures are PNG: quality 90 with format png
        // gives this message.
        if (!quality || settings.format != PictureExportSettings::Format::Jpeg)
            return CliText::tr("the quality is for JPEG pictures, a whole number from 1 to 100.");
        settings.quality = *quality;
    }
    settings.pattern = isSet(Name) ? value(Name) : QString::fromLatin1(PictureNamePattern::kDefault);
    // The pattern object lives only for this test; the settings keep the text.
    if (const PictureNamePattern pattern(settings.pattern); pattern.Problem())
        return pattern.Problem();
    if (isSet(Jobs)) {
        const std::optional<int> jobs = WholeNumber(value(Jobs), 1, kMaxJobs);
        if (!jobs)
            return CliText::tr("the jobs are a whole number from 1 to %1.").arg(kMaxJobs);
        settings.jobs = *jobs;
    }
    settings.transparent = isSet(Transparent);
    if (settings.transparent && settings.format != PictureExportSettings::Format::Png)
        return CliText::tr("--transparent is for PNG pictures.");
    settings.sideBySide = isSet(SideBySide);
    request.replace = isSet(Replace);
    request.quiet = isSet(Quiet);
    return std::nullopt;
}

int RunExportCommand(const QString& designPath, const QString& logPath, const ExportRequest& exportRequest,
                     const PrintRunRequest& printRequest, QTextStream& out, QTextStream& err)
{
    Design design;
    if (!ReadDesignFile(designPath, design, err))
        return 1;
    // A copy, as the request is const and ChooseSides writes the sides into it. Of these options
    // the export uses just the sides and the contacts per card.
    PrintRunOptions options = printRequest.options;
    if (!ChooseSides(design, designPath, printRequest.sides, options, err))
        return 1;
    // contacts points into qsos, so qsos must outlive the batch and the marking at the end.
    Qsos qsos;
    std::vector<const QSO*> contacts;
    if (!ReadChosenContacts(logPath, printRequest, qsos, contacts, err))
        return 1;
    PictureExportSettings settings = exportRequest.settings;
    // The sides are settled only once the design is read, so they replace whatever the request's
    // settings held.
    settings.sides = options.sides;
    PictureBatch batch(design, contacts, options.contactsPerCard, settings);
    if (const Result<> prepared = batch.Prepare(); !prepared.Ok()) {
        err << "mevqslprint-cli: " << prepared.Error().reason << Qt::endl;
        return 1;
    }
    for (const QString& field : batch.FieldsNoneHas())
        err << "mevqslprint-cli: "
            << CliText::tr("warning: no contact has the field %1, so that part of every picture's name stays empty")
                   .arg(field)
            << Qt::endl;
    // Asked after Prepare and before Run, so a refusal comes before the first picture is replaced.
    if (const int existing = batch.ExistingCount(); existing > 0 && !exportRequest.replace) {
        err << "mevqslprint-cli: "
            << CliText::tr("%1: %n of the pictures exist already; give --replace to replace them", nullptr, existing)
                   .arg(exportRequest.settings.folder)
            << Qt::endl;
        return 1;
    }
    // Quiet stops just these lines; warnings, failures and the count of contacts marked as sent
    // are still written.
    const auto written = [&](const QString& path) {
        if (!exportRequest.quiet)
            out << QDir::toNativeSeparators(path) << Qt::endl;
    };
    if (batch.Run({}, written) != PictureBatch::Outcome::Written) {
        err << "mevqslprint-cli: " << batch.FailureText() << Qt::endl;
        return 1;
    }
    // Reached only when the batch was written, so a failed export marks no contact. If this last
    // file fails, the status is 1 though the pictures were made. Electronic is the route where
    // --sent-via gave none.
    return WriteMarkedSent(printRequest, contacts, QslRoute::Electronic, out, err) ? 0 : 1;
}
