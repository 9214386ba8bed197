/*
 * Draws a document's pages into a PDF through a QPdfWriter that writes to m_file. Begin opens the
 * file, sets up the writer and hands out the painter; Finish and Abort both end the painter before
 * they commit or cancel the file. The layout given to the constructor sets the pages and also
 * answers for the paper's size and the printable corner.
 */
#include "PdfFileOutput.h"

#include "CardStocks.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>

PdfFileOutput::PdfFileOutput(const QString& path, const QPageLayout& layout, int dpi)
    : m_file(path), m_layout(layout), m_dpi(dpi)
{
}

PdfFileOutput::~PdfFileOutput()
{
    // The painter is active from a successful Begin until Finish or Abort, so only a document
    // dropped in between is cancelled here.
    if (m_painter.isActive())
        Abort();
}

QPageSize PdfFileOutput::PostcardPaper()
{
    return QPageSize(QSizeF(90, 140), QPageSize::Millimeter, QStringLiteral("Postcard"));
}

QPageLayout PdfFileOutput::Paper(const QPageSize& size, QPageLayout::Orientation orientation)
{
    // Papers are compared by size, not by name: any paper of 90 by 140 mm goes without margins.
    const double margin = size.isEquivalentTo(PostcardPaper()) ? 0 : 5;
    return QPageLayout(size, orientation, QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

QPageLayout PdfFileOutput::ForStock(const CardStock& stock)
{
    if (stock.classic)
        return *stock.classic == SheetLayout::OneUp ? Postcard() : A4();
    return Paper(CardStocks::PaperSize(stock), CardStocks::PaperOrientation(stock));
}

QPageLayout PdfFileOutput::A4() { return Paper(QPageSize(QPageSize::A4), QPageLayout::Portrait); }

QPageLayout PdfFileOutput::Postcard() { return Paper(PostcardPaper(), QPageLayout::Landscape); }

Result<QPainter*> PdfFileOutput::Begin(const QString& documentName)
{
    if (Result<> opened = m_file.Open(); !opened.Ok())
        return opened.Error();
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setResolution(m_dpi);
    m_writer->setPageLayout(m_layout);
    m_writer->setTitle(documentName);
    m_writer->setCreator(QCoreApplication::applicationName());
    // With the painter not active the destructor would not cancel the opened file, so it is done
    // here.
    if (!m_painter.begin(m_writer.get())) {
        m_file.Cancel();
        return IoError{IoError::Stage::Open,
                       QCoreApplication::translate("PdfFileOutput", "The PDF could not be started."), std::nullopt};
    }
    return &m_painter;
}

Result<> PdfFileOutput::NewPage()
{
    // A disk that filled up stops the job at the next page, not only after the last one.
    if (m_writer->newPage() && !m_file.Failure())
        return {};
    // The file's own failure comes first, as it tells the cause; the general text stands in when
    // there is none.
    return m_file.Failure().value_or(
        IoError{IoError::Stage::Write, QCoreApplication::translate("PdfFileOutput", "The page could not be started."),
                std::nullopt});
}

Result<> PdfFileOutput::Finish()
{
    // Ending the painter writes the document's last page and its trailer.
    m_painter.end();
    return m_file.Commit();
}

void PdfFileOutput::Abort()
{
    m_painter.end();
    m_file.Cancel();
}

QPointF PdfFileOutput::PrintableCornerMm() const { return m_layout.paintRect(QPageLayout::Millimeter).topLeft(); }

QSizeF PdfFileOutput::PaperMm() const { return m_layout.fullRect(QPageLayout::Millimeter).size(); }
