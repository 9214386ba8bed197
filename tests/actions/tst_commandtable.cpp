// The command table: which commands a state of the program enables, what they mark and name,
// and that no key or number is given twice.

#include "actions/CommandIds.h"
#include "actions/CommandTable.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(CommandContext)

namespace {

// The commands whose state depends on something, and a few that never do.
const QList<int> kWatched = {cmd::Delete,        cmd::Properties,    cmd::EditCopy,        cmd::EditCut,
                             cmd::EditDuplicate, cmd::SendToBack,    cmd::CenterVertical,  cmd::AlignLeft,
                             cmd::SameBoth,      cmd::SpaceDown,     cmd::EditSelectAll,   cmd::EditPaste,
                             cmd::PrintQsos,     cmd::ClearQsos,     cmd::EditUndo,        cmd::EditRedo,
                             cmd::FileMruFirst,  cmd::FileClose,     cmd::NextPane,        cmd::ZoomIn,
                             cmd::FileNew,       cmd::LoadQsosAdif,  cmd::PreviewPrevious, cmd::PreviewContact,
                             cmd::PreviewNext,   cmd::PreviewDesign, cmd::LoadLastLog};
const QList<int> kAlways = {cmd::ZoomIn, cmd::FileNew, cmd::FileClose, cmd::LoadQsosAdif};
const QList<int> kOneSelected = {cmd::Delete,        cmd::Properties, cmd::EditCopy,      cmd::EditCut,
                                 cmd::EditDuplicate, cmd::SendToBack, cmd::CenterVertical};
const QList<int> kTwoSelected = {cmd::AlignLeft, cmd::SameBoth, cmd::SpaceDown};

CommandState State(int command, const CommandContext& context)
{
    const CommandRow* row = CommandTable::Find(command);
    if (!row)
        return {false, false, {}};
    return CommandTable::StateOf(*row, context);
}

}  // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
private slots:
    void statesEnableTheirCommands_data()
    {
        QTest::addColumn<CommandContext>("context");
        QTest::addColumn<QList<int>>("enabled");

        CommandContext empty;
        QTest::newRow("empty card") << empty << kAlways;

        CommandContext unselected;
        unselected.elements = 3;
        QTest::newRow("elements, none selected") << unselected << kAlways + QList<int>{cmd::EditSelectAll};

        CommandContext one = unselected;
        one.selected = 1;
        QTest::newRow("one selected") << one << kAlways + kOneSelected + QList<int>{cmd::EditSelectAll};

        CommandContext two = unselected;
        two.selected = 2;
        QTest::newRow("two selected") << two << kAlways + kOneSelected + kTwoSelected + QList<int>{cmd::EditSelectAll};

        CommandContext clipboard;
        clipboard.canPaste = true;
        QTest::newRow("something to paste") << clipboard << kAlways + QList<int>{cmd::EditPaste};

        CommandContext log;
        log.qsos = 1;
        const QList<int> logged =
            kAlways + QList<int>{cmd::PrintQsos, cmd::ClearQsos, cmd::PreviewContact, cmd::PreviewDesign};
        QTest::newRow("log loaded") << log << logged + QList<int>{cmd::PreviewNext};

        // Stepping through three contacts: no step before the first or past the last.
        CommandContext preview;
        preview.qsos = 3;
        preview.previewContact = 0;
        QTest::newRow("previewing the first contact") << preview << logged + QList<int>{cmd::PreviewNext};
        preview.previewContact = 1;
        QTest::newRow("previewing a middle contact")
            << preview << logged + QList<int>{cmd::PreviewPrevious, cmd::PreviewNext};
        preview.previewContact = 2;
        QTest::newRow("previewing the last contact") << preview << logged + QList<int>{cmd::PreviewPrevious};

        CommandContext history;
        history.undoStep = QString();
        QTest::newRow("a step without a name to undo") << history << kAlways + QList<int>{cmd::EditUndo};
        history.undoStep.reset();
        history.redoStep = QStringLiteral("Move");
        QTest::newRow("a step to redo") << history << kAlways + QList<int>{cmd::EditRedo};

        CommandContext recent;
        recent.recentDesigns = {QStringLiteral("/home/ham/card.mevqsl")};
        QTest::newRow("a recent design") << recent << kAlways + QList<int>{cmd::FileMruFirst};

        // The log loaded last is offered while no log is loaded, never on top of one.
        CommandContext lastLog;
        lastLog.lastLog = QStringLiteral("/home/ham/log.adi");
        QTest::newRow("a log loaded last time") << lastLog << kAlways + QList<int>{cmd::LoadLastLog};
        lastLog.qsos = 1;
        QTest::newRow("a log loaded last time, and one now") << lastLog << logged + QList<int>{cmd::PreviewNext};
    }

    void statesEnableTheirCommands()
    {
        QFETCH(CommandContext, context);
        QFETCH(QList<int>, enabled);
        for (const int command : kWatched)
            QVERIFY2(State(command, context).enabled == enabled.contains(command),
                     qPrintable(QString::number(command)));
    }

    void marksAndStepsFollowTheState_data()
    {
        QTest::addColumn<CommandContext>("context");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("text");

        CommandContext context;
        context.toolCommand = cmd::InsertRect;
        context.look = cmd::LookWindows7;
        context.undoStep = QStringLiteral("Move");
        context.recentDesigns = {QStringLiteral("/home/ham/QSL cards/contest.mevqsl"), QStringLiteral("b.mevqsl")};
        QTest::newRow("the tool in use") << context << int(cmd::InsertRect) << true << "";
        QTest::newRow("another tool") << context << int(cmd::Select) << false << "";
        QTest::newRow("a QSO field tool") << context << int(cmd::QsoFieldCall) << false << "";
        QTest::newRow("the look") << context << int(cmd::LookWindows7) << true << "";
        QTest::newRow("another look") << context << int(cmd::LookOffice2007Blue) << false << "";
        QTest::newRow("undo names its step") << context << int(cmd::EditUndo) << false << "Undo Move";
        QTest::newRow("redo without a step") << context << int(cmd::EditRedo) << false << "Redo";
        QTest::newRow("first recent design, by file name")
            << context << int(cmd::FileMruFirst) << false << "&1 contest.mevqsl";
        QTest::newRow("second recent design") << context << int(cmd::FileMruFirst + 1) << false << "&2 b.mevqsl";
        QTest::newRow("past the list") << context << int(cmd::FileMruFirst + 2) << false << "";

        QTest::newRow("no log: nothing to go back from") << CommandContext{} << int(cmd::PreviewDesign) << false << "";
        CommandContext log;
        log.qsos = 128;
        QTest::newRow("the placeholders shown") << log << int(cmd::PreviewDesign) << true << "";
        QTest::newRow("no contact shown") << log << int(cmd::PreviewContact) << false << "";
        log.previewContact = 2;
        QTest::newRow("a contact shown, counted from 1")
            << log << int(cmd::PreviewContact) << true << "Preview: 3 of 128";
        QTest::newRow("design not shown") << log << int(cmd::PreviewDesign) << false << "";

        CommandContext lastLog;
        lastLog.lastLog = QStringLiteral("/home/ham/logs/log.adi");
        lastLog.lastLogContacts = 40;
        QTest::newRow("the last log, by file name and contacts")
            << lastLog << int(cmd::LoadLastLog) << false << "Load Last Log: log.adi, 40 contacts";
        lastLog.lastLogContacts = 1;
        QTest::newRow("the last log of one contact")
            << lastLog << int(cmd::LoadLastLog) << false << "Load Last Log: log.adi, 1 contact";
        lastLog.qsos = 1;
        QTest::newRow("the last log, with a log loaded") << lastLog << int(cmd::LoadLastLog) << false << "";
    }

    void marksAndStepsFollowTheState()
    {
        QFETCH(CommandContext, context);
        QFETCH(int, command);
        QFETCH(bool, checked);
        QFETCH(QString, text);
        const CommandState state = State(command, context);
        QCOMPARE(state.checked, checked);
        QCOMPARE(state.text, text);
    }

    // Two rows with one number would show one command and run the other; one key on two
    // commands would make Qt run neither.
    void numbersAndKeysAreGivenOnce()
    {
        QSet<int> ids;
        QSet<QString> keys;
        for (const CommandRow& row : CommandTable::Rows()) {
            QVERIFY2(!ids.contains(row.id), qPrintable(QString::number(row.id)));
            ids.insert(row.id);
            QCOMPARE(CommandTable::Find(row.id), &row);
            for (const QKeySequence& key : row.keys) {
                const QString name = key.toString();
                QVERIFY2(!keys.contains(name), qPrintable(name));
                keys.insert(name);
            }
        }
        QVERIFY(!CommandTable::Find(0));
    }
};

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
