// The command table: which commands a state of the program enables, what they mark and name,
// and, row by row, that every command the user can reach is named, shows a picture that exists,
// is run by the target its row names, and is reached by a key and an access letter no other
// command of its place shares.

#include "RealApp.h"
#include "actions/CommandIds.h"
#include "actions/CommandTable.h"
#include "app/Icons.h"
#include "app/KeyTips.h"
#include "app/RibbonTables.h"
#include "platform/Languages.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <set>

Q_DECLARE_METATYPE(CommandContext)

namespace {

// The commands whose state depends on something, and a few that never do.
const QList<int> kWatched = {
    cmd::Delete,        cmd::Properties,         cmd::EditCopy,           cmd::EditCut,        cmd::EditDuplicate,
    cmd::SendToBack,    cmd::CenterVertical,     cmd::AlignLeft,          cmd::SameBoth,       cmd::SpaceDown,
    cmd::EditSelectAll, cmd::EditPaste,          cmd::PrintQsos,          cmd::ClearQsos,      cmd::EditUndo,
    cmd::EditRedo,      cmd::FileMruFirst,       cmd::FileClose,          cmd::NextPane,       cmd::ZoomIn,
    cmd::FileNew,       cmd::LoadQsosAdif,       cmd::PreviewPrevious,    cmd::PreviewContact, cmd::PreviewNext,
    cmd::PreviewDesign, cmd::ShowFront,          cmd::ShowBack,           cmd::AddBackSide,    cmd::RemoveBackSide,
    cmd::GuidePicture,  cmd::RemoveGuidePicture, cmd::FileSaveAsTemplate, cmd::LoadLastLog};
// The front is always there to show, a back to add to a card that has none, and a guide picture
// to choose for the side shown.
const QList<int> kAlways = {cmd::ZoomIn,    cmd::FileNew,     cmd::FileClose,   cmd::LoadQsosAdif,
                            cmd::ShowFront, cmd::AddBackSide, cmd::GuidePicture};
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

// Every command the ribbon tables place: the File menu, the ribbon's categories, the drop-down
// menus, the quick-access bar, the tab row and the canvas's context menu.
std::set<int> PlacedCommands()
{
    std::set<int> placed;
    for (const MainMenuItemDef& item : RibbonTables::FileMenu())
        if (item.command != 0)
            placed.insert(item.command);
    for (const RibbonCategoryDef* category : {&RibbonTables::HomeCategory(), &RibbonTables::FormatCategory()})
        for (const RibbonPanelDef& panel : category->panels)
            for (const RibbonButtonDef& button : panel.buttons)
                placed.insert(button.command);
    for (const std::vector<int>* commands :
         {&RibbonTables::Menu(RibbonTables::kQsoFieldMenu), &RibbonTables::Menu(RibbonTables::kStyleMenu),
          &RibbonTables::QuickAccessCommands(), &RibbonTables::TabRowButtons(), &RibbonTables::CanvasMenu()})
        placed.insert(commands->begin(), commands->end());
    placed.erase(0);  // the menus' separators
    return placed;
}

// A place's entries as the letters that pick them: a label with its '&' letter, or a key tip.
using Letters = QList<std::pair<QString, QString>>;

void AddRow(Letters& letters, int command)
{
    if (const CommandRow* row = CommandTable::Find(command))
        letters.append({row->Text(), row->keyTip.Translated()});
}

// A row's name in a failure message.
QByteArray RowName(const CommandRow& row)
{
    return QStringLiteral("%1 %2").arg(row.id).arg(row.TooltipTitle()).toUtf8();
}

// Closes every modal dialog a command opens, as a user pressing Escape would.
class DialogCloser {
public:
    DialogCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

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

        // One back at most: once there is one, it can be shown and removed, and no other added.
        CommandContext twoSided;
        twoSided.hasBack = true;
        QList<int> withBack = kAlways + QList<int>{cmd::ShowBack, cmd::RemoveBackSide};
        withBack.removeOne(cmd::AddBackSide);
        QTest::newRow("a back") << twoSided << withBack;
        twoSided.backShown = true;
        QTest::newRow("the back shown") << twoSided << withBack;
        CommandContext guided;
        guided.guidePicture = true;
        QTest::newRow("a guide picture on the side shown") << guided << kAlways + QList<int>{cmd::RemoveGuidePicture};
        // A card is kept as a template when anything is on it, on the side shown or not.
        CommandContext filled;
        filled.blankDesign = false;
        QTest::newRow("something on the card") << filled << kAlways + QList<int>{cmd::FileSaveAsTemplate};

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

        CommandContext twoSided;
        twoSided.hasBack = true;
        QTest::newRow("the front shown") << twoSided << int(cmd::ShowFront) << true << "";
        QTest::newRow("the back not shown") << twoSided << int(cmd::ShowBack) << false << "";
        twoSided.backShown = true;
        QTest::newRow("the back shown") << twoSided << int(cmd::ShowBack) << true << "";
        QTest::newRow("the front not shown") << twoSided << int(cmd::ShowFront) << false << "";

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

    // Every tool is checked while it is the canvas's tool and every look while it is the
    // program's: a tool row without its mark would leave the ribbon showing the last tool.
    void toolsAndLooksAreMarkedWhileInUse()
    {
        for (const CommandRow& row : CommandTable::Rows()) {
            const bool tool = row.insert.element != 0 || row.id == cmd::Select;
            const bool look = row.id >= cmd::LookFirst && row.id <= cmd::LookLast;
            if (!tool && !look)
                continue;
            CommandContext inUse;
            (tool ? inUse.toolCommand : inUse.look) = row.id;
            QVERIFY2(CommandTable::StateOf(row, inUse).checked, RowName(row));
            QVERIFY2(!CommandTable::StateOf(row, CommandContext{}).checked, RowName(row));
            // An insert tool names the step its click adds to the history.
            QVERIFY2(!tool || row.id == cmd::Select || !row.insert.step.IsEmpty(), RowName(row));
        }
    }

    // A ribbon table that names a command without a row would show an empty button, or none at
    // all; every command the user can reach names itself, a recent design by its file name.
    void everyCommandTheUserReachesHasARowAndAName()
    {
        const std::set<int> placed = PlacedCommands();
        for (const int command : placed)
            QVERIFY2(CommandTable::Find(command), qPrintable(QString::number(command)));
        CommandContext recent;
        for (int i = cmd::FileMruFirst; i <= cmd::FileMruLast; ++i)
            recent.recentDesigns << QStringLiteral("/home/ham/card %1.mevqsl").arg(i);
        for (const CommandRow& row : CommandTable::Rows()) {
            if (row.handler == CommandHandler::None && !placed.count(row.id))
                continue;
            const QString shown = CommandTable::StateOf(row, recent).text;
            QVERIFY2(!row.Text().isEmpty() || !shown.isEmpty(), RowName(row));
            QVERIFY2(!row.TooltipTitle().isEmpty() || !shown.isEmpty(), RowName(row));
        }
    }

    void everyNamedPictureIsInTheResource()
    {
        for (const CommandRow& row : CommandTable::Rows())
            if (!row.icon.isEmpty())
                QVERIFY2(!Icons::Icon(row.icon, Icons::kSmall).isNull() ||
                             !Icons::Icon(row.icon, Icons::kLarge).isNull(),
                         RowName(row) + ' ' + row.icon.toUtf8());
    }

    // Each place picks its entries by letter: Alt with a menu's underlined letter, or the key
    // tips. Two entries of one place on one letter would leave the second out of reach. The tab
    // row is the one place where About and Help share theirs.
    // A translation brings its own letters: every language is held to it.
    void accessLettersAreUniqueInEachPlace_data()
    {
        QTest::addColumn<Letters>("letters");
        for (const Language& language : Languages::All()) {
            if (language.IsSystem())
                continue;
            Translations translations;
            translations.Install(language);
            AddPlaces(QString::fromLatin1(language.code));
        }
    }
    // Each place's letters in the language installed, one row a place.
    static void AddPlaces(const QString& language)
    {
        const auto row = [&language](const QString& place) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, place)));
        };
        Letters main, sub;
        for (const MainMenuItemDef& item : RibbonTables::FileMenu()) {
            if (item.kind == MainItemKind::SubMenuButton)
                AddRow(sub, item.command);
            else if (item.kind != MainItemKind::SubMenuCaption && item.kind != MainItemKind::Separator)
                AddRow(main, item.command);
            if (item.kind == MainItemKind::ButtonWithSubMenu)
                main.append({QString(), item.menuKeyTip.Translated()});
        }
        row(QStringLiteral("File menu")) << main;
        row(QStringLiteral("Print sub-menu")) << sub;
        for (const RibbonCategoryDef* category : {&RibbonTables::HomeCategory(), &RibbonTables::FormatCategory()}) {
            Letters letters;
            for (const RibbonPanelDef& panel : category->panels) {
                const ElementText text = SplitElementText(panel.text.Translated());
                letters.append({text.label, text.keyTip});
                for (const RibbonButtonDef& button : panel.buttons)
                    AddRow(letters, button.command);
            }
            row(category->name.Translated().remove(u'&')) << letters;
        }
        for (const auto& [name, id] : {std::pair{"QSO Field menu", RibbonTables::kQsoFieldMenu},
                                       std::pair{"Style menu", RibbonTables::kStyleMenu}}) {
            Letters letters;
            for (const int command : RibbonTables::Menu(id))
                AddRow(letters, command);
            row(QLatin1String(name)) << letters;
        }
        Letters canvasMenu;
        for (const int command : RibbonTables::CanvasMenu())
            AddRow(canvasMenu, command);
        row(QStringLiteral("canvas menu")) << canvasMenu;
    }
    void accessLettersAreUniqueInEachPlace()
    {
        QFETCH(Letters, letters);
        QSet<QString> used;
        for (const auto& [label, keyTip] : letters) {
            const QChar mnemonic = MnemonicOf(label);
            if (keyTip.isEmpty() && mnemonic.isNull())
                continue;  // the key tips give it a letter no other entry has
            const QString letter = keyTip.isEmpty() ? QString(mnemonic) : keyTip.toUpper();
            QVERIFY2(!used.contains(letter), qPrintable(QStringLiteral("%1 (%2)").arg(letter, label)));
            used.insert(letter);
        }
    }

    // Run in the real program, every command reaches the target its row names, and that target
    // has it: a row naming the wrong target would leave its button doing nothing.
    void everyCommandRunsOnTheTargetItsRowNames_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandRow& row : CommandTable::Rows())
            QTest::newRow(RowName(row).constData()) << row.id;
    }
    void everyCommandRunsOnTheTargetItsRowNames()
    {
        QFETCH(int, command);
        RealApp program;
        const DialogCloser closer;
        const bool ran = program.Frame()->Router().Execute(command);
        QCOMPARE(ran, CommandTable::Find(command)->handler != CommandHandler::None);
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

QTEST_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
