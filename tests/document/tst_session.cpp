// The session's log: whoever shows it learns of every change with the count that is true at
// that moment.

#include "document/Session.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Drives a Session through loading, previewing and clearing, and watches its signals with spies.
// The log and the previewed contact depend on each other: the preview index must lie within the
// log, and clearing the log resets it to -1, which stands for the placeholders.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    void theLogSaysHowManyContactsItHoldsAfterEachChange()
    {
        Session session;
        QSignalSpy counts(&session, &Session::logChanged);
        const QString log = QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi");

        QVERIFY(session.LoadLog(log).ok);
        QVERIFY(session.LoadLog(log).ok);  // a second log adds to the first
        // A load that fails still sends logChanged, with the count unchanged; that is the second 4
        // in the list below.
        QVERIFY(!session.LoadLog(QStringLiteral(MEV_TEST_DATA "/adif/missing.adi")).ok);
        QCOMPARE(session.Log().GetCount(), 4);
        session.ClearLog();
        QCOMPARE(session.Log().GetCount(), 0);

        QList<int> seen;
        for (const QList<QVariant>& signal : counts)
            seen << signal.at(0).toInt();
        QCOMPARE(seen, (QList<int>{2, 4, 4, 0}));
    }

    void thePreviewedContactStaysWithinTheLog_data()
    {
        QTest::addColumn<int>("loaded");  // logs of two contacts loaded first
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        QTest::newRow("a contact") << 1 << 1 << 1;
        // Two logs hold four contacts, 0 to 3, so 9 becomes 3.
        QTest::newRow("past the last") << 2 << 9 << 3;
        QTest::newRow("the placeholders") << 1 << -1 << -1;
        QTest::newRow("below the placeholders") << 1 << -5 << -1;
        QTest::newRow("no log") << 0 << 0 << -1;
    }
    void thePreviewedContactStaysWithinTheLog()
    {
        QFETCH(int, loaded);
        QFETCH(int, asked);
        QFETCH(int, shown);
        Session session;
        for (int i = 0; i < loaded; ++i)
            QVERIFY(session.LoadLog(QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi")).ok);
        QSignalSpy changes(&session, &Session::previewChanged);
        session.SetPreviewContact(asked);
        QCOMPARE(session.PreviewContact(), shown);
        // A new session already previews -1, so ending there is no change and sends no signal.
        QCOMPARE(changes.count(), shown == -1 ? 0 : 1);
        // Asking again for what is shown says nothing.
        session.SetPreviewContact(asked);
        QCOMPARE(changes.count(), shown == -1 ? 0 : 1);
    }

    void clearingTheLogEndsThePreviewBeforeTheLogSaysSo()
    {
        Session session;
        QVERIFY(session.LoadLog(QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi")).ok);
        session.SetPreviewContact(1);
        // Starts at 1 so that the check below also fails if the signal never comes.
        int previewWhenTold = 1;
        connect(&session, &Session::logChanged, this, [&] { previewWhenTold = session.PreviewContact(); });
        // Created after the preview was set, so it counts only the change that clearing makes.
        QSignalSpy changes(&session, &Session::previewChanged);
        session.ClearLog();
        QCOMPARE(session.PreviewContact(), -1);
        QCOMPARE(previewWhenTold, -1);
        QCOMPARE(changes.count(), 1);
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
