#pragma once
// Printers for tests: every job, and the preview, prints into a PDF file, and the test says
// what the print dialog answers.

#include "print/PdfFileOutput.h"
#include "ui/printing/PrinterAccess.h"

#include <QList>

class FakePrinters : public PrinterAccess {
public:
    explicit FakePrinters(QString path) : pdfPath(std::move(path)) {}

    QString pdfPath;
    // What choosing a printer gives: the PDF file, a cancelled dialog, or no usable printer.
    Choice::Status answer = Choice::Status::Chosen;
    int dialogs = 0;
    int withoutDialog = 0;
    int previews = 0;
    // The papers the printer was set to, in order.
    QList<QPageLayout> papers;

    Choice Choose(bool askUser, QWidget*) override
    {
        ++(askUser ? dialogs : withoutDialog);
        if (answer != Choice::Status::Chosen)
            return {answer, nullptr, {}};
        return {answer, std::make_unique<PdfFileOutput>(pdfPath, PdfFileOutput::A4(), 150), pdfPath};
    }
    void UsePaper(const QPageLayout& paper) override { papers << paper; }
    void Preview(const std::function<void(PageOutput&)>& drawPages, QWidget*) override
    {
        ++previews;
        PdfFileOutput output(pdfPath, PdfFileOutput::A4(), 150);
        drawPages(output);
    }
};
