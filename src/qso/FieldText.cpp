#include "FieldText.h"

#include "AdifFieldNames.h"

namespace FieldText {
namespace {

// The pieces of a text, one pass from its start: runs of text as they stand, fields, escaped
// braces and line breaks, each handed to the visitor as it is found.
template <class Visitor>
void Scan(QStringView text, Visitor&& visit)
{
    if (text == QLatin1String(kCallStandIn)) {
        visit.Field(QStringView(kStationCall));
        return;
    }
    const qsizetype size = text.size();
    qsizetype run = 0;  // where the run of plain text not yet handed on starts
    const auto flush = [&](qsizetype end) {
        if (end > run)
            visit.Text(text.sliced(run, end - run));
    };
    for (qsizetype i = 0; i < size;) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            flush(i);
            const qsizetype breakSize = c == u'\r' && i + 1 < size && text[i + 1] == u'\n' ? 2 : 1;
            visit.LineBreak(text.sliced(i, breakSize));
            i += breakSize;
            run = i;
            continue;
        }
        if ((c == u'{' || c == u'}') && i + 1 < size && text[i + 1] == c) {
            flush(i);
            visit.Text(text.sliced(i, 1));
            i += 2;
            run = i;
            continue;
        }
        if (c == u'{') {
            // A name is short: the closing brace is looked for no further than a name can reach,
            // so a text of many lone braces is still read in one pass.
            qsizetype close = i + 1;
            const qsizetype limit = std::min(size, i + 2 + AdifFieldNames::kMaxNameBytes);
            while (close < limit && text[close] != u'}' && text[close] != u'{')
                ++close;
            if (close < limit && text[close] == u'}') {
                const QStringView name = text.sliced(i + 1, close - i - 1);
                if (AdifFieldNames::IsFieldName(name)) {
                    flush(i);
                    visit.Field(name);
                    i = close + 1;
                    run = i;
                    continue;
                }
            }
        }
        ++i;
    }
    flush(size);
}

struct Detector {
    bool found = false;
    void Text(QStringView) {}
    void LineBreak(QStringView) {}
    void Field(QStringView) { found = true; }
};

void AddOnce(QStringList& names, QStringView name)
{
    const QString upper = name.toString().toUpper();
    if (!names.contains(upper))
        names.append(upper);
}

struct Collector {
    QStringList names;
    void Text(QStringView) {}
    void LineBreak(QStringView) {}
    void Field(QStringView name) { AddOnce(names, name); }
};

// Builds the shown text line by line: a line is kept unless it has fields and every one of them
// is empty. Between two kept lines goes the break that ended the first of them.
struct Binder {
    Binder(const Values& v, QStringList* e) : values(v), empty(e) {}

    const Values& values;
    QStringList* empty;
    QString shown;
    QString line;
    int fields = 0;
    int filled = 0;
    bool anyKept = false;
    bool lastKept = false;
    QString breakAfterKept;

    void Text(QStringView text) { line.append(text); }
    void Field(QStringView name)
    {
        ++fields;
        const QString value = values(name);
        if (value.isEmpty()) {
            if (empty)
                AddOnce(*empty, name);
            return;
        }
        ++filled;
        line.append(value);
    }
    void LineBreak(QStringView lineBreak)
    {
        EndLine();
        if (lastKept)
            breakAfterKept = lineBreak.toString();
    }
    void EndLine()
    {
        lastKept = fields == 0 || filled > 0;
        if (lastKept) {
            if (anyKept)
                shown.append(breakAfterKept);
            shown.append(line);
            anyKept = true;
        }
        line.clear();
        fields = filled = 0;
    }
};

}  // namespace

bool HasFields(QStringView text)
{
    Detector detector;
    Scan(text, detector);
    return detector.found;
}

QStringList FieldNames(QStringView text)
{
    Collector collector;
    Scan(text, collector);
    return collector.names;
}

QString Bind(QStringView text, const Values& values, QStringList* empty)
{
    Binder binder(values, empty);
    Scan(text, binder);
    binder.EndLine();
    return binder.shown;
}

QString FieldMark(const QString& field) { return u'{' + field + u'}'; }

}  // namespace FieldText
