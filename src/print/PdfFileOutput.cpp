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
    if (m_painter.isActive())
        Abort();
}

QPageSize PdfFileOutput::PostcardPaper()
{
    return QPageSize(QSizeF(90, 140), QPageSize::Millimeter, QStringLiteral("Postcard"));
}

QPageLayout PdfFileOutput::Paper(const QPageSize& size, QPageLayout::Orientation orientation)
{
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

bool PdfFileOutput::CanWrite(const QString& path, QString* error)
{
    // Opening makes a temporary file beside the target, which the destructor removes again.
    QSaveFile probe(path);
    if (probe.open(QIODevice::WriteOnly))
        return true;
    *error = probe.errorString();
    return false;
}

QPainter* PdfFileOutput::Begin(const QString& documentName)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setResolution(m_dpi);
    m_writer->setPageLayout(m_layout);
    m_writer->setTitle(documentName);
    m_writer->setCreator(QCoreApplication::applicationName());
    if (!m_painter.begin(m_writer.get())) {
        m_error = QStringLiteral("The PDF could not be started.");
        m_file.cancelWriting();
        return nullptr;
    }
    return &m_painter;
}

bool PdfFileOutput::NewPage()
{
    if (m_writer->newPage() && m_file.error() == QFileDevice::NoError)
        return true;
    m_error = m_file.errorString();
    return false;
}

bool PdfFileOutput::Finish()
{
    m_painter.end();
    // A write that failed on the way (a full disk) fails the commit; the file then stays as it was.
    if (m_file.commit())
        return true;
    m_error = m_file.errorString();
    return false;
}

void PdfFileOutput::Abort()
{
    m_painter.end();
    m_file.cancelWriting();
    // Closing a cancelled QSaveFile removes what was written so far.
    if (m_file.isOpen())
        m_file.commit();
}

QPointF PdfFileOutput::PrintableCornerMm() const { return m_layout.paintRect(QPageLayout::Millimeter).topLeft(); }

QSizeF PdfFileOutput::PaperMm() const { return m_layout.fullRect(QPageLayout::Millimeter).size(); }
