// Load QSOs ADIF: the dialog, the message the user sees, and the print command that becomes
// available once contacts are loaded.

#include "AnsweredServices.h"
#include "CommandStates.h"
#include "FakePrompts.h"
#include "FixtureFiles.h"
#include "actions/CommandIds.h"
#include "document/Session.h"
#include "ui/session/SessionCommands.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// The number in a tag is the length of its value: CALL:5 covers DL1AB, CALL:4 covers K1XX. A
// changed call needs its number changed too, or the reader takes the wrong characters.
const QByteArray kTwoContacts = "made by hand<EOH>\n"
                                "<CALL:5>DL1AB<QSO_DATE:8>20240315<TIME_ON:4>1430<EOR>\n"
                                "<CALL:4>K1XX<QSO_DATE:8>20240316<TIME_ON:4>0905<EOR>\n";
}  // namespace

class TestLoadAdif : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint")); }

    // Loads the same file twice. The first load leaves one message; the second leaves two, the
    // question about known contacts and then its result, which makes the three counted below.
    void loadsAppendAndEnablePrinting()
    {
        QTemporaryDir dir;
        FakePrompts prompts;
        Session session;
        QWidget window;
        SessionCommands commands(session, window, AnsweredSessionServices(prompts, dir.path()));

        QVERIFY(!StateOf(commands, cmd::PrintQsos).enabled);

        prompts.fileToPick = WriteFixture(dir.filePath(QStringLiteral("log.adi")), kTwoContacts);
        commands.OnCommand(cmd::LoadQsosAdif);
        // Set only now because the first load finds nothing loaded already and so has no question
        // to ask.
        prompts.nextChoices = {0};              // the same contacts again: Add Them Again
        commands.OnCommand(cmd::LoadQsosAdif);  // a second log adds to the first
        QCOMPARE(prompts.lastDialogFolder, dir.path());
        // The first filter shows the logs of every logger, even in a dialog that matches the
        // patterns' letter case.
        const QString adif = prompts.lastDialogFilters.section(QStringLiteral(";;"), 0, 0);
        // Takes what follows the first parenthesis, drops the closing one and splits at the
        // spaces, so that "(*.adi *.adif)" would give the two patterns *.adi and *.adif.
        const QStringList patterns = adif.section(u'(', 1).chopped(1).split(u' ');
        // The expression is matched with regard to letter case and against the whole name. LOG.ADI
        // therefore needs a pattern that covers capitals, and log.adi.txt must not pass for ending
        // in more than .adi.
        const auto offered = [&patterns](const QString& name) {
            return std::ranges::any_of(patterns, [&name](const QString& pattern) {
                return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                    .match(name)
                    .hasMatch();
            });
        };
        for (const char* name : {"log.adi", "LOG.ADI", "Log.Adi", "log.adif", "LOG.ADIF", "Log.Adif"})
            QVERIFY2(offered(QLatin1String(name)), name);
        QVERIFY(!offered(QStringLiteral("log.adi.txt")));
        QCOMPARE(prompts.messages.size(), 3);
        QCOMPARE(prompts.messages[1].text, QStringLiteral("2 of these contacts are already loaded."));
        QCOMPARE(prompts.enterButtons, QList<int>{1});  // Enter skips them
        QCOMPARE(prompts.messages[2].text,
                 QStringLiteral("Loaded 2 QSOs from log.adi (4 in the list).\r\nReady to Print QSLs."));
        QCOMPARE(prompts.messages[2].caption, QStringLiteral("MevQSLPrint"));
        QCOMPARE(int(prompts.messages[2].icon), int(UserPrompts::Icon::Information));
        QCOMPARE(session.Log().GetCount(), 4);
        // The second load appends in file order, DL1AB, K1XX, DL1AB, K1XX, so the last index, 3,
        // is K1XX again.
        QCOMPARE(session.Log().GetAt(3).Call, QStringLiteral("K1XX"));

        QVERIFY(StateOf(commands, cmd::PrintQsos).enabled);
    }

    // Neither way of failing may leave contacts behind or enable printing.
    void cancelAndUnreadableLogs()
    {
        QTemporaryDir dir;
        FakePrompts prompts;
        Session session;
        QWidget window;
        SessionCommands commands(session, window, AnsweredSessionServices(prompts));

        // This has to run before fileToPick is set below, as the unset file is what stands for the
        // cancelled dialog.
        commands.OnCommand(cmd::LoadQsosAdif);  // the user cancels the dialog
        QVERIFY(prompts.messages.isEmpty());

        prompts.fileToPick = WriteFixture(dir.filePath(QStringLiteral("notes.adi")), "no tags in here at all");
        commands.OnCommand(cmd::LoadQsosAdif);
        // One message in total: the cancelled dialog before added none.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text,
                 QStringLiteral("Error reading ADIF file\nnotes.adi: not an ADIF log (no <EOH> and no field)"));
        QCOMPARE(int(prompts.messages[0].icon), int(UserPrompts::Icon::Error));
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
        QCOMPARE(session.Log().GetCount(), 0);
        QVERIFY(!StateOf(commands, cmd::PrintQsos).enabled);
    }
};

QTEST_MAIN(TestLoadAdif)
#include "tst_loadadif.moc"
