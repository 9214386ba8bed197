// The recovery folder as several programs share it: copies named after their designs, kept apart
// by the process that wrote them, and orphans told from the copies of programs still running.

#include "Said.h"
#include "ui/recovery/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ProcessIdentity)

namespace {
ProcessIdentity Gone()
{
    // This process's number, but a start that is not its own: the number was handed on to a
    // newer process after the writer ended.
    ProcessIdentity gone = ProcessIdentity::Current();
    gone.started = QStringLiteral("an earlier boot/1");
    return gone;
}

QString Write(RecoveryStore& store, const QString& design, const QByteArray& bytes = "card")
{
    QString copy;
    const Result<> written = store.Write(&copy, design, bytes, {});
    return written.Ok() ? copy : QStringLiteral("failed: ") + written.Error().Describe();
}

// The copies' names, or why the index could not be read.
QStringList Copies(const Result<std::vector<RecoveryEntry>>& entries)
{
    if (!entries.Ok())
        return {QStringLiteral("unread: ") + entries.Error().Describe()};
    QStringList names;
    for (const RecoveryEntry& entry : *entries)
        names << entry.copy;
    return names;
}
}  // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private slots:
    void copiesAreNamedAfterTheirDesignsWithoutClashing()
    {
        QTemporaryDir dir;
        RecoveryStore store(dir.filePath(QStringLiteral("state/Recovery")));
        QCOMPARE(Write(store, QStringLiteral("/a/card.mevqsl")), QStringLiteral("card.mevqsl"));
        QCOMPARE(Write(store, QStringLiteral("/b/card.mevqsl")), QStringLiteral("card 1.mevqsl"));
        QCOMPARE(Write(store, QString()), QStringLiteral("Untitled 1.mevqsl"));
        QCOMPARE(Write(store, QString()), QStringLiteral("Untitled 2.mevqsl"));

        // A copy written again keeps its name and holds the latest bytes.
        QString copy = QStringLiteral("card.mevqsl");
        QCOMPARE(Said(store.Write(&copy, QStringLiteral("/a/card.mevqsl"), "newer", {})), kOk);
        QCOMPARE(*store.ReadCopy({copy, {}, {}, {}, {}}), QByteArray("newer"));
        QCOMPARE(Copies(RecoveryIndex::Read(store.Folder())).size(), 4);

        QCOMPARE(Said(store.Remove(copy)), kOk);
        QVERIFY(!QFile::exists(QDir(store.Folder()).filePath(copy)));
        QCOMPARE(Copies(RecoveryIndex::Read(store.Folder())),
                 (QStringList{QStringLiteral("card 1.mevqsl"), QStringLiteral("Untitled 1.mevqsl"),
                              QStringLiteral("Untitled 2.mevqsl")}));
    }

    void onlyCopiesOfEndedProcessesAreOrphans_data()
    {
        QTest::addColumn<ProcessIdentity>("writer");
        QTest::addColumn<bool>("orphan");
        const ProcessIdentity self = ProcessIdentity::Current();
        QTest::newRow("this process") << self << false;
        QTest::newRow("its number, reused by a newer process") << Gone() << true;
        QTest::newRow("a number no process has") << ProcessIdentity{4194303 + 7, self.host, self.started} << true;
        // Cut to a process number, it would read -1: "every process".
        QTest::newRow("a number beyond any process's") << ProcessIdentity{0xFFFFFFFFLL, self.host, {}} << true;
        QTest::newRow("another machine") << ProcessIdentity{4194303 + 7, QStringLiteral("elsewhere"), {}} << false;
    }

    void onlyCopiesOfEndedProcessesAreOrphans()
    {
        QFETCH(ProcessIdentity, writer);
        QFETCH(bool, orphan);
        QTemporaryDir dir;
        RecoveryStore theirs(dir.path(), writer);
        Write(theirs, QStringLiteral("/a/card.mevqsl"));
        const RecoveryStore mine(dir.path());
        QCOMPARE(Copies(mine.Orphans()).size(), orphan ? 1 : 0);
    }

    void aRunningProgramsCopyIsAnOrphanOnceItEnds()
    {
        const pid_t child = ::fork();
        if (child == 0) {
            ::pause();
            ::_exit(0);
        }
        QVERIFY(child > 0);
        const std::optional<ProcessIdentity> running = ProcessIdentity::Running(child);
        QVERIFY(running);
        QVERIFY(running->IsAlive());

        QTemporaryDir dir;
        RecoveryStore theirs(dir.path(), *running);
        Write(theirs, QStringLiteral("/a/card.mevqsl"));
        const RecoveryStore mine(dir.path());
        QVERIFY(Copies(mine.Orphans()).isEmpty());

        // Killed, and not yet collected by its parent: it will never write again.
        ::kill(child, SIGKILL);
        siginfo_t ended{};
        QCOMPARE(::waitid(P_PID, id_t(child), &ended, WEXITED | WNOWAIT), 0);
        QCOMPARE(Copies(mine.Orphans()), QStringList{QStringLiteral("card.mevqsl")});
        ::waitpid(child, nullptr, 0);
        QCOMPARE(Copies(mine.Orphans()), QStringList{QStringLiteral("card.mevqsl")});
    }

    void orphansComeNewestFirstAndClaimedOnesAreNoLongerOrphans()
    {
        QTemporaryDir dir;
        RecoveryStore theirs(dir.path(), Gone());
        Write(theirs, QStringLiteral("/a/old.mevqsl"));
        QTest::qWait(5);
        Write(theirs, QStringLiteral("/a/new.mevqsl"));
        // A copy listed but no longer there is nothing to offer.
        Write(theirs, QStringLiteral("/a/lost.mevqsl"));
        QFile::remove(dir.filePath(QStringLiteral("lost.mevqsl")));

        RecoveryStore mine(dir.path());
        QCOMPARE(Copies(mine.Orphans()), (QStringList{QStringLiteral("new.mevqsl"), QStringLiteral("old.mevqsl")}));
        QCOMPARE(Said(mine.Claim(QStringLiteral("new.mevqsl"))), kOk);
        QCOMPARE(Copies(mine.Orphans()), QStringList{QStringLiteral("old.mevqsl")});
        // The next write forgets the entry whose copy is gone.
        Write(mine, QString());
        QCOMPARE(Copies(RecoveryIndex::Read(dir.path())),
                 (QStringList{QStringLiteral("old.mevqsl"), QStringLiteral("new.mevqsl"),
                              QStringLiteral("Untitled 1.mevqsl")}));
    }

    void aCopyAnotherRunningProgramRecoveredStaysItsOwn()
    {
        // Two programs started while the copy was an orphan and both offered it; the other one
        // recovered it first.
        QTemporaryDir dir;
        RecoveryStore ended(dir.path(), Gone());
        Write(ended, QStringLiteral("/a/card.mevqsl"));
        const std::optional<ProcessIdentity> other = ProcessIdentity::Running(::getppid());
        QVERIFY(other);
        QCOMPARE(Said(RecoveryStore(dir.path(), *other).Claim(QStringLiteral("card.mevqsl"))), kOk);

        RecoveryStore mine(dir.path());
        QCOMPARE(Said(mine.Claim(QStringLiteral("card.mevqsl"))),
                 QStringLiteral("another copy of the program has recovered it already"));
        QCOMPARE(Said(mine.Remove(QStringLiteral("card.mevqsl"))), kOk);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("card.mevqsl"))));
        QCOMPARE((*RecoveryIndex::Read(dir.path())).front().writer, *other);
        // Nor can a copy that is no longer there be claimed.
        QCOMPARE(Said(mine.Claim(QStringLiteral("lost.mevqsl"))), QStringLiteral("the copy is no longer there"));
    }

    void anIndexEntryNamesOnlyACopyInTheFolder()
    {
        QTemporaryDir dir;
        QFile index(dir.filePath(QStringLiteral("index.json")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The folder's own files are no copies: discarding them would remove the index and its lock.
        index.write(R"({"copies":[{"copy":"../secret.mevqsl"},{"copy":".."},{"copy":""},{"copy":"card.mevqsl"},)"
                    R"({"copy":"index.json"},{"copy":"index.lock"},{"copy":"notes.txt"}]})");
        index.close();
        QCOMPARE(Copies(RecoveryIndex::Read(dir.path())), QStringList{QStringLiteral("card.mevqsl")});
    }

    void aFolderThatCannotBeWrittenIsAnErrorNotAStall()
    {
        QTemporaryDir dir;
        // A file where the folder should be: it can never be made, not even by an administrator.
        QFile blocker(dir.filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecoveryStore store(dir.filePath(QStringLiteral("state/Recovery")));
        QString copy;
        QCOMPARE(Said(store.Write(&copy, QStringLiteral("/a/card.mevqsl"), "card", {})),
                 QStringLiteral("the folder cannot be made"));
        QVERIFY(copy.isEmpty());
        QVERIFY(Copies(store.Orphans()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
