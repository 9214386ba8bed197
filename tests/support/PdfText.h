#pragma once
// What a PDF says, read by poppler's pdftotext: its pages and the words on each with their
// places, so a test checks a printed file from the file itself.

#include "NeededTool.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>

struct PdfWord {
    int page;  // from 0
    QString text;
    QPointF centre;  // as a share of the page: (0, 0) top left, (1, 1) bottom right
};

struct PdfText {
    bool read = false;  // false when pdftotext is missing or could not read the file
    int pages = 0;
    QList<PdfWord> words;

    int Count(const QString& text) const
    {
        return int(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; }));
    }
};

// Ends the check unless pdftotext is installed (see NeededTool.h).
#define REQUIRE_PDFTOTEXT() REQUIRE_TOOL(QStringLiteral("pdftotext"), "poppler-utils")

inline PdfText ReadPdf(const QString& path)
{
    PdfText result;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return result;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QStringList parts = html.split(QStringLiteral("<page "));
    for (int p = 1; p < parts.size(); ++p) {
        const auto size = page.match(QStringLiteral("<page ") + parts[p]);
        const double w = size.captured(1).toDouble(), h = size.captured(2).toDouble();
        for (auto it = word.globalMatch(parts[p]); it.hasNext();) {
            const auto m = it.next();
            const QPointF centre((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2 / w,
                                 (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 / h);
            result.words.append({p - 1, m.captured(5), centre});
        }
    }
    result.pages = int(parts.size()) - 1;
    result.read = true;
    return result;
}
