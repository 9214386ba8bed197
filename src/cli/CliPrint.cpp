#include "CliPrint.h"

#include "CliAdif.h"
#include "CliDesign.h"
#include "document/Design.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qsos.h"

int RunPrintCommand(const QString& designPath, const QString& logPath, const QString& pdfPath, int dpi,
                    QTextStream& out, QTextStream& err)
{
    QString error;
    if (!PdfFileOutput::CanWrite(pdfPath, &error)) {
        err << "mevqslprint-cli: " << pdfPath << ": cannot be written: " << error << Qt::endl;
        return 1;
    }
    Design design;
    if (!ReadDesignFile(designPath, design, err))
        return 1;
    Qsos qsos;
    std::vector<const QSO*> contacts;
    if (!logPath.isEmpty()) {
        if (!ReadLogFile(logPath, qsos, err))
            return 1;
        if (qsos.GetCount() == 0) {
            err << "mevqslprint-cli: " << logPath << ": holds no contacts to print" << Qt::endl;
            return 1;
        }
        for (int i = 0; i < qsos.GetCount(); ++i)
            contacts.push_back(&qsos.GetAt(i));
    }

    PdfFileOutput output(pdfPath, PdfFileOutput::A4(), dpi);
    QslPrintJob job(design, std::move(contacts));
    if (job.Run(output) != QslPrintJob::Outcome::Printed) {
        err << "mevqslprint-cli: " << pdfPath << ": " << QString(job.FailureText()).replace(u'\n', u' ') << Qt::endl;
        return 1;
    }
    if (logPath.isEmpty())
        out << "Printed a page of four blank cards into " << pdfPath << Qt::endl;
    else
        out << "Printed " << job.CardCount() << " cards on " << job.PageCount() << (job.PageCount() == 1 ? " page" : " pages")
            << " into " << pdfPath << Qt::endl;
    return 0;
}
