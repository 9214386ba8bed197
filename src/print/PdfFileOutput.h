#pragma once
// Pages into a PDF file. The file is written beside its final name (WholeFileWriter) and takes
// that name only when the whole document reached the disk, so a cancelled or failed job (a full
// disk) leaves no file behind and an older file of the same name untouched.
//
// Every PDF this program writes, from the window or from the command line, has one page
// geometry: the paper with a 5 mm margin all round and pixels of 1/kDpi inch unless asked
// otherwise. The cards' places are worked out from the printable area in device pixels, so a
// PDF with other margins or another resolution would put every card elsewhere on the paper.

#include "PageOutput.h"
#include "platform/WholeFileWriter.h"

#include <QPageLayout>
#include <QPainter>
#include <memory>
#include <optional>

class QPdfWriter;
struct CardStock;

class PdfFileOutput final : public PageOutput {
public:
    // Pages with the layout, whose device pixels are 1/dpi inch: what is drawn as pixels
    // (pictures, text art) has that resolution.
    PdfFileOutput(const QString& path, const QPageLayout& layout, int dpi);
    ~PdfFileOutput() override;

    // The resolution of what is drawn as pixels (pictures, text art) when nobody asks for another.
    static constexpr int kDpi = 300;

    // The paper, as it lies, with 5 mm margins all round, about the border a printer cannot
    // print on, so that the PDF prints at its true size with nothing cut off. Postcard paper has
    // no margins: the card fills it.
    static QPageLayout Paper(const QPageSize& size, QPageLayout::Orientation orientation);
    // The paper of a card stock; A4 and the postcard page for the layouts of old.
    static QPageLayout ForStock(const CardStock& stock);
    // Paper of A4, upright.
    static QPageLayout A4();
    // Paper of 90 by 140 mm, a card's size.
    static QPageSize PostcardPaper();
    // A postcard page of 140 by 90 mm, wider than high: the card fills it.
    static QPageLayout Postcard();

    // The edge a printer's settings chose for its sheets' backs: the file keeps its pages for it,
    // whatever edge the run asks for.
    void SetPrintersFlip(SheetFlip flip) { m_printersFlip = flip; }

    Result<SheetFlip> PrintBothSides(SheetFlip flip) override { return m_printersFlip.value_or(flip); }
    Result<QPainter*> Begin(const QString& documentName) override;
    Result<> NewPage() override;
    Result<> Finish() override;
    void Abort() override;
    QPointF PrintableCornerMm() const override;
    QSizeF PaperMm() const override;

private:
    WholeFileWriter m_file;
    QPageLayout m_layout;
    int m_dpi;
    std::optional<SheetFlip> m_printersFlip;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
};
