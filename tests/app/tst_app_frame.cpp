// The main frame at work: command routing (canvas, frame, application), accelerators, the
// canvas keeping the keyboard focus, the status bar, key tips and the support commands.

#include "AppTestSupport.h"

#include "app/ApplicationMenu.h"
#include "app/KeyTips.h"
#include "app/QuickAccessBar.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "app/SupportLinks.h"

#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Drives the started main window with simulated keys, clicks and direct command calls, then reads
// what the canvas, session, link opener and prompt fakes recorded. Tests that need a window build
// their own StartedApp, so nothing carries over from one test to the next, and a table-driven test
// starts again for each row. Many checks depend on order: the window must be exposed or active
// before it is resized or typed into, and results that arrive through the event loop are polled
// with the QTRY macros. The meta-type declaration lets the data tables hold key combinations in
// their columns.
Q_DECLARE_METATYPE(QKeyCombination)

namespace {
// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    // The count stays with the caller, who must keep that int alive as long as the counter.
    // Declaring the int before the counter in the same scope is enough, because the counter is
    // then destroyed first.
    EventCounter(QObject* watched, QEvent::Type type, int& count) : m_type(type), m_count(count)
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a matching event and 0 for the others. Returning false lets
        // the event go on to the watched object, so counting doesn't change how it behaves.
        m_count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
    int& m_count;
};
}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the test of the same name. The two private helpers are plain functions, not slots, so they are
// not run as tests.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void routesToTheTargetItsRowNames_data();
    void routesToTheTargetItsRowNames();
    void accelerators_data();
    void accelerators();
    void disabledCommandRunsNothing_data();
    void disabledCommandRunsNothing();
    void buttonsFollowTheCanvasState();
    void canvasKeepsTheKeyboardFocus();
    void statusBarAlwaysReadsTheProductName();
    void keyTipsWalkTheRibbon();
    void keyTipsShareALetterAreNumbered();
    void keyTipsGiveWayToOtherAltKeys();
    void keyTipsOpenTheFileMenu();
    void keyTipsAreTypedOnOneKey_data();
    void keyTipsAreTypedOnOneKey();
    void keyTipsLeaveDialogsTheirAltKeys();
    void errorReportLinkIsExact();
    void supportCommandsOpenTheirEndpoints_data();
    void supportCommandsOpenTheirEndpoints();
    void linksThatCannotBeOpenedAreNamed_data();
    void linksThatCannotBeOpenedAreNamed();

private:
    // One tap of the Alt key, as the keyboard delivers it.
    static void PressAlt(QWidget* w)
    {
        // The two calls differ in their second argument: true is the press, false the release.
        // Both halves are needed for a tap, since the tests also look at what happens while Alt is
        // still down.
        QTest::simulateEvent(w, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(w, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    }
    // Alt, then the key tips one by one; each level opens once the key that asked for it is done.
    static void TypeKeyTips(QWidget* w, const QString& tips)
    {
        PressAlt(w);
        for (const QChar c : tips) {
            QTest::keyClick(w, c.toLatin1());
            // The next level opens from the event loop, not inside the key click. Without this the
            // second letter of "HZ" would come before the Home tab's tips were up.
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
};

void TestFrame::routesToTheTargetItsRowNames_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("expected");

    QTest::newRow("copy: canvas") << int(cmd::EditCopy) << "canvas";
    QTest::newRow("save: session") << int(cmd::FileSave) << "session";
    QTest::newRow("look: frame") << 216 << "frame";
    QTest::newRow("support: frame") << int(cmd::WebLocation) << "frame";
    QTest::newRow("exit: application") << int(cmd::AppExit) << "application";
    QTest::newRow("next pane: nobody yet") << int(cmd::NextPane) << "nobody";
}

void TestFrame::routesToTheTargetItsRowNames()
{
    QFETCH(int, command);
    QFETCH(QString, expected);

    StartedApp s;
    CMainFrame* frame = s.Frame();
    // The look is read before the command runs, because the frame's row for 216 is recognised by a
    // change of look. The application must therefore start with a different one, or the row would
    // fail although the command ran.
    const int lookBefore = s.app->AppLook();
    const bool ran = frame->RouteCommand(command);

    // Each comparison works both ways: the named target must have reacted, and the others must not
    // have. For "nobody" the return value is false and none of the traces below may appear.
    QCOMPARE(ran, expected != QLatin1String("nobody"));
    QCOMPARE(!s.canvas->received.empty(), expected == QLatin1String("canvas"));
    QCOMPARE(!s.session.received.empty(), expected == QLatin1String("session"));
    // The frame keeps no list of received commands, so its work is seen by its effects: a changed
    // look for 216, or an opened link for the web command.
    const bool frameRan = s.app->AppLook() != lookBefore || !s.opener.opened.empty();
    QCOMPARE(frameRan, expected == QLatin1String("frame"));
    // The application's own command is recognised by the frame no longer being visible after
    // AppExit. In the other rows the window must still be showing.
    QCOMPARE(!frame->isVisible(), expected == QLatin1String("application"));
}

void TestFrame::accelerators_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("command");
    // Who runs it: "canvas", "session", "help" (the help page opens) or "" (nothing runs the command
    // yet).
    QTest::addColumn<QString>("runs");
    // Ctrl+C and Ctrl+Insert both name 57634, so one action has to carry both shortcuts. The same
    // pairing appears for 57635, 57637, 57643 and 57644.
    QTest::newRow("Ctrl+C") << (Qt::ControlModifier | Qt::Key_C) << 57634 << "canvas";
    QTest::newRow("Ctrl+Insert") << (Qt::ControlModifier | Qt::Key_Insert) << 57634 << "canvas";
    QTest::newRow("Shift+Delete") << (Qt::ShiftModifier | Qt::Key_Delete) << 57635 << "canvas";
    QTest::newRow("Ctrl+X") << (Qt::ControlModifier | Qt::Key_X) << 57635 << "canvas";
    // A key without a modifier is wrapped explicitly, because the column's type is QKeyCombination
    // and a bare Qt::Key would be stored as a different type.
    QTest::newRow("Delete") << QKeyCombination(Qt::Key_Delete) << 32795 << "canvas";
    QTest::newRow("Ctrl+V") << (Qt::ControlModifier | Qt::Key_V) << 57637 << "canvas";
    QTest::newRow("Shift+Insert") << (Qt::ShiftModifier | Qt::Key_Insert) << 57637 << "canvas";
    QTest::newRow("Alt+Backspace") << (Qt::AltModifier | Qt::Key_Backspace) << 57643 << "canvas";
    QTest::newRow("Ctrl+Z") << (Qt::ControlModifier | Qt::Key_Z) << 57643 << "canvas";
    QTest::newRow("Ctrl+Y") << (Qt::ControlModifier | Qt::Key_Y) << 57644 << "canvas";
    QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z) << 57644 << "canvas";
    QTest::newRow("Ctrl+N") << (Qt::ControlModifier | Qt::Key_N) << int(cmd::FileNew) << "session";
    QTest::newRow("Ctrl+O") << (Qt::ControlModifier | Qt::Key_O) << int(cmd::FileOpen) << "session";
    QTest::newRow("Ctrl+S") << (Qt::ControlModifier | Qt::Key_S) << int(cmd::FileSave) << "session";
    QTest::newRow("Ctrl+Shift+S") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S) << int(cmd::FileSaveAs)
                                  << "session";
    QTest::newRow("Ctrl+P") << (Qt::ControlModifier | Qt::Key_P) << int(cmd::PrintQsos) << "session";
    QTest::newRow("Ctrl+W") << (Qt::ControlModifier | Qt::Key_W) << int(cmd::FileClose) << "session";
    QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << int(cmd::HelpFinder) << "help";
    // With an empty "runs" the shortcut must still be bound to its action, while the canvas, the
    // session and the link opener all stay untouched.
    QTest::newRow("F6") << QKeyCombination(Qt::Key_F6) << 57680 << "";
    QTest::newRow("Shift+F6") << (Qt::ShiftModifier | Qt::Key_F6) << 57681 << "";
}

void TestFrame::accelerators()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(int, command);
    QFETCH(QString, runs);
    StartedApp s;
    s.Frame()->activateWindow();
    // Shortcuts are matched against the active window, so a key sent before activation could be
    // lost and the row would fail for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(s.Frame()));
    QAction* action = s.Frame()->Actions()->Action(command);
    // The binding is checked before the key is sent, which separates a missing shortcut from a
    // command that went to the wrong place.
    QVERIFY(action->shortcuts().contains(QKeySequence(keys)));
    QTest::keyClick(s.canvas, keys.key(), keys.keyboardModifiers());
    // The whole list is compared, not just its last entry, so a command that ran twice or brought
    // another one along fails as well. For Ctrl+C the canvas must hold exactly {57634} and the
    // session nothing.
    QCOMPARE(s.canvas->received, runs == QLatin1String("canvas") ? std::vector<int>{command} : std::vector<int>{});
    QCOMPARE(s.session.received, runs == QLatin1String("session") ? std::vector<int>{command} : std::vector<int>{});
    QCOMPARE(int(s.opener.opened.size()), runs == QLatin1String("help") ? 1 : 0);
    // The tooltip names the command's first key, as menus do.
    if (action->shortcuts().constFirst() == QKeySequence(keys) && !runs.isEmpty())
        QVERIFY2(action->toolTip().contains(
                     QStringLiteral("(%1)").arg(QKeySequence(keys).toString(QKeySequence::NativeText))),
                 qPrintable(action->toolTip()));
}

void TestFrame::disabledCommandRunsNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeyCombination>("accelerator");  // or the key tips below
    QTest::addColumn<QString>("keyTips");
    // What the canvas says that disables the command: "selection", "undo" or "redo" gone.
    QTest::addColumn<QString>("gone");
    // False: the canvas changed after the last refresh, so the command's buttons still look
    // usable when the key comes.
    QTest::addColumn<bool>("refreshed");

    // Rows with key tips pass this empty combination. It is never sent, because press() looks at
    // the key tips first.
    const QKeyCombination none;
    QTest::newRow("Delete key") << int(cmd::Delete) << QKeyCombination(Qt::Key_Delete) << ""
                                << "selection" << true;
    QTest::newRow("Delete key, before the refresh") << int(cmd::Delete) << QKeyCombination(Qt::Key_Delete) << ""
                                                    << "selection" << false;
    QTest::newRow("Ctrl+Y") << int(cmd::EditRedo) << (Qt::ControlModifier | Qt::Key_Y) << ""
                            << "redo" << true;
    // Undo is the fifth quick-access button, index 4, and those buttons are numbered from 1, hence
    // the tip "5".
    QTest::newRow("quick-access key tip") << int(cmd::EditUndo) << none << "5"
                                          << "undo" << true;
    // "H" opens the Home tab and "Z" then picks Undo on it, so this row reaches the same command
    // through a second level of tips.
    QTest::newRow("Home panel key tip") << int(cmd::EditUndo) << none << "HZ"
                                        << "undo" << true;
    QTest::newRow("Home panel key tip, before the refresh") << int(cmd::EditUndo) << none << "HZ"
                                                            << "undo" << false;
}

void TestFrame::disabledCommandRunsNothing()
{
    QFETCH(int, command);
    QFETCH(QKeyCombination, accelerator);
    QFETCH(QString, keyTips);
    QFETCH(QString, gone);
    QFETCH(bool, refreshed);
    StartedApp s;
    CMainFrame* frame = s.Frame();
    // Shown first: its first showing fits the window to the screen, which would undo the width.
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    frame->resize(1400, 900);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    // Hiding the tips and the menu puts the keyboard back in its starting state. Alt hides tips
    // that are already shown, so tips left over from the first press would make the second one
    // close them instead of opening them.
    auto press = [&] {
        if (keyTips.isEmpty())
            QTest::keyClick(s.canvas, accelerator.key(), accelerator.keyboardModifiers());
        else
            TypeKeyTips(s.canvas, keyTips);
        QCoreApplication::processEvents();
        frame->GetKeyTips()->Hide();
        frame->GetRibbon()->MainMenu()->hide();
    };

    // This is a reference into the canvas, so the assignments below change what it reports at
    // once, without the frame being told.
    CommandContext& state = s.canvas->state;
    if (gone == QLatin1String("selection"))
        state.selected = 0;
    else if (gone == QLatin1String("undo"))
        state.undoStep.reset();
    else
        state.redoStep.reset();
    // When refreshed, the action itself must be disabled. Otherwise the action is checked to be
    // still enabled, which proves that its state is out of date; the command must not run even
    // then, so the canvas's present state has to decide, not the look of the button.
    if (refreshed) {
        frame->UpdateCommandUI();
        QVERIFY(!frame->Actions()->Action(command)->isEnabled());
    } else {
        QVERIFY(frame->Actions()->Action(command)->isEnabled());
    }
    press();
    QVERIFY(s.canvas->received.empty());

    // The same keys reach the command once it is enabled again.
    state = BusyCanvas();
    frame->UpdateCommandUI();
    // This second press is the control. Without it the test would also pass if the keys reached
    // nothing at all, for example because a key tip had changed its letter.
    press();
    QTRY_COMPARE(s.canvas->received, std::vector<int>{command});
}

void TestFrame::buttonsFollowTheCanvasState()
{
    // A default context has no selection, no log and no undo history, so Delete, Print and Undo
    // must be off, while zooming needs none of these and stays on.
    CommandContext empty;
    StartedApp s(empty);
    Ribbon* ribbon = s.Frame()->GetRibbon();
    s.Frame()->UpdateCommandUI();
    QVERIFY(ribbon->FindButton(cmd::ZoomIn)->isEnabled());
    QVERIFY(!ribbon->FindButton(cmd::Delete)->isEnabled());
    QVERIFY(!ribbon->FindButton(cmd::PrintQsos)->isEnabled());
    // A drop-down is usable while any of its menu's commands is.
    QVERIFY(ribbon->FindButton(cmd::InsertQsoField)->isEnabled());
    // Undo in the quick-access toolbar follows the history.
    QVERIFY(!ribbon->QuickAccess()->Buttons()[4]->isEnabled());

    // The canvas says a selection, a log and a tool; the buttons follow once the frame is told,
    // not on every click.
    s.canvas->state.selected = 1;
    s.canvas->state.qsos = 3;
    s.canvas->state.toolCommand = cmd::InsertRect;
    // The click and the event processing give the frame every chance to refresh. That Delete is
    // still disabled afterwards shows that a click alone doesn't cause it.
    QTest::mouseClick(s.canvas, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!ribbon->FindButton(cmd::Delete)->isEnabled());
    s.Frame()->ScheduleCommandUIUpdate();
    // The scheduled update runs later from the event loop, so the first check polls. The checks
    // after it read once, and so require that the other buttons are up to date by the time Delete
    // is.
    QTRY_VERIFY(ribbon->FindButton(cmd::Delete)->isEnabled());
    QVERIFY(ribbon->FindButton(cmd::PrintQsos)->isEnabled());
    QVERIFY(ribbon->FindButton(cmd::InsertRect)->isChecked());
    QVERIFY(!ribbon->FindButton(cmd::Select)->isChecked());
    // Two elements are needed to align.
    QVERIFY(!ribbon->FindButton(cmd::AlignLeft)->isEnabled());

    // The tool's button loses its mark on the screen too, not only in its state. The window is
    // wide enough for the Insert panel's buttons to be on it.
    QVERIFY(QTest::qWaitForWindowExposed(s.Frame()));
    s.Frame()->resize(1400, 900);
    RibbonButton* rect = ribbon->FindButton(cmd::InsertRect);
    int paints = 0;
    EventCounter counter(rect, QEvent::Paint, paints);
    // The paints the window still owes come first: one asked for now is done with them.
    rect->update();
    QTRY_VERIFY(paints > 0);
    // The count starts again from zero once the owed paints are through, so a later paint can be
    // put down to the tool change.
    paints = 0;
    s.canvas->state.toolCommand = cmd::Select;
    // This call updates the buttons before it returns, so the marks are read at once. The repaint
    // comes through the event loop and has to be waited for.
    s.Frame()->UpdateCommandUI();
    QVERIFY(!rect->isChecked());
    QVERIFY(ribbon->FindButton(cmd::Select)->isChecked());
    QTRY_VERIFY(paints > 0);
}

void TestFrame::canvasKeepsTheKeyboardFocus()
{
    StartedApp s;
    CMainFrame* frame = s.Frame();
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.canvas));

    Ribbon* ribbon = frame->GetRibbon();
    // A ribbon button, a tab and a quick-access button are each clicked, and none of them may take
    // the focus, or later keys would stop reaching the canvas.
    QTest::mouseClick(ribbon->FindButton(cmd::ZoomOut), Qt::LeftButton);
    QTest::mouseClick(ribbon->Tab(1), Qt::LeftButton);
    QTest::mouseClick(ribbon->QuickAccess()->Buttons()[0], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.canvas));

    // Clearing the focus first means the canvas can't pass merely by having kept it: giving the
    // focus to the frame has to hand it on to the canvas.
    s.canvas->clearFocus();
    frame->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.canvas));
}

void TestFrame::statusBarAlwaysReadsTheProductName()
{
    StartedApp s;
    QStatusBar* bar = s.Frame()->statusBar();
    QLabel* pane = s.Frame()->StatusPane();
    QCOMPARE(pane->text(), QStringLiteral("Mev QSL Print"));
    QCOMPARE(pane->property("command").toInt(), 120);
    QCOMPARE(pane->parentWidget(), static_cast<QWidget*>(bar));
    // A passing message and a change of look are the two things tried here against the pane; its
    // text must survive both.
    s.Frame()->ShowStatusMessage(QStringLiteral("The design could not be read."));
    s.Frame()->OnApplicationLook(215);
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->text(), QStringLiteral("Mev QSL Print"));

    // Resting on a command shows its description beside the pane, never instead of it; the
    // passing message comes back when the pointer leaves.
    auto* message = bar->findChild<QLabel*>(QStringLiteral("StatusMessage"));
    QToolButton* about = s.Frame()->GetRibbon()->TabRowButtons()[1];
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // sendEvent delivers the event before it returns, so the message can be read right away,
    // without moving the real pointer.
    QCoreApplication::sendEvent(about, &enter);
    QVERIFY(message->text().startsWith(QStringLiteral("Display program information")));
    QVERIFY(pane->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(about, &leave);
    QCOMPARE(message->text(), QStringLiteral("The design could not be read."));
}

void TestFrame::keyTipsWalkTheRibbon()
{
    StartedApp s;
    CMainFrame* frame = s.Frame();
    // Wide enough for every panel, once the first showing has fitted the window to the screen.
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    frame->resize(1400, 900);
    Ribbon* ribbon = frame->GetRibbon();
    KeyTips* tips = frame->GetKeyTips();

    PressAlt(s.canvas);
    QVERIFY(tips->IsShown());
    const QStringList top = tips->ShownTips();
    // Application button, quick-access toolbar, tabs, Style, About and Help.
    QCOMPARE(top.size(), 12);
    QCOMPARE(top.mid(0, 8), (QStringList{"F", "1", "2", "3", "4", "5", "6", "H"}));
    QCOMPARE(top.mid(10), (QStringList{"A", "A"}));
    // The first ten tips must differ, because one key has to pick one element. The last two share
    // "A" and are told apart only after it is typed.
    QCOMPARE(QSet<QString>(top.begin(), top.begin() + 10).size(), 10);

    // Format, then back to the first level with Escape, then Home and one of its buttons.
    QTest::keyClick(s.canvas, top[8].at(0).toLatin1());
    QTRY_COMPARE(tips->Depth(), 2);
    QCOMPARE(ribbon->ActiveCategory(), 1);
    // Escape goes back one level at once, so the depth is read directly, whereas opening a level
    // is polled.
    QTest::keyClick(s.canvas, Qt::Key_Escape);
    QCOMPARE(tips->Depth(), 1);
    QTest::keyClick(s.canvas, Qt::Key_H);
    QTRY_COMPARE(tips->Depth(), 2);
    QCOMPARE(ribbon->ActiveCategory(), 0);
    const QStringList home = tips->ShownTips();
    for (const char* letter : {"Z", "Y", "V", "X", "C", "A"})
        QVERIFY2(home.contains(QString::fromLatin1(letter)), letter);
    QCOMPARE(QSet<QString>(home.begin(), home.end()).size(), home.size());

    // The tip is read from the button rather than written out, because it may have more than one
    // letter and depends on its neighbours' tips.
    const QString zoomIn = ribbon->FindButton(cmd::ZoomIn)->KeyTip();
    for (const QChar c : zoomIn)
        QTest::keyClick(s.canvas, c.toLatin1());
    // The tips are gone as soon as the last letter is typed, while the command itself may reach
    // the canvas a little later.
    QVERIFY(!tips->IsShown());
    QTRY_COMPARE(s.canvas->received, std::vector<int>{cmd::ZoomIn});
}

void TestFrame::keyTipsShareALetterAreNumbered()
{
    StartedApp s;
    KeyTips* tips = s.Frame()->GetKeyTips();
    PressAlt(s.canvas);
    // About and Help both carry "a": typing it numbers the two, a digit picks one.
    QTest::keyClick(s.canvas, Qt::Key_A);
    QCOMPARE(tips->ShownTips(), (QStringList{"A1", "A2"}));
    // Help comes after About in the row, so it is "A2", and the digit 2 must open the help page.
    QTest::keyClick(s.canvas, Qt::Key_2);
    QVERIFY(!tips->IsShown());
    QTRY_COMPARE(int(s.opener.opened.size()), 1);
    QVERIFY(s.opener.opened[0].toLocalFile().endsWith(QStringLiteral("MevQslPrint/Help/MevQslPrint.htm")));
}

void TestFrame::keyTipsGiveWayToOtherAltKeys()
{
    StartedApp s;
    KeyTips* tips = s.Frame()->GetKeyTips();
    s.Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.Frame()));
    // Alt is pressed but not yet released: the tips already show on the way down, which is why
    // another key pressed with it has to take them away again.
    QTest::simulateEvent(s.canvas, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    QVERIFY(tips->IsShown());
    QTest::simulateEvent(s.canvas, true, Qt::Key_Backspace, Qt::AltModifier, QStringLiteral("\b"), false);
    QTest::simulateEvent(s.canvas, false, Qt::Key_Backspace, Qt::AltModifier, QStringLiteral("\b"), false);
    // Releasing Alt after it was used with another key must not bring the tips back.
    QTest::simulateEvent(s.canvas, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    QVERIFY(!tips->IsShown());
    QCOMPARE(s.canvas->received, std::vector<int>{57643});

    // A second Alt hides tips that are shown; a letter no element carries changes nothing.
    PressAlt(s.canvas);
    QTest::keyClick(s.canvas, Qt::Key_Q);
    QVERIFY(tips->IsShown());
    PressAlt(s.canvas);
    QVERIFY(!tips->IsShown());
}

void TestFrame::keyTipsOpenTheFileMenu()
{
    StartedApp s;
    KeyTips* tips = s.Frame()->GetKeyTips();
    ApplicationMenu* menu = s.Frame()->GetRibbon()->MainMenu();
    PressAlt(s.canvas);
    QTest::keyClick(s.canvas, Qt::Key_F);
    QTRY_COMPARE(tips->Depth(), 2);
    QVERIFY(menu->isVisible());
    const QStringList items = tips->ShownTips();
    for (const char* letter : {"N", "O", "S", "A", "P", "W", "C", "X"})
        QVERIFY2(items.contains(QString::fromLatin1(letter)), letter);
    // "w" opens the Print sub-menu, whose "u" is Print Setup.
    QTest::keyClick(menu, Qt::Key_W);
    QTRY_COMPARE(tips->Depth(), 3);
    // ShownSubMenu gives an index, 0 for this first sub-menu and -1 when none is open. Escape
    // below closes the sub-menu alone and leaves the menu at depth 2.
    QCOMPARE(menu->ShownSubMenu(), 0);
    QCOMPARE(tips->ShownTips(), (QStringList{"Q", "V", "U"}));
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(tips->Depth(), 2);
    QCOMPARE(menu->ShownSubMenu(), -1);
    QTest::keyClick(menu, Qt::Key_N);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(s.session.received, std::vector<int>{cmd::FileNew});
}

// A key tip is one key of the keyboard: a label in a script that is typed through an input
// method gets a letter of the keyboard, one that no other entry of its level has.
void TestFrame::keyTipsAreTypedOnOneKey_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("tips");
    // "Abc" takes "A", so the Japanese label gets the first letter still free, "B".
    QTest::newRow("Japanese, after the letters taken") << QStringList{"Abc", "日本語"} << QStringList{"A", "B"};
    QTest::newRow("a Japanese label's access letter") << QStringList{"新規作成(&N)"} << QStringList{"N"};
    // The marked character can't be typed with one key, so the mark is passed over and the label
    // gets "A" as if it had none.
    QTest::newRow("an access letter in Japanese") << QStringList{"&日本語"} << QStringList{"A"};
    QTest::newRow("German letters are keys") << QStringList{"Ändern", "Öffnen"} << QStringList{"Ä", "Ö"};
    QTest::newRow("Korean and Chinese") << QStringList{"한국어", "中文"} << QStringList{"A", "B"};
}

void TestFrame::keyTipsAreTypedOnOneKey()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, tips);
    std::vector<std::pair<QString, QString>> level;
    for (const QString& label : labels)
        level.emplace_back(label, QString());
    // The tips come back in the order of the labels, one for each, and are compared as a whole
    // list.
    QCOMPARE(AssignKeyTips(level), tips);
}

void TestFrame::keyTipsLeaveDialogsTheirAltKeys()
{
    StartedApp s;
    s.Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.Frame()));
    KeyTips* tips = s.Frame()->GetKeyTips();
    QMessageBox box(QMessageBox::Question, QStringLiteral("MevQSLPrint"),
                    QStringLiteral("Do you Really Wish to Delete it?"), QMessageBox::Yes | QMessageBox::No, s.Frame());
    // It starts as true so that the test fails, rather than passes unseen, if the keys below are
    // never sent.
    bool tipsShown = true;
    // exec() blocks, so the keys must come from a timer that fires inside its event loop. The
    // captured locals stay valid because they outlive that loop.
    QTimer::singleShot(0, &box, [&] {
        // The keys go where a user's would: to the box once it is the active window.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &box && box.focusWidget(); }))
            return;
        QWidget* target = box.focusWidget();
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        // Read while Alt is still held, the moment at which the tips would show in the main
        // window.
        tipsShown = tips->IsShown();
        QTest::keyClick(target, Qt::Key_Y, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt);
    });
    // If the box never becomes active, this closes it after five seconds; exec() then doesn't
    // return Yes and the test fails instead of hanging.
    QTimer::singleShot(5000, &box, &QDialog::reject);
    QCOMPARE(box.exec(), int(QMessageBox::Yes));
    QVERIFY(!tipsShown);
    QVERIFY(!tips->IsShown());

    // Back in the window, Alt shows the ribbon's tips again.
    s.Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.Frame()));
    PressAlt(s.canvas);
    QVERIFY(tips->IsShown());
}

void TestFrame::errorReportLinkIsExact()
{
    QCOMPARE(SupportLinks::ErrorReportLink(QStringLiteral("bugs@example.org")),
             QStringLiteral("mailto:bugs@example.org?subject=MevQSLPrint Error Report"
                            "&body=Describe here the problem you have.%0d%0a%0d%0a"));
    // The URL handed to the desktop keeps both line breaks encoded.
    const QUrl url = SupportLinks::ErrorReportUrl(QStringLiteral("bugs@example.org"));
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // The link is written with %0d%0a, and QUrl gives the escapes back in capitals, so the
    // expected ending is in capitals too. A decoded line break would not match.
    QVERIFY(url.toString(QUrl::FullyEncoded).endsWith(QStringLiteral("have.%0D%0A%0D%0A")));
}

void TestFrame::supportCommandsOpenTheirEndpoints_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("settingKey");
    QTest::addColumn<QString>("settingValue");
    QTest::addColumn<QString>("opened");

    // Builds the whole expected link around a mailbox, so the mail rows differ in the address
    // alone.
    const auto mail = [](const QString& box) {
        return QStringLiteral("mailto:") + box +
               QStringLiteral("?subject=MevQSLPrint Error Report&body=Describe here the problem you have.%0d%0a%0d%0a");
    };
    // An empty key means that no setting is written, so the built-in address has to be used.
    QTest::newRow("web, default") << 32820 << ""
                                  << "" << AppSettings::DefaultWebLocation();
    QTest::newRow("web, configured") << 32820 << "Support/WebLocation"
                                     << "https://qsl.example.net/"
                                     << "https://qsl.example.net/";
    // A configured address that isn't a web page is passed over for the default one, just as the
    // mailbox with an added "?cc=" part is in the last row.
    QTest::newRow("web, not a web page") << 32820 << "Support/WebLocation"
                                         << "file:///bin/sh" << AppSettings::DefaultWebLocation();
    QTest::newRow("support, default") << 32822 << ""
                                      << "" << AppSettings::DefaultSupportGroup();
    QTest::newRow("support, configured") << 32822 << "Support/SupportGroup"
                                         << "http://forum.example.net/qsl"
                                         << "http://forum.example.net/qsl";
    QTest::newRow("bug, default") << 32821 << ""
                                  << "" << mail(AppSettings::DefaultSupportMailbox());
    QTest::newRow("bug, configured") << 32821 << "Support/SupportMailbox"
                                     << "dx@example.org" << mail("dx@example.org");
    QTest::newRow("bug, extra headers") << 32821 << "Support/SupportMailbox"
                                        << "a@example.org?cc=b@example.org"
                                        << mail(AppSettings::DefaultSupportMailbox());
}

void TestFrame::supportCommandsOpenTheirEndpoints()
{
    QFETCH(int, command);
    QFETCH(QString, settingKey);
    QFETCH(QString, settingValue);
    QFETCH(QString, opened);
    StartedApp s;
    // The setting is written after the application has started, so the command has to read it when
    // it runs, not keep a value from start-up.
    if (!settingKey.isEmpty())
        TempEnvironment::SetValue(settingKey, settingValue);
    QVERIFY(s.Frame()->RouteCommand(command));
    QCOMPARE(int(s.opener.opened.size()), 1);
    // The expected text is parsed tolerantly because the mail links contain plain spaces;
    // comparing URLs rather than strings evens out such differences in spelling.
    QCOMPARE(s.opener.opened[0], QUrl(opened, QUrl::TolerantMode));
    QVERIFY(s.prompts.messages.isEmpty());
}

void TestFrame::linksThatCannotBeOpenedAreNamed_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("named");
    // "@help" stands for the help page's path.
    QTest::newRow("help") << int(cmd::HelpFinder) << QStringList{"@help"};
    QTest::newRow("web location") << int(cmd::WebLocation) << QStringList{AppSettings::DefaultWebLocation(), "browser"};
    QTest::newRow("technical support") << int(cmd::TechnicalSupport)
                                       << QStringList{AppSettings::DefaultSupportGroup(), "browser"};
    QTest::newRow("report a bug") << int(cmd::ReportBug)
                                  << QStringList{AppSettings::DefaultSupportMailbox(), "MevQSLPrint Error Report",
                                                 "mail program"};
}

void TestFrame::linksThatCannotBeOpenedAreNamed()
{
    QFETCH(int, command);
    QFETCH(QStringList, named);
    StartedApp s;
    // The opener now reports failure but still records the attempt, so both the one try and the
    // message that follows can be checked.
    s.opener.opens = false;
    QVERIFY(s.Frame()->RouteCommand(command));
    QCOMPARE(int(s.opener.opened.size()), 1);
    QCOMPARE(s.prompts.messages.size(), 1);
    const FakePrompts::Shown& shown = s.prompts.messages[0];
    QCOMPARE(shown.caption, QStringLiteral("MevQSLPrint"));
    QCOMPARE(shown.buttons, UserPrompts::Buttons::Ok);
    // The text is a copy because the placeholder is replaced in it. The path can be filled in only
    // here, since the table is built before the application exists.
    for (QString text : named) {
        text.replace(QStringLiteral("@help"), QDir::toNativeSeparators(s.app->Documents().HelpPagePath()));
        QVERIFY2(shown.text.contains(text), qPrintable(shown.text));
    }
    // The mail link's encoded line breaks are not what the user should type.
    QVERIFY(!shown.text.contains(QStringLiteral("%0")));
}

// Supplies main() with a QApplication and runs the test class. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestFrame)
#include "tst_app_frame.moc"
