// The Recovery Copies dialog: the copies programs left unsaved, recovered or discarded one at a
// time while the program runs, and the time between two copies.

#include "GuardedDesign.h"
#include "ui/recovery/RecoveryCopiesDialog.h"
#include "ui/recovery/RecoverySettings.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>

namespace {
// Opens a RecoveryCopiesDialog on a guard, works it with clicks and keys, and checks the design,
// the copies left and the interval afterwards. Shown finds the widgets by object name, so a name
// the dialog does not use gives a null pointer and the test crashes on it. Orphans are left before
// the dialog is built, and a test that looks again after the dialog has closed builds a second
// Shown.
struct Shown {
    explicit Shown(DesignGuard& guard) : dialog(guard)
    {
        list = dialog.findChild<QListWidget*>(QStringLiteral("copies"));
        recover = dialog.findChild<QPushButton*>(QStringLiteral("recover"));
        discard = dialog.findChild<QPushButton*>(QStringLiteral("discard"));
        interval = dialog.findChild<QSpinBox*>(QStringLiteral("interval"));
        // Looked up by type alone, which does as long as the dialog has one button box.
        buttons = dialog.findChild<QDialogButtonBox*>();
    }
    QStringList Lines() const
    {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

    // Declared first and so built first. The widgets below belong to it and go with it.
    RecoveryCopiesDialog dialog;
    QListWidget* list;
    QPushButton* recover;
    QPushButton* discard;
    QSpinBox* interval;
    QDialogButtonBox* buttons;
};
}  // namespace

class TestRecoveryCopiesDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint"));
    }

    void theChosenCopyIsRecoveredOrDiscardedAndTheOthersWait()
    {
        Guarded g;
        const QString older = g.Path(QStringLiteral("older.mevqsl"));
        WriteFile(older, CardOf(1));
        g.LeaveOrphan(older, CardOf(2));
        // The list is sorted by time, so the pauses keep two copies from getting the same one.
        QTest::qWait(5);
        g.LeaveOrphan(g.Path(QStringLiteral("damaged.mevqsl")), CardOf(3).left(30));
        QTest::qWait(5);
        g.LeaveOrphan(QString(), CardOf(4));
        g.Start();

        Shown s(*g.guard);
        const QStringList lines = s.Lines();
        QCOMPARE(lines.size(), 3);
        // The copy left last is on top. It has no original, so its line says "Untitled".
        QVERIFY(lines[0].startsWith(QStringLiteral("Untitled, ")));
        QVERIFY(lines[1].startsWith(QStringLiteral("damaged.mevqsl, ")) &&
                lines[1].contains(QStringLiteral("(damaged: ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("older.mevqsl, ")) && !lines[2].contains(QStringLiteral("damaged")));

        // A damaged copy can only go.
        s.list->setCurrentRow(1);
        QVERIFY(!s.recover->isEnabled());
        QTest::mouseClick(s.discard, Qt::LeftButton);
        // The line goes at once and "older" moves up from row 2 to row 1, which is why row 1 is
        // chosen again below.
        QCOMPARE(s.Lines(), (QStringList{lines[0], lines[2]}));

        // Not the newest, but the one chosen, comes back as it was, under its name and unsaved.
        s.list->setCurrentRow(1);
        QTest::mouseClick(s.recover, Qt::LeftButton);
        // Recovering closes the dialog as OK does.
        QCOMPARE(s.dialog.result(), int(QDialog::Accepted));
        // Two elements come from the copy; older.mevqsl itself has one.
        QCOMPARE(g.design().Elements().Count(), 2);
        QCOMPARE(g.design().FileName(), older);
        QVERIFY(g.design().IsModified());
        // Choosing in the dialog is the decision, so neither discarding nor recovering asks again.
        QVERIFY(g.prompts.messages.isEmpty());

        // The newest waits for this dialog or the next start.
        g.guard->WaitForWrites();
        const std::vector<RecoveryEntry> waiting = g.Orphans();
        QCOMPARE(waiting.size(), size_t(1));
        QCOMPARE(waiting.front().copy, QStringLiteral("Untitled 1.mevqsl"));
        Shown again(*g.guard);
        QCOMPARE(again.Lines(), QStringList{lines[0]});
        QTest::mouseClick(again.discard, Qt::LeftButton);
        // An empty list shows the line "None". It is no copy, so both buttons have to stay off
        // although the list has a row.
        QCOMPARE(again.Lines(), QStringList{QStringLiteral("None")});
        QVERIFY(!again.recover->isEnabled());
        QVERIFY(!again.discard->isEnabled());
        // The recovered copy stays in the folder while its design is unsaved, but as this
        // program's own it is not listed.
        QCOMPARE(g.Copies().size(), size_t(1));
        QCOMPARE(g.Copies().front().copy, QStringLiteral("older.mevqsl"));
    }

    // Enter in the list confirms the dialog, as in every field; only a double click or the
    // Recover button brings a copy back.
    void enterInTheListRecoversNothing()
    {
        Guarded g;
        g.LeaveOrphan(g.Path(QStringLiteral("lost.mevqsl")), CardOf(2));
        g.Start();
        Shown s(*g.guard);
        s.dialog.show();
        s.dialog.activateWindow();
        // Key presses go to the active window, so the test waits for that before it sets the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&s.dialog));
        s.list->setFocus();
        QTest::keyClick(s.list, Qt::Key_Return);
        // The dialog was accepted, so Enter did arrive; the next two checks show that it loaded
        // nothing and left the copy waiting.
        QCOMPARE(s.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(g.design().Elements().Count(), 0);
        QCOMPARE(g.guard->WaitingCopies().size(), size_t(1));

        Shown again(*g.guard);
        again.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again.dialog));
        // The item's place is given in the coordinates of the viewport, so the clicks go there and
        // not to the list around it.
        const QPoint at = again.list->visualItemRect(again.list->item(0)).center();
        // The first click of the two, then the second that makes them a double click.
        QTest::mouseClick(again.list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(again.list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(g.design().Elements().Count(), 2);
    }

    void okKeepsTheTimeBetweenCopies_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kept");
        QTest::newRow("a minute") << 60 << true << 60;
        QTest::newRow("never") << 0 << true << 0;
        // Cancel keeps the 30 seconds that the test sets at its start.
        QTest::newRow("a minute, cancelled") << 60 << false << 30;
    }

    void okKeepsTheTimeBetweenCopies()
    {
        QFETCH(int, chosen);
        QFETCH(bool, ok);
        QFETCH(int, kept);
        // The setting outlives a test, so each row first puts it back to a known value.
        QCOMPARE(Said(RecoverySettings::SetInterval(30s)), kOk);
        Guarded g;
        g.Start(30s);
        Insert(g.design(), {10, 10, 40, 40});
        // Brings the copy at once, without a wait of 30 seconds.
        g.session.SetRunOptions({});
        QCOMPARE(g.Copies().size(), size_t(1));

        Shown s(*g.guard);
        QCOMPARE(s.interval->text(), QStringLiteral("30 seconds"));
        s.interval->setValue(chosen);
        // The lowest value is shown as a word, since 0 seconds would read as "all the time" and
        // not as off.
        if (chosen == 0)
            QCOMPARE(s.interval->text(), QStringLiteral("Never"));
        QTest::mouseClick(s.buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);

        // The stored setting and the running guard are both checked, as the choice must count now
        // and at the next start.
        QCOMPARE(RecoverySettings::Interval(), std::chrono::seconds(kept));
        QCOMPARE(g.guard->Interval(), std::chrono::seconds(kept));
        // Copies turned off take the one there was with them.
        QCOMPARE(g.Copies().size(), size_t(kept ? 1 : 0));
    }
};

QTEST_MAIN(TestRecoveryCopiesDialog)
#include "tst_recoverycopiesdialog.moc"
