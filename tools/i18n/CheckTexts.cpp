// mevqsl-check-texts: the check that keeps the program translatable. Runs lupdate over the
// sources of the folders named into a .ts file of its own, then names every text that reaches
// the user unmarked, every mark lupdate did not find and every warning of lupdate's; the exit
// status is 1 when there is any. With --report the findings are also written to a file.
//
//   mevqsl-check-texts --lupdate PATH --root SOURCES [--allow FILE] [--report FILE] FOLDER...

#include "UnmarkedTexts.h"
#include "platform/WholeFileWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// lupdate reads all of src/ in well under a second; one that runs on has met code it loops on.
constexpr int kLupdateMilliseconds = 120000;

QStringList SourcesIn(const QString& root, const QStringList& folders)
{
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(QDir(root).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir::cleanPath(it.next());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The text in one line, quoted as C++ would write it.
QString Quoted(const QString& text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'"' + out + u'"';
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption lupdateOption(QStringLiteral("lupdate"), QStringLiteral("lupdate's path"),
                                           QStringLiteral("PATH"));
    const QCommandLineOption rootOption(QStringLiteral("root"), QStringLiteral("the source tree"),
                                        QStringLiteral("FOLDER"));
    const QCommandLineOption allowOption(QStringLiteral("allow"), QStringLiteral("the allowed texts"),
                                         QStringLiteral("FILE"));
    const QCommandLineOption reportOption(QStringLiteral("report"), QStringLiteral("where the findings go"),
                                          QStringLiteral("FILE"));
    parser.addOptions({lupdateOption, rootOption, allowOption, reportOption});
    parser.process(app);
    const QString root = parser.value(rootOption);
    if (!parser.isSet(lupdateOption) || root.isEmpty() || parser.positionalArguments().isEmpty()) {
        err << "usage: mevqsl-check-texts --lupdate PATH --root SOURCES [--allow FILE] [--report FILE] FOLDER..."
            << Qt::endl;
        return 2;
    }

    AllowedTexts allowed;
    if (parser.isSet(allowOption)) {
        QFile file(parser.value(allowOption));
        QString error;
        if (!file.open(QIODevice::ReadOnly) || !allowed.Read(QString::fromUtf8(file.readAll()), &error)) {
            err << parser.value(allowOption) << ": " << (error.isEmpty() ? file.errorString() : error) << Qt::endl;
            return 2;
        }
    }

    const QStringList files = SourcesIn(root, parser.positionalArguments());
    QTemporaryDir work;
    const QString ts = work.filePath(QStringLiteral("check.ts"));
    QProcess lupdate;
    lupdate.start(parser.value(lupdateOption), QStringList{QStringLiteral("-locations"), QStringLiteral("absolute")} +
                                                   files + QStringList{QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(kLupdateMilliseconds)) {
        lupdate.kill();
        err << "lupdate did not finish within " << kLupdateMilliseconds / 1000 << " s: " << lupdate.errorString()
            << Qt::endl;
        return 1;
    }
    QFile tsFile(ts);
    if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0 || !tsFile.open(QIODevice::ReadOnly)) {
        err << "lupdate failed: " << lupdate.readAllStandardError() << Qt::endl;
        return 1;
    }
    const LupdateResult found =
        ReadLupdate(tsFile.readAll(), work.path(), QString::fromUtf8(lupdate.readAllStandardError()), root);

    QStringList findings = found.warnings;
    for (const QString& path : files) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            findings << QStringLiteral("%1: cannot be read: %2").arg(path, source.errorString());
            continue;
        }
        const QString relative = QDir(root).relativeFilePath(path);
        for (const ShownText& text : ShownTexts(QString::fromUtf8(source.readAll()))) {
            const QString where =
                QStringLiteral("%1:%2: %3 (%4)").arg(relative).arg(text.line).arg(Quoted(text.text), text.place);
            if (text.marked && !found.found.contains(relative + u'\t' + text.text))
                findings << where + QStringLiteral(" is marked, but lupdate does not find it");
            else if (!text.marked && HasWords(text.text) && !allowed.Allows(relative, text.text))
                findings << where + QStringLiteral(" is not marked for translation");
        }
    }

    QTextStream out(stdout);
    for (const QString& finding : findings)
        out << finding << '\n';
    out.flush();
    if (parser.isSet(reportOption)) {
        const Result<> written = WriteWholeFile(parser.value(reportOption), (findings.join(u'\n') + u'\n').toUtf8());
        if (!written.Ok()) {
            err << written.Error().Message(parser.value(reportOption)) << Qt::endl;
            return 2;
        }
    }
    err << findings.size() << " finding(s) in " << files.size() << " files" << Qt::endl;
    return findings.isEmpty() ? 0 : 1;
}
