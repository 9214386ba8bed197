// The program as a whole: the real canvas in the real frame. The ribbon's buttons follow the
// canvas's state at once, one press of the Delete key asks once, the window's title follows the
// design, and closing a changed design asks first.

#include "FixtureFiles.h"
#include "RealApp.h"

#include "app/CommandActions.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "canvas/ChildView.h"
#include "document/Session.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives a running program, frame and canvas included, and reads the outcome back from actions,
// labels, the design and the session's log. Every test builds its own RealApp, so nothing carries
// over in it. The prompts object plays the user: a test sets the answer or the file to pick before
// it triggers a command, because the question comes up while the command runs, and then looks in
// messages for what was asked. Checks that wait for a refresh of the commands poll with QTRY_
// macros; plain checks after them rely on that refresh.
class TestAppCanvas : public QObject {
    Q_OBJECT

private slots:
    void fileCommandsAreUsableOnAnEmptyCard()
    {
        RealApp a;
        for (int command : {cmd::FileNew, cmd::FileOpen, cmd::FileSave, cmd::FileSaveAs, cmd::FilePrintDirect,
                            cmd::InsertTextBox, cmd::LoadQsosAdif, cmd::ZoomIn})
            QVERIFY2(a.Enabled(command), qPrintable(QString::number(command)));
        // With nothing done, nothing selected and no log loaded, these have nothing to work on.
        // The command's number goes into the message, since the loop would otherwise not tell
        // which one failed.
        for (int command : {cmd::EditUndo, cmd::Delete, cmd::AlignLeft, cmd::PrintQsos, cmd::SameWidth})
            QVERIFY2(!a.Enabled(command), qPrintable(QString::number(command)));
    }

    void buttonsFollowTheSelectionAtOnce()
    {
        RealApp a;
        CControlRect* first = a.Insert(enmText, {10, 10, 80, 26});
        CControlRect* second = a.Insert(enmText, {100, 10, 170, 26});
        // Inserting selects the new element: one selected.
        QTRY_VERIFY(a.Enabled(cmd::Delete));
        QVERIFY(!a.Enabled(cmd::AlignLeft));
        QVERIFY(a.Enabled(cmd::EditUndo));
        QCOMPARE(a.Frame()->Actions()->Action(cmd::EditUndo)->text(), QStringLiteral("Undo Insert"));
        // Ctrl+click adds the first element to the selection and keeps the second, which its
        // insertion had selected.
        QTest::mouseClick(a.view, Qt::LeftButton, Qt::ControlModifier, QPoint(30, 15));
        QTRY_VERIFY(a.Enabled(cmd::AlignLeft));
        // The order counts in this comparison: second was selected by being inserted last, first
        // was added by the click.
        QCOMPARE(a.view->GetDesign().Elements().Selection(), (std::vector<const CControlRect*>{second, first}));
    }

    void theChosenToolShowsCheckedUntilTheClick()
    {
        RealApp a;
        QAction* textBox = a.Frame()->Actions()->Action(cmd::InsertTextBox);
        textBox->trigger();
        QTRY_VERIFY(textBox->isChecked());
        // The tools exclude each other: choosing the text box takes the check mark from Select,
        // and placing the box gives it back.
        QVERIFY(!a.Frame()->Actions()->Action(cmd::Select)->isChecked());
        QTest::mouseClick(a.view, Qt::LeftButton, {}, QPoint(100, 100));
        QTRY_VERIFY(!textBox->isChecked());
        QVERIFY(a.Frame()->Actions()->Action(cmd::Select)->isChecked());
        QCOMPARE(a.view->GetDesign().Elements().Count(), 1);
    }

    void oneDeleteKeyPressAsksOnce()
    {
        RealApp a;
        a.Insert(enmText, {10, 10, 80, 26});
        a.Insert(enmText, {100, 10, 170, 26});
        QTRY_VERIFY(a.Enabled(cmd::Delete));
        // Set before the key is sent, as the question is answered inside keyClick. A press that
        // asked twice would leave two messages instead of one.
        a.prompts.answer = UserPrompts::Answer::Yes;
        a.view->setFocus();
        QTest::keyClick(a.view, Qt::Key_Delete);
        QCOMPARE(a.prompts.messages.size(), 1);
        QCOMPARE(a.view->GetDesign().Elements().Count(), 1);
    }

    void theTitleFollowsTheDesign()
    {
        RealApp a;
        const QString app = QCoreApplication::applicationName();
        // The titles here are compared without polling, so the asterisk of a changed design has to
        // be in place as soon as Insert returns.
        QCOMPARE(a.Frame()->windowTitle(), QStringLiteral("Untitled - %1").arg(app));
        a.Insert(enumRect, {10, 10, 50, 50});
        QCOMPARE(a.Frame()->windowTitle(), QStringLiteral("*Untitled - %1").arg(app));
    }

    // Ctrl+Page Down and Ctrl+Page Up choose the back and the front, wherever the keyboard is;
    // the buttons, the title and the canvas follow, and the design stays unchanged.
    void theKeysChooseTheSideAndTheWindowSaysWhich()
    {
        RealApp a;
        const QString app = QCoreApplication::applicationName();
        Design& design = a.view->GetDesign();
        a.Frame()->Actions()->Action(cmd::AddBackSide)->trigger();
        // Lets events already posted run once, so that the title and the check marks have caught
        // up before they are compared.
        QTest::qWait(0);
        // Adding a side is itself a change. Marking the stack clean here keeps the asterisk out of
        // the expected titles and lets the last check judge the switching of sides alone.
        design.UndoStack().setClean();
        QCOMPARE(a.Frame()->windowTitle(), QStringLiteral("Untitled (Back) - %1").arg(app));
        QAction* front = a.Frame()->Actions()->Action(cmd::ShowFront);
        QAction* back = a.Frame()->Actions()->Action(cmd::ShowBack);
        QVERIFY(back->isChecked() && !front->isChecked());

        // Qt hands a shortcut to its action only in an active window, so the keys below need the
        // frame to be active first.
        a.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.Frame()));
        QTest::keyClick(a.Frame(), Qt::Key_PageUp, Qt::ControlModifier);
        QTest::qWait(0);
        QCOMPARE(design.ShownSide(), Side::Front);
        QVERIFY(front->isChecked() && !back->isChecked());
        QCOMPARE(a.Frame()->windowTitle(), QStringLiteral("Untitled (Front) - %1").arg(app));
        QTest::keyClick(a.view, Qt::Key_PageDown, Qt::ControlModifier);
        QTest::qWait(0);
        QCOMPARE(design.ShownSide(), Side::Back);
        QCOMPARE(a.Frame()->windowTitle(), QStringLiteral("Untitled (Back) - %1").arg(app));
        QVERIFY(!design.IsModified());
    }

    void theLoadedLogShowsOnTheStatusBarAndCanBeCleared()
    {
        RealApp a;
        const auto count = [&a] { return a.Frame()->findChild<QLabel*>(QStringLiteral("QsoCount"))->text(); };
        QCOMPARE(count(), QStringLiteral("No QSOs loaded"));
        QVERIFY(!a.Enabled(cmd::ClearQsos));

        a.prompts.fileToPick = a.env.Documents() + QStringLiteral("/log.adi");
        QFile log(a.prompts.fileToPick);
        QVERIFY(log.open(QIODevice::WriteOnly));
        // In ADIF the number in a tag is the length of its value, 4 for ZZ1A, and each EOR ends
        // one record: two contacts.
        log.write("<EOH><CALL:4>ZZ1A<EOR><CALL:4>ZZ2B<EOR>");
        log.close();
        a.Frame()->Actions()->Action(cmd::LoadQsosAdif)->trigger();
        QTRY_VERIFY(a.Enabled(cmd::ClearQsos));
        QCOMPARE(count(), QStringLiteral("2 QSOs loaded"));
        // Loading the same contacts again asks first; Cancel takes the load back.
        a.prompts.nextChoices = {2};
        // The choice is an index from 0 into the list compared below: 2 is Cancel, so the count
        // stays at 2. Later, 0 is Add Them Again and gives 2 + 2 = 4.
        a.Frame()->Actions()->Action(cmd::LoadQsosAdif)->trigger();
        QCOMPARE(a.prompts.messages.last().text, QStringLiteral("2 of these contacts are already loaded."));
        QCOMPARE(
            a.prompts.messages.last().choices,
            (QStringList{QStringLiteral("&Add Them Again"), QStringLiteral("&Skip Them"), QStringLiteral("&Cancel")}));
        QCOMPARE(count(), QStringLiteral("2 QSOs loaded"));
        a.prompts.nextChoices = {0};
        a.Frame()->Actions()->Action(cmd::LoadQsosAdif)->trigger();  // Load still appends
        QCOMPARE(count(), QStringLiteral("4 QSOs loaded"));
        QVERIFY(a.Enabled(cmd::ClearQsos));
        QVERIFY(a.Enabled(cmd::PrintQsos));

        a.Frame()->Actions()->Action(cmd::ClearQsos)->trigger();
        QTRY_VERIFY(!a.Enabled(cmd::ClearQsos));
        QCOMPARE(a.session.Log().GetCount(), 0);
        QCOMPARE(count(), QStringLiteral("No QSOs loaded"));
        QCOMPARE(a.Frame()->findChild<QLabel*>(QStringLiteral("StatusMessage"))->text(),
                 QStringLiteral("QSOs cleared."));
        QVERIFY(!a.Enabled(cmd::PrintQsos));
        // Clearing empties the list in the program and leaves the file on disk alone.
        QVERIFY(log.exists());
    }

    // The log loaded last is offered at the next start, beside the count of loaded contacts, and
    // loaded only when the user asks; it is offered again once the list is cleared, but not while
    // a log is loaded, nor once its file is gone.
    void theLastLogIsOfferedAtTheNextStart()
    {
        QTemporaryDir logs;
        const QString path =
            WriteFixture(logs.filePath(QStringLiteral("log.adi")), "<EOH><CALL:4>ZZ1A<EOR><CALL:4>ZZ2B<EOR>");
        // The settings are written by the function passed in, because the offer is made from what
        // the start finds there. The folder is declared before the program and so outlives it.
        RealApp a([&] {
            TempEnvironment::SetValue(QStringLiteral("Settings/LastLog"), path);
            TempEnvironment::SetValue(QStringLiteral("Settings/LastLogContacts"), 2);
        });
        auto* offer = a.Frame()->findChild<QToolButton*>(QStringLiteral("LoadLastLog"));
        QVERIFY(offer);
        QCOMPARE(a.session.Log().GetCount(), 0);
        QVERIFY(offer->isVisible());
        QCOMPARE(offer->text(), QStringLiteral("Load Last Log: log.adi, 2 contacts"));

        QTest::mouseClick(offer, Qt::LeftButton);
        QTRY_COMPARE(a.session.Log().GetCount(), 2);
        QCOMPARE(a.prompts.Texts(), QStringList{QStringLiteral("Loaded 2 QSOs from log.adi.\r\nReady to Print QSLs.")});
        QTRY_VERIFY(!offer->isVisible());

        a.Frame()->Actions()->Action(cmd::ClearQsos)->trigger();
        QTRY_VERIFY(offer->isVisible());
        QVERIFY(QFile::remove(path));
        // Asks for the refresh directly, so the plain check after it sees the button judged
        // against the removed file.
        a.Frame()->UpdateCommandUI();
        QVERIFY(!offer->isVisible());
    }

    // A log loaded is the one the next start offers, with what the file held.
    void aLoadedLogIsRememberedForTheNextStart()
    {
        RealApp a;
        a.prompts.fileToPick = WriteFixture(a.env.Documents() + QStringLiteral("/three.adi"),
                                            "<EOH><CALL:4>ZZ1A<EOR><CALL:4>ZZ2B<EOR><CALL:4>ZZ3C<EOR>");
        a.Frame()->Actions()->Action(cmd::LoadQsosAdif)->trigger();
        QTRY_COMPARE(TempEnvironment::Value(QStringLiteral("Settings/LastLog")).toString(), a.prompts.fileToPick);
        // These are the two settings the test before this one starts from, so both halves of the
        // round trip are covered.
        QCOMPARE(TempEnvironment::Value(QStringLiteral("Settings/LastLogContacts")).toInt(), 3);
    }

    void theRibbonNamesThePreviewedContact()
    {
        RealApp a;
        auto* button = a.Frame()->GetRibbon()->FindButton(cmd::PreviewContact);
        QVERIFY(!button->isEnabled());
        a.prompts.fileToPick = a.env.Documents() + QStringLiteral("/log.adi");
        QFile log(a.prompts.fileToPick);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("<EOH><CALL:4>ZZ1A<EOR><CALL:4>ZZ2B<EOR><CALL:4>ZZ3C<EOR>");
        log.close();
        a.Frame()->Actions()->Action(cmd::LoadQsosAdif)->trigger();
        QTRY_VERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Preview"));
        // The first step previews contact 1 and the second contact 2 of the three; PreviewDesign
        // then drops the position from the text again.
        a.Frame()->Actions()->Action(cmd::PreviewNext)->trigger();
        a.Frame()->Actions()->Action(cmd::PreviewNext)->trigger();
        QTRY_COMPARE(button->text(), QStringLiteral("Preview: 2 of 3"));
        a.Frame()->Actions()->Action(cmd::PreviewDesign)->trigger();
        QTRY_COMPARE(button->text(), QStringLiteral("Preview"));
    }

    void closingAChangedDesignAsks()
    {
        RealApp a;
        a.Insert(enumRect, {10, 10, 50, 50});
        // Cancel keeps the window: close returns false and the frame stays visible. No lets the
        // second close succeed.
        a.prompts.answer = UserPrompts::Answer::Cancel;
        QVERIFY(!a.Frame()->close());
        QVERIFY(a.Frame()->isVisible());
        QCOMPARE(a.prompts.messages.size(), 1);
        a.prompts.answer = UserPrompts::Answer::No;
        QVERIFY(a.Frame()->close());
    }
};

// QTEST_MAIN supplies the application object the widgets need and runs the slots. The moc file has
// to be included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAppCanvas)
#include "tst_app_canvas.moc"
