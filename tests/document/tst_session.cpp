// The session's log: whoever shows it learns of every change with the count that is true at
// that moment.

#include "document/Session.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
        QVERIFY(!session.LoadLog(QStringLiteral(MEV_TEST_DATA "/adif/missing.adi")).ok);
        QCOMPARE(session.Log().GetCount(), 4);
        session.ClearLog();
        QCOMPARE(session.Log().GetCount(), 0);

        QList<int> seen;
        for (const QList<QVariant>& signal : counts)
            seen << signal.at(0).toInt();
        QCOMPARE(seen, (QList<int>{2, 4, 4, 0}));
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
