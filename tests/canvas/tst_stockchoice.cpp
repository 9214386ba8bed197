// Choosing a card stock for a print run: the print-run dialog's stock list and what it says of a
// stock's cards on the printer's paper, the stock editor, and the stock kept for the next run.

#include "FixtureFiles.h"
#include "OwnSettings.h"
#include "print/CardStockFile.h"
#include "print/CardStocks.h"
#include "qso/Qsos.h"
#include "ui/printing/PrintSettings.h"
#include "ui/printrun/PrintRunDialog.h"
#include "ui/printrun/StockEditorDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(PaperCheck)

namespace {
const char kLog[] = "<EOH>\n<CALL:4>DX1A<EOR><CALL:4>DX2B<EOR><CALL:4>DX3C<EOR><CALL:4>DX4D<EOR>\n";
const QByteArray kOwn = "[Two across]\npage = A5 landscape\ncell = 90 x 140\ngrid = 2 x 1\nmargin = 10 x 4\n"
                        "pitch = 100 x 140\nturned = yes\n";

struct Fixture {
    QTemporaryDir dir;
    QString stocksPath = dir.filePath(QStringLiteral("stocks.txt"));
    Qsos qsos;
    std::unique_ptr<PrintRunDialog> dialog;

    explicit Fixture(const PrintRunOptions& initial = {})
    {
        if (!qsos.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")), kLog)).Ok())
            qFatal("the fixture's log does not read");
        dialog = std::make_unique<PrintRunDialog>(qsos, 1, initial);
        dialog->SetStocks(CardStockList::Load(WriteFixture(stocksPath, kOwn)), stocksPath);
    }
    template <typename W>
    W* Find(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
    void Choose(const QString& stock) const
    {
        auto* list = Find<QComboBox>("layout");
        const int index = list->findText(stock);
        QVERIFY2(index >= 0, qPrintable(stock));
        list->setCurrentIndex(index);
    }
};

const QString kLetter = QStringLiteral("US Letter, 4 cards 3.5 × 5.5 in");
const QString kThree = QStringLiteral("A4, 3 cards 140 × 90 mm upright");
}  // namespace

class TestStockChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_settings.IsValid());
    }

    // The built-in stocks, a line, one's own, a line, the editor; each item chooses its stock.
    void theListOffersEveryStockAndTheEditor()
    {
        Fixture f;
        auto* list = f.Find<QComboBox>("layout");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        QStringList expected;
        for (const CardStock& stock : CardStocks::BuiltIn())
            expected << stock.name;
        expected << QString() << QStringLiteral("Two across") << QString() << QStringLiteral("Edit stocks…");
        QCOMPARE(names, expected);
        f.Choose(QStringLiteral("Two across"));
        QCOMPARE(f.dialog->Options().stock->name, QStringLiteral("Two across"));
        f.Choose(CardStocks::BuiltIn().back().name);
        QCOMPARE(f.dialog->Options().stock->name, CardStocks::BuiltIn().back().name);
    }

    // The stock decides the start positions, whether the last sheet has a rest to fill, and the
    // pages the summary counts; the options carry the stock itself.
    void theStockShapesTheRun_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("summary");
        QTest::newRow("three upright") << kThree << 3 << "4 cards on 2 pages.";
        QTest::newRow("Letter") << kLetter << 4 << "4 cards on 2 pages.";
        QTest::newRow("one's own, two across") << "Two across" << 2 << "4 cards on 3 pages.";
        QTest::newRow("photo paper") << "Photo paper 6 × 4 in, 1 card" << 1 << "4 cards on 4 pages.";
    }
    void theStockShapesTheRun()
    {
        QFETCH(QString, stock);
        QFETCH(int, positions);
        QFETCH(QString, summary);
        Fixture f;
        f.Find<QSpinBox>("start")->setValue(2);
        f.Choose(stock);
        auto* start = f.Find<QSpinBox>("start");
        QCOMPARE(start->maximum(), positions);
        QCOMPARE(start->isEnabled(), positions > 1);
        QCOMPARE(f.Find<QCheckBox>("fillLastSheet")->isEnabled(), positions > 1);
        const PrintRunOptions options = f.dialog->Options();
        QVERIFY(options.stock);
        QCOMPARE(options.stock->name, stock);
        QCOMPARE(options.startPosition, positions > 1 ? 2 : 1);
        const QString shown = f.Find<QLabel>("summary")->text();
        QVERIFY2(shown.endsWith(summary), qPrintable(shown));
    }

    // What the dialog says of a stock's cards on the printer's paper, and whether it prints.
    void theNoteOnThePaper_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("askPrinter");
        QTest::addColumn<PaperCheck>("printer");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("printable");
        const PaperCheck letterPaper{QRectF(0, 0, 215.9, 279.4), {}};
        QTest::newRow("Letter into a PDF: 5 mm border")
            << kLetter << true << false << PaperCheck{} << "To fit the printable area: cards at 92 %." << true;
        QTest::newRow("Letter, not fitted") << kLetter << false << false << PaperCheck{}
                                            << "Cards at full size: what lies in the printer's border is lost." << true;
        QTest::newRow("Letter, borderless printer") << kLetter << true << true << letterPaper << "" << true;
        QTest::newRow("Letter, a printer without Letter paper")
            << kLetter << true << true << PaperCheck{QRectF(0, 0, 215.9, 279.4), QStringLiteral("Office")}
            << "The printer Office cannot take this paper (Letter)." << true;
        QTest::newRow("Letter, a printable area past the cards' middles")
            << kLetter << true << true << PaperCheck{QRectF(60, 80, 100, 100), {}}
            << "The cards of the stock \"" + kLetter + "\" lie outside the printer's printable area." << false;
        const QString a4 = CardStocks::BuiltIn().front().name;
        QTest::newRow("A4 four cards within a printer's border")
            << a4 << true << true << PaperCheck{QRectF(4, 4, 202, 289), {}} << "" << true;
        QTest::newRow("A4 four cards, a printable area too small for them")
            << a4 << true << true << PaperCheck{QRectF(60, 80, 100, 100), {}}
            << "The cards of the stock \"" + a4 +
                   "\" do not fit in the printer's printable area of 100 x 100 mm and "
                   "would be cut off."
            << false;
    }
    void theNoteOnThePaper()
    {
        QFETCH(QString, stock);
        QFETCH(bool, fit);
        QFETCH(bool, askPrinter);
        QFETCH(PaperCheck, printer);
        QFETCH(QString, note);
        QFETCH(bool, printable);
        Fixture f;
        QPageLayout asked;
        if (askPrinter)
            f.dialog->SetPaperCheck([&](const QPageLayout& paper) {
                asked = paper;
                return printer;
            });
        f.Choose(stock);
        f.Find<QCheckBox>("fitPrintable")->setChecked(fit);
        QCOMPARE(f.Find<QLabel>("stockNote")->text(), note);
        QCOMPARE(f.Find<QPushButton>("print")->isEnabled(), printable);
        if (askPrinter)
            QVERIFY(asked.pageSize().isEquivalentTo(
                CardStocks::PaperSize(*CardStocks::Find(CardStocks::BuiltIn(), stock))));
    }

    // The editor: a new stock from another, edited field by field; OK only while it prints.
    void theEditorMakesAStockOfOnesOwn()
    {
        const CardStockList stocks;
        StockEditorDialog editor(stocks, kLetter);
        editor.findChild<QPushButton*>(QStringLiteral("add"))->click();
        QCOMPARE(editor.OwnStocks().size(), size_t(1));
        QCOMPARE(editor.OwnStocks()[0].name, kLetter + QStringLiteral(" (2)"));
        auto* ok = editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* problem = editor.findChild<QLabel*>(QStringLiteral("problem"));
        QVERIFY(ok->isEnabled());

        auto* name = editor.findChild<QLineEdit*>(QStringLiteral("name"));
        name->setText(QStringLiteral("Perforated"));
        emit name->textEdited(name->text());
        editor.findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(3);
        QVERIFY2(problem->text().contains(QStringLiteral("beyond the page")), qPrintable(problem->text()));
        QVERIFY(!ok->isEnabled());
        editor.findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(2);
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("marginTop"))->setValue(0.5);
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("pitchDown"))->setValue(139);
        QVERIFY2(problem->text().contains(QStringLiteral("over one another")), qPrintable(problem->text()));
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("pitchDown"))->setValue(139.7);
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("marginTop"))->setValue(0);
        QVERIFY(problem->text().isEmpty());
        QVERIFY(ok->isEnabled());

        // Not turned, the card would be squeezed into the upright cells.
        auto* turned = editor.findChild<QCheckBox*>(QStringLiteral("turned"));
        turned->setChecked(false);
        QVERIFY2(problem->text().contains(QStringLiteral("must lie turned")), qPrintable(problem->text()));
        QVERIFY(!ok->isEnabled());
        turned->setChecked(true);
        QVERIFY(ok->isEnabled());

        // Named like a built-in stock: not offered either.
        name->setText(CardStocks::BuiltIn().front().name.toUpper());
        emit name->textEdited(name->text());
        QVERIFY(problem->text().contains(QStringLiteral("Another stock is named")));
        name->setText(QStringLiteral("Perforated"));
        emit name->textEdited(name->text());

        const CardStock& made = editor.OwnStocks()[0];
        QCOMPARE(editor.CurrentName(), QStringLiteral("Perforated"));
        QCOMPARE(made.pageId, QPageSize::Letter);
        QCOMPARE(made.columns, 2);
        QVERIFY(made.turned);
        QVERIFY(!made.classic);
        QCOMPARE(CardStocks::Problem(made), std::nullopt);
    }

    // A new stock copies the stocks as they are in the editor: renamed under their new name, and
    // deleted ones no more.
    void newStocksCopyTheStocksAsEdited()
    {
        QTemporaryDir dir;
        const CardStockList stocks =
            CardStockList::Load(WriteFixture(dir.filePath(QStringLiteral("stocks.txt")), kOwn));
        StockEditorDialog editor(stocks, QStringLiteral("Two across"));
        auto* copyFrom = editor.findChild<QComboBox*>(QStringLiteral("copyFrom"));
        auto* add = editor.findChild<QPushButton*>(QStringLiteral("add"));
        auto* list = editor.findChild<QListWidget*>(QStringLiteral("stocks"));
        QCOMPARE(copyFrom->currentText(), QStringLiteral("Two across"));

        auto* name = editor.findChild<QLineEdit*>(QStringLiteral("name"));
        name->setText(QStringLiteral("Two on A5"));
        emit name->textEdited(name->text());
        QCOMPARE(copyFrom->currentText(), QStringLiteral("Two on A5"));
        add->click();
        QCOMPARE(editor.OwnStocks().size(), size_t(2));
        QCOMPARE(editor.OwnStocks()[1].name, QStringLiteral("Two on A5 (2)"));
        QCOMPARE(editor.OwnStocks()[1].columns, 2);

        // The first deleted, the list of stocks to copy ends with the one left.
        list->setCurrentRow(0);
        editor.findChild<QPushButton*>(QStringLiteral("remove"))->click();
        QCOMPARE(copyFrom->findText(QStringLiteral("Two on A5")), -1);
        QCOMPARE(copyFrom->count(), int(CardStocks::BuiltIn().size()) + 1);
        copyFrom->setCurrentIndex(copyFrom->count() - 1);
        add->click();
        QCOMPARE(editor.OwnStocks().size(), size_t(2));
        QCOMPARE(editor.OwnStocks()[1].name, QStringLiteral("Two on A5 (2) (2)"));
        QCOMPARE(editor.OwnStocks()[1].pitchMm, QSizeF(100, 140));
    }

    // "Edit stocks…" opens the editor; what it makes is saved in the file and chosen.
    void editedStocksAreSavedAndChosen()
    {
        Fixture f;
        // The editor opens once the list has reported the choice; it is answered when it shows.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&answer] {
            auto* editor = qobject_cast<StockEditorDialog*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            answer.stop();
            editor->findChild<QComboBox*>(QStringLiteral("copyFrom"))->setCurrentText(kThree);
            editor->findChild<QPushButton*>(QStringLiteral("add"))->click();
            editor->accept();
        });
        answer.start();
        auto* list = f.Find<QComboBox>("layout");
        list->setCurrentIndex(list->count() - 1);
        QTRY_COMPARE(list->currentText(), kThree + QStringLiteral(" (2)"));
        QCOMPARE(f.dialog->Options().stock->CellsPerPage(), 3);
        const Result<std::vector<CardStock>> saved = CardStockFile::Read(f.stocksPath);
        QVERIFY(saved.Ok());
        QCOMPARE(saved->size(), size_t(2));
        QCOMPARE(saved->back().name, kThree + QStringLiteral(" (2)"));
    }

    // The next run starts on the stock the last one printed on, while that stock is there.
    void theStockIsKeptForTheNextRun()
    {
        const CardStockList own = CardStockList::Load([] {
            static QTemporaryDir dir;
            return WriteFixture(dir.filePath(QStringLiteral("stocks.txt")), kOwn);
        }());
        PrintRunOptions last;
        last.stock = *own.Find(QStringLiteral("Two across"));
        last.startPosition = 2;
        last.fitPrintable = false;
        PrintSettings::SetLastRunOptions(last);

        const PrintRunOptions kept = PrintSettings::LastRunOptions(own);
        QVERIFY(kept.stock);
        QCOMPARE(kept.stock->name, QStringLiteral("Two across"));
        QCOMPARE(kept.startPosition, 2);
        QVERIFY(!kept.fitPrintable);
        // Gone from the file: the layout's stock, four cards on A4.
        const PrintRunOptions gone = PrintSettings::LastRunOptions();
        QVERIFY(!gone.stock);
        QCOMPARE(CardStocks::Of(gone).name, CardStocks::BuiltIn().front().name);
    }

private:
    OwnSettings m_settings;
};

QTEST_MAIN(TestStockChoice)
#include "tst_stockchoice.moc"
