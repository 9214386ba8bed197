#include "CliAdif.h"

#include "qso/Qsos.h"

#include <QString>
#include <QStringView>

namespace {

// Collects the printed lines and hands them to the stream in large pieces: the stream's work per
// call would cost more than making the cells.
class LineWriter {
public:
    explicit LineWriter(QTextStream& out) : m_out(out), m_text(kChunk, Qt::Uninitialized) {}

    // The value as one cell. A value may hold a tab or a line break; printed as is it would split
    // its line into false columns or rows for whatever script reads ours.
    void Cell(QStringView value)
    {
        QChar* at = Room(value.size());
        for (QChar c : value)
            *at++ = c == u'\t' || c == u'\r' || c == u'\n' ? QChar(u' ') : c;
        m_size += value.size();
    }
    void Put(QChar c)
    {
        *Room(1) = c;
        ++m_size;
    }
    void Flush()
    {
        m_out << QStringView(m_text.constData(), m_size);
        m_size = 0;
    }

private:
    static constexpr qsizetype kChunk = 1 << 16;

    QChar* Room(qsizetype chars)
    {
        if (m_text.size() - m_size < chars) {
            Flush();
            if (m_text.size() < chars)
                m_text.resize(chars);
        }
        return m_text.data() + m_size;
    }

    QTextStream& m_out;
    QString m_text;
    qsizetype m_size = 0;
};

}  // namespace

bool ReadLogFile(const QString& logPath, Qsos& qsos, QTextStream& err)
{
    const Result<> read = qsos.ReadAdif(logPath);
    if (read.Ok())
        return true;
    // One line: some reasons span two.
    IoError error = read.Error();
    error.reason.replace(u'\n', u' ');
    err << "mevqslprint-cli: " << error.Message(logPath) << '\n';
    err.flush();
    return false;
}

int RunAdifCommand(const QString& logPath, QTextStream& out, QTextStream& err)
{
    Qsos qsos;
    if (!ReadLogFile(logPath, qsos, err))
        return 1;

    out << "CALL\tDATE\tTIME\tFREQ\tMODE\tRST_SENT\tQSL_RCVD\n";
    LineWriter lines(out);
    for (int i = 0; i < qsos.GetCount(); ++i) {
        const QSO& qso = qsos.GetAt(i);
        for (const QString* cell : {&qso.Call, &qso.Date, &qso.Time, &qso.Freq, &qso.Mode, &qso.RstSent}) {
            lines.Cell(*cell);
            lines.Put(u'\t');
        }
        lines.Put(qso.QslRcvd ? u'Y' : u'N');
        lines.Put(u'\n');
    }
    lines.Flush();
    out.flush();
    return 0;
}

int RunFieldsCommand(const QString& logPath, QTextStream& out, QTextStream& err)
{
    Qsos qsos;
    if (!ReadLogFile(logPath, qsos, err))
        return 1;

    out << "FIELD\tCONTACTS\n";
    for (const QString& name : qsos.FieldNames()) {
        int having = 0;
        for (int i = 0; i < qsos.GetCount(); ++i)
            having += !qsos.GetAt(i).Field(name).isEmpty();
        out << name << '\t' << having << '\n';
    }
    out.flush();
    return 0;
}
