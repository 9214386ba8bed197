#include "CliAdif.h"

#include "qso/Qsos.h"

#include <algorithm>

namespace {

// A value may hold a tab or a line break; printed as is it would split its line into false
// columns or rows for whatever script reads ours.
// Most values hold none, and are printed without a copy.
QString Cell(const QString& value)
{
    const auto breaksLine = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
    if (std::none_of(value.begin(), value.end(), breaksLine))
        return value;
    QString cell = value;
    std::replace_if(cell.begin(), cell.end(), breaksLine, u' ');
    return cell;
}

} // namespace

bool ReadLogFile(const QString& logPath, Qsos& qsos, QTextStream& err)
{
    const ReadResult<> read = qsos.ReadAdif(logPath);
    if (read.Ok())
        return true;
    // One line: some reasons span two.
    ReadError error = read.Error();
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
    for (int i = 0; i < qsos.GetCount(); ++i) {
        const QSO& qso = qsos.GetAt(i);
        out << Cell(qso.Call) << '\t' << Cell(qso.Date) << '\t' << Cell(qso.Time) << '\t' << Cell(qso.Freq)
            << '\t' << Cell(qso.Mode) << '\t' << Cell(qso.RstSent) << '\t' << (qso.QslRcvd ? 'Y' : 'N') << '\n';
    }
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
