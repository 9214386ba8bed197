// Print Setup's dialog: the printers offered, the paper and the orientation, and what the user's
// picks make of the setup, with a list of printers given as a print system would give it.

#include "ui/printing/PrintSetupDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

// Builds the dialog from a list of printer names and a PrinterSetup, plays the user's picks on its
// child widgets and reads the outcome through Setup(). Each test runs once per row of its _data
// method and fetches that row's columns by name. The dialog is never shown or accepted, so the
// checks cover the state its constructor made and what the picks did to it. Widgets are found by
// object name, which ties the tests to the names printer, noPrinter, paper and landscape.
class TestPrintSetup : public QObject {
    Q_OBJECT

private slots:
    void thePrinterAndPaperChosen_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("pick");  // the printer list's entry chosen, -1 for none
        QTest::addColumn<QString>("chosen");
        const QStringList two{QStringLiteral("Office"), QStringLiteral("Labels")};
        QTest::newRow("another printer") << two << QStringLiteral("Office") << two << 1 << QStringLiteral("Labels");
        QTest::newRow("the printer kept") << two << QStringLiteral("Labels") << two << -1 << QStringLiteral("Labels");
        // An empty printer name stands for the PDF file, whose entry then comes first and shifts
        // the printers down by one: Labels is index 2 here, where it is 1 in the first row.
        QTest::newRow("from a PDF file to a printer")
            << two << QString() << QStringList{QStringLiteral("PDF file, named when printing"), "Office", "Labels"} << 2
            << QStringLiteral("Labels");
        QTest::newRow("a PDF file kept") << two << QString()
                                         << QStringList{QStringLiteral("PDF file, named when printing"), "Office",
                                                        "Labels"}
                                         << -1 << QString();
        QTest::newRow("a printer gone since stays until another is chosen")
            << two << QStringLiteral("Old") << QStringList{"Old", "Office", "Labels"} << -1 << QStringLiteral("Old");
        QTest::newRow("no printer installed")
            << QStringList{} << QString() << QStringList{QStringLiteral("PDF file, named when printing")} << -1
            << QString();
    }
    void thePrinterAndPaperChosen()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, current);
        QFETCH(QStringList, offered);
        QFETCH(int, pick);
        QFETCH(QString, chosen);
        PrinterSetup setup;
        setup.printer = current;
        PrintSetupDialog dialog(printers, setup);
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("printer"));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        QCOMPARE(shown, offered);
        // A list with a single entry leaves nothing to choose and is disabled, as when no printer
        // is installed and only the PDF file is offered.
        QCOMPARE(list->isEnabled(), offered.size() > 1);
        // The label exists just when the list of printers given is empty; the PDF entry offered in
        // that case does not count as a printer.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("noPrinter")) != nullptr, printers.isEmpty());
        if (pick >= 0)
            list->setCurrentIndex(pick);
        QCOMPARE(dialog.Setup().printer, chosen);
    }

    void thePaperAndItsOrientation_data()
    {
        QTest::addColumn<QPageSize>("current");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("pick");  // the paper's name picked; empty: none
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QPageSize>("paper");
        const QPageSize a4(QPageSize::A4);
        const QPageSize letter(QPageSize::Letter);
        QTest::newRow("as it was") << a4 << QPageLayout::Portrait << QString() << false << a4;
        QTest::newRow("letter, across") << a4 << QPageLayout::Portrait << letter.name() << true << letter;
        QTest::newRow("landscape kept") << letter << QPageLayout::Landscape << QString() << true << letter;
        // A paper the list does not hold, set in another program's dialog, is offered as it is.
        const QPageSize b5(QPageSize::B5);
        QTest::newRow("an unlisted paper kept") << b5 << QPageLayout::Portrait << QString() << false << b5;
    }
    void thePaperAndItsOrientation()
    {
        QFETCH(QPageSize, current);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, pick);
        QFETCH(bool, landscape);
        QFETCH(QPageSize, paper);
        PrinterSetup setup;
        setup.printer = QStringLiteral("Office");
        setup.paper = current;
        setup.orientation = orientation;
        PrintSetupDialog dialog({QStringLiteral("Office")}, setup);
        auto* papers = dialog.findChild<QComboBox*>(QStringLiteral("paper"));
        QCOMPARE(papers->currentText(), current.name());
        // findText gives -1 for a name not in the list, and setCurrentIndex(-1) would leave no
        // paper chosen, so a row's pick has to be a name the list offers.
        if (!pick.isEmpty())
            papers->setCurrentIndex(papers->findText(pick));
        if (landscape)
            dialog.findChild<QRadioButton*>(QStringLiteral("landscape"))->click();
        const PrinterSetup result = dialog.Setup();
        // isEquivalentTo compares sizes and leaves names out, so the paper may come back under
        // another name.
        QVERIFY(result.paper.isEquivalentTo(paper));
        QCOMPARE(result.orientation, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
};

// The macro makes the application object before the tests run; widgets cannot be built without it.
QTEST_MAIN(TestPrintSetup)
#include "tst_printsetup.moc"
