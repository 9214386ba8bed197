// The wait cursor shows for as long as its guard lives and goes however the work ends, also
// when a guard sits inside another one.

#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <stdexcept>

class TestWaitCursor : public QObject {
    Q_OBJECT

private slots:
    void showsWhileTheWorkRunsAndGoesAfter()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        try {
            const WaitCursor outer;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                const WaitCursor inner;
            }
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw std::runtime_error("the file broke off");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestWaitCursor)
#include "tst_waitcursor.moc"
