// The open design kept safe: its recovery copy written while it has unsaved changes and removed
// when they are saved or given up, copies of a program that ended offered again, and changes to
// its file made by other programs noticed and asked about.

#include "GuardedDesign.h"
#include "HostileFiles.h"
#include "ui/recovery/RecoverySettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWindow>

// Runs a DesignGuard through the Guarded fixture and checks what it leaves in the recovery folder,
// what it asks and how the design ends up. Tests of orphans leave the copies first, then call
// Start() and OfferOrphans(). Tests of changes on disk open a card and rewrite its file, then call
// CheckDisk() or let the watcher notice. The test prompts reply from values kept in them, so the
// answer has to be set before the step that asks. Every test that needs a design builds its own
// Guarded.
class TestDesignGuard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends the writable locations of QStandardPaths to test folders, away from the user's own
        // data. It has to be on before such a path is asked for.
        QStandardPaths::setTestModeEnabled(true);
        // QStandardPaths builds this name into its application folders; without it the name of the
        // test executable would stand there.
        QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint"));
    }

    void theCopyFollowsUnsavedChangesUntilTheyAreSavedOrGivenUp_data()
    {
        // The number picks the branch of the switch in the test: 0 saves, 1 starts a new card and
        // answers No, 2 destroys the guard, and 3 falls to the default and undoes.
        QTest::addColumn<int>("end");
        QTest::newRow("saved") << 0;
        QTest::newRow("a new card, changes not saved") << 1;
        QTest::newRow("the program closed normally") << 2;
        QTest::newRow("undone back to the file") << 3;
    }

    void theCopyFollowsUnsavedChangesUntilTheyAreSavedOrGivenUp()
    {
        QFETCH(int, end);
        Guarded g;
        g.Start();
        const QString path = g.Path(QStringLiteral("card.mevqsl"));
        g.OpenCard(path, 1);
        // An unchanged card has no copy, so the one found below comes from the insert.
        QVERIFY(g.Copies().empty());

        Insert(g.design(), {100, 100, 140, 140});
        // The copy need not be there when Insert() returns; QTRY_COMPARE keeps the event loop
        // running until it appears or the time is up.
        QTRY_COMPARE(g.Copies().size(), size_t(1));
        const RecoveryEntry entry = g.Copies().front();
        QCOMPARE(entry.copy, QStringLiteral("card.mevqsl"));
        QCOMPARE(entry.design, path);
        // The writer is what tells the copy of a running program from an orphan.
        QCOMPARE(entry.writer, ProcessIdentity::Current());
        QFile copy(QDir(g.Folder()).filePath(entry.copy));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy holds the design with the inserted element, not the card as it is in its file.
        QCOMPARE(copy.readAll(), g.design().ToBytes());
        copy.close();

        switch (end) {
        case 0: QVERIFY(g.Files().Save()); break;
        case 1:
            // Set before New(), which asks about the unsaved change; No gives it up.
            g.prompts.answer = UserPrompts::Answer::No;
            g.Files().New();
            break;
        // Destroying the guard stands for the normal end of the program, which must leave nothing
        // to offer at the next start.
        case 2: g.guard.reset(); break;
        // One undo takes back the only insert, so the design matches its file again.
        default: g.design().UndoStack().undo(); break;
        }
        // The list of copies and the file itself are checked apart, since one could go without the
        // other.
        QVERIFY(g.Copies().empty());
        QVERIFY(!copy.exists());
    }

    void aCopyIsWrittenAtOnceBeforeAPrintRunUnlessCopiesAreOff_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("copies");
        // An hour, 3600000 ms, is far longer than the test runs, so a copy in this row can only
        // come from the print run.
        QTest::newRow("an hour, then printed") << 3600000 << true << 1;
        QTest::newRow("an hour, not printed") << 3600000 << false << 0;
        // An interval of 0 turns copies off, and then even a print run writes none.
        QTest::newRow("off, then printed") << 0 << true << 0;
    }

    void aCopyIsWrittenAtOnceBeforeAPrintRunUnlessCopiesAreOff()
    {
        QFETCH(int, intervalMs);
        QFETCH(bool, printed);
        QFETCH(int, copies);
        Guarded g;
        g.Start(std::chrono::milliseconds(intervalMs));
        Insert(g.design(), {10, 10, 40, 40});
        // Setting the run options stands for the print run, and the copy is expected without
        // waiting for the interval.
        if (printed)
            g.session.SetRunOptions({});
        QCOMPARE(int(g.Copies().size()), copies);
        // The design has no file, so its copy is named "Untitled" with the first free number.
        if (copies)
            QCOMPARE(g.Copies().front().copy, QStringLiteral("Untitled 1.mevqsl"));
    }

    void recoverRestoresTheCardItsFileAndTheUnsavedState_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("since");  // what happened to the original after the copy
        QTest::addColumn<bool>("keepsName");
        QTest::addColumn<bool>("saveAsks");
        QTest::newRow("the file as it was") << true << 1 << "" << true << false;
        QTest::newRow("shown at zoom 2") << true << 2 << "" << true << false;
        // The name comes back, but the file now holds a card the user has not seen, so saving over
        // it has to ask.
        QTest::newRow("the file changed since") << true << 1 << "changed" << true << true;
        // With its file gone the design comes back without a name, and there is nothing to
        // overwrite and so nothing to ask.
        QTest::newRow("the file deleted since") << true << 1 << "deleted" << false << false;
        QTest::newRow("never saved") << false << 1 << "" << false << false;
    }

    void recoverRestoresTheCardItsFileAndTheUnsavedState()
    {
        QFETCH(bool, named);
        QFETCH(int, zoom);
        QFETCH(QString, since);
        QFETCH(bool, keepsName);
        QFETCH(bool, saveAsks);
        Guarded g;
        const QString original = named ? g.Path(QStringLiteral("card.mevqsl")) : QString();
        if (named)
            WriteFile(original, CardOf(1));
        // A design apart from the fixture's own makes the bytes that the ended program would have
        // left.
        Design edited;
        QVERIFY(edited.LoadBytes(CardOf(3)).Ok());
        // Taken before the zoom is set: a card copied at zoom 2 must come back with the same bytes
        // as one that was never zoomed.
        const QByteArray expected = edited.ToBytes();
        edited.SetZoom(zoom);
        // Comes before the original is changed or deleted below. In the other order the copy would
        // be newer than the change, and no difference would be left to notice.
        g.LeaveOrphan(original, edited.ToBytes());
        if (since == QLatin1String("changed")) {
            WriteFile(original, CardOf(2));
        } else if (since == QLatin1String("deleted")) {
            QFile::remove(original);
        }

        g.Start();
        // Choices count the buttons from 0, in the order checked below: 0 is Recover, 1 Discard
        // and 2 Decide Later.
        g.prompts.nextChoices = {0};
        g.guard->OfferOrphans();
        QCOMPARE(g.prompts.messages.size(), 1);
        QVERIFY(g.Texts().front().startsWith(QStringLiteral("MevQSLPrint closed before 1 design was saved.")));
        QCOMPARE(
            g.prompts.messages.front().choices,
            (QStringList{QStringLiteral("&Recover"), QStringLiteral("&Discard"), QStringLiteral("Decide &Later")}));
        QCOMPARE(g.design().ToBytes(), expected);
        QCOMPARE(g.design().FileName(), keepsName ? original : QString());
        // The card was only just loaded, yet it counts as modified, because its content is in no
        // file the user saved.
        QVERIFY(g.design().IsModified());
        // The recovered copy is this program's now: no other start offers it while it runs.
        g.guard->WaitForWrites();
        QVERIFY(g.Orphans().empty());

        // For the rows whose design comes back without a name, where Save() needs a file to write
        // to.
        g.prompts.fileToPick = g.Path(QStringLiteral("saved.mevqsl"));
        g.prompts.answer = UserPrompts::Answer::Yes;
        QVERIFY(g.Files().Save());
        // The first message is the offer to recover. Only the row with the changed file adds a
        // second, the question about overwriting, which is answered Yes.
        QCOMPARE(g.prompts.messages.size(), saveAsks ? 2 : 1);
        if (saveAsks)
            QVERIFY(g.Texts().last().contains(QStringLiteral("was changed by another program since you opened it")));
        QVERIFY(!g.design().IsModified());
        QVERIFY(g.Copies().empty());
    }

    void discardRemovesTheCopiesAndLaterKeepsThem_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("left");
        // Choice 1 is Discard and leaves 0 of the two copies; choice 2 in the next row is Decide
        // Later and leaves both.
        QTest::newRow("discard") << 1 << 0;
        QTest::newRow("decide later") << 2 << 2;
    }

    void discardRemovesTheCopiesAndLaterKeepsThem()
    {
        QFETCH(int, choice);
        QFETCH(int, left);
        Guarded g;
        g.LeaveOrphan(g.Path(QStringLiteral("card.mevqsl")), CardOf(1));
        // An empty original stands for a design that was never saved. It counts like the other, so
        // the question speaks of 2 designs.
        g.LeaveOrphan(QString(), CardOf(2));
        g.Start();
        g.prompts.nextChoices = {choice};
        g.guard->OfferOrphans();
        QVERIFY(g.Texts().front().startsWith(QStringLiteral("MevQSLPrint closed before 2 designs were saved.")));
        QVERIFY(!g.design().IsModified());
        QCOMPARE(int(g.Copies().size()), left);
        // Counts the files too, so that a discarded copy is gone from the folder and not just from
        // the list.
        QCOMPARE(QDir(g.Folder()).entryList({QStringLiteral("*.mevqsl")}).size(), left);
    }

    void aDamagedCopyIsListedWithItsErrorAndCanOnlyBeDiscarded()
    {
        Guarded g;
        // The first 30 bytes of a card are not enough to load it.
        g.LeaveOrphan(g.Path(QStringLiteral("card.mevqsl")), CardOf(2).left(30));
        g.Start();
        // Nothing to recover: Discard and Decide Later are all there is.
        g.prompts.nextChoices = {1, 0};
        // Without Recover the buttons move down by one, so the first choice, 1, is Decide Later.
        // The 0 after it is kept for the second start, where it is Discard.
        g.guard->OfferOrphans();
        QVERIFY(g.Texts().front().contains(QStringLiteral("(damaged: ")));
        QCOMPARE(g.prompts.messages.front().choices,
                 (QStringList{QStringLiteral("&Discard"), QStringLiteral("Decide &Later")}));
        QVERIFY(!g.design().IsModified());
        // Being damaged does not remove a copy; that takes the user's choice.
        QCOMPARE(g.Copies().size(), size_t(1));

        // Offered again at the next start, and discarded then.
        g.Start();
        g.guard->OfferOrphans();
        QVERIFY(g.Copies().empty());
    }

    // A copy that is no file of one (a pipe, a link to /dev/zero, a huge file) is listed with
    // what it is: the start neither waits for it nor reads it into memory.
    void whatIsNoCopyIsListedAsDamaged_data() { AddHostileRows(QStringLiteral("too large (more than 64 MiB)")); }
    void whatIsNoCopyIsListedAsDamaged()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, reason);
        Guarded g;
        g.LeaveOrphan(g.Path(QStringLiteral("card.mevqsl")), CardOf(2));
        const QString copy = QDir(g.Folder()).filePath(g.Copies().front().copy);
        // Only the file is replaced. Its entry in the index stays, so the copy is still listed and
        // looked at.
        QVERIFY(QFile::remove(copy));
        // The size limit is that of a design file, which the expected reason gives as 64 MiB.
        QVERIFY(PutHostile(hostile, copy, Design::kMaxFileBytes));
        g.Start();
        g.prompts.nextChoices = {1};
        g.guard->OfferOrphans();
        QVERIFY2(g.Texts().front().contains(QStringLiteral("(damaged: %1)").arg(reason)),
                 qPrintable(g.Texts().front()));
    }

    // An index of the copies that is no file of one is said once on the status bar, naming it;
    // nothing is offered, and the start goes on.
    void anIndexThatIsNoIndexIsSaidOnce_data() { AddHostileRows(QStringLiteral("too large (more than 1 MiB)")); }
    void anIndexThatIsNoIndexIsSaidOnce()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, reason);
        Guarded g;
        // No copy was written that would have made the folder, so it is made here to hold the
        // index.
        QVERIFY(QDir().mkpath(g.Folder()));
        const QString index = QDir(g.Folder()).filePath(QStringLiteral("index.json"));
        // 1024 * 1024 bytes is the 1 MiB named in the expected reason.
        QVERIFY(PutHostile(hostile, index, 1024 * 1024));
        g.Start();
        // The guard exists only after Start(), and the spy has to listen before OfferOrphans()
        // speaks.
        QSignalSpy said(g.guard.get(), &DesignGuard::statusMessage);
        g.guard->OfferOrphans();
        // The count below covers this call as well as OfferOrphans(), so the two together may say
        // it only once.
        QVERIFY(g.guard->WaitingCopies().empty());
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.front().front().toString(),
                 QStringLiteral("The recovery copies cannot be offered: %1: %2.").arg(index, reason));
        QVERIFY(g.prompts.messages.isEmpty());
    }

    void openingADesignOffersItsOwnOrphanCopy()
    {
        Guarded g;
        const QString card = g.Path(QStringLiteral("card.mevqsl"));
        WriteFile(card, CardOf(1));
        g.LeaveOrphan(card, CardOf(3));
        g.LeaveOrphan(g.Path(QStringLiteral("other.mevqsl")), CardOf(2));
        g.Start();
        // The first answer, 2, puts off both copies at the start; the second, 0, recovers when the
        // card is opened.
        g.prompts.nextChoices = {2, 0};
        g.guard->OfferOrphans();

        g.OpenCard(card, 1);
        QCOMPARE(g.prompts.messages.size(), 2);
        // The second question is about 1 design: the copy of other.mevqsl is not offered with this
        // card.
        QVERIFY(g.Texts().last().contains(QStringLiteral("1 design was saved.")));
        // Three elements come from the copy; the file itself has one.
        QCOMPARE(g.design().Elements().Count(), 3);
        QVERIFY(g.design().IsModified());
        g.guard->WaitForWrites();
        // The recovered copy now belongs to this process, which leaves only that of other.mevqsl.
        QCOMPARE(g.Orphans().size(), size_t(1));
    }

    void changesByAnotherProgramAreAskedAbout_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("change");  // "write", "remove" or "own save"
        QTest::addColumn<int>("answer");      // the button: 0 reloads
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("elements");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("saveAsks");
        const QString reload = QStringLiteral("card.mevqsl was changed by another program. Reload?");
        const QString lose =
            QStringLiteral("card.mevqsl was changed by another program. Reload and lose your changes, or keep yours?");
        const QString removed = QStringLiteral("card.mevqsl was removed by another program.");
        QTest::newRow("clean, reloaded") << false << "write" << 0 << reload << 5 << false << false;
        QTest::newRow("clean, kept") << false << "write" << 1 << reload << 1 << false << true;
        QTest::newRow("unsaved, reloaded") << true << "write" << 0 << lose << 5 << false << false;
        // One element from the file and one inserted make 2. They stay unsaved, and saving them
        // later would overwrite the other program's card, so that asks again.
        QTest::newRow("unsaved, kept") << true << "write" << 1 << lose << 2 << true << true;
        // The element now exists only in memory, so the design turns modified although nobody
        // edited it. Saving has no file to overwrite and does not ask.
        QTest::newRow("removed") << false << "remove" << 0 << removed << 1 << true << false;
        // Saving changes the file as well, but must not be taken for the work of another program.
        QTest::newRow("own save") << true << "own save" << 0 << "" << 2 << false << false;
    }

    void changesByAnotherProgramAreAskedAbout()
    {
        QFETCH(bool, unsaved);
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(int, elements);
        QFETCH(bool, modified);
        QFETCH(bool, saveAsks);
        Guarded g;
        g.Start();
        const QString card = g.Path(QStringLiteral("card.mevqsl"));
        g.OpenCard(card, 1);
        if (unsaved)
            Insert(g.design(), {100, 100, 140, 140});
        if (change == QLatin1String("write"))
            WriteFile(card, CardOf(5));
        else if (change == QLatin1String("remove"))
            QFile::remove(card);
        else
            QVERIFY(g.Files().Save());
        // Both kinds of reply are set, so the row's answer holds whether the guard asks for Yes or
        // No or offers buttons.
        g.prompts.answer = answer == 0 ? UserPrompts::Answer::Yes : UserPrompts::Answer::No;
        g.prompts.choice = answer;

        // Looks at the file now instead of waiting for the watcher.
        g.guard->CheckDisk();
        QCOMPARE(g.prompts.messages.size(), asked.isEmpty() ? 0 : 1);
        if (!asked.isEmpty())
            QVERIFY2(g.Texts().front().startsWith(asked), qPrintable(g.Texts().front()));
        // Enter would keep unsaved changes rather than throw them away.
        if (asked.contains(QStringLiteral("lose your changes")))
            QCOMPARE(g.prompts.enterButtons, QList<int>{1});
        // The count tells whose card is held: 5 is the other program's, 1 the card as opened, 2
        // the card with the insert.
        QCOMPARE(g.design().Elements().Count(), elements);
        QCOMPARE(g.design().IsModified(), modified);
        // Asked once: looking again finds nothing new.
        g.guard->CheckDisk();
        QCOMPARE(g.prompts.messages.size(), asked.isEmpty() ? 0 : 1);

        g.prompts.answer = UserPrompts::Answer::No;
        // Gives Save() something to write in the rows where the design is clean by now.
        g.design().MarkUnsaved();
        g.Files().Save();
        // Leaves out the question counted earlier. In "unsaved, kept" 2 messages less 1 give the
        // one about overwriting.
        QCOMPARE(g.prompts.messages.size() - (asked.isEmpty() ? 0 : 1), saveAsks ? 1 : 0);
        // The answer No stops the save, so the design is still modified just where Save() asked.
        QCOMPARE(g.design().IsModified(), saveAsks);
    }

    void theWatcherNoticesAChangeWithoutBeingAsked()
    {
        Guarded g;
        g.Start();
        const QString card = g.Path(QStringLiteral("card.mevqsl"));
        g.OpenCard(card, 1);
        g.prompts.answer = UserPrompts::Answer::Yes;
        WriteFile(card, CardOf(4));
        // Nobody calls CheckDisk() here. The wait runs the event loop, which the watcher needs to
        // report the change.
        QTRY_COMPARE(g.design().Elements().Count(), 4);
        // However often the watcher reports one write, it leads to one question.
        QCOMPARE(g.prompts.messages.size(), 1);
    }

    void theQuestionWaitsForAnOpenDialogOrAHeldButton_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("a dialog over the window") << true;
        QTest::newRow("a mouse button held down") << false;
    }

    void theQuestionWaitsForAnOpenDialogOrAHeldButton()
    {
        // A property sheet edits an element of the design; reading the file again under it
        // would leave the sheet writing to an element that is gone.
        QFETCH(bool, dialog);
        Guarded g;
        g.Start();
        const QString card = g.Path(QStringLiteral("card.mevqsl"));
        g.OpenCard(card, 1);
        g.prompts.answer = UserPrompts::Answer::Yes;
        // A bare window is enough to be the open dialog or to take the held mouse button.
        QWindow window;
        window.resize(80, 60);
        // Modality has to be set before the window is shown; on a visible window it would not take
        // effect.
        if (dialog)
            window.setModality(Qt::ApplicationModal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!dialog)
            QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
        WriteFile(card, CardOf(4));

        // A direct check has to hold back too, not only one started by the watcher.
        g.guard->CheckDisk();
        // Longer than the watcher waits for a file to settle.
        QTest::qWait(500);
        QVERIFY(g.prompts.messages.isEmpty());
        QCOMPARE(g.design().Elements().Count(), 1);

        // Ending the hindrance is all that happens here; the question put off must then come by
        // itself.
        if (dialog)
            window.hide();
        else
            QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE(g.design().Elements().Count(), 4);
        // Compares the whole list, so the two checks held back must not end in two questions.
        QCOMPARE(g.Texts(), QStringList{QStringLiteral("card.mevqsl was changed by another program. Reload?")});
    }

    void turningCopiesOffRemovesTheCopyAndTurningThemOnWritesItAgain()
    {
        Guarded g;
        // Interval() is counted in seconds, while the copy below comes from the run options and
        // not from the timer.
        g.Start(1s);
        Insert(g.design(), {10, 10, 40, 40});
        g.session.SetRunOptions({});
        QCOMPARE(g.Copies().size(), size_t(1));

        // Zero seconds means off, and the copy already written goes at once.
        g.guard->SetInterval(0s);
        QVERIFY(g.Copies().empty());
        Insert(g.design(), {50, 10, 80, 40});
        g.session.SetRunOptions({});
        QVERIFY(g.Copies().empty());
        // SetInterval() also stores the setting, so the choice lasts beyond this guard.
        QCOMPARE(RecoverySettings::Interval(), 0s);

        // Back on: the unsaved design goes to disk again, with what changed while copies were off.
        g.guard->SetInterval(1s);
        QCOMPARE(RecoverySettings::Interval(), 1s);
        // No edit or print run follows the switch, so turning copies on has to be enough to write
        // one.
        QTRY_COMPARE(g.Copies().size(), size_t(1));
        Design copy;
        QVERIFY(copy.LoadOwnBytes(*RecoveryStore(g.Folder()).ReadCopy(g.Copies().front())).Ok());
        // One element was inserted before copies were turned off and one while they were off.
        QCOMPARE(copy.Elements().Count(), 2);
    }

    void theIntervalSettingReadsWhatItCan_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("seconds");
        QTest::newRow("a minute") << "60" << 60;
        QTest::newRow("off") << "0" << 0;
        // Less than 0 becomes 0, which is off, and more than a day is cut to 24 * 60 * 60 = 86400
        // seconds.
        QTest::newRow("below nothing") << "-5" << 0;
        QTest::newRow("beyond a day") << "99999999" << 24 * 60 * 60;
        // Text that is no number gives 30 seconds and not 0, so a spoiled setting does not turn
        // copies off.
        QTest::newRow("no number") << "soon" << 30;
    }

    void theIntervalSettingReadsWhatItCan()
    {
        QFETCH(QString, stored);
        QFETCH(int, seconds);
        // Written past RecoverySettings, because its setter takes a duration and could not store a
        // word like "soon".
        QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint"))
            .setValue(QStringLiteral("Recovery/IntervalSeconds"), stored);
        QCOMPARE(RecoverySettings::Interval(), std::chrono::seconds(seconds));
    }

    void aFolderThatCannotBeWrittenIsSaidOnceOnTheStatusBar()
    {
        Guarded g;
        // A plain file in the place of the folder keeps the folder from being made, whatever
        // rights the user has.
        QFile blocker(g.Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        g.Start(1ms);
        QSignalSpy said(g.guard.get(), &DesignGuard::statusMessage);
        for (int i = 0; i < 3; ++i) {
            // Each round adds an element further right, from x 0 to 5, then 10 to 15, then 20 to
            // 25, so there is always a new change to write.
            Insert(g.design(), {10 * i, 10, 10 * i + 5, 20});
            g.session.SetRunOptions({});
            // Lets the attempt end, and the events after it be handled, before the next round.
            // That makes three separate failures.
            g.guard->WaitForWrites();
            QCoreApplication::processEvents();
        }
        // Three failed attempts give one message; a failure that lasts must not fill the status
        // bar.
        QTRY_COMPARE(said.size(), 1);
        QVERIFY(said.front().front().toString().startsWith(QStringLiteral("Recovery copies cannot be written in ")));
        QVERIFY(g.prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestDesignGuard)
#include "tst_designguard.moc"
