// The open design kept safe: its recovery copy written while it has unsaved changes and removed
// when they are saved or given up, copies of a program that ended offered again, and changes to
// its file made by other programs noticed and asked about.

#include "FakePrompts.h"
#include "document/ElementFactory.h"
#include "document/Session.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ControlRect.h"
#include "ui/files/DesignFiles.h"
#include "ui/recovery/DesignGuard.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// A process that has ended: this one's number with another start.
ProcessIdentity Gone()
{
    ProcessIdentity gone = ProcessIdentity::Current();
    gone.started = QStringLiteral("an earlier boot/1");
    return gone;
}

void Insert(Design& design, const Rect& rect)
{
    std::vector<std::unique_ptr<CControlRect>> made;
    made.push_back(design.Factory().Create(enumRect));
    made.back()->m_rect = rect;
    made.back()->_nZoom = design.Zoom();
    design.UndoStack().push(new InsertElementsCommand(design, std::move(made), QStringLiteral("Insert")));
}

// A design of n rectangles, at zoom 1.
QByteArray CardOf(int n)
{
    Design design;
    design.SetZoom(1);
    for (int i = 0; i < n; ++i) {
        auto element = design.Factory().Create(enumRect);
        element->m_rect = {10 + 20 * i, 10, 30 + 20 * i, 50};
        design.AddWithoutHistory(std::move(element));
    }
    return design.ToBytes();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

struct Guarded {
    QTemporaryDir dir;
    Session session;
    FakePrompts prompts;
    std::unique_ptr<DesignGuard> guard;

    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Folder() const { return Path(QStringLiteral("Recovery")); }
    Design& design() { return session.GetDesign(); }
    void Start(std::chrono::milliseconds interval = 10ms)
    {
        guard = std::make_unique<DesignGuard>(session, prompts, dir.path(), Folder(), interval);
    }
    DesignFiles Files() { return DesignFiles(design(), prompts, dir.path(), guard.get()); }
    // The copies the index lists, once the writes asked for are done.
    std::vector<RecoveryEntry> Copies()
    {
        if (guard)
            guard->WaitForWrites();
        return RecoveryIndex::Read(Folder());
    }
    // A copy of bytes left by a program that ended, for the design at path.
    void LeaveOrphan(const QString& path, const QByteArray& bytes)
    {
        RecoveryStore theirs(Folder(), Gone());
        QString copy;
        QVERIFY(!theirs.Write(&copy, path, bytes, FileStamp::Of(path)));
    }
    // Opens the card at path (n rectangles, written now) as the design.
    void OpenCard(const QString& path, int n)
    {
        WriteFile(path, CardOf(n));
        QString error;
        QVERIFY2(Files().OpenDesign(path, &error), qPrintable(error));
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& m : prompts.messages)
            texts << m.text;
        return texts;
    }
};
}  // namespace

class TestDesignGuard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint"));
    }

    void theCopyFollowsUnsavedChangesUntilTheyAreSavedOrGivenUp_data()
    {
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
        QVERIFY(g.Copies().empty());

        Insert(g.design(), {100, 100, 140, 140});
        QTRY_COMPARE(g.Copies().size(), size_t(1));
        const RecoveryEntry entry = g.Copies().front();
        QCOMPARE(entry.copy, QStringLiteral("card.mevqsl"));
        QCOMPARE(entry.design, path);
        QCOMPARE(entry.writer, ProcessIdentity::Current());
        QFile copy(QDir(g.Folder()).filePath(entry.copy));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), g.design().ToBytes());
        copy.close();

        switch (end) {
        case 0: QVERIFY(g.Files().Save()); break;
        case 1:
            g.prompts.answer = UserPrompts::Answer::No;
            g.Files().New();
            break;
        case 2: g.guard.reset(); break;
        default: g.design().UndoStack().undo(); break;
        }
        QVERIFY(g.Copies().empty());
        QVERIFY(!copy.exists());
    }

    void aCopyIsWrittenAtOnceBeforeAPrintRunUnlessCopiesAreOff_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("copies");
        QTest::newRow("an hour, then printed") << 3600000 << true << 1;
        QTest::newRow("an hour, not printed") << 3600000 << false << 0;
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
        if (printed)
            g.session.SetRunOptions({});
        QCOMPARE(int(g.Copies().size()), copies);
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
        QTest::newRow("the file changed since") << true << 1 << "changed" << true << true;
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
        Design edited;
        QVERIFY(edited.LoadBytes(CardOf(3)).Ok());
        const QByteArray expected = edited.ToBytes();
        edited.SetZoom(zoom);
        g.LeaveOrphan(original, edited.ToBytes());
        if (since == QLatin1String("changed")) {
            QTest::qWait(20);
            WriteFile(original, CardOf(2));
        } else if (since == QLatin1String("deleted")) {
            QFile::remove(original);
        }

        g.Start();
        g.prompts.nextChoices = {0};
        g.guard->OfferOrphans();
        QCOMPARE(g.prompts.messages.size(), 1);
        QVERIFY(g.Texts().front().startsWith(QStringLiteral("MevQSLPrint closed before 1 design was saved.")));
        QCOMPARE(g.prompts.messages.front().choices,
                 (QStringList{QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Decide Later")}));
        QCOMPARE(g.design().ToBytes(), expected);
        QCOMPARE(g.design().FileName(), keepsName ? original : QString());
        QVERIFY(g.design().IsModified());
        // The recovered copy is this program's now: no other start offers it while it runs.
        g.guard->WaitForWrites();
        QVERIFY(RecoveryStore(g.Folder()).Orphans().empty());

        g.prompts.fileToPick = g.Path(QStringLiteral("saved.mevqsl"));
        g.prompts.answer = UserPrompts::Answer::Yes;
        QVERIFY(g.Files().Save());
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
        QTest::newRow("discard") << 1 << 0;
        QTest::newRow("decide later") << 2 << 2;
    }

    void discardRemovesTheCopiesAndLaterKeepsThem()
    {
        QFETCH(int, choice);
        QFETCH(int, left);
        Guarded g;
        g.LeaveOrphan(g.Path(QStringLiteral("card.mevqsl")), CardOf(1));
        g.LeaveOrphan(QString(), CardOf(2));
        g.Start();
        g.prompts.nextChoices = {choice};
        g.guard->OfferOrphans();
        QVERIFY(g.Texts().front().startsWith(QStringLiteral("MevQSLPrint closed before 2 designs were saved.")));
        QVERIFY(!g.design().IsModified());
        QCOMPARE(int(g.Copies().size()), left);
        QCOMPARE(QDir(g.Folder()).entryList({QStringLiteral("*.mevqsl")}).size(), left);
    }

    void aDamagedCopyIsListedWithItsErrorAndCanOnlyBeDiscarded()
    {
        Guarded g;
        g.LeaveOrphan(g.Path(QStringLiteral("card.mevqsl")), CardOf(2).left(30));
        g.Start();
        g.prompts.nextChoices = {0, 1};
        g.guard->OfferOrphans();
        QVERIFY(g.Texts().front().contains(QStringLiteral("(damaged: ")));
        QVERIFY(!g.design().IsModified());
        QCOMPARE(g.Copies().size(), size_t(1));

        // Offered again at the next start, and discarded then.
        g.Start();
        g.guard->OfferOrphans();
        QVERIFY(g.Copies().empty());
    }

    void openingADesignOffersItsOwnOrphanCopy()
    {
        Guarded g;
        const QString card = g.Path(QStringLiteral("card.mevqsl"));
        WriteFile(card, CardOf(1));
        g.LeaveOrphan(card, CardOf(3));
        g.LeaveOrphan(g.Path(QStringLiteral("other.mevqsl")), CardOf(2));
        g.Start();
        g.prompts.nextChoices = {2, 0};
        g.guard->OfferOrphans();

        g.OpenCard(card, 1);
        QCOMPARE(g.prompts.messages.size(), 2);
        QVERIFY(g.Texts().last().contains(QStringLiteral("1 design was saved.")));
        QCOMPARE(g.design().Elements().Count(), 3);
        QVERIFY(g.design().IsModified());
        g.guard->WaitForWrites();
        QCOMPARE(RecoveryStore(g.Folder()).Orphans().size(), size_t(1));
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
        QTest::newRow("unsaved, kept") << true << "write" << 1 << lose << 2 << true << true;
        QTest::newRow("removed") << false << "remove" << 0 << removed << 1 << true << false;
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
        QTest::qWait(20);
        if (change == QLatin1String("write"))
            WriteFile(card, CardOf(5));
        else if (change == QLatin1String("remove"))
            QFile::remove(card);
        else
            QVERIFY(g.Files().Save());
        g.prompts.answer = answer == 0 ? UserPrompts::Answer::Yes : UserPrompts::Answer::No;
        g.prompts.choice = answer;

        g.guard->CheckDisk();
        QCOMPARE(g.prompts.messages.size(), asked.isEmpty() ? 0 : 1);
        if (!asked.isEmpty())
            QVERIFY2(g.Texts().front().startsWith(asked), qPrintable(g.Texts().front()));
        QCOMPARE(g.design().Elements().Count(), elements);
        QCOMPARE(g.design().IsModified(), modified);
        // Asked once: looking again finds nothing new.
        g.guard->CheckDisk();
        QCOMPARE(g.prompts.messages.size(), asked.isEmpty() ? 0 : 1);

        g.prompts.answer = UserPrompts::Answer::No;
        g.design().MarkUnsaved();
        g.Files().Save();
        QCOMPARE(g.prompts.messages.size() - (asked.isEmpty() ? 0 : 1), saveAsks ? 1 : 0);
        QCOMPARE(g.design().IsModified(), saveAsks);
    }

    void theWatcherNoticesAChangeWithoutBeingAsked()
    {
        Guarded g;
        g.Start();
        const QString card = g.Path(QStringLiteral("card.mevqsl"));
        g.OpenCard(card, 1);
        g.prompts.answer = UserPrompts::Answer::Yes;
        QTest::qWait(20);
        WriteFile(card, CardOf(4));
        QTRY_COMPARE(g.design().Elements().Count(), 4);
        QCOMPARE(g.prompts.messages.size(), 1);
    }

    void aFolderThatCannotBeWrittenIsSaidOnceOnTheStatusBar()
    {
        Guarded g;
        QFile blocker(g.Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        g.Start(1ms);
        QSignalSpy said(g.guard.get(), &DesignGuard::statusMessage);
        for (int i = 0; i < 3; ++i) {
            Insert(g.design(), {10 * i, 10, 10 * i + 5, 20});
            g.session.SetRunOptions({});
            g.guard->WaitForWrites();
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(said.size(), 1);
        QVERIFY(said.front().front().toString().startsWith(QStringLiteral("Recovery copies cannot be written in ")));
        QVERIFY(g.prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestDesignGuard)
#include "tst_designguard.moc"
