// Choosing a card stock for a print run: the print-run dialog's stock list and what it says of a
// stock's cards on the printer's paper, the stock editor, and the stock kept for the next run.

#include "FixtureFiles.h"
#include "OwnSettings.h"
#include "Said.h"
#include "print/CardStockFile.h"
#include "print/CardStocks.h"
#include "print/StockFit.h"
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

// Works the print-run dialog and the stock editor through their widgets, found by object name, and
// reads the outcome from notes, lists and run options. The dialog tests each build a Fixture,
// which reads a log of four contacts and hands the dialog a stocks file with one stock of its own;
// the editor's tests open the editor directly. A choice made in the stock list passes on to start
// positions, summary and note, so the tests set the face and the printer's answer before they
// choose. PaperCheck is made a metatype because the rows of theNoteOnThePaper carry one in a
// column.
Q_DECLARE_METATYPE(PaperCheck)

namespace {
// Four contacts are enough to tell the stocks apart by pages: from position 2, three cells a sheet
// take 2 + 2 cards on 2 pages, two cells take 1 + 2 + 1 on 3, and one cell takes 4 pages.
const char kLog[] = "<EOH>\n<CALL:4>DX1A<EOR><CALL:4>DX2B<EOR><CALL:4>DX3C<EOR><CALL:4>DX4D<EOR>\n";
// The two cells reach 10 + 100 + 90 = 200 mm across a page 210 mm wide, and 4 + 140 = 144 mm down
// its 148 mm, so the stock is valid as it stands.
const QByteArray kOwn = "[Two across]\npage = A5 landscape\ncell = 90 x 140\ngrid = 2 x 1\nmargin = 10 x 4\n"
                        "pitch = 100 x 140\nturned = yes\n";

// Members are made in the order they stand here and destroyed in reverse: dir must come before
// stocksPath, which is computed from it, and dialog last, so that it goes before the log it was
// given.
struct Fixture {
    QTemporaryDir dir;
    QString stocksPath = dir.filePath(QStringLiteral("stocks.txt"));
    Qsos qsos;
    std::unique_ptr<PrintRunDialog> dialog;

    explicit Fixture(const PrintRunOptions& initial = {})
    {
        // qFatal ends the whole program, since a constructor has no result to hand back and the
        // page counts of the tests mean nothing without the four contacts.
        if (!qsos.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")), kLog)).Ok())
            qFatal("the fixture's log does not read");
        dialog = std::make_unique<PrintRunDialog>(qsos, 1, initial);
        // The dialog gets the path along with the stocks, as it saves there what the editor makes;
        // editedStocksAreSavedAndChosen reads the same path back.
        dialog->SetStocks(CardStockList::Load(WriteFixture(stocksPath, kOwn)), stocksPath);
    }
    // Looks a widget up by object name and type. findChild gives null when nothing matches and the
    // callers use the result directly, so a name changed in the dialog has to be changed here too.
    template <typename W>
    W* Find(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
    void Choose(const QString& stock) const
    {
        // Sets the index as a user's choice would, so the dialog's own handlers run. The text must
        // match whole and in its letter case; a stock not offered for the present face fails the
        // check before the index is touched.
        auto* list = Find<QComboBox>("layout");
        const int index = list->findText(stock);
        QVERIFY2(index >= 0, qPrintable(stock));
        list->setCurrentIndex(index);
    }
};

const QString kLetter = QStringLiteral("US Letter, 4 cards 3.5 × 5.5 in");
const QString kThree = QStringLiteral("A4, 3 cards 140 × 90 mm upright");

// The stocks offered for the card without a search: the built-in card stocks and one's own.
QStringList CardFaceStocks()
{
    QStringList names;
    // Relies on the six stocks that take the card standing first in the built-in list;
    // theListOffersEveryStockAndTheEditor checks that there are six of them.
    for (const CardStock& stock : CardStocks::BuiltIn().first(6))
        names << stock.name;
    return names << QStringLiteral("Two across");
}
}  // namespace

class TestStockChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Moves the standard folders to places kept for tests, so that the run neither reads nor
        // changes the files of the user who starts it.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_settings.IsValid());
    }

    // The built-in stocks that take the card, a line, one's own, a line, the editor; each item
    // chooses its stock.
    void theListOffersEveryStockAndTheEditor()
    {
        Fixture f;
        auto* list = f.Find<QComboBox>("layout");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        QStringList expected;
        for (const CardStock& stock : CardStocks::BuiltIn())
            if (StockFit::ForFace(stock, StockFit::CardFaceMm()))
                expected << stock.name;
        // The expected names come from the same StockFit the dialog may ask, so a stock dropped by
        // both would go unnoticed without this fixed number.
        QCOMPARE(expected.size(), 6);
        // A line in a combo box is an item with an empty text, which is why it appears as an empty
        // string: 6 stocks, a line, one's own, a line and the editor make 10 items.
        expected << QString() << QStringLiteral("Two across") << QString() << QStringLiteral("Edit stocks…");
        QCOMPARE(names, expected);
        f.Choose(QStringLiteral("Two across"));
        QCOMPARE(f.dialog->Options().stock->name, QStringLiteral("Two across"));
        f.Choose(kThree);
        QCOMPARE(f.dialog->Options().stock->name, kThree);
    }

    // Typing in the search offers the stocks found for the design's face and chooses the first,
    // and says why those found that do not take the face cannot be chosen.
    void theSearchFindsStocksForTheFace_data()
    {
        QTest::addColumn<QSizeF>("face");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("note");
        // What is chosen once typed: the first found on the way, as each key found some.
        QTest::addColumn<QString>("chosen");
        // The face of a label sheet of 3 by 7 cells. The rows search once for a design of this
        // size and once for the card, as the same words can find a stock that takes one face and
        // not the other.
        const QSizeF label(63.5, 38.1);
        QTest::newRow("7160 for its labels") << label << "7160" << QStringList{"Avery L7160"} << ""
                                             << "Avery L7160";
        QTest::newRow("L7163 for other labels")
            << label << "L7163" << QStringList{"Avery L7160"}
            << "No stock found for this design:\nAvery L7163: its labels are 99.1 × 38.1 mm, the design is 63.5 × "
               "38.1 mm."
            << "Avery L7160";
        // The first key, \"l\", already finds the Letter stock by the l in its name and chooses
        // it. By \"l7\" no stock for the card is left, so the full list comes back, but the choice
        // made on the way stays.
        QTest::newRow("L7163 for the card")
            << StockFit::CardFaceMm() << "l7163" << CardFaceStocks()
            << "No stock found for this design:\nAvery L7163: its labels are 99.1 × 38.1 mm, the design is 140 × "
               "89.1 mm."
            << kLetter;
        QTest::newRow("Avery 51 for the card")
            << StockFit::CardFaceMm() << "Avery 51" << CardFaceStocks()
            << "No stock found for this design:\nAvery 5160: its labels are 66.7 × 25.4 mm, the design is 140 × "
               "89.1 mm.\nAvery 5163: its labels are 101.6 × 50.8 mm, the design is 140 × 89.1 mm.\nAvery 5164: "
               "its labels are 101.6 × 84.7 mm, the design is 140 × 89.1 mm."
            << CardStocks::BuiltIn().front().name;
        QTest::newRow("one's own") << StockFit::CardFaceMm() << "two ACROSS" << QStringList{"Two across"} << ""
                                   << "Two across";
        // Not even the first z finds a stock, so the choice never moves from the first built-in
        // one.
        QTest::newRow("nothing") << StockFit::CardFaceMm() << "zzz" << CardFaceStocks()
                                 << "No stock is named like \"zzz\"." << CardStocks::BuiltIn().front().name;
    }
    void theSearchFindsStocksForTheFace()
    {
        QFETCH(QSizeF, face);
        QFETCH(QString, search);
        QFETCH(QStringList, offered);
        QFETCH(QString, note);
        QFETCH(QString, chosen);
        Fixture f;
        // The face goes in before the typing, because what a search offers and what its note says
        // are both measured against it.
        f.dialog->SetFace(face);
        // Sent key by key and not set as one text, so the search runs after each key; the chosen
        // column depends on those steps in between.
        QTest::keyClicks(f.Find<QLineEdit>("stockSearch"), search);
        auto* list = f.Find<QComboBox>("layout");
        QStringList names;
        // Keeps the items whose data is a number from 0. The lines and the entry that opens the
        // editor are no stocks and drop out here.
        for (int i = 0; i < list->count(); ++i)
            if (list->itemData(i).isValid() && list->itemData(i).toInt() >= 0)
                names << list->itemText(i);
        QCOMPARE(names, offered);
        QCOMPARE(f.dialog->Options().stock->name, chosen);
        QCOMPARE(f.Find<QLabel>("stockSearchNote")->text(), note);
        // Asks isHidden and not isVisible: the dialog is never shown, so no widget in it is
        // visible, while isHidden still tells whether the note was hidden on purpose.
        QCOMPARE(f.Find<QLabel>("stockSearchNote")->isHidden(), note.isEmpty());
    }

    // A label sheet never shrinks: the fit box is off for it, its cells print at full size, and
    // the note says which the printer's border cuts.
    void labelSheetsPrintAtFullSize()
    {
        Fixture f;
        f.dialog->SetFace(QSizeF(63.5, 38.1));
        // The printable area runs from 10 to 200.5 mm across. The left column starts 2.8 mm before
        // it and the right one ends 2.3 mm after it; counted row by row with three across, these
        // are cells 1, 4, 7 … 19 and 3, 6, 9 … 21.
        f.dialog->SetPaperCheck([](const QPageLayout&) { return PaperCheck{QRectF(10, 10, 190.5, 277), {}, {}}; });
        f.Choose(QStringLiteral("Avery L7160"));
        QVERIFY(!f.Find<QCheckBox>("fitPrintable")->isEnabled());
        QCOMPARE(f.Find<QLabel>("stockNote")->text(),
                 QStringLiteral("Printed at 100 %, never smaller: the printer's border cuts cells 1, 4, 7, 10, 13, 16, "
                                "19 by 2.8 mm, cells 3, 6, 9, 12, 15, 18, 21 by 2.3 mm."));
        // Cut cells are a warning and no bar to printing.
        QVERIFY(f.Find<QPushButton>("print")->isEnabled());
        const PrintRunOptions options = f.dialog->Options();
        QCOMPARE(options.stock->name, QStringLiteral("Avery L7160"));
        QCOMPARE(CardsPerSheet(options), 21);
        QCOMPARE(f.Find<QSpinBox>("start")->maximum(), 21);
    }

    // The stock decides the start positions, whether the last sheet has a rest to fill, and the
    // pages the summary counts; the options carry the stock itself.
    void theStockShapesTheRun_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("summary");
        // The start position is 2: the first sheet takes cards in cells 2 and 3, the second takes
        // the other two.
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
        // Set while the dialog still has its first stock, to see the position carried over to the
        // new one. A stock with one cell has a maximum of 1, so there the 2 falls back to 1.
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
        const PaperCheck letterPaper{QRectF(0, 0, 215.9, 279.4), {}, {}};
        const QString a6 = QStringLiteral("A6 photo paper, 1 card");
        // A6 is 148 mm long; less 5 mm at each end this leaves 138 mm for a card of 140 mm, so the
        // card has to shrink to below 98.6 %.
        QTest::newRow("A6 photo paper into a PDF: 5 mm border")
            << a6 << true << false << PaperCheck{} << "To fit the printable area: cards at 98 %." << true;
        QTest::newRow("A6 photo paper, not fitted")
            << a6 << false << false << PaperCheck{} << "Cards at full size: what lies in the printer's border is lost."
            << true;
        // Perforated cards print where their perforations are.
        QTest::newRow("Letter into a PDF: 5 mm border")
            << kLetter << true << false << PaperCheck{}
            << "Printed at 100 %, never smaller: the printer's border cuts cells 1–4 by 5 mm." << true;
        // Two rows of 139.7 mm fill the sheet's 279.4 mm exactly. A 5 mm border therefore cuts all
        // four cells, at the top or at the bottom, while a printable area as large as the sheet
        // cuts none and leaves the note empty.
        QTest::newRow("Letter, borderless printer") << kLetter << true << true << letterPaper << "" << true;
        QTest::newRow("Letter, a printer without Letter paper")
            << kLetter << true << true << PaperCheck{QRectF(0, 0, 215.9, 279.4), QStringLiteral("Office"), {}}
            << "The printer Office cannot take this paper (Letter)." << true;
        // The printable area begins at 80 mm across and 60 mm down, while the middle of the sheet,
        // 148 by 105 mm, is at 74 and 52.5 mm. Unlike a cut border this turns the print button
        // off.
        QTest::newRow("A6 photo paper, a printable area past the cards' middles")
            << a6 << true << true << PaperCheck{QRectF(80, 60, 50, 30), {}, {}}
            << "The cards of the stock \"" + a6 + "\" lie outside the printer's printable area." << false;
        const QString a4 = CardStocks::BuiltIn().front().name;
        QTest::newRow("A4 four cards within a printer's border")
            << a4 << true << true << PaperCheck{QRectF(4, 4, 202, 289), {}, {}} << "" << true;
        // A cell is 140 mm tall and the area 100 mm, so the cards would lose content; the note
        // names the area's size and the button goes off.
        QTest::newRow("A4 four cards, a printable area too small for them")
            << a4 << true << true << PaperCheck{QRectF(60, 80, 100, 100), {}, {}}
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
        // Rows that do not ask a printer leave the check unset, and the dialog then reckons with
        // the 5 mm border those rows are named for.
        if (askPrinter)
            f.dialog->SetPaperCheck([&](const QPageLayout& paper) {
                asked = paper;
                return printer;
            });
        f.Choose(stock);
        f.Find<QCheckBox>("fitPrintable")->setChecked(fit);
        QCOMPARE(f.Find<QLabel>("stockNote")->text(), note);
        QCOMPARE(f.Find<QPushButton>("print")->isEnabled(), printable);
        // The printer must have been asked about the paper of the stock chosen, not of the one
        // before it. isEquivalentTo compares sizes and leaves names aside.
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
        // setText alone does not send textEdited, the signal of a user typing, so the test sends
        // it itself after each new name.
        emit name->textEdited(name->text());
        // Three columns of 88.9 mm need 266.7 mm and the Letter page is 215.9 mm wide.
        editor.findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(3);
        QVERIFY2(problem->text().contains(QStringLiteral("beyond the page")), qPrintable(problem->text()));
        QVERIFY(!ok->isEnabled());
        editor.findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(2);
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("marginTop"))->setValue(0.5);
        // The rows now end at 0.5 + 139 + 139.7 = 279.2 mm, still on the page of 279.4 mm, so the
        // overlap of 0.7 mm is what the editor has to report.
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("pitchDown"))->setValue(139);
        QVERIFY2(problem->text().contains(QStringLiteral("over one another")), qPrintable(problem->text()));
        editor.findChild<QDoubleSpinBox*>(QStringLiteral("pitchDown"))->setValue(139.7);
        // With the rows 139.7 mm apart again, the margin of 0.5 mm would push them to 279.9 mm,
        // past the page; back at 0 they fill it exactly.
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
        // The name is typed in capitals to show that letter case does not make two names
        // different.
        emit name->textEdited(name->text());
        QVERIFY(problem->text().contains(QStringLiteral("Another stock is named")));
        // A tab would break the one-line-a-stock lists.
        name->setText(QStringLiteral("Perfo\trated"));
        emit name->textEdited(name->text());
        QVERIFY2(problem->text().contains(QStringLiteral("control character U+0009")), qPrintable(problem->text()));
        QVERIFY(!ok->isEnabled());
        name->setText(QStringLiteral("Perforated"));
        emit name->textEdited(name->text());
        auto* kind = editor.findChild<QComboBox*>(QStringLiteral("kind"));
        kind->setCurrentIndex(kind->findText(QStringLiteral("card sheet")));

        const CardStock& made = editor.OwnStocks()[0];
        QCOMPARE(editor.CurrentName(), QStringLiteral("Perforated"));
        QCOMPARE(made.pageId, QPageSize::Letter);
        QCOMPARE(made.columns, 2);
        QVERIFY(made.turned);
        QCOMPARE(made.kind, StockKind::CardSheet);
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
        // The suffix goes behind the new name, so the copy is made from the stock as edited and
        // not from the file.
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
        // The suffix is added to the whole name and not counted up, which gives \"(2) (2)\"; the
        // pitch from the file has survived both copies.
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
        // The editor runs as a modal dialog and holds up the code that opened it, so a timer has
        // to press its buttons. Ticks before it shows find no modal editor and return; the first
        // that finds one stops the timer, so the answer is given once.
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
        // The last item is the entry that opens the editor.
        list->setCurrentIndex(list->count() - 1);
        // Waits with the event loop running, because the editor opens only after the list has
        // reported the choice and the timer needs the loop too.
        QTRY_COMPARE(list->currentText(), kThree + QStringLiteral(" (2)"));
        QCOMPARE(f.dialog->Options().stock->CellsPerPage(), 3);
        const Result<std::vector<CardStock>> saved = CardStockFile::Read(f.stocksPath);
        QVERIFY(saved.Ok());
        // The stock already in the file is kept and the new one is added behind it.
        QCOMPARE(saved->size(), size_t(2));
        QCOMPARE(saved->back().name, kThree + QStringLiteral(" (2)"));
    }

    // The next run starts on the stock the last one printed on, while that stock is there.
    void theStockIsKeptForTheNextRun()
    {
        const CardStockList own = CardStockList::Load([] {
            // static keeps the folder from being deleted when the lambda returns.
            static QTemporaryDir dir;
            return WriteFixture(dir.filePath(QStringLiteral("stocks.txt")), kOwn);
        }());
        PrintRunOptions last;
        last.stock = *own.Find(QStringLiteral("Two across"));
        last.startPosition = 2;
        last.fitPrintable = false;
        QCOMPARE(Said(PrintSettings::SetLastRunOptions(last)), kOk);

        const PrintRunOptions kept = PrintSettings::LastRunOptions(own);
        QVERIFY(kept.stock);
        QCOMPARE(kept.stock->name, QStringLiteral("Two across"));
        QCOMPARE(kept.startPosition, 2);
        QVERIFY(!kept.fitPrintable);
        // Gone from the file: the layout's stock, four cards on A4.
        const PrintRunOptions gone = PrintSettings::LastRunOptions();
        // Called without one's own stocks, the name kept in the settings finds nothing; the
        // options then carry no stock, and CardStocks::Of falls back on the layout.
        QVERIFY(!gone.stock);
        QCOMPARE(CardStocks::Of(gone).name, CardStocks::BuiltIn().front().name);
    }

private:
    OwnSettings m_settings;
};

QTEST_MAIN(TestStockChoice)
#include "tst_stockchoice.moc"
