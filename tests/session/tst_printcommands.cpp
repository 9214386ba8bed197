// The print commands driven as a user drives them, with every job printed into a PDF file: what
// is printed, what the design looks like afterwards, the messages, and Cancel in the progress of a
// long job.

#include "AnsweredServices.h"
#include "FakePrinters.h"
#include "FakePrompts.h"
#include "FixtureFiles.h"
#include "OwnSettings.h"
#include "PdfText.h"
#include "actions/CommandIds.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/Session.h"
#include "document/commands/BackSideCommand.h"
#include "fields/QsoFieldControl.h"
#include "model/ControlRect.h"
#include "platform/AppInfo.h"
#include "platform/WholeFileWriter.h"
#include "print/CardStocks.h"
#include "ui/export/PictureExportDialog.h"
#include "ui/printing/CardCheckDialog.h"
#include "ui/printrun/ContactTableModel.h"
#include "ui/printrun/PrintRunDialog.h"
#include "ui/session/SessionCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
// A design of a text "QSL" and three QSO fields showing what a user typed into them.
void FillDesign(Design& design)
{
    // The text goes in first and so has index 0. FieldTexts relies on that when it starts at 1,
    // and Canvas when it selects the element at 0.
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = QStringLiteral("QSL");
    text->m_rect = {20, 20, 150, 60};
    design.AddWithoutHistory(std::move(text));
    const std::pair<int, const char*> fields[] = {
        {enumQSOFieldCall, "his call"}, {enumQSOFieldGMT, "GMT"}, {enumQSOFieldMode, ""}};
    // The fields stand below one another with tops at 100, 150 and 200; at 40 high they leave a
    // gap of 10 and do not overlap.
    int top = 100;
    for (const auto& [type, words] : fields) {
        auto field = design.Factory().Create(type);
        // The cast is unchecked, so a type added to the list above must be one for which the
        // factory makes a QSOFieldControl.
        static_cast<QSOFieldControl&>(*field).InitField(QString::fromLatin1(words), {100, top, 400, top + 40});
        // Added without history, so a test can expect an undo count of 0 after printing and read
        // any other count as a change made by the command.
        design.AddWithoutHistory(std::move(field));
        top += 50;
    }
}

// Gives the design a back with a text "BACK" and the contact's call.
void AddBack(Design& design)
{
    // Pushing onto the undo stack runs the command at once and hands it over to the stack. A
    // design given a back here therefore has a step in its history, unlike one that only went
    // through FillDesign.
    design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = QStringLiteral("BACK");
    text->m_rect = {20, 20, 150, 60};
    design.AddWithoutHistory(std::move(text));
    auto call = design.Factory().Create(enumQSOFieldCall);
    static_cast<QSOFieldControl&>(*call).InitField(QStringLiteral("CALL"), {100, 100, 400, 140});
    design.AddWithoutHistory(std::move(call));
    // The two elements above were added while the back was showing. Going back to the front leaves
    // the design as a test finds it without a back, with the elements of FillDesign in Elements().
    design.Show(Side::Front);
}

QStringList FieldTexts(const Design& design)
{
    QStringList texts;
    // Starts at 1 to leave out the text "QSL", so for the design of FillDesign the result is "his
    // call", "GMT" and an empty string, in that order.
    for (int i = 1; i < design.Elements().Count(); ++i)
        texts << design.Elements().At(i)->_Properties.Text;
    return texts;
}

// Loads a log of contacts DX1, DX2, ... as the user would, from a file in folder.
void LoadContacts(Session& session, const QString& folder, int count)
{
    // The records carry a call and a mode and nothing else. Tests depend on the gaps: without
    // TIME_ON the card check finds an empty field on every card, and without a date a date range
    // shows no contact.
    QByteArray log;
    for (int i = 0; i < count; ++i) {
        const QByteArray call = "DX" + QByteArray::number(i + 1);
        // The length is taken from the call, so DX1 is written as <CALL:3>DX1 and DX10 as
        // <CALL:4>DX10. That keeps the log readable for runs of ten contacts and more.
        log += "<CALL:" + QByteArray::number(call.size()) + ">" + call + "<MODE:2>CW<EOR>\n";
    }
    QFile file(QDir(folder).filePath(QStringLiteral("loaded.adi")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(log);
    // Closed before loading, so that the bytes still buffered are in the file when the session
    // reads it.
    file.close();
    QVERIFY(session.LoadLog(file.fileName()).ok);
}

// The card and the session's commands that print it, over a window of their own.
struct Canvas {
    // Holds the PDF file and whatever else a test lets the commands write. It stands before
    // printers because the initialiser of printers asks it for a path, and members are initialised
    // in the order they are declared.
    QTemporaryDir dir;
    // The logs loaded, apart from what printing writes.
    QTemporaryDir logs;
    FakePrompts prompts;
    FakePrinters printers{dir.filePath(QStringLiteral("cards.pdf"))};
    // The print-run dialog: how often it was shown, what the user does in it, and the answer.
    int printRuns = 0;
    // The functions a test sets here are looked up when a dialog runs, not when the services are
    // made, so a test may set or replace them at any time before the command, even between two
    // commands on one canvas.
    std::function<void(PrintRunDialog&)> inPrintRun;
    // The Export Pictures dialog: what the user does in it, and the folders opened afterwards.
    std::function<void(PictureExportDialog&)> inExport;
    QStringList openedFolders;
    // The check before printing: how often it had something to say, and what the user does then
    // (unset: print all the same).
    int checks = 0;
    std::function<void(CardCheckDialog&)> inCheck;
    bool printRunAccepted = true;
    Session session;
    QWidget window;
    // Services() runs while the members are being initialised and takes the addresses of prompts
    // and printers, so this member has to stay below them, the session and the window.
    SessionCommands commands{session, window, Services()};

    // Starts from the services of the other session tests and replaces the dialogs by functions
    // that count the call, let the test act on the dialog and return its answer. They hold a
    // pointer to this canvas, so it must stay where it was built while the commands are in use.
    SessionServices Services()
    {
        SessionServices services = AnsweredSessionServices(prompts);
        services.printers = &printers;
        services.runPrintRun = [this](PrintRunDialog& dialog) {
            ++printRuns;
            if (inPrintRun)
                inPrintRun(dialog);
            // Independent of what inPrintRun clicked: a test that exports pictures from the dialog
            // sets this answer to false, so that no print follows the export.
            return printRunAccepted;
        };
        services.runPictureExport = [this](PictureExportDialog& dialog) {
            if (inExport)
                inExport(dialog);
            return true;
        };
        services.openFolder = [this](const QString& folder) { openedFolders << folder; };
        // Returns nothing, so the decision has to be made on the dialog itself, by a button or by
        // reject(). The logs of LoadContacts have no time while the design shows one, so the check
        // does come up in ordinary runs, and clicking "go" by default lets them print.
        services.runCardCheck = [this](CardCheckDialog& dialog) {
            ++checks;
            if (inCheck)
                inCheck(dialog);
            else
                dialog.findChild<QPushButton*>(QStringLiteral("go"))->click();
        };
        return services;
    }
    Canvas()
    {
        Design& design = session.GetDesign();
        FillDesign(design);
        // A zoom other than 1 and a selected element are set on purpose: after printing, tests
        // expect zoom 1 and an empty selection, which would prove nothing if the design had
        // started that way.
        design.SetZoom(2);
        design.Select(design.Elements().At(0));
    }
    Design& design() { return session.GetDesign(); }
};
}  // namespace

// Makes the enum known to QVariant, in which the columns of test data are carried.
Q_DECLARE_METATYPE(PrinterAccess::Choice::Status)
Q_DECLARE_METATYPE(UserPrompts::Answer)

class TestPrintCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint"));
        QStandardPaths::setTestModeEnabled(true);
        // When this fails in initTestCase, Qt Test runs none of the tests, so no print run is
        // stored anywhere without valid settings.
        QVERIFY(m_settings.IsValid());
    }
    // Every test starts as on a first start: no print run left anything behind.
    void init()
    {
        // Qt Test calls init before every row of a data-driven test too. Without the removal a row
        // would see what the one before it chose: after the "direct" row the route would be
        // offered as Direct, where the next row expects Bureau.
        QSettings store(QString::fromLatin1(AppInfo::kCompany), QString::fromLatin1(AppInfo::kAppName));
        // Removing a key that names a group removes the keys below it as well, so the two dialog
        // groups need one entry apiece, while the offsets are listed singly to leave the rest of
        // Settings alone.
        for (const char* key : {"PrintRun", "PictureExport", "Settings/PrinterOffsetX", "Settings/PrinterOffsetY",
                                "Settings/BackOffsetX", "Settings/BackOffsetY"})
            store.remove(QString::fromLatin1(key));
    }

    // Export Pictures... in the print-run dialog writes the cards of the contacts checked, asks
    // once before replacing pictures already there, and can open the folder at the end.
    void exportPicturesWritesTheCheckedCards_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QList<UserPrompts::Answer>>("answers");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("opened");
        // DX2 is absent because the test unchecks it. The names are in alphabetical order, as the
        // folder listing they are compared with is sorted by name.
        const QStringList written{QStringLiteral("DX1.png"), QStringLiteral("DX3.png"), QStringLiteral("DX4.png"),
                                  QStringLiteral("DX5.png")};
        QTest::newRow("a new folder, then opened")
            << false << QList<UserPrompts::Answer>{UserPrompts::Answer::Yes} << written << true;
        // After the refusal only the file that was there before is left: no card is written, not
        // even those whose names were free.
        QTest::newRow("replacing refused") << true << QList<UserPrompts::Answer>{UserPrompts::Answer::No}
                                           << QStringList{QStringLiteral("DX3.png")} << false;
        // The first answer is for the question about replacing, the second for the message at the
        // end; Ok there leaves the folder closed, whereas Yes in the first row opens it.
        QTest::newRow("replacing accepted")
            << true << QList<UserPrompts::Answer>{UserPrompts::Answer::Yes, UserPrompts::Answer::Ok} << written
            << false;
    }
    void exportPicturesWritesTheCheckedCards()
    {
        QFETCH(bool, existing);
        QFETCH(QList<UserPrompts::Answer>, answers);
        QFETCH(QStringList, files);
        QFETCH(bool, opened);
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        const QString folder = canvas.dir.filePath(QStringLiteral("pictures"));
        if (existing)
            WriteFixture(QDir(folder).filePath(QStringLiteral("DX3.png")), "old");
        // The print-run dialog ends as cancelled, so everything found afterwards comes from the
        // export button alone.
        canvas.printRunAccepted = false;
        canvas.inPrintRun = [](PrintRunDialog& dialog) {
            auto* table = dialog.findChild<QTableView*>(QStringLiteral("contacts"));
            // Row 1 is the second contact, DX2. The state is set through the model, as a click on
            // its check box would.
            table->model()->setData(table->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
            // The export runs inside this click, while the print-run dialog is still open.
            dialog.findChild<QPushButton*>(QStringLiteral("exportPictures"))->click();
        };
        canvas.inExport = [&](PictureExportDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("folder"))->setText(folder);
            auto* pattern = dialog.findChild<QLineEdit*>(QStringLiteral("pattern"));
            auto* missing = dialog.findChild<QLabel*>(QStringLiteral("missingFields"));
            // The loaded log has no QTH, so this pattern must bring up the warning and the plain
            // {CALL} after it must take the warning away again. Both states are checked on the
            // same label.
            pattern->setText(QStringLiteral("{CALL}{QTH}"));
            QCOMPARE(missing->text(),
                     QStringLiteral("No contact has the field QTH: that part of every name stays empty."));
            // isHidden() reads the label's own flag. isVisible() would also ask whether the dialog
            // is on the screen, which this test does not depend on.
            QVERIFY(!missing->isHidden());
            pattern->setText(QStringLiteral("{CALL}"));
            QVERIFY(missing->isHidden());
            dialog.findChild<QComboBox*>(QStringLiteral("format"))->setCurrentIndex(1);
            QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("example"))->text(), QStringLiteral("DX1.png"));
            // A card of 140 by 90 mm at 300 dpi: 140 / 25.4 × 300 is 1653.5, rounded to 1654, and
            // 90 / 25.4 × 300 is 1063.0.
            QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("dpi"))->currentText(),
                     QStringLiteral("300 dpi (1654 by 1063 pixels)"));
        };
        canvas.prompts.nextAnswers = answers;
        canvas.commands.OnCommand(cmd::PrintQsos);

        QCOMPARE(canvas.printers.dialogs, 0);
        // Hidden files are listed too, so that a temporary file left beside the pictures would
        // make the comparison fail.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        // Once every picture is written the log of sent cards is offered; unanswered, it is not written.
        const bool exported = files.size() > 1;
        // The rows give 2, 1 and 3 messages: one for each answer prepared, and one more for the
        // offer of the sent log where pictures were written.
        QCOMPARE(canvas.prompts.messages.size(), answers.size() + (exported ? 1 : 0));
        if (exported) {
            // takeLast() removes the offer from the list, so that last() further down is the
            // message that the pictures were written.
            QVERIFY(canvas.prompts.messages.takeLast().text.startsWith(
                QStringLiteral("The pictures of 4 contacts were exported.")));
            QCOMPARE(canvas.prompts.fileDialogs, 0);
        }
        // With DX3.png already there the question comes before anything else, so it is message 0
        // whether it is then accepted or refused.
        if (existing)
            QCOMPARE(canvas.prompts.messages[0].text,
                     QStringLiteral("Replace 1 existing picture?\n\nThe folder %1 already has pictures of these names.")
                         .arg(QDir::toNativeSeparators(folder)));
        if (exported) {
            QCOMPARE(canvas.prompts.messages.last().text,
                     QStringLiteral("4 pictures written into the folder\n%1").arg(QDir::toNativeSeparators(folder)));
            QCOMPARE(int(canvas.prompts.messages.last().buttons), int(UserPrompts::Buttons::OkOpenFolder));
            // The canvas showed the design at zoom 2; the picture is the card printed at 300 dpi.
            const QImage picture(QDir(folder).filePath(QStringLiteral("DX3.png")));
            // In the row that replaces, DX3.png held the word "old", which is no picture; a size
            // read here shows that the file was really written anew.
            QCOMPARE(picture.size(), QSize(1654, 1063));
            QCOMPARE(canvas.design().Zoom(), 1);
            // Index 2 is DX3, the second card exported since DX2 was unchecked. The card is drawn
            // again from the design and this one contact, to be compared pixel by pixel.
            const QSO* third = &canvas.session.Log().GetAt(2);
            // Images of different formats do not compare equal, so the picture read from disk is
            // first brought to the 32-bit format of the drawn card.
            QVERIFY(picture.convertToFormat(QImage::Format_RGB32) ==
                    RenderPrintedCard(canvas.design(), 300, PrintedCard({&third, 1}, &canvas.session.Station())));
        }
        QCOMPARE(canvas.openedFolders, opened ? QStringList{folder} : QStringList{});
        // The export draws contacts into the design's fields without leaving a step that the user
        // could undo.
        QCOMPARE(canvas.design().UndoStack().count(), 0);
    }

    // Export Pictures... waits for a contact to be checked, as Print does.
    // The sides offered for pictures: both of a two-sided design, as two files named by the
    // example; a design without a back exports its front and leaves the choice kept for the next.
    void exportOffersTheSidesOfTwoSidedCards()
    {
        // Exports one contact from a canvas of its own and returns the files written. A negative
        // value for sides leaves the box as the dialog set it, which is how a choice kept from an
        // earlier call becomes visible.
        const auto exportOne = [](bool twoSided, int sides, const QString& example) {
            Canvas canvas;
            if (twoSided)
                AddBack(canvas.design());
            LoadContacts(canvas.session, canvas.logs.path(), 1);
            const QString folder = canvas.dir.filePath(QStringLiteral("pictures"));
            canvas.printRunAccepted = false;
            canvas.inPrintRun = [](PrintRunDialog& dialog) {
                dialog.findChild<QPushButton*>(QStringLiteral("exportPictures"))->click();
            };
            canvas.inExport = [&](PictureExportDialog& dialog) {
                dialog.findChild<QLineEdit*>(QStringLiteral("folder"))->setText(folder);
                dialog.findChild<QLineEdit*>(QStringLiteral("pattern"))->setText(QStringLiteral("{CALL}"));
                dialog.findChild<QComboBox*>(QStringLiteral("format"))->setCurrentIndex(1);
                auto* sidesBox = dialog.findChild<QComboBox*>(QStringLiteral("sides"));
                // The box is there for a design without a back as well, but cannot be changed.
                QCOMPARE(sidesBox->isEnabled(), twoSided);
                if (sides >= 0)
                    sidesBox->setCurrentIndex(sides);
                // The choice of how both sides are saved belongs only to an export of both. An
                // example with an underscore, as in DX1_front.png, marks that case. isVisibleTo()
                // answers for the dialog as if it were shown.
                QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("bothAs"))->isVisibleTo(&dialog),
                         example.contains(u'_'));
                QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("example"))->text(), example);
            };
            canvas.commands.OnCommand(cmd::PrintQsos);
            return QDir(folder).entryList(QDir::Files);
        };
        // The order of the three calls matters, as they share the stored settings. The first
        // chooses both sides, the second has no back and writes one file, and the third, choosing
        // nothing, must still find both sides: the one-sided export in between did not overwrite
        // the choice.
        QCOMPARE(exportOne(true, 2, QStringLiteral("DX1_front.png and DX1_back.png")),
                 (QStringList{"DX1_back.png", "DX1_front.png"}));
        QCOMPARE(exportOne(false, -1, QStringLiteral("DX1.png")), QStringList{"DX1.png"});
        QCOMPARE(exportOne(true, -1, QStringLiteral("DX1_front.png and DX1_back.png")),
                 (QStringList{"DX1_back.png", "DX1_front.png"}));
    }

    void exportPicturesNeedsCheckedContacts()
    {
        // Goes from every contact checked to none and then to one. The button has to follow each
        // change while the dialog is open, not just the state it opened with.
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 2);
        canvas.printRunAccepted = false;
        canvas.inPrintRun = [](PrintRunDialog& dialog) {
            auto* table = dialog.findChild<QTableView*>(QStringLiteral("contacts"));
            auto* exportPictures = dialog.findChild<QPushButton*>(QStringLiteral("exportPictures"));
            QVERIFY(!exportPictures->isHidden());
            for (int row = 0; row < table->model()->rowCount(); ++row)
                table->model()->setData(table->model()->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
            QVERIFY(!exportPictures->isEnabled());
            table->model()->setData(table->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
            QVERIFY(exportPictures->isEnabled());
        };
        canvas.commands.OnCommand(cmd::PrintQsos);
        // Shows that the function above ran; had the dialog not come up, its checks would have
        // been skipped without a failure.
        QCOMPARE(canvas.printRuns, 1);
    }

    // Before a run prints, its cards are checked: the design's UTC field is empty on every card
    // of this log, and the user is told so over a list of the cards. Printing goes on when the
    // user says so; Show previews the card chosen instead, Cancel prints nothing; Export
    // Pictures is checked alike.
    void theCardsAreCheckedBeforeTheyPrint_data()
    {
        // The text is the name of the button to click in the check dialog. The last column is the
        // index of the contact previewed afterwards, with -1 for none.
        QTest::addColumn<QString>("button");  // "" for Cancel
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("previewed");
        QTest::newRow("print all the same") << "go" << true << -1;
        QTest::newRow("show the card chosen") << "show" << false << 2;
        QTest::newRow("cancel") << "" << false << -1;
    }
    void theCardsAreCheckedBeforeTheyPrint()
    {
        QFETCH(QString, button);
        QFETCH(bool, printed);
        QFETCH(int, previewed);
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        // The texts are copied out while the dialog is open, because they are compared after the
        // command has returned.
        QString summary;
        QStringList listed;
        canvas.inCheck = [&](CardCheckDialog& dialog) {
            summary = dialog.findChild<QLabel*>(QStringLiteral("summary"))->text();
            auto* findings = dialog.findChild<QTreeWidget*>(QStringLiteral("findings"));
            for (int i = 0; i < findings->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = findings->topLevelItem(i);
                // Joins the four columns of a finding into one line, such as "1 DX1 TIME_ON
                // (empty)", so that a single comparison covers number, call, field and problem.
                listed << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(u' ');
            }
            // Chosen before the button is clicked, as Show acts on the current item. The third
            // finding belongs to DX3, the contact at index 2.
            findings->setCurrentItem(findings->topLevelItem(2));
            if (button.isEmpty())
                dialog.reject();
            else
                dialog.findChild<QPushButton*>(button)->click();
        };
        canvas.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(canvas.checks, 1);
        QCOMPARE(summary, QStringLiteral("<b>5 cards have an empty field</b>"));
        // One finding per contact: call and mode are filled in by the log, so only the time is
        // missing on the five cards.
        QCOMPARE(listed.size(), 5);
        QCOMPARE(listed.front(), QStringLiteral("1 DX1 TIME_ON (empty)"));
        // The printer dialog stays away unless the user goes on, which puts the check before the
        // choice of a printer.
        QCOMPARE(canvas.printers.dialogs, printed ? 1 : 0);
        QCOMPARE(QFile::exists(canvas.printers.pdfPath), printed);
        // The list numbers the cards from 1 while the session counts contacts from 0, so the card
        // listed as 3 is previewed as 2.
        QCOMPARE(canvas.session.PreviewContact(), previewed);

        // Export Pictures of the print-run dialog is checked before it asks where.
        Canvas exporting;
        LoadContacts(exporting.session, exporting.logs.path(), 2);
        exporting.printRunAccepted = false;
        exporting.inPrintRun = [](PrintRunDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("exportPictures"))->click();
        };
        bool exportAsked = false;
        exporting.inExport = [&exportAsked](PictureExportDialog& dialog) {
            exportAsked = true;
            // Reached only if the export goes on in spite of the check being cancelled. The flag
            // set above it is what the test looks at.
            dialog.reject();
        };
        // Rejecting the check must end the export too, so inExport above must not be called.
        exporting.inCheck = [](CardCheckDialog& dialog) { dialog.reject(); };
        exporting.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(exporting.checks, 1);
        QVERIFY(!exportAsked);
    }

    void printQsosNeedsContacts()
    {
        // No log is loaded. The command must stop at the message, before a printer is asked for
        // and before a file is made.
        Canvas canvas;
        canvas.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(canvas.prompts.messages.size(), 1);
        QCOMPARE(canvas.prompts.messages[0].text, QStringLiteral("No QSOs to Print!"));
        QCOMPARE(canvas.prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
        QCOMPARE(int(canvas.prompts.messages[0].icon), int(UserPrompts::Icon::Error));
        QCOMPARE(canvas.printers.dialogs, 0);
        QVERIFY(!QFile::exists(canvas.printers.pdfPath));
    }

    void printQsosPrintsEveryContactThenShowsThePlaceholders()
    {
        REQUIRE_PDFTOTEXT();
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        canvas.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(canvas.printRuns, 1);
        QCOMPARE(canvas.printers.dialogs, 1);
        // A print that ended well offers the log of sent cards; the user said no.
        QCOMPARE(canvas.prompts.messages.size(), 1);
        QVERIFY(canvas.prompts.messages[0].text.startsWith(QStringLiteral("The cards of 5 contacts were printed.")));
        QCOMPARE(int(canvas.prompts.messages[0].buttons), int(UserPrompts::Buttons::YesNo));
        QCOMPARE(canvas.prompts.fileDialogs, 0);

        const PdfText pdf = ReadPdf(canvas.printers.pdfPath);
        QVERIFY(pdf.read);
        // Five contacts at four cards to a sheet take two sheets. The second is filled up with
        // three blank cards, which gives the 8 texts "QSL" counted next.
        QCOMPARE(pdf.pages, 2);
        QCOMPARE(pdf.Count(QStringLiteral("QSL")), 8);
        // The blank cards show the design's fixed text but no field, so the mode stands on the 5
        // cards of contacts only.
        QCOMPARE(pdf.Count(QStringLiteral("CW")), 5);
        for (int i = 1; i <= 5; ++i) {
            const QString call = QStringLiteral("DX%1").arg(i);
            const auto word =
                std::find_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& w) { return w.text == call; });
            // Checked before the word is read, as the iterator must not be dereferenced when the
            // call is not in the document.
            QVERIFY(word != pdf.words.end());
            // Pages are counted from 0: DX1 to DX4 fill the first sheet and DX5 begins the second.
            QCOMPARE(word->page, i == 5 ? 1 : 0);
        }

        Design& design = canvas.design();
        // The canvas started at zoom 2 with the text selected. Printing leaves zoom 1 and no
        // selection behind; this is what the test fixes as the state of the design after a print.
        QCOMPARE(design.Zoom(), 1);
        QVERIFY(design.Elements().Selection().empty());
        // Printing draws the contacts and changes nothing: the fields say what they said, the
        // history has nothing new, the design is as saved or unsaved as it was.
        QCOMPARE(FieldTexts(design), (QStringList{"his call", "GMT", ""}));
        QCOMPARE(design.UndoStack().count(), 0);
        QVERIFY(!design.IsModified());
        QCOMPARE(canvas.session.Log().GetCount(), 5);
    }

    // The cards printed go into the log of sent cards and are marked so in the list, by the route
    // the run chose, which the next run offers again.
    void theCheckedContactsArePrintedAndMarkedSent_data()
    {
        // The route is the text chosen in the box, the words are what the question says about it,
        // and the code is the letter written into QSL_SENT_VIA.
        QTest::addColumn<QString>("route");  // chosen in the dialog; empty: left as it was
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("code");
        QTest::newRow("the bureau, at first") << QString() << "sent today via the bureau"
                                              << "B";
        QTest::newRow("direct") << "Direct"
                                << "sent today direct"
                                << "D";
        QTest::newRow("a QSL manager") << "Manager"
                                       << "sent today via the QSL manager"
                                       << "M";
    }
    void theCheckedContactsArePrintedAndMarkedSent()
    {
        QFETCH(QString, route);
        QFETCH(QString, words);
        QFETCH(QString, code);
        REQUIRE_PDFTOTEXT();
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        canvas.inPrintRun = [&](PrintRunDialog& dialog) {
            auto* table = dialog.findChild<QTableView*>(QStringLiteral("contacts"));
            // DX2 is left out of the run, so below it must be missing from the pages and the
            // written log, and stay unmarked in the list.
            table->model()->setData(table->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
            dialog.findChild<QComboBox*>(QStringLiteral("order"))->setCurrentIndex(1);
            auto* sentVia = dialog.findChild<QComboBox*>(QStringLiteral("sentVia"));
            // Read before the route is changed, this checks what the dialog offers when no earlier
            // run is stored.
            QCOMPARE(sentVia->currentText(), QStringLiteral("Bureau"));
            if (!route.isEmpty())
                sentVia->setCurrentText(route);
        };
        // Yes to the question after printing leads to a file dialog, which returns the path set
        // next. Both have to be in place before the command, as it runs to its end in one call.
        canvas.prompts.answer = UserPrompts::Answer::Yes;
        canvas.prompts.fileToPick = canvas.dir.filePath(QStringLiteral("sent.adi"));
        QStringList status;
        connect(&canvas.commands, &SessionCommands::statusMessage, [&](const QString& text) { status << text; });
        canvas.commands.OnCommand(cmd::PrintQsos);

        const PdfText pdf = ReadPdf(canvas.printers.pdfPath);
        QVERIFY(pdf.read);
        // Four cards fit one sheet exactly, so there is no second page and no blank card.
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.Count(QStringLiteral("DX2")), 0);
        QCOMPARE(pdf.Count(QStringLiteral("CW")), 4);

        QFile sent(canvas.prompts.fileToPick);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        const QByteArray written = sent.readAll();
        // Counts the tag together with its value, so a contact written with another value, or left
        // out, changes the number.
        QCOMPARE(written.count("<QSL_SENT:1>Y"), 4);
        QCOMPARE(written.count("<QSL_SENT_VIA:1>" + code.toLatin1()), 4);
        // In the written log the value of the call is followed directly by the next tag, so this
        // looks for the whole call DX2 and not for a longer one that begins with it.
        QVERIFY(!written.contains("DX2<"));
        QVERIFY2(canvas.prompts.messages[0].text.contains(words), qPrintable(canvas.prompts.messages[0].text));
        // What the machine's label database may say comes first, when the dialog opens.
        status.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("The label database: ")); });
        // One line is left after the filter; the number of contacts in it has to agree with the 4
        // records counted in the file.
        QCOMPARE(status.size(), 1);
        QVERIFY(status[0].startsWith(QStringLiteral("4 contacts marked as sent in ")));

        // The loaded list knows it too: the next "not yet sent" run leaves these out.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        const Qsos& log = canvas.session.Log();
        // Goes through the whole list, since the unprinted contact must be as it was loaded: its
        // three sent fields read as empty.
        for (int i = 0; i < log.GetCount(); ++i) {
            const QSO& contact = log.GetAt(i);
            const bool printed = contact.Call != QStringLiteral("DX2");
            QCOMPARE(contact.Field(u"QSL_SENT"), printed ? QStringLiteral("Y") : QString());
            QCOMPARE(contact.Field(u"QSL_SENT_DATE"), printed ? today : QString());
            QCOMPARE(contact.Field(u"QSL_SENT_VIA"), printed ? code : QString());
            // Marking a contact adds to it and must leave the fields from the log alone.
            QCOMPARE(contact.Field(u"MODE"), QStringLiteral("CW"));
        }
        QVERIFY(log.FieldNames().contains(QStringLiteral("QSL_SENT")));

        QString offered;
        // Replaces the function of the first run. The same canvas is used again, and the second
        // dialog is only read and then cancelled.
        canvas.inPrintRun = [&](PrintRunDialog& dialog) {
            offered = dialog.findChild<QComboBox*>(QStringLiteral("sentVia"))->currentText();
        };
        canvas.printRunAccepted = false;
        canvas.commands.OnCommand(cmd::PrintQsos);
        // A route left at its default is offered as Bureau again; a chosen one comes back under
        // the text it was chosen by.
        QCOMPARE(offered, route.isEmpty() ? QStringLiteral("Bureau") : route);
    }

    // An export that wrote every picture offers the log of sent cards as a print run does,
    // electronic unless the export dialog says otherwise.
    void exportedPicturesAreMarkedSent_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("code");
        QTest::newRow("electronic, at first") << QString() << "E";
        QTest::newRow("direct") << "Direct"
                                << "D";
    }
    void exportedPicturesAreMarkedSent()
    {
        QFETCH(QString, route);
        QFETCH(QString, code);
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 3);
        // The cards leave as pictures only. With the run itself cancelled there is one offer of
        // the sent log and not a second one for a print.
        canvas.printRunAccepted = false;
        canvas.inPrintRun = [](PrintRunDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("exportPictures"))->click();
        };
        canvas.inExport = [&](PictureExportDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("folder"))
                ->setText(canvas.dir.filePath(QStringLiteral("pictures")));
            dialog.findChild<QLineEdit*>(QStringLiteral("pattern"))->setText(QStringLiteral("{CALL}"));
            auto* sentVia = dialog.findChild<QComboBox*>(QStringLiteral("sentVia"));
            // The default differs from the print run's, where the same box starts at Bureau:
            // pictures are expected to be sent electronically.
            QCOMPARE(sentVia->currentText(), QStringLiteral("Electronic"));
            if (!route.isEmpty())
                sentVia->setCurrentText(route);
        };
        // Answers in the order of the messages: Ok closes the one about the written pictures
        // without opening the folder, Yes accepts the log of sent cards.
        canvas.prompts.nextAnswers = {UserPrompts::Answer::Ok, UserPrompts::Answer::Yes};
        canvas.prompts.fileToPick = canvas.dir.filePath(QStringLiteral("sent.adi"));
        canvas.commands.OnCommand(cmd::PrintQsos);

        QCOMPARE(canvas.prompts.messages.size(), 2);
        QVERIFY(
            canvas.prompts.messages[1].text.startsWith(QStringLiteral("The pictures of 3 contacts were exported.")));
        QCOMPARE(canvas.prompts.fileDialogs, 1);
        // The letter must be in the file for all three contacts, and the loop below looks for the
        // same letter in the loaded list.
        QCOMPARE(ReadFixture(canvas.prompts.fileToPick).count("<QSL_SENT_VIA:1>" + code.toLatin1()), 3);
        const Qsos& log = canvas.session.Log();
        for (int i = 0; i < log.GetCount(); ++i)
            QCOMPARE(log.GetAt(i).Field(u"QSL_SENT_VIA"), code);
    }

    // A log of sent cards that the disk cannot take whole: the user is told so, and no contact
    // of the list counts as sent, so that the next "not yet sent" run prints them all again.
    void aSentLogWrittenShortMarksNoContact()
    {
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        // A folder of its own for the sent log, so that the limit set on it does not reach the PDF
        // file, which must still be printed in full.
        const QString full = canvas.dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(full));
        canvas.prompts.answer = UserPrompts::Answer::Yes;
        canvas.prompts.fileToPick = QDir(full).filePath(QStringLiteral("sent.adi"));
        QStringList status;
        connect(&canvas.commands, &SessionCommands::statusMessage, [&](const QString& text) { status << text; });
        // Made after the log is loaded and before the command runs; it stays in force until the
        // test returns, so the checks below happen under it.
        const SimulatedFullDisk disk(full, 100);
        // The command counts as handled even though the log could not be written; the failure is
        // told by a message and not by this result.
        QVERIFY(canvas.commands.OnCommand(cmd::PrintQsos));
        status.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("The label database: ")); });

        QVERIFY(QFile::exists(canvas.printers.pdfPath));
        // The first message is the offer after a print that went well, the second the error about
        // the file.
        QCOMPARE(canvas.prompts.messages.size(), 2);
        QCOMPARE(canvas.prompts.messages[1].text,
                 QStringLiteral("sent.adi could not be written, and no contact was marked as sent.\n"
                                "No space left on device"));
        QCOMPARE(int(canvas.prompts.messages[1].icon), int(UserPrompts::Icon::Error));
        QVERIFY(status.isEmpty());
        // No part of the log stays under the chosen name, so a short file cannot be taken for a
        // complete one.
        QVERIFY(!QFile::exists(canvas.prompts.fileToPick));
        // The marks in the list depend on the file having been written whole, so here every
        // contact must still read as not sent.
        const Qsos& log = canvas.session.Log();
        for (int i = 0; i < log.GetCount(); ++i)
            QCOMPARE(log.GetAt(i).Field(u"QSL_SENT"), QString());
    }

    void theChosenRunStaysWithTheSession()
    {
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 2);
        canvas.inPrintRun = [](PrintRunDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("layout"))->setCurrentIndex(1);
        };
        // Watches the session from before the command, to show that the choice is announced once
        // and not for each change made in the dialog.
        QSignalSpy chosen(&canvas.session, &Session::runOptionsChanged);
        canvas.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(int(canvas.session.RunOptions().layout), int(SheetLayout::OneUp));
        QVERIFY(QFile::exists(canvas.printers.pdfPath));
    }

    // What the print-run dialog shows at its next opening after a run that was printed,
    // cancelled, or cancelled after a calibration page: a printed run is kept whole, a
    // calibration page keeps the offsets it was printed with, a cancelled run nothing.
    void theNextRunStartsAsALaterRunLeftIt_data()
    {
        // The first two columns are what the user does, the last two what must be found later.
        // Offsets are kept after a calibration page or a print; everything else is kept only after
        // a print.
        QTest::addColumn<bool>("calibrate");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("offsetsKept");
        QTest::addColumn<bool>("runKept");
        QTest::newRow("printed") << false << true << true << true;
        QTest::newRow("calibrated, then printed") << true << true << true << true;
        QTest::newRow("calibrated, then cancelled") << true << false << true << false;
        QTest::newRow("cancelled") << false << false << false << false;
    }
    void theNextRunStartsAsALaterRunLeftIt()
    {
        QFETCH(bool, calibrate);
        QFETCH(bool, print);
        QFETCH(bool, offsetsKept);
        QFETCH(bool, runKept);
        const QDate from(2024, 3, 1);
        const QDate to(2024, 5, 31);
        {
            // Three canvases follow one another, each with a session of its own. The last can know
            // about the first two only through the stored settings.
            Canvas canvas;
            LoadContacts(canvas.session, canvas.logs.path(), 6);
            canvas.inPrintRun = [&](PrintRunDialog& dialog) {
                // The values set here differ from those a first dialog shows, so that a kept run
                // and a forgotten one can be told apart by every field compared at the end.
                dialog.findChild<QCheckBox*>(QStringLiteral("onlyUnsent"))->setChecked(true);
                dialog.findChild<QCheckBox*>(QStringLiteral("dateRange"))->setChecked(false);
                dialog.findChild<QLineEdit*>(QStringLiteral("callSearch"))->setText(QStringLiteral("dx"));
                dialog.findChild<QComboBox*>(QStringLiteral("order"))->setCurrentIndex(2);
                // The Band column clicked twice: by band, downwards.
                QHeaderView* header = dialog.findChild<QTableView*>(QStringLiteral("contacts"))->horizontalHeader();
                // The first click sorts the column upwards and the second turns it round, which is
                // what sortDescending reports later. The signal is sent directly, as the header
                // would on a click.
                for (int click = 0; click < 2; ++click)
                    emit header->sectionClicked(ContactTableModel::Band);
                dialog.findChild<QSpinBox*>(QStringLiteral("start"))->setValue(3);
                dialog.findChild<QCheckBox*>(QStringLiteral("fillLastSheet"))->setChecked(false);
                dialog.findChild<QDoubleSpinBox*>(QStringLiteral("offsetX"))->setValue(1.5);
                dialog.findChild<QDoubleSpinBox*>(QStringLiteral("offsetY"))->setValue(-2);
                // Clicked after the offsets are set, since the page is printed with the offsets in
                // the boxes at that moment and those are the ones to be kept.
                if (calibrate)
                    dialog.findChild<QPushButton*>(QStringLiteral("calibrate"))->click();
            };
            canvas.printRunAccepted = print;
            canvas.commands.OnCommand(cmd::PrintQsos);
            // A calibration page is a document as well, so the file is there even when the run is
            // then cancelled.
            QCOMPARE(QFile::exists(canvas.printers.pdfPath), calibrate || print);
        }
        {
            // A second run over a date range, with postcards.
            Canvas canvas;
            LoadContacts(canvas.session, canvas.logs.path(), 6);
            // Changes only the dates and the layout. The search, the order, the sorting and the
            // offsets found at the end therefore came from the first run and were carried through
            // this one.
            canvas.inPrintRun = [&](PrintRunDialog& dialog) {
                dialog.findChild<QCheckBox*>(QStringLiteral("dateRange"))->setChecked(true);
                dialog.findChild<QDateEdit*>(QStringLiteral("dateFrom"))->setDate(from);
                dialog.findChild<QDateEdit*>(QStringLiteral("dateTo"))->setDate(to);
                dialog.findChild<QComboBox*>(QStringLiteral("layout"))->setCurrentIndex(1);
            };
            canvas.printRunAccepted = print;
            canvas.commands.OnCommand(cmd::PrintQsos);
        }

        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 6);
        PrintRunOptions shown;
        ContactChoice choice;
        int rows = -1;
        // Changes nothing: options, choice and the number of rows are taken as the dialog opens
        // with them.
        canvas.inPrintRun = [&](PrintRunDialog& dialog) {
            shown = dialog.Options();
            choice = dialog.Choice();
            rows = dialog.findChild<QTableView*>(QStringLiteral("contacts"))->model()->rowCount();
        };
        canvas.printRunAccepted = false;
        canvas.commands.OnCommand(cmd::PrintQsos);
        // The row "calibrated, then cancelled" has 1.5 and -2 here, yet defaults in all that
        // follows.
        QCOMPARE(shown.offsetXMm, offsetsKept ? 1.5 : 0.0);
        QCOMPARE(shown.offsetYMm, offsetsKept ? -2.0 : 0.0);
        QCOMPARE(int(shown.layout), int(runKept ? SheetLayout::OneUp : SheetLayout::FourUp));
        QCOMPARE(shown.startPosition, 1);  // no other with postcards
        // The first run switched the filling off, so a kept run reads false; the value for a first
        // start is true.
        QCOMPARE(shown.fillLastSheet, !runKept);
        QCOMPARE(choice.filter.onlyUnsent, runKept);
        QCOMPARE(choice.filter.call, runKept ? QStringLiteral("dx") : QString());
        QCOMPARE(int(choice.order), int(runKept ? ContactOrder::Bureau : ContactOrder::Log));
        // The column clicked is stored along with the order. -1 stands for a list that was not
        // sorted by a column.
        QCOMPARE(choice.sortColumn, runKept ? int(ContactTableModel::Band) : -1);
        QCOMPARE(choice.sortDescending, runKept);
        QCOMPARE(choice.filter.from, runKept ? from : QDate());
        QCOMPARE(choice.filter.to, runKept ? to : QDate());
        // The contacts of the log have no dates, so a range kept shows none of them.
        QCOMPARE(rows, runKept ? 0 : 6);
    }

    // The four-up choices, kept from one run to the next; the start position moves on to the
    // first card a run without blank cards left on its last sheet, and is 1 after a full sheet.
    void theSheetChoicesAreKept_data()
    {
        // Without blank cards the next start is (start - 1 + contacts) mod 4, plus 1. Three cards
        // from 4 give 6 mod 4 = 2, so 3; three from 2 give 4 mod 4 = 0, so 1.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<int>("contacts");
        QTest::addColumn<int>("nextStart");
        QTest::newRow("three cards from 4 end at 2 of the next sheet") << 4 << false << 3 << 3;
        QTest::newRow("three cards from 1") << 1 << false << 3 << 4;
        QTest::newRow("one card") << 3 << false << 1 << 4;
        QTest::newRow("the sheet used up") << 2 << false << 3 << 1;
        QTest::newRow("two sheets used up") << 1 << false << 8 << 1;
        // The card goes on position 2 and blank cards take up the rest, so the next run begins on
        // a new sheet at 1, where without filling it would be 3.
        QTest::newRow("the rest filled with blank cards") << 2 << true << 1 << 1;
    }
    void theSheetChoicesAreKept()
    {
        QFETCH(int, start);
        QFETCH(bool, fill);
        QFETCH(int, contacts);
        QFETCH(int, nextStart);
        {
            // This canvas is gone before the next one is made, so the position is handed on
            // through the settings and not through the session.
            Canvas canvas;
            LoadContacts(canvas.session, canvas.logs.path(), contacts);
            canvas.inPrintRun = [&](PrintRunDialog& dialog) {
                dialog.findChild<QSpinBox*>(QStringLiteral("start"))->setValue(start);
                dialog.findChild<QCheckBox*>(QStringLiteral("fillLastSheet"))->setChecked(fill);
            };
            canvas.commands.OnCommand(cmd::PrintQsos);
            QVERIFY(QFile::exists(canvas.printers.pdfPath));
        }
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 3);
        PrintRunOptions shown;
        // Reads the options that the dialog opened with. The run is cancelled afterwards, so the
        // three contacts loaded here have no effect on the position compared.
        canvas.inPrintRun = [&](PrintRunDialog& dialog) { shown = dialog.Options(); };
        canvas.printRunAccepted = false;
        canvas.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(int(shown.layout), int(SheetLayout::FourUp));
        QCOMPARE(shown.startPosition, nextStart);
        QCOMPARE(shown.fillLastSheet, fill);
    }

    // A run one side at a time onto paper prints the fronts, asks for the sheets to be put back
    // turned over, and prints the backs on Continue, from the last sheet for a printer that puts
    // them face down; Cancel there prints no backs and offers no log of sent cards.
    void aRunOneSideAtATimeWaitsForTheSheets_data()
    {
        QTest::addColumn<int>("answer");                // at the question, 0 for Continue
        // With Continue the last document holds the backs and begins with the second sheet, the
        // one with DX5. With Cancel the fronts are the last document, in the usual order.
        QTest::addColumn<QStringList>("lastDocument");  // the words of its pages, the call on each
        // Continue brings the question and then the offer of the sent log, two messages; Cancel
        // leaves the question alone.
        QTest::addColumn<int>("messages");
        QTest::newRow("Continue: the backs, the last sheet first") << 0 << QStringList{"DX5", "DX1"} << 2;
        QTest::newRow("Cancel: the fronts alone") << 1 << QStringList{"DX1", "DX5"} << 1;
    }
    void aRunOneSideAtATimeWaitsForTheSheets()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, lastDocument);
        QFETCH(int, messages);
        REQUIRE_PDFTOTEXT();
        Canvas canvas;
        AddBack(canvas.design());
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        canvas.inPrintRun = [](PrintRunDialog& dialog) {
            // Both sides are chosen first, then the way they are printed, one side at a time.
            dialog.findChild<QComboBox*>(QStringLiteral("sides"))->setCurrentIndex(2);
            dialog.findChild<QComboBox*>(QStringLiteral("twoSided"))->setCurrentIndex(1);
        };
        canvas.prompts.nextChoices = {answer};
        canvas.commands.OnCommand(cmd::PrintQsos);
        // One choice of a printer serves both documents; the user is not asked again between
        // fronts and backs.
        QCOMPARE(canvas.printers.dialogs, 1);
        QCOMPARE(canvas.prompts.messages.size(), messages);
        QCOMPARE(canvas.prompts.messages[0].text,
                 QStringLiteral("Turn the printed sheets over and put them back in the tray, then press Continue"));
        QCOMPARE(canvas.prompts.messages[0].choices, (QStringList{"Continue", "Cancel"}));

        // The printer of the test writes each document into the same file: the last one is left.
        const PdfText pdf = ReadPdf(canvas.printers.pdfPath);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, 2);
        const bool backs = answer == 0;
        // Five cards on two sheets are filled up to eight, and blank cards have their back as
        // well. The document holds one side only, so the other side's text must not occur in it.
        QCOMPARE(pdf.Count(QStringLiteral("BACK")), backs ? 8 : 0);
        QCOMPARE(pdf.Count(QStringLiteral("QSL")), backs ? 0 : 8);
        // Finding the right call on each page shows the order of the sheets, which the counts
        // above cannot tell.
        for (int page = 0; page < 2; ++page) {
            QVERIFY2(std::any_of(pdf.words.begin(), pdf.words.end(),
                                 [&](const PdfWord& w) { return w.page == page && w.text == lastDocument[page]; }),
                     qPrintable(lastDocument[page]));
        }
    }

    // The sides a run printed come back for the next two-sided design; a design without a back
    // offers its front only and leaves the choice kept, and a back for cards whose fronts came
    // printed starts at its back.
    void theSidesComeBackForTwoSidedDesigns()
    {
        // Prints one run of a new design and returns the side offered and whether it could be
        // changed. As init() does not run between the calls, each sees what the ones before it
        // stored.
        const auto nextRun = [](const std::function<void(Design&)>& make, int choose) {
            Canvas canvas;
            make(canvas.design());
            LoadContacts(canvas.session, canvas.logs.path(), 1);
            std::pair<QString, bool> shown;
            canvas.inPrintRun = [&](PrintRunDialog& dialog) {
                auto* sides = dialog.findChild<QComboBox*>(QStringLiteral("sides"));
                // Read before the new choice is made, so the result tells what was kept and not
                // what this call selects.
                shown = {sides->currentText(), sides->isEnabled()};
                if (choose >= 0)
                    sides->setCurrentIndex(choose);
            };
            canvas.commands.OnCommand(cmd::PrintQsos);
            return shown;
        };
        const auto twoSided = [](Design& design) { AddBack(design); };
        const auto oneSided = [](Design&) {};
        // Clearing the design with its own face empties the front and keeps the size; the back
        // added afterwards is then the only side with anything on it.
        const auto backOnly = [](Design& design) {
            design.Clear(design.Face());
            AddBack(design);
        };
        // The choice of this call shows up in the next one. In the third the design has no back
        // and offers a fixed "Front", and neither that run nor the one of the back alone replaces
        // "Both sides", which the last call finds again.
        QCOMPARE(nextRun(twoSided, 2), std::make_pair(QStringLiteral("Front"), true));
        QCOMPARE(nextRun(twoSided, -1), std::make_pair(QStringLiteral("Both sides"), true));
        QCOMPARE(nextRun(oneSided, -1), std::make_pair(QStringLiteral("Front"), false));
        QCOMPARE(nextRun(backOnly, 0), std::make_pair(QStringLiteral("Back"), true));
        QCOMPARE(nextRun(twoSided, -1), std::make_pair(QStringLiteral("Both sides"), true));
    }

    void aCancelledPrintRunPrintsNothing()
    {
        // The dialog comes up once and is refused. Nothing that follows a run may happen: no
        // choice of a printer, no file, no offer of a sent log and no change to the design.
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        canvas.printRunAccepted = false;
        canvas.commands.OnCommand(cmd::PrintQsos);
        QCOMPARE(canvas.printRuns, 1);
        QCOMPARE(canvas.printers.dialogs, 0);
        QVERIFY(canvas.prompts.messages.isEmpty());
        QVERIFY(!QFile::exists(canvas.printers.pdfPath));
        QCOMPARE(FieldTexts(canvas.design()), (QStringList{"his call", "GMT", ""}));
        QCOMPARE(canvas.design().UndoStack().count(), 0);
    }

    void designPrintsKeepTheFieldTexts_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("withoutDialog");
        QTest::addColumn<int>("previews");
        // Whether the status bar says where the page went: only Quick Print chooses no printer.
        QTest::addColumn<bool>("saysWhere");
        // The three commands print the same page and differ in how they reach a printer: through
        // the dialog, directly, or through the preview.
        QTest::newRow("Print") << cmd::FilePrint << 1 << 0 << 0 << false;
        QTest::newRow("Quick Print") << cmd::FilePrintDirect << 0 << 1 << 0 << true;
        QTest::newRow("Print Preview") << cmd::FilePrintPreview << 0 << 0 << 1 << false;
    }
    void designPrintsKeepTheFieldTexts()
    {
        QFETCH(int, command);
        QFETCH(int, dialogs);
        QFETCH(int, withoutDialog);
        QFETCH(int, previews);
        QFETCH(bool, saysWhere);
        REQUIRE_PDFTOTEXT();
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 5);
        // Taken while the zoom is 2, to be compared with the design after the print.
        const QByteArray before = canvas.design().ToBytes();
        QStringList status;
        connect(&canvas.commands, &SessionCommands::statusMessage, [&](const QString& text) { status << text; });
        canvas.commands.OnCommand(command);
        QCOMPARE(
            status,
            saysWhere
                ? QStringList{QStringLiteral("Quick Print: 4 blank cards printed to %1").arg(canvas.printers.pdfPath)}
                : QStringList{});
        QCOMPARE(canvas.printers.dialogs, dialogs);
        QCOMPARE(canvas.printers.withoutDialog, withoutDialog);
        QCOMPARE(canvas.printers.previews, previews);

        // One page of four blank cards: no contact, no field text.
        const PdfText pdf = ReadPdf(canvas.printers.pdfPath);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.Count(QStringLiteral("QSL")), 4);
        // Contacts are loaded, but these commands print the design itself: the four words are the
        // four texts "QSL", so neither a call nor the typed "GMT" may appear.
        QCOMPARE(pdf.words.size(), 4);

        Design& design = canvas.design();
        QCOMPARE(design.Zoom(), 1);
        QVERIFY(design.Elements().Selection().empty());
        QCOMPARE(FieldTexts(design), (QStringList{"his call", "GMT", ""}));
        QCOMPARE(design.UndoStack().count(), 0);
        // Printing left the zoom at 1. It is put back to the value it had when the bytes were
        // taken, so that any difference left comes from the print.
        design.SetZoom(2);
        QCOMPARE(design.ToBytes(), before);
    }

    // A run sets the printer to its stock's paper; Print, Quick Print and Print Preview then put
    // their blank cards on that stock, on its paper.
    void blankCardsGoOnTheLastRunsStock_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("cards");
        QTest::newRow("Print, US Letter") << cmd::FilePrint << "US Letter, 4 cards 3.5 × 5.5 in" << 4;
        QTest::newRow("Quick Print, three cards upright")
            << cmd::FilePrintDirect << "A4, 3 cards 140 × 90 mm upright" << 3;
        QTest::newRow("Print Preview, photo paper") << cmd::FilePrintPreview << "Photo paper 6 × 4 in, 1 card" << 1;
    }
    void blankCardsGoOnTheLastRunsStock()
    {
        QFETCH(int, command);
        QFETCH(QString, stock);
        QFETCH(int, cards);
        REQUIRE_PDFTOTEXT();
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 2);
        canvas.inPrintRun = [stock](PrintRunDialog& dialog) {
            auto* stocks = dialog.findChild<QComboBox*>(QStringLiteral("layout"));
            // The stock is found by its full text, so the names in the table above have to match
            // those of the built-in stocks letter for letter.
            stocks->setCurrentIndex(stocks->findText(stock));
        };
        canvas.commands.OnCommand(cmd::PrintQsos);
        // The expected paper is derived from the stock itself; the name must be a built-in one, as
        // the result of Find is used without a check.
        const QPageLayout paper = PdfFileOutput::ForStock(*CardStocks::Find(CardStocks::BuiltIn(), stock));
        QCOMPARE(canvas.printers.papers.size(), 1);
        // Compares the sizes and not the names of the papers, so the same paper under another name
        // still counts as equal.
        QVERIFY(canvas.printers.papers[0].pageSize().isEquivalentTo(paper.pageSize()));
        QCOMPARE(canvas.printers.papers[0].orientation(), paper.orientation());
        // Proves that the run wrote its file and takes it away, so that the document read below
        // can only be the one of the second command.
        QVERIFY(QFile::remove(canvas.printers.pdfPath));

        canvas.commands.OnCommand(command);
        QCOMPARE(canvas.printers.papers.size(), 2);
        QVERIFY(canvas.printers.papers[1].pageSize().isEquivalentTo(paper.pageSize()));
        const PdfText pdf = ReadPdf(canvas.printers.pdfPath);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.Count(QStringLiteral("QSL")), cards);
    }

    // A label's run offers the stocks that take its face, and its blank page goes on one of them
    // when the last run's stock does not take it.
    void aLabelPrintsOnTheStocksThatTakeIt()
    {
        REQUIRE_PDFTOTEXT();
        Canvas canvas;
        Design& design = canvas.design();
        // The canvas begins with a card, so the design is cleared to the label's face and filled
        // again; clearing took the elements with it.
        design.Clear(*CardFace::FromMm(63.5, 38.1));
        FillDesign(design);
        LoadContacts(canvas.session, canvas.logs.path(), 2);
        QStringList offered;
        canvas.inPrintRun = [&offered](PrintRunDialog& dialog) {
            const auto* stocks = dialog.findChild<QComboBox*>(QStringLiteral("layout"));
            for (int i = 0; i < stocks->count(); ++i)
                if (!stocks->itemText(i).isEmpty())
                    offered << stocks->itemText(i);
        };
        // This run is only there to list the stocks. As it is cancelled it stores none, and the
        // blank page below has to find a stock that takes the label.
        canvas.printRunAccepted = false;
        canvas.commands.OnCommand(cmd::PrintQsos);
        QVERIFY2(offered.contains(QStringLiteral("Avery L7160")), qPrintable(offered.join(u',')));
        // Neither a sheet of cards nor a sheet of labels of another size, here 99.1 by 38.1 mm,
        // may be offered for a face of 63.5 by 38.1 mm.
        QVERIFY(!offered.contains(QStringLiteral("A4, 4 cards 90 × 140 mm")));
        QVERIFY(!offered.contains(QStringLiteral("Avery L7163")));

        canvas.commands.OnCommand(cmd::FilePrintDirect);
        // A single paper was set, by Quick Print; the cancelled run before it set none.
        QCOMPARE(canvas.printers.papers.size(), 1);
        QVERIFY(canvas.printers.papers[0].pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
        const PdfText pdf = ReadPdf(canvas.printers.pdfPath);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, 1);
        // A sheet of this label holds 21, and the blank page fills each of them.
        QCOMPARE(pdf.Count(QStringLiteral("QSL")), 21);
    }

    void withoutAPrinterNothingIsPrinted_data()
    {
        // A dialog that the user cancels needs no message, so the text is empty there; a missing
        // printer has to be reported.
        QTest::addColumn<int>("command");
        QTest::addColumn<PrinterAccess::Choice::Status>("answer");
        QTest::addColumn<QString>("message");
        const auto cancelled = PrinterAccess::Choice::Status::Cancelled;
        const auto none = PrinterAccess::Choice::Status::NoPrinter;
        const QString noPrinter = QStringLiteral("No printer is available.");
        QTest::newRow("Print QSO, dialog cancelled") << cmd::PrintQsos << cancelled << QString();
        QTest::newRow("Print, dialog cancelled") << cmd::FilePrint << cancelled << QString();
        QTest::newRow("Print QSO, no printer") << cmd::PrintQsos << none << noPrinter;
        QTest::newRow("Quick Print, no printer") << cmd::FilePrintDirect << none << noPrinter;
    }
    void withoutAPrinterNothingIsPrinted()
    {
        QFETCH(int, command);
        QFETCH(PrinterAccess::Choice::Status, answer);
        QFETCH(QString, message);
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 2);
        // Set before the command, this is what the choice of a printer answers, with or without a
        // dialog.
        canvas.printers.answer = answer;
        canvas.commands.OnCommand(command);
        QVERIFY(!QFile::exists(canvas.printers.pdfPath));
        QCOMPARE(canvas.prompts.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QVERIFY(canvas.prompts.messages[0].text.startsWith(message));
            QCOMPARE(canvas.prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
            QCOMPARE(int(canvas.prompts.messages[0].icon), int(UserPrompts::Icon::Error));
        }
        QCOMPARE(FieldTexts(canvas.design()), (QStringList{"his call", "GMT", ""}));
        QCOMPARE(canvas.design().UndoStack().count(), 0);
    }

    void aJobThatCannotStartIsReported()
    {
        Canvas canvas;
        LoadContacts(canvas.session, canvas.logs.path(), 2);
        // The folder "gone" does not exist, so the file cannot be opened and the job fails at its
        // start.
        canvas.printers.pdfPath = canvas.dir.filePath(QStringLiteral("gone/cards.pdf"));
        canvas.commands.OnCommand(cmd::PrintQsos);
        // The error is the only message: a job that did not start must not go on to offer the log
        // of sent cards.
        QCOMPARE(canvas.prompts.messages.size(), 1);
        QVERIFY(canvas.prompts.messages[0].text.startsWith(QStringLiteral("The print job could not be started.")));
        QCOMPARE(canvas.prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
        QCOMPARE(int(canvas.prompts.messages[0].icon), int(UserPrompts::Icon::Error));
        QCOMPARE(FieldTexts(canvas.design()), (QStringList{"his call", "GMT", ""}));
    }

    void cancelInTheProgressStopsTheJobAndLeavesNoFile()
    {
        Canvas canvas;
        // Enough cards for the progress to be seen and cancelled before the job is done.
        LoadContacts(canvas.session, canvas.logs.path(), 40);
        QString shown;
        QTimer watcher;
        // An interval of 0 fires whenever events are handled. The command does not return until
        // the job is over, so the click has to come from a timer that runs while the job handles
        // its events.
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            auto* progress = canvas.window.findChild<QProgressDialog*>();
            // The dialog may exist before it is shown or has a text. The timer then simply tries
            // again at its next turn.
            if (!progress || !progress->isVisible() || progress->labelText().isEmpty())
                return;
            shown = progress->labelText();
            // Stopped before the click, so that events handled during the click cannot lead to a
            // second one.
            watcher.stop();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        watcher.start();
        canvas.commands.OnCommand(cmd::PrintQsos);
        // Also fails when the watcher never saw the dialog, as the text is then still empty.
        QVERIFY(shown.startsWith(QStringLiteral("Printing card ")));
        QVERIFY(shown.endsWith(QStringLiteral(" of 40")));
        QVERIFY(!QFile::exists(canvas.printers.pdfPath));
        // Looks at the whole folder, not just at the PDF's name, so a partly written file under
        // another name would be noticed. The loaded log does not count, as it lies in the folder
        // of its own.
        QCOMPARE(QDir(canvas.dir.path()).entryList(QDir::Files).size(), 0);
        QVERIFY(canvas.prompts.messages.isEmpty());
        QVERIFY(!canvas.window.findChild<QProgressDialog*>());
        QCOMPARE(FieldTexts(canvas.design()), (QStringList{"his call", "GMT", ""}));
    }

private:
    // A member of the test class, so the settings it provides last from before initTestCase to the
    // end of the last test.
    OwnSettings m_settings;
};

// Makes the application object and runs the slots. The file included after it holds the
// meta-object code of the class, which is needed here because the class is declared in a source
// file and not in a header.
QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
