/*
 * Makes a new design file from a face or a template and refuses a path that is taken.
 * RunNewCommand starts from an empty design or a loaded copy, saves it and tells its face;
 * ParseFace and ShippedTemplatePath turn the user's text into a face and a template's path.
 */
#include "CliNew.h"

#include "CliDesign.h"
#include "CliText.h"
#include "document/Design.h"
#include "document/TemplateStore.h"

#include <QFileInfo>
#include <QRegularExpression>

std::optional<CardFace> ParseFace(const QString& text)
{
    // The whole text must match: 63.5x38.1 captures 63.5 and 38.1, while -5x9 or 63,5x38 is no
    // match. A size that matches can still be turned down by FromMm.
    static const QRegularExpression size(
        QStringLiteral(R"(^\s*(\d+(?:\.\d+)?)\s*[x×]\s*(\d+(?:\.\d+)?)\s*(?:mm)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return CardFace::FromMm(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QString ShippedTemplatePath(const QString& name)
{
    for (const TemplateEntry& entry : TemplateStore(TemplateStore::ShippedFolder(), QString()).Shipped())
        if (entry.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return entry.path;
    return {};
}

int RunNewCommand(const QString& outPath, const NewDesign& request, QTextStream& out, QTextStream& err)
{
    // A new design never takes the place of a file, least of all of another design.
    if (QFileInfo::exists(outPath)) {
        err << "mevqslprint-cli: " << CliText::tr("%1: is there already; new writes only a new file").arg(outPath)
            << Qt::endl;
        return 1;
    }
    Design design;
    // A template path wins over the face, which is then not looked at.
    if (request.templatePath.isEmpty())
        design.Clear(request.face);
    else if (!ReadDesignFile(request.templatePath, design, err))
        return 1;
    if (const Result<> saved = design.Save(outPath); !saved.Ok()) {
        err << "mevqslprint-cli: " << CliText::tr("%1: cannot write: %2").arg(outPath, saved.Error().Describe())
            << Qt::endl;
        return 1;
    }
    out << CliText::tr("New design %1: face %2").arg(outPath, FaceText(design.Face())) << Qt::endl;
    return 0;
}
