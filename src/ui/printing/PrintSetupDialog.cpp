/*
 * Lets the user choose printer, paper and orientation, and carries the choice between the dialog,
 * a QPrinter and the settings. RunPrintSetup describes the printer as a PrinterSetup, shows the
 * dialog over it, and on OK applies the answer and then keeps it; RestorePrinterSetup applies what
 * was kept to another printer. Both set the printer before the paper and orientation, since
 * changing the printer can alter its page layout. An empty printer name means PDF output
 * throughout.
 */
#include "PrintSetupDialog.h"

#include "PrintSettings.h"
#include "platform/DialogButtons.h"
#include "platform/SettingsFile.h"
#include "print/PdfFileOutput.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

namespace {
// The papers QSL cards are printed on: four cards to A4 or Letter, a postcard a page.
QList<QPageSize> Papers()
{
    return {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter), QPageSize(QPageSize::A5),
            QPageSize(QPageSize::Legal), PdfFileOutput::PostcardPaper()};
}
}  // namespace

// Builds the boxes so that the current setup is the one selected: pressing OK without a change
// gives it back.
PrintSetupDialog::PrintSetupDialog(const QStringList& printers, const PrinterSetup& current, QWidget* parent)
    : QDialog(parent), m_current(current)
{
    setWindowTitle(tr("Print Setup"));
    auto* form = new QFormLayout(this);

    m_printer = new QComboBox(this);
    m_printer->setObjectName(QStringLiteral("printer"));
    // A current printer the system does not list gets an entry of its own, at the top. With "Lab"
    // current and only "Office" installed the box holds Lab, Office, and Lab is selected.
    if (!current.printer.isEmpty() && !printers.contains(current.printer))
        m_printer->addItem(current.printer, current.printer);
    if (current.printer.isEmpty())
        m_printer->addItem(tr("PDF file, named when printing"), QString());
    for (const QString& name : printers)
        m_printer->addItem(name, name);
    m_printer->setCurrentIndex(std::max(0, m_printer->findData(current.printer)));
    // A single entry leaves nothing to choose; the focus then goes to the paper box at the end of
    // the constructor.
    m_printer->setEnabled(m_printer->count() > 1);
    auto* printerLabel = new QLabel(tr("&Printer:"), this);
    printerLabel->setBuddy(m_printer);
    form->addRow(printerLabel, m_printer);
    if (printers.isEmpty()) {
        auto* none = new QLabel(tr("No printer is installed: print into a PDF file from the Print dialog."), this);
        none->setObjectName(QStringLiteral("noPrinter"));
        form->addRow(QString(), none);
    }

    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("paper"));
    QList<QPageSize> papers = Papers();
    // A paper outside the usual ones is put first in the list, otherwise OK would silently replace
    // it. isEquivalentTo compares sizes, so a different name does not add a second entry.
    if (!std::any_of(papers.begin(), papers.end(), [&](const QPageSize& p) { return p.isEquivalentTo(current.paper); }))
        papers.prepend(current.paper);
    for (const QPageSize& paper : papers) {
        m_paper->addItem(paper.name(), QVariant::fromValue(paper));
        if (paper.isEquivalentTo(current.paper))
            m_paper->setCurrentIndex(m_paper->count() - 1);
    }
    auto* paperLabel = new QLabel(tr("P&aper:"), this);
    paperLabel->setBuddy(m_paper);
    form->addRow(paperLabel, m_paper);

    auto* orientation = new QHBoxLayout;
    m_portrait = new QRadioButton(tr("Por&trait"), this);
    m_portrait->setObjectName(QStringLiteral("portrait"));
    m_landscape = new QRadioButton(tr("&Landscape"), this);
    m_landscape->setObjectName(QStringLiteral("landscape"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_portrait);
    group->addButton(m_landscape);
    (current.orientation == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    orientation->addStretch(1);
    form->addRow(tr("Orientation:"), orientation);

    form->addRow(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    (m_printer->isEnabled() ? static_cast<QWidget*>(m_printer) : m_paper)->setFocus();
}

// Reads the item data rather than the shown text, so the PDF entry gives an empty name and not its
// translated label.
PrinterSetup PrintSetupDialog::Setup() const
{
    PrinterSetup setup;
    setup.printer = m_printer->currentData().toString();
    setup.paper = m_paper->currentData().value<QPageSize>();
    setup.orientation = m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return setup;
}

void RunPrintSetup(QPrinter& printer, QWidget* parent)
{
    PrinterSetup current;
    // Only native output goes to a printer; for a PDF the name stays empty, which makes the dialog
    // offer the PDF entry.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        current.printer = printer.printerName();
    current.paper = printer.pageLayout().pageSize();
    current.orientation = printer.pageLayout().orientation();
    PrintSetupDialog dialog(QPrinterInfo::availablePrinterNames(), current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrinterSetup chosen = dialog.Setup();
    // The PDF entry or an unchanged printer leaves output format and name alone; only paper and
    // orientation are set then.
    if (!chosen.printer.isEmpty() && chosen.printer != current.printer) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(chosen.printer);
    }
    printer.setPageSize(chosen.paper);
    printer.setPageOrientation(chosen.orientation);
    // The printer already has the new setup here, so a failure costs only its being remembered,
    // and the user is warned.
    if (const Result<> kept = PrintSettings::SetPrinterSetup(chosen); !kept.Ok())
        QMessageBox::warning(parent, QCoreApplication::applicationName(), SettingsFile::Failure(kept.Error()));
}

void RestorePrinterSetup(QPrinter& printer)
{
    const std::optional<PrinterSetup> saved = PrintSettings::SavedPrinterSetup();
    if (!saved)
        return;
    // When the saved printer is no longer installed, the new printer keeps its own name but still
    // gets the saved paper and orientation.
    if (!saved->printer.isEmpty() && QPrinterInfo::availablePrinterNames().contains(saved->printer)) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(saved->printer);
    }
    printer.setPageSize(saved->paper);
    printer.setPageOrientation(saved->orientation);
}
