// The print-run dialog driven through its widgets: which contacts it shows and prints, that a
// check stays with its contact through filtering and sorting, the counts it shows, and the
// options it hands the print job.

#include "FixtureFiles.h"
#include "document/PrintRunOptions.h"
#include "qso/Qsos.h"
#include "ui/printrun/ContactTableModel.h"
#include "ui/printrun/PrintRunDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its own Fixture, which writes a small ADIF log into a temporary directory,
// reads it into a Qsos and opens a PrintRunDialog on it without showing it. The tests then find
// widgets by object name, change them as a user would, and read the result back from the table's
// model, the summary label, Contacts() and Options(). The _data slots supply the rows for the
// tests of the same name. No state passes from one Fixture to the next; the one global change, the
// default locale, is undone within its test.
Q_DECLARE_METATYPE(Sides)

namespace {
// Four contacts in an order that is neither by date nor by call, so every sort is visible. Only
// DL1AB is marked as sent; DL2XYZ says N, and K1XX and G4ABC have no QSL_SENT at all. The number
// in each tag is the length of its value and must change with it, as in CALL:6 for DL2XYZ.
const char kLog[] = "<EOH>\n"
                    "<CALL:5>DL1AB<QSO_DATE:8>20240310<TIME_ON:4>1200<BAND:3>20m<QSL_SENT:1>Y<EOR>\n"
                    "<CALL:4>K1XX<QSO_DATE:8>20240301<TIME_ON:4>0900<BAND:3>40m<EOR>\n"
                    "<CALL:6>DL2XYZ<QSO_DATE:8>20240320<TIME_ON:4>1800<BAND:3>20m<QSL_SENT:1>N<EOR>\n"
                    "<CALL:5>G4ABC<QSO_DATE:8>20240315<TIME_ON:4>0700<BAND:3>15m<QSL_VIA:6>BUREAU<EOR>\n";

// The member order matters: the dialog is built from qsos, and since members are destroyed in
// reverse order it goes before the contacts it was given.
struct Fixture {
    QTemporaryDir dir;
    Qsos qsos;
    std::unique_ptr<PrintRunDialog> dialog;

    // The defaults suit tests that look only at the contact list: one contact a card, untouched
    // options and the log above.
    explicit Fixture(int designRows = 1, const PrintRunOptions& initial = {}, const char* log = kLog)
    {
        // A QVERIFY here would only return from the constructor and let the test run on with a
        // null dialog, so an unreadable log ends the program instead.
        if (!qsos.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")), log)).Ok())
            qFatal("the fixture's log does not read");
        dialog = std::make_unique<PrintRunDialog>(qsos, designRows, initial);
    }
    // Looks a widget up by type and object name. A wrong name or type gives null, which the
    // callers dereference unchecked, so renaming a widget in the dialog crashes these tests rather
    // than failing a comparison.
    template <typename W>
    W* Find(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
    // The call signs in the table's present order. They are read from the view's own model, so
    // filtering and sorting are already applied.
    QStringList Shown() const
    {
        QStringList calls;
        const auto* table = Find<QTableView>("contacts");
        for (int row = 0; row < table->model()->rowCount(); ++row)
            calls << table->model()->index(row, ContactTableModel::Call).data().toString();
        return calls;
    }
    // The call signs of the contacts the dialog would hand to the print job, in printing order.
    QStringList Printed() const
    {
        QStringList calls;
        for (const QSO* contact : dialog->Contacts())
            calls << contact->Call;
        return calls;
    }
    // Ticks or clears a contact's box through the model, by the check state of its Call cell. The
    // row counts the rows shown at the moment, so the same number means another contact once the
    // list is filtered or sorted.
    void Check(int row, bool on) const
    {
        auto* model = Find<QTableView>("contacts")->model();
        model->setData(model->index(row, ContactTableModel::Call), on ? Qt::Checked : Qt::Unchecked,
                       Qt::CheckStateRole);
    }
    QString Summary() const { return Find<QLabel>("summary")->text(); }
};
}  // namespace

class TestPrintRunDialog : public QObject {
    Q_OBJECT

private slots:
    void filtersAndOrders_data()
    {
        // QFETCH looks the columns up by these names at run time, so a name changed here must be
        // changed in the test as well.
        QTest::addColumn<bool>("onlyUnsent");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("shown");
        const QDate none;
        QTest::newRow("everything, as in the log")
            << false << none << none << QString() << 0 << QStringList{"DL1AB", "K1XX", "DL2XYZ", "G4ABC"};
        // A contact without QSL_SENT counts as unsent just like one marked N, so only DL1AB drops
        // out.
        QTest::newRow("not yet sent") << true << none << none << QString() << 0
                                      << QStringList{"K1XX", "DL2XYZ", "G4ABC"};
        // DL1AB lies on the first day of the range and G4ABC on the last; K1XX on the 1st and
        // DL2XYZ on the 20th fall outside.
        QTest::newRow("date range, both days included")
            << false << QDate(2024, 3, 10) << QDate(2024, 3, 15) << QString() << 0 << QStringList{"DL1AB", "G4ABC"};
        QTest::newRow("call search in any case")
            << false << none << none << QStringLiteral("dl") << 0 << QStringList{"DL1AB", "DL2XYZ"};
        QTest::newRow("by call sign") << false << none << none << QString() << 1
                                      << QStringList{"DL1AB", "DL2XYZ", "G4ABC", "K1XX"};
        QTest::newRow("bureau order, unsent")
            << true << none << none << QString() << 2 << QStringList{"DL2XYZ", "G4ABC", "K1XX"};
    }
    void filtersAndOrders()
    {
        QFETCH(bool, onlyUnsent);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, call);
        QFETCH(int, order);
        QFETCH(QStringList, shown);
        Fixture f;
        f.Find<QCheckBox>("onlyUnsent")->setChecked(onlyUnsent);
        // The rows without a range carry an invalid QDate, which leaves the range box unticked and
        // the date fields alone.
        if (from.isValid()) {
            f.Find<QCheckBox>("dateRange")->setChecked(true);
            f.Find<QDateEdit>("dateFrom")->setDate(from);
            f.Find<QDateEdit>("dateTo")->setDate(to);
        }
        QTest::keyClicks(f.Find<QLineEdit>("callSearch"), call);
        f.Find<QComboBox>("order")->setCurrentIndex(order);
        QCOMPARE(f.Shown(), shown);
        // Nothing has been unchecked, so the contacts printed must be exactly those shown, in the
        // same order.
        QCOMPARE(f.Printed(), shown);
    }

    void theDateRangeStartsAtTheLogsDays()
    {
        Fixture f;
        // The days come from the log's earliest and latest contacts, K1XX on 1 March and DL2XYZ on
        // 20 March, though neither is first or last in the file.
        QCOMPARE(f.Find<QDateEdit>("dateFrom")->date(), QDate(2024, 3, 1));
        QCOMPARE(f.Find<QDateEdit>("dateTo")->date(), QDate(2024, 3, 20));
        QVERIFY(!f.Find<QDateEdit>("dateFrom")->isEnabled());
    }

    // The dialog's dates are in the user's form, the date column's and the range's; a card's own
    // form of them is the design's business.
    void datesReadInTheUsersForm_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("from");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "10.03.24"
                                << "01.03.2024";
        QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/10/24"
                                  << "3/1/2024";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "2024/03/10"
                                  << "2024/03/01";
    }
    void datesReadInTheUsersForm()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, column);
        QFETCH(QString, from);
        // Sets the default locale for this test only. The destructor puts the system's back even
        // when a failing QCOMPARE returns early, so later tests don't inherit it.
        const struct DefaultLocale {
            explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
            ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
        } user(locale);
        // Made after the locale is set, because widgets take the default locale when they are
        // constructed.
        const Fixture f;
        const auto* table = f.Find<QTableView>("contacts");
        // Row 0 is DL1AB of 10 March. The column uses the short form, with a two-digit year in
        // German and American, while the range's field below writes the year in full.
        QCOMPARE(table->model()->index(0, ContactTableModel::Date).data().toString(), column);
        QCOMPARE(f.Find<QDateEdit>("dateFrom")->text(), from);
    }

    void aCheckStaysWithItsContact()
    {
        Fixture f;
        f.Check(1, false);  // K1XX
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE(f.Printed(), (QStringList{"DL1AB", "DL2XYZ", "G4ABC"}));
        QCOMPARE(f.Summary(), QStringLiteral("4 of 4 contacts shown, 3 checked: 3 cards on 1 page."));

        // Hidden by a filter and shown again, or sorted elsewhere: still unchecked.
        QTest::keyClicks(f.Find<QLineEdit>("callSearch"), QStringLiteral("DL"));
        // G4ABC is still checked but hidden by the search, and a hidden contact is not printed. It
        // comes back below once the search is cleared.
        QCOMPARE(f.Printed(), (QStringList{"DL1AB", "DL2XYZ"}));
        f.Find<QLineEdit>("callSearch")->clear();
        f.Find<QComboBox>("order")->setCurrentIndex(1);
        QCOMPARE(f.Printed(), (QStringList{"DL1AB", "DL2XYZ", "G4ABC"}));

        // Check None clears only the contacts shown.
        QTest::keyClicks(f.Find<QLineEdit>("callSearch"), QStringLiteral("G4"));
        QTest::mouseClick(f.Find<QPushButton>("checkNone"), Qt::LeftButton);
        f.Find<QLineEdit>("callSearch")->clear();
        // Only G4ABC was in view when Check None was clicked, so the two DL calls keep their
        // checks. K1XX is missing because it was unchecked at the start.
        QCOMPARE(f.Printed(), (QStringList{"DL1AB", "DL2XYZ"}));
        QTest::mouseClick(f.Find<QPushButton>("checkAll"), Qt::LeftButton);
        // With no filter left, Check All reaches the whole list, K1XX included.
        QCOMPARE(f.Printed().size(), 4);
    }

    void nothingCheckedPrintsNothing()
    {
        Fixture f;
        QVERIFY(f.Find<QPushButton>("print")->isEnabled());
        QTest::mouseClick(f.Find<QPushButton>("checkNone"), Qt::LeftButton);
        QVERIFY(!f.Find<QPushButton>("print")->isEnabled());
        QCOMPARE(f.Summary(), QStringLiteral("4 of 4 contacts shown; none checked: nothing to print."));
        QTest::keyClicks(f.Find<QLineEdit>("callSearch"), QStringLiteral("ZZ"));
        // The summary keeps counting shown contacts against the whole log, even when the search
        // matches none.
        QCOMPARE(f.Summary(), QStringLiteral("0 of 4 contacts shown; none checked: nothing to print."));
    }

    void aHeaderClickSortsAndASecondTurnsTheOrder()
    {
        Fixture f;
        QHeaderView* header = f.Find<QTableView>("contacts")->horizontalHeader();
        // Emits the header's signal directly, which spares the test from working out where the
        // section lies on screen.
        header->sectionClicked(ContactTableModel::Date);
        QCOMPARE(f.Shown(), (QStringList{"K1XX", "DL1AB", "G4ABC", "DL2XYZ"}));
        header->sectionClicked(ContactTableModel::Date);
        QCOMPARE(f.Shown(), (QStringList{"DL2XYZ", "G4ABC", "DL1AB", "K1XX"}));
        // The sort holds while the filter changes, and the order box takes it back.
        f.Find<QCheckBox>("onlyUnsent")->setChecked(true);
        QCOMPARE(f.Shown(), (QStringList{"DL2XYZ", "G4ABC", "K1XX"}));
        f.Find<QComboBox>("order")->setCurrentIndex(1);
        // For these three contacts, call order happens to equal newest first. The step back to
        // index 0 below gives the log's order, which shows that the header's sort is gone.
        QCOMPARE(f.Shown(), (QStringList{"DL2XYZ", "G4ABC", "K1XX"}));
        f.Find<QComboBox>("order")->setCurrentIndex(0);
        QCOMPARE(f.Shown(), (QStringList{"K1XX", "DL2XYZ", "G4ABC"}));
        QCOMPARE(f.Printed(), f.Shown());
    }

    void theCardsPartMakesTheOptions_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("group");
        QTest::addColumn<int>("startWanted");
        QTest::addColumn<int>("perCard");
        QTest::addColumn<QString>("summary");
        QTest::newRow("four up from 1") << 0 << 1 << false << 1 << 1 << "4 checked: 4 cards on 1 page.";
        // Starting at position 2 leaves three places on the first page, so the fourth card needs a
        // second one.
        QTest::newRow("four up from 2") << 0 << 2 << false << 2 << 1 << "4 checked: 4 cards on 2 pages.";
        // The start box is set to 3 before the layout changes, yet the options must come out with
        // position 1, and one card a page makes four pages.
        QTest::newRow("postcards ignore the start") << 1 << 3 << false << 1 << 1 << "4 checked: 4 cards on 4 pages.";
        // DL1AB and DL2XYZ are different stations: grouping joins nothing here.
        QTest::newRow("grouped") << 0 << 1 << true << 1 << 3 << "4 checked: 4 cards on 1 page.";
    }
    void theCardsPartMakesTheOptions()
    {
        QFETCH(int, layout);
        QFETCH(int, start);
        QFETCH(bool, group);
        QFETCH(int, startWanted);
        QFETCH(int, perCard);
        QFETCH(QString, summary);
        PrintRunOptions initial;
        initial.offsetXMm = -1.5;
        initial.offsetYMm = 2;
        Fixture f(3, initial);
        // Set while the four-up layout still has the box enabled; choosing postcards afterwards
        // disables it.
        f.Find<QSpinBox>("start")->setValue(start);
        f.Find<QComboBox>("layout")->setCurrentIndex(layout);
        QCOMPARE(f.Find<QSpinBox>("start")->isEnabled(), layout == 0);
        f.Find<QCheckBox>("group")->setChecked(group);
        QCOMPARE(f.Find<QSpinBox>("groupMax")->value(), 3);  // the design's rows to start with

        const PrintRunOptions options = f.dialog->Options();
        QCOMPARE(int(options.layout), layout);
        QCOMPARE(options.startPosition, startWanted);
        QCOMPARE(options.contactsPerCard, perCard);
        // The offsets given at the start must come back unchanged through the dialog's fields.
        QCOMPARE(options.offsetXMm, -1.5);
        QCOMPARE(options.offsetYMm, 2.0);
        QVERIFY2(f.Summary().endsWith(summary), qPrintable(f.Summary()));
    }

    void contactsOfOneStationShareACard()
    {
        // Two contacts a card for this design, with three contacts for K1XX and one for DL1AB.
        Fixture f(2, {},
                  "<EOH><CALL:4>K1XX<BAND:3>20m<EOR><CALL:4>K1XX<BAND:3>40m<EOR><CALL:4>K1XX<BAND:3>80m<EOR>"
                  "<CALL:5>DL1AB<EOR>");
        QCOMPARE(f.Summary(), QStringLiteral("4 of 4 contacts shown, 4 checked: 4 cards on 1 page."));
        f.Find<QCheckBox>("group")->setChecked(true);
        f.Find<QSpinBox>("groupMax")->setValue(3);
        // The design shows two contacts a card: K1XX gets two cards.
        QCOMPARE(f.Summary(), QStringLiteral("4 of 4 contacts shown, 4 checked: 3 cards on 1 page."));
        f.Check(1, false);
        // Row 1 is the second K1XX contact. The two that remain fit on one card, and DL1AB takes
        // the other.
        QCOMPARE(f.Summary(), QStringLiteral("4 of 4 contacts shown, 3 checked: 2 cards on 1 page."));
    }

    // The sides offered: a design without a back prints its front only; one with a back offers the
    // back alone and both sides, and for both how the sheets get their backs, with the backs'
    // offsets. The summary counts sheets of both sides and the contacts a card of the sides chosen
    // shows.
    void theSidesChosenMakeTheOptions_data()
    {
        QTest::addColumn<bool>("hasBack");
        QTest::addColumn<int>("sides");  // the item chosen
        QTest::addColumn<int>("twoSided");
        QTest::addColumn<int>("faceDown");
        // The test table can hold a Sides because of the Q_DECLARE_METATYPE at the top.
        QTest::addColumn<Sides>("wanted");
        QTest::addColumn<bool>("bothChoices");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("rows");
        QTest::newRow("no back: the front only")
            << false << 2 << 0 << 0 << Sides::Front << false << "4 cards on 1 page."
            << "one contact";
        QTest::newRow("the back alone, its rows") << true << 1 << 0 << 0 << Sides::Back << false << "4 cards on 1 page."
                                                  << "3 contacts";
        QTest::newRow("both sides, duplex")
            << true << 2 << 0 << 0 << Sides::Both << true << "4 cards on 1 sheet, both sides."
            << "3 contacts";
        QTest::newRow("both sides, one at a time, face up")
            << true << 2 << 1 << 1 << Sides::Both << true << "4 cards on 1 sheet, both sides."
            << "3 contacts";
    }
    void theSidesChosenMakeTheOptions()
    {
        QFETCH(bool, hasBack);
        QFETCH(int, sides);
        QFETCH(int, twoSided);
        QFETCH(int, faceDown);
        QFETCH(Sides, wanted);
        QFETCH(bool, bothChoices);
        QFETCH(QString, summary);
        QFETCH(QString, rows);
        Fixture f;
        // The numbers are the contacts a card shows for the front, the back and both sides: 1, 3
        // and 3, matching the text expected from designRows below.
        f.dialog->SetDesignSides({hasBack, {1, 3, 3}}, Sides::Front);
        auto* sidesBox = f.Find<QComboBox>("sides");
        QCOMPARE(sidesBox->isEnabled(), hasBack);
        // Without a back the box is disabled and stays at its first item, so the row that asks for
        // item 2 still expects the front only.
        sidesBox->setCurrentIndex(sidesBox->isEnabled() ? sides : 0);
        f.Find<QComboBox>("twoSided")->setCurrentIndex(twoSided);
        f.Find<QComboBox>("faceDown")->setCurrentIndex(faceDown);
        f.Find<QComboBox>("flip")->setCurrentIndex(1);
        f.Find<QDoubleSpinBox>("backOffsetX")->setValue(1.5);
        f.Find<QDoubleSpinBox>("backOffsetY")->setValue(-0.5);
        // The dialog is never shown, so isVisible() would be false for every child; isVisibleTo()
        // tells whether the widget would appear along with the dialog.
        QCOMPARE(f.Find<QComboBox>("twoSided")->isVisibleTo(f.dialog.get()), bothChoices);
        QCOMPARE(f.Find<QDoubleSpinBox>("backOffsetX")->isVisibleTo(f.dialog.get()), bothChoices);
        // Only the choice that applies: the edge for a duplex printer, the pile's side for the user.
        if (bothChoices) {
            QCOMPARE(f.Find<QComboBox>("flip")->isVisibleTo(f.dialog.get()), twoSided == 0);
            QCOMPARE(f.Find<QComboBox>("faceDown")->isVisibleTo(f.dialog.get()), twoSided == 1);
        }

        const PrintRunOptions options = f.dialog->Options();
        QCOMPARE(options.sides, wanted);
        QCOMPARE(options.OneSideAtATime(), wanted == Sides::Both && twoSided == 1);
        // The first item, index 0, means face down, and index 1 means face up.
        QCOMPARE(options.faceDown, faceDown == 0);
        QCOMPARE(options.flip, SheetFlip::ShortEdge);
        // The back's offsets and the flip edge are handed over in every row, even where their
        // fields are hidden.
        QCOMPARE(options.backOffsetXMm, 1.5);
        QCOMPARE(options.backOffsetYMm, -0.5);
        QVERIFY2(f.Summary().endsWith(summary), qPrintable(f.Summary()));
        QVERIFY2(f.Find<QLabel>("designRows")->text().contains(rows), qPrintable(f.Find<QLabel>("designRows")->text()));
    }

    // A printer that prints one side of a sheet only cannot take a duplex run: the dialog says so
    // and offers no Print until the run goes one side at a time.
    void aOneSidedPrinterTakesNoDuplexRun()
    {
        Fixture f;
        // Both sides is the choice to start with, and the two-sided box is left at its first item,
        // duplex, so the note must appear without any further click.
        f.dialog->SetDesignSides({true, {1, 1, 1}}, Sides::Both);
        // Stands in for a real printer: it accepts any paper, answers with that paper's own
        // printable area, and gives the name the note quotes.
        f.dialog->SetPaperCheck([](const QPageLayout& paper) {
            return PaperCheck{paper.paintRect(QPageLayout::Millimeter), {}, "Office"};
        });
        const QString note = "The printer Office cannot print both sides of a sheet: choose \"One side at a time\".";
        QCOMPARE(f.Find<QLabel>("stockNote")->text(), note);
        QVERIFY(!f.Find<QPushButton>("print")->isEnabled());
        f.Find<QComboBox>("twoSided")->setCurrentIndex(1);
        QCOMPARE(f.Find<QLabel>("stockNote")->text(), QString());
        QVERIFY(f.Find<QPushButton>("print")->isEnabled());
        // The back alone needs one side of the sheet only, so Print stays available.
        f.Find<QComboBox>("sides")->setCurrentIndex(1);
        QVERIFY(f.Find<QPushButton>("print")->isEnabled());
    }

    void offsetsBeyondWhatAPrinterNeedsAreNotOffered()
    {
        Fixture f;
        // A QDoubleSpinBox pulls a value outside its range to the nearest limit, so 100 and -100
        // end at plus and minus kMaxOffsetMm.
        f.Find<QDoubleSpinBox>("offsetX")->setValue(100);
        f.Find<QDoubleSpinBox>("offsetY")->setValue(-100);
        QCOMPARE(f.dialog->Options().offsetXMm, PrintRunOptions::kMaxOffsetMm);
        QCOMPARE(f.dialog->Options().offsetYMm, -PrintRunOptions::kMaxOffsetMm);
    }
};

// Supplies a main() with the QApplication the widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp needs its generated code in the same source.
QTEST_MAIN(TestPrintRunDialog)
#include "tst_printrundialog.moc"
