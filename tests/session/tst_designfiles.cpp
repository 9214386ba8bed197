// The design file commands as a user drives them: New, Open, Save and Save As with their
// dialogs and questions, picture export, the recent designs, dropped files, the last design
// opened again at start-up, and what a failed open or save leaves behind.

#include "AnsweredServices.h"
#include "CommandStates.h"
#include "FakePrompts.h"
#include "FixtureFiles.h"
#include "OwnSettings.h"
#include "Said.h"
#include "actions/CommandIds.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"
#include "document/Session.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ImageControl.h"
#include "ui/files/DesignSettings.h"
#include "ui/session/SessionCommands.h"

#include <QImageReader>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {
using Answer = UserPrompts::Answer;

// The area a design file may end with: "MEVX" and one block.
QByteArray AreaOfOneBlock(const char (&tag)[5], const QByteArray& payload)
{
    // qToLittleEndian writes into memory the caller provides, so the four bytes must exist first.
    // A payload of 4 bytes gives 04 00 00 00, whatever the byte order of the machine.
    QByteArray length(4, '\0');
    qToLittleEndian<qint32>(qint32(payload.size()), length.data());
    // The tag goes in without its terminating zero: char[5] holds four letters and the terminator,
    // and only 4 are copied. "BACK" with a 4-byte payload makes 4 + 4 + 4 + 4 = 16 bytes.
    return QByteArray("MEVX") + QByteArray(tag, 4) + length + payload;
}

// Gives the bytes of a whole, valid design without touching the disk. Tests write them as they
// are, cut them short, or append an area to them. The rectangle is set at zoom 1, and
// startUpOpensTheLastDesignAtZoomOne expects the same four numbers back, so change both together.
QByteArray DesignWithOneRectangle()
{
    Design design;
    design.SetZoom(1);
    auto rect = design.Factory().Create(enumRect);
    rect->m_rect = {10, 20, 110, 70};
    // Ownership passes to the design here, so the rectangle has to be set beforehand: rect is
    // empty afterwards.
    design.AddWithoutHistory(std::move(rect));
    return design.ToBytes();
}

// The session's commands over a window of their own, and the card a file is dropped on.
struct Canvas {
    // Members are built in the order they are declared and destroyed in reverse. The commands and
    // the view take references to the session, the prompts and the window, and the commands the
    // folder's path too, so those must stay declared above them.
    Session session;
    FakePrompts prompts;
    // The folder is deleted with its contents when the canvas goes, so a path from one canvas must
    // not be used after its end.
    QTemporaryDir dir;
    QWidget window;
    SessionCommands commands{session, window, AnsweredSessionServices(prompts, dir.path())};
    CChildView view{session, AnsweredServices(prompts)};

    // The view only reports a dropped file; this connection takes it to the commands. Without it
    // the drop tests would send their events and see nothing happen.
    Canvas() { QObject::connect(&view, &CChildView::fileDropped, &commands, &SessionCommands::Drop); }
    Design& design() { return session.GetDesign(); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // An element added the way a user adds one: as a step of the history.
    const CControlRect* Insert(int type, const Rect& rect, const std::function<void(CControlRect&)>& setUp = {})
    {
        // The command takes a list of elements, so even a single one travels in a vector. The
        // rectangle is meant in units of the current zoom, and the caller's setUp runs last, so it
        // can change whatever was set before it.
        std::vector<std::unique_ptr<CControlRect>> made;
        made.push_back(design().Factory().Create(type));
        made.back()->m_rect = rect;
        // The element has to carry the zoom its rectangle is given in. A new canvas is at zoom 2
        // and a saved one at zoom 1, so the same numbers mean different places before and after a
        // save.
        made.back()->_nZoom = design().Zoom();
        if (setUp)
            setUp(*made.back());
        // Taken before the vector is moved away. Moving a unique_ptr hands over ownership but
        // leaves the element at its address, so the pointer holds for as long as the element
        // lives.
        const CControlRect* added = made.back().get();
        // QUndoStack::push takes ownership of the command and runs its redo at once, so the
        // element is on the card, and the design modified, when Insert returns.
        design().UndoStack().push(new InsertElementsCommand(design(), std::move(made), QStringLiteral("Insert")));
        return added;
    }
    // Fails the test when the commands do not handle this number. QVERIFY returns from this helper
    // only, so the calling test still goes on with its next line.
    void Run(int command) { QVERIFY(commands.OnCommand(command)); }
    QStringList Texts() const { return prompts.Texts(); }
    // A design of one rectangle saved as the file name in the folder, for Open to open.
    QString SavedBox(const QString& name) const
    {
        // A design of its own writes the file, so the canvas's own design stays unnamed and
        // unmodified and no dialog is counted.
        Design saved;
        saved.AddWithoutHistory(saved.Factory().Create(enumRect));
        QString path = Path(name);
        // QVERIFY cannot be used here, since it returns without a value from a function that must
        // return a path. qFatal ends the whole run instead, as no test could go on without its
        // fixture.
        if (!saved.Save(path).Ok())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }
};
}  // namespace

// Each test works on a Canvas with its own folder, but the settings are shared by all of them,
// which is why init clears them. Where a test makes a second Canvas, it stands for the next start
// of the program: only files and settings pass from one to the other.
class TestDesignFiles : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. If it fails, Qt Test runs none of them, so no test writes
    // settings unless the test's own settings store is in place.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_settings.IsValid());
    }
    // Runs before every test and every data row. Without it, designs remembered by an earlier row
    // would still be in the list, and checks such as "the second recent entry is disabled" or "the
    // list is just this one" would depend on the order of the tests.
    void init()
    {
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(QString())), kOk);
        for (const QString& path : DesignSettings::RecentDesigns())
            QCOMPARE(Said(DesignSettings::RemoveRecentDesign(path)), kOk);
    }

    void startUpOpensTheLastDesignAtZoomOne()
    {
        QTemporaryDir folder;
        const QString path = WriteFixture(folder.filePath(QStringLiteral("card.mevqsl")), DesignWithOneRectangle());
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(path)), kOk);

        Canvas c;
        const Design& design = c.design();
        // A new canvas is at zoom 2, so the zoom of 1 checked after the opening can only come from
        // the file.
        QCOMPARE(design.Zoom(), 2);
        c.commands.OpenLastDesign();
        QCOMPARE(design.Zoom(), 1);
        QCOMPARE(design.CardSize(), QSize(550, 350));
        QCOMPARE(design.FileName(), path);
        QCOMPARE(design.Elements().Count(), 1);
        // The same numbers that were written at zoom 1: opening takes the zoom over from the file
        // and does not scale the rectangle.
        QCOMPARE(design.Elements().At(0)->m_rect, (Rect{10, 20, 110, 70}));
    }

    void startUpWithABrokenOrMissingDesign_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("broken") << true;
        QTest::newRow("missing") << false;
    }
    void startUpWithABrokenOrMissingDesign()
    {
        QFETCH(bool, exists);
        QTemporaryDir folder;
        // This name is never written, so the path is missing inside a folder that does exist.
        QString path = folder.path() + QStringLiteral("/gone.mevqsl");
        // An empty design takes 12 bytes, so a cut after 40 leaves the start whole and ends inside
        // the rectangle's record.
        if (exists)
            path = WriteFixture(folder.filePath(QStringLiteral("card.mevqsl")), DesignWithOneRectangle().left(40));
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(path)), kOk);

        Canvas c;
        // The spy has to exist before the command runs, as it records only signals sent after it
        // was made. At start-up the failure is told by this signal.
        QSignalSpy messages(&c.commands, &SessionCommands::statusMessage);
        c.commands.OpenLastDesign();
        QCOMPARE(messages.count(), 1);
        const QString message = messages.at(0).at(0).toString();
        QVERIFY2(message.contains(QStringLiteral(".mevqsl")), qPrintable(message));
        // Only a file that could be read in part has a byte position to name; a missing one has
        // none.
        if (exists)
            QVERIFY2(message.contains(QStringLiteral("at byte")), qPrintable(message));
        QCOMPARE(c.design().Elements().Count(), 0);
        QVERIFY(c.design().FileName().isEmpty());  // a later Save must not overwrite that file
        QCOMPARE(c.design().Zoom(), 2);
        // The setting keeps the path although the opening failed, so the design is tried again at
        // the next start, for example once a missing drive is back.
        QCOMPARE(DesignSettings::LastFileOpened(), path);
    }

    void saveAsksForANameOnce()
    {
        Canvas c;
        c.Insert(enumRect, {21, 41, 221, 101});
        // The path the fake file dialog will hand back. It stays set, so a second dialog would get
        // the same answer; only the count in fileDialogs shows whether one was opened.
        c.prompts.fileToPick = c.Path(QStringLiteral("card.mevqsl"));
        c.Run(cmd::FileSave);
        QCOMPARE(c.prompts.fileDialogs, 1);
        QCOMPARE(c.design().FileName(), c.Path(QStringLiteral("card.mevqsl")));
        QVERIFY(c.prompts.messages.isEmpty());  // success is silent
        // Saved at zoom 1, the rectangles halved.
        QCOMPARE(c.design().Zoom(), 1);
        // Comparing all the bytes also covers the zoom: the design in memory has to be in the
        // state it was written in, not merely hold the same elements.
        QCOMPARE(ReadFixture(c.design().FileName()), c.design().ToBytes());
        // Halved from zoom 2 with the remainder dropped: 21, 41, 221, 101 become 10, 20, 110, 50.
        // The odd numbers are there to pin that rounding down.
        QCOMPARE(c.design().Elements().At(0)->m_rect, (Rect{10, 20, 110, 50}));

        c.Insert(enmText, {1, 1, 71, 17});
        c.Run(cmd::FileSave);
        // Still one dialog after two saves: the second used the name the first had given the
        // design.
        QCOMPARE(c.prompts.fileDialogs, 1);
        QCOMPARE(ReadFixture(c.design().FileName()), c.design().ToBytes());
        QVERIFY(!c.design().IsModified());
        // A design saved under a name is the one the next start shows.
        QCOMPARE(DesignSettings::LastFileOpened(), c.design().FileName());
    }

    // Which design the next start opens after each way of opening or saving one: the name given
    // to a design file, never a picture's, a cancelled dialog's or a failed save's.
    void theNextStartOpensTheLastDesignNamed_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("picked");  // in the test's folder; empty: the dialog cancelled
        QTest::addColumn<bool>("remembered");
        QTest::newRow("open") << cmd::FileOpen << QStringLiteral("saved.mevqsl") << true;
        QTest::newRow("save, named at once") << cmd::FileSave << QStringLiteral("new card.mevqsl") << true;
        QTest::newRow("save as") << cmd::FileSaveAs << QStringLiteral("copy.mevqsl") << true;
        QTest::newRow("save as a picture") << cmd::FileSaveAs << QStringLiteral("card.png") << false;
        QTest::newRow("save as, cancelled") << cmd::FileSaveAs << QString() << false;
        // The folder "missing" is never made, so the dialog gives a name but the save fails.
        QTest::newRow("save as, into no folder") << cmd::FileSaveAs << QStringLiteral("missing/card.mevqsl") << false;
    }
    void theNextStartOpensTheLastDesignNamed()
    {
        QFETCH(int, command);
        QFETCH(QString, picked);
        QFETCH(bool, remembered);
        Canvas c;
        {
            // Written before the setting below is made, so that whatever saving does to the
            // settings is overwritten. Only the "open" row picks this file.
            Design saved;
            saved.AddWithoutHistory(saved.Factory().Create(enumRect));
            QCOMPARE(Said(saved.Save(c.Path(QStringLiteral("saved.mevqsl")))), kOk);
        }
        // No file of this name is ever written. It only marks the setting, so that a command which
        // should not change it can be seen to leave it alone.
        const QString earlier = c.Path(QStringLiteral("earlier.mevqsl"));
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(earlier)), kOk);
        c.Insert(enumRect, {21, 41, 221, 101});
        c.Insert(enmText, {1, 1, 71, 17});
        // An empty string stands for the cancelled dialog and has to stay empty; joined to the
        // folder it would become the folder's own path.
        c.prompts.fileToPick = picked.isEmpty() ? QString() : c.Path(picked);
        c.prompts.answer = Answer::No;  // opening over the changes: do not save them
        c.Run(command);
        const QString expected = remembered ? c.Path(picked) : earlier;
        QCOMPARE(DesignSettings::LastFileOpened(), expected);
        // The earlier design was never written, so there is nothing for a next start to open in
        // these rows.
        if (!remembered)
            return;

        // The next start shows that design.
        Canvas next;
        next.commands.OpenLastDesign();
        QCOMPARE(next.design().FileName(), expected);
        // The opened file holds one rectangle; a design saved by this canvas holds the rectangle
        // and the text, so 2.
        QCOMPARE(next.design().Elements().Count(), command == cmd::FileOpen ? 1 : 2);
    }

    void newThenSaveAsksAgain()
    {
        Canvas c;
        c.prompts.fileToPick = c.Path(QStringLiteral("card.mevqsl"));
        c.Insert(enumRect, {10, 10, 50, 50});
        c.Run(cmd::FileSave);
        // Set only after the save, so that it can answer nothing but New's question.
        c.prompts.answer = Answer::Yes;  // "Are you sure ?"
        c.Run(cmd::FileNew);
        // New asks although the design was just saved and has no changes; this is the plain
        // question, not the one about saving.
        QCOMPARE(c.Texts(), QStringList{QStringLiteral("Are you sure ?")});
        QCOMPARE(c.design().Elements().Count(), 0);
        QVERIFY(c.design().FileName().isEmpty());
        c.Run(cmd::FileSave);
        // Two in total: the first save's and this one's. New forgot the name, so the old file is
        // not written over by the new card.
        QCOMPARE(c.prompts.fileDialogs, 2);
    }

    void closeLeavesAnEmptyUnnamedCard()
    {
        Canvas c;
        c.prompts.fileToPick = c.Path(QStringLiteral("card.mevqsl"));
        c.Insert(enumRect, {10, 10, 50, 50});
        c.Run(cmd::FileSave);
        // Saved: nothing to ask, unlike New's "Are you sure ?".
        c.Run(cmd::FileClose);
        QVERIFY(c.Texts().isEmpty());
        QCOMPARE(c.design().Elements().Count(), 0);
        QVERIFY(c.design().FileName().isEmpty());
        QVERIFY(!c.design().IsModified());
        QCOMPARE(c.commands.Title(), QStringLiteral("Untitled - %1").arg(QCoreApplication::applicationName()));
    }

    void unsavedChangesAreNeverDroppedSilently_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("saved");
        // The recent list holds the open design first, then the other one.
        for (int command : {cmd::FileNew, cmd::FileClose, cmd::FileOpen, cmd::FileMruFirst + 1}) {
            // Four commands with three answers make twelve rows. The command number is part of
            // each row's name to keep the names apart, and the answer travels as an int that the
            // test turns back into an Answer.
            QTest::addRow("%d, yes: saved, then replaced", command) << command << int(Answer::Yes) << true << true;
            QTest::addRow("%d, no: replaced", command) << command << int(Answer::No) << true << false;
            QTest::addRow("%d, cancel: kept", command) << command << int(Answer::Cancel) << false << false;
        }
    }
    void unsavedChangesAreNeverDroppedSilently()
    {
        QFETCH(int, command);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);
        Canvas c;
        // Another design, known as recent.
        const QString other = c.Path(QStringLiteral("other.mevqsl"));
        {
            // The other design is blank so that every command that replaces the open one leaves 0
            // elements, whether it opens this file or starts an empty card.
            Design blank;
            QCOMPARE(Said(blank.Save(other)), kOk);
        }
        QCOMPARE(Said(DesignSettings::AddRecentDesign(other)), kOk);
        // The open design, saved once and changed since.
        const QString mine = c.Path(QStringLiteral("mine.mevqsl"));
        c.prompts.fileToPick = mine;
        c.Insert(enumRect, {10, 10, 50, 50});
        c.Run(cmd::FileSave);
        c.Insert(enmText, {60, 60, 130, 76});
        // Read after the text was inserted but before the command, so it holds the rectangle
        // alone. The file differs from it later only if the answer led to a save.
        const QByteArray onDisk = ReadFixture(mine);

        // The open design already has its name, so saving it needs no dialog; this pick can only
        // serve Open.
        c.prompts.fileToPick = other;
        c.prompts.nextAnswers = {Answer(answer)};
        c.Run(command);
        QCOMPARE(c.prompts.messages.size(), 1);
        QCOMPARE(c.prompts.messages[0].text, QStringLiteral("Save changes to mine.mevqsl?"));
        QCOMPARE(c.prompts.messages[0].buttons, UserPrompts::Buttons::YesNoCancel);
        // Replaced means the blank card with 0 elements; kept means the rectangle and the text, 2.
        QCOMPARE(c.design().Elements().Count(), replaced ? 0 : 2);
        QCOMPARE(ReadFixture(mine) != onDisk, saved);
        // Checked only where the design was replaced: a cancelled command rightly leaves the
        // changes unsaved.
        QVERIFY(!replaced || !c.design().IsModified());
    }

    void closingAsksToo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("mayClose");
        QTest::newRow("yes, saved") << int(Answer::Yes) << true;
        QTest::newRow("no") << int(Answer::No) << true;
        QTest::newRow("cancel") << int(Answer::Cancel) << false;
    }
    void closingAsksToo()
    {
        QFETCH(int, answer);
        QFETCH(bool, mayClose);
        Canvas c;
        // Returns whether the window may go on closing. On an untouched design it says yes without
        // a question, which the next line confirms.
        QVERIFY(c.commands.MaySaveChanges());  // nothing changed: nothing to ask
        QVERIFY(c.prompts.messages.isEmpty());
        c.Insert(enumRect, {10, 10, 50, 50});
        c.prompts.fileToPick = c.Path(QStringLiteral("closing.mevqsl"));
        c.prompts.answer = Answer(answer);
        QCOMPARE(c.commands.MaySaveChanges(), mayClose);
        QCOMPARE(c.prompts.messages[0].text, QStringLiteral("Save changes to Untitled?"));
        // The design has no name, so Yes goes through the file dialog and writes the picked file.
        // After No or Cancel that file must not exist.
        QCOMPARE(QFile::exists(c.prompts.fileToPick), answer == int(Answer::Yes));
    }

    // A file that is no design (cut short, or bytes that only start like one) is found out
    // before the unsaved changes are asked about, and leaves everything as it was.
    void aFailedOpenChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("dropped");  // on the window, or chosen with Open
        QTest::addColumn<QString>("says");
        // The smallest whole design, 12 bytes with a count of 0 at byte 8. The rows below vary it
        // one field at a time, so the byte named in each message is the start of the field that is
        // wrong.
        const QByteArray empty = QByteArray::fromHex("0c00000001000000"
                                                     "00000000");
        // The length is given because the bytes contain zeros, at which a plain string would end.
        // The first four bytes are complete and the next field has one of its four, so reading
        // fails at byte 4.
        QTest::newRow("five bytes") << QByteArray("\x0c\0\0\0\x01", 5) << false << "at byte 4";
        QTest::newRow("zoom 7") << QByteArray::fromHex("0c00000007000000"
                                                       "00000000")
                                << false << "not a design file at byte 4";
        // Read as a signed little-endian number, ff ff ff ff is -1.
        QTest::newRow("a negative count") << QByteArray::fromHex("0c00000001000000"
                                                                 "ffffffff")
                                          << false << "not a design file at byte 8";
        // With a count of 0 the design ends at byte 12, where "junk" begins. Bytes may follow the
        // records, but only as an area like the one AreaOfOneBlock makes.
        QTest::newRow("bytes after the last record") << empty + "junk" << false << "not a design file at byte 12";
        QTest::newRow("dropped, bytes after the last record")
            << empty + "junk" << true << "not a design file at byte 12";
    }
    void aFailedOpenChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, dropped);
        QFETCH(QString, says);
        Canvas c;
        const QString good = c.Path(QStringLiteral("good.mevqsl"));
        c.prompts.fileToPick = good;
        c.Insert(enumRect, {10, 10, 50, 50});
        c.Run(cmd::FileSave);
        // Unsaved changes: a file that cannot be opened is found out before they are asked about.
        c.Insert(enmText, {60, 60, 130, 76});
        // Saving left the design at zoom 1. At 2, a failed open that reset the zoom on its way
        // would be noticed.
        c.design().SetZoom(2);
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(good)), kOk);
        const QStringList recent = DesignSettings::RecentDesigns();
        QCOMPARE(recent, QStringList{good});
        // Taken after the last change to the design, so any trace the failed open leaves in
        // elements or zoom shows as a difference.
        const QByteArray before = c.design().ToBytes();

        const QString bad = WriteFixture(c.Path(QStringLiteral("bad.mevqsl")), bytes);
        if (dropped) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(bad)});
            // The events are sent straight to the view and handled before sendEvent returns, so
            // the message is there to check afterwards. They keep only a pointer to the data,
            // which must outlive both.
            QDragEnterEvent enter(QPoint(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&c.view, &enter);
            QDropEvent drop(QPointF(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&c.view, &drop);
        } else {
            c.prompts.fileToPick = bad;
            c.Run(cmd::FileOpen);
        }
        // One message in all: the error. A question about the unsaved text would have made it two.
        QCOMPARE(c.prompts.messages.size(), 1);
        QCOMPARE(c.prompts.messages[0].caption, QCoreApplication::applicationName());
        QVERIFY2(c.prompts.messages[0].text.contains(QStringLiteral("bad.mevqsl")) &&
                     c.prompts.messages[0].text.contains(says),
                 qPrintable(c.prompts.messages[0].text));
        QCOMPARE(c.design().ToBytes(), before);
        QCOMPARE(c.design().FileName(), good);
        QCOMPARE(c.design().Zoom(), 2);
        QCOMPARE(DesignSettings::LastFileOpened(), good);
        QCOMPARE(DesignSettings::RecentDesigns(), recent);
        QVERIFY(c.design().IsModified());
    }

    // A design of which a part cannot be read opens without it and says so; it is no longer the
    // file's, so that Save asks for a name and the file keeps what it holds until the user
    // chooses to save over it.
    void aDesignReadInPartIsNotTheFilesAnyMore_data()
    {
        QTest::addColumn<QByteArray>("area");
        QTest::addColumn<bool>("atStart");  // opened again at start-up, or with Open
        QTest::addColumn<QString>("says");
        // A count of 5 with nothing behind it: the block itself is well formed, but no element can
        // follow, so only the back is damaged and the front can still be read.
        const QByteArray damagedBack = AreaOfOneBlock("BACK", QByteArray::fromHex("05000000"));
        QTest::newRow("a damaged back") << damagedBack << false
                                        << "the back side: Element count 5 is more than the file can hold at byte ";
        QTest::newRow("a damaged back, at start-up") << damagedBack << true << "the back side: ";
        QTest::newRow("a guide that is no picture")
            << AreaOfOneBlock("GUID", QByteArray::fromHex("32000000") + "text") << false
            << "the guide picture of the front: no picture this program can show at byte ";
    }
    void aDesignReadInPartIsNotTheFilesAnyMore()
    {
        QFETCH(QByteArray, area);
        QFETCH(bool, atStart);
        QFETCH(QString, says);
        Canvas c;
        // The front is complete and comes first; the damage lies wholly in the area appended to
        // it.
        const QByteArray bytes = DesignWithOneRectangle() + area;
        const QString path = WriteFixture(c.Path(QStringLiteral("two sides.mevqsl")), bytes);
        if (atStart) {
            QCOMPARE(Said(DesignSettings::SetLastFileOpened(path)), kOk);
            c.commands.OpenLastDesign();
        } else {
            c.prompts.fileToPick = path;
            c.Run(cmd::FileOpen);
        }
        QCOMPARE(c.prompts.messages.size(), 1);
        const FakePrompts::Shown& told = c.prompts.messages[0];
        QCOMPARE(told.icon, UserPrompts::Icon::Warning);
        QVERIFY2(told.text.contains(QStringLiteral("two sides.mevqsl")) && told.text.contains(says),
                 qPrintable(told.text));
        QCOMPARE(c.design().Elements().Count(), 1);
        QVERIFY(!c.design().HasBack());
        QVERIFY(c.design().FileName().isEmpty());
        QVERIFY(c.design().IsModified());
        QCOMPARE(c.commands.Title(), QStringLiteral("*Untitled - %1").arg(QCoreApplication::applicationName()));

        // Nothing to pick means the dialog is cancelled, so Save asks for a name and then writes
        // nothing.
        c.prompts.fileToPick.clear();
        // Compared as a difference, because the row that uses Open may have counted a dialog
        // already while the start-up row goes through none.
        const int dialogs = c.prompts.fileDialogs;
        c.Run(cmd::FileSave);
        QCOMPARE(c.prompts.fileDialogs, dialogs + 1);
        // Byte for byte the fixture, damaged area included: neither opening nor the cancelled Save
        // wrote to it.
        QCOMPARE(ReadFixture(path), bytes);
    }

    // A back opens, and Save As writes it into the other file too.
    void saveAsCarriesTheBack()
    {
        Canvas c;
        // At zoom 1 from the beginning, saving does not halve anything, so the text's rectangle
        // can be compared with the same numbers at the end.
        c.design().SetZoom(1);
        c.Insert(enumRect, {10, 10, 50, 50});
        // This command belongs to the view, not to the session's commands, so it does not go
        // through Run. Elements inserted after it land on the back, as the check on Side::Back
        // below shows.
        c.view.OnCommand(cmd::AddBackSide);
        c.Insert(enmText, {60, 60, 130, 76});
        const QString first = c.Path(QStringLiteral("first.mevqsl"));
        const QString second = c.Path(QStringLiteral("second.mevqsl"));
        c.prompts.fileToPick = first;
        c.Run(cmd::FileSave);
        c.prompts.fileToPick = second;
        c.Run(cmd::FileSaveAs);
        QCOMPARE(ReadFixture(second), ReadFixture(first));
        // Closed first, so that the back found afterwards can only have come from the second file.
        c.Run(cmd::FileClose);
        c.prompts.fileToPick = second;
        c.Run(cmd::FileOpen);
        QVERIFY(c.prompts.messages.isEmpty());
        QCOMPARE(c.design().FileName(), second);
        QVERIFY(!c.design().IsModified());
        QVERIFY(c.design().HasBack());
        QCOMPARE(c.design().GetSide(Side::Back).elements.At(0)->m_rect, (Rect{60, 60, 130, 76}));
        // An opened design shows its front, although the last element was put on the back before
        // saving.
        QCOMPARE(c.design().ShownSide(), Side::Front);
    }

    void openRemembersTheDesign()
    {
        Canvas c;
        const QString path = c.SavedBox(QStringLiteral("logbook card.mevqsl"));
        c.prompts.fileToPick = path;
        c.Run(cmd::FileOpen);
        QCOMPARE(c.design().Elements().Count(), 1);
        QCOMPARE(DesignSettings::LastFileOpened(), path);
        QCOMPARE(DesignSettings::RecentDesigns().value(0), path);
        QCOMPARE(c.commands.Title(),
                 QStringLiteral("logbook card.mevqsl - %1").arg(QCoreApplication::applicationName()));
        const CommandState first = StateOf(c.commands, cmd::FileMruFirst);
        QVERIFY(first.enabled);
        // The & makes 1 the entry's keyboard mnemonic in the menu.
        QCOMPARE(first.text, QStringLiteral("&1 logbook card.mevqsl"));
        // Only one design was opened since init emptied the list, so the second entry has nothing
        // to open.
        QVERIFY(!StateOf(c.commands, cmd::FileMruFirst + 1).enabled);
    }

    // A design holding pictures too large to show opens all the same: those elements show no
    // picture, keep its bytes, and the user is told once, with each picture's size, whichever
    // side they are on.
    void aDesignWithPicturesTooLargeOpensAndSaysSo_data()
    {
        QTest::addColumn<bool>("onTheBack");  // the second picture
        QTest::newRow("both on the front") << false;
        QTest::newRow("one on each side") << true;
    }
    void aDesignWithPicturesTooLargeOpensAndSaysSo()
    {
        QFETCH(bool, onTheBack);
        Canvas c;
        const QString path = c.Path(QStringLiteral("scans.mevqsl"));
        {
            Design saved;
            // The sizes are 90 and 72 megapixels, both over the limit of 64 named in the message.
            for (const QByteArray size : {"10000 9000", "9000 8000"}) {
                if (onTheBack && saved.Elements().Count() == 1)
                    saved.UndoStack().push(
                        new BackSideCommand(saved, BackSideCommand::Change::Add, QStringLiteral("Add Back Side")));
                auto picture = saved.Factory().Create(enumImage);
                // Only the header of a binary PPM with no pixels behind it. The size can be read
                // from it, so the file stays tiny while the picture counts as huge.
                static_cast<ImageControl&>(*picture).SetPictureBytes("P6\n" + size + "\n255\n");
                saved.AddWithoutHistory(std::move(picture));
            }
            QCOMPARE(Said(saved.Save(path)), kOk);
        }
        c.prompts.fileToPick = path;
        c.Run(cmd::FileOpen);
        QCOMPARE(c.design().FileName(), path);
        QCOMPARE(c.design().HasBack(), onTheBack);
        QCOMPARE(c.design().GetSide(Side::Front).elements.Count(), onTheBack ? 1 : 2);
        // An invalid size is how an element tells that it has no picture to show.
        QVERIFY(!static_cast<const ImageControl&>(*c.design().Elements().At(0)).PictureSize().isValid());
        QCOMPARE(c.prompts.Texts(),
                 QStringList{QStringLiteral("The design scans.mevqsl is open, but 2 pictures in it are not shown:\n"
                                            "picture too large (10000 x 9000 pixels, more than 64 megapixels);\n"
                                            "picture too large (9000 x 8000 pixels, more than 64 megapixels).")});
    }

    // Settings that cannot be written (a full disk, or here a folder where their file goes) do
    // not keep a design from opening; the user hears that the next start will not know it.
    void aDesignOpensWhenTheSettingsCannotKeepIt()
    {
        Canvas c;
        const QString path = c.SavedBox(QStringLiteral("card.mevqsl"));
        const QString settings = QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).fileName();
        // Removing fails if there is no such file, so this relies on init having written settings
        // just before.
        QVERIFY(QFile::remove(settings));
        // A folder under the file's name cannot be opened for writing as a file, which makes every
        // write of the settings fail without filling a disk.
        QVERIFY(QDir().mkpath(settings));
        c.prompts.fileToPick = path;
        c.Run(cmd::FileOpen);
        // Cleared away before the checks, because a failed check leaves the test at once and would
        // pass the blocked settings on to the tests after it.
        QVERIFY(QDir(settings).removeRecursively());
        QCOMPARE(c.design().FileName(), path);
        QCOMPARE(c.prompts.Texts(),
                 QStringList{QStringLiteral("Your settings could not be kept: the settings file %1 cannot be written.")
                                 .arg(settings)});
    }

    void theTitleMarksUnsavedChanges()
    {
        Canvas c;
        const QString app = QCoreApplication::applicationName();
        QCOMPARE(c.commands.Title(), QStringLiteral("Untitled - %1").arg(app));
        c.Insert(enumRect, {10, 10, 50, 50});
        QCOMPARE(c.commands.Title(), QStringLiteral("*Untitled - %1").arg(app));
        c.prompts.fileToPick = c.Path(QStringLiteral("card.mevqsl"));
        // Made right before the save, so the titles changed by the earlier insert are not counted.
        // The save alters both the name and the modified mark, yet must announce the title once.
        QSignalSpy titles(&c.commands, &SessionCommands::titleChanged);
        c.Run(cmd::FileSave);
        QCOMPARE(c.commands.Title(), QStringLiteral("card.mevqsl - %1").arg(app));
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.at(0).at(0).toString(), c.commands.Title());
        // Undoing after a save moves away from the saved state, so the star returns even though a
        // step was taken back.
        c.design().UndoStack().undo();
        QCOMPARE(c.commands.Title(), QStringLiteral("*card.mevqsl - %1").arg(app));
    }

    void anInterruptedSaveLeavesTheOldFile()
    {
        Canvas c;
        const QString path = c.Path(QStringLiteral("card.mevqsl"));
        c.prompts.fileToPick = path;
        c.Insert(enumRect, {10, 10, 50, 50});
        c.Run(cmd::FileSave);
        const QByteArray old = ReadFixture(path);
        // The old file is read already; these elements make the new contents outgrow the limit, so
        // that the save breaks off in the middle.
        for (int i = 0; i < 40; ++i)
            c.Insert(enmText, {i, i, i + 70, i + 16});

        // The disk fills up after 300 bytes: every write past that fails.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write fails with an error instead, as on a full disk. This must come before the limit is
        // lowered.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit goes down; a process may raise that again up to its hard limit
        // without special rights.
        small.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &small);
        c.Run(cmd::FileSave);
        // Restored before any check, since the limit holds for every file the process writes, the
        // test's own output included. The signal handler comes back after it, so no write can meet
        // the low limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(ReadFixture(path), old);
        QCOMPARE(c.prompts.messages.size(), 1);
        QVERIFY2(c.prompts.messages[0].text.contains(path), qPrintable(c.prompts.messages[0].text));
        QVERIFY(c.design().IsModified());
        // The old file alone: nothing half-written is left beside it.
        QCOMPARE(QDir(c.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("card.mevqsl")});
    }

    void saveAsExportsPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "card.png" << QByteArray("png");
        QTest::newRow("upper-case PNG") << "card.PNG" << QByteArray("png");
        QTest::newRow("jpg") << "card.jpg" << QByteArray("jpeg");
        QTest::newRow("jpeg") << "card.jpeg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "card.Bmp" << QByteArray("bmp");
    }
    void saveAsExportsPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        Canvas c;
        c.design().SetZoom(1);
        c.Insert(enumRect, {100, 60, 200, 110}, [](CControlRect& box) {
            box._Properties.BorderType = BorderSingleLine;
            box._Properties.FillColor = 0x0000FF;  // red
        });
        c.Insert(enmText, {150, 100, 260, 140});  // no border: no design outline on the picture
        const QString design = c.Path(QStringLiteral("card.mevqsl"));
        c.design().SetFileName(design);
        // Put back to 2 so that the check for zoom 1 below shows what the export did.
        c.design().SetZoom(2);

        c.prompts.fileToPick = c.Path(name);
        c.Run(cmd::FileSaveAs);
        QCOMPARE(c.Texts(), QStringList{QStringLiteral("Image Saved.")});
        QCOMPARE(c.prompts.messages[0].icon, UserPrompts::Icon::Information);
        QCOMPARE(c.design().FileName(), design);  // an export leaves the design's name
        QCOMPARE(c.design().Zoom(), 1);
        QImageReader reader(c.Path(name));
        QCOMPARE(reader.format(), format);
        const QImage picture = reader.read();
        // The union of the elements at zoom 1, its corner at the origin, on white.
        QCOMPARE(picture.size(), QSize(160, 80));
        // JPEG does not keep colours exactly, so each channel may be off by up to 39; one
        // tolerance serves all the formats.
        auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
        };
        // The picture starts at card position (100, 60), the corner of the union: 260 - 100 = 160
        // wide, 140 - 60 = 80 high. Pixel (20, 20) is card (120, 80), inside the red box. Pixel
        // (150, 10) is (250, 70), right of the box and above the text; (5, 70) is (105, 130),
        // below the box and left of the text. Both of those must be white.
        QVERIFY(near(picture.pixel(20, 20), qRgb(255, 0, 0)));
        QVERIFY(near(picture.pixel(150, 10), qRgb(255, 255, 255)));
        QVERIFY(near(picture.pixel(5, 70), qRgb(255, 255, 255)));
    }

    void exportsThatCannotBeMadeSaySo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("says");
        QTest::newRow("another extension") << "card.gif" << false << "no picture name";
        QTest::newRow("nothing on the card") << "card.png" << true << "nothing on the card";
        QTest::newRow("no such folder") << "missing/card.png" << false << "could not be written";
    }
    void exportsThatCannotBeMadeSaySo()
    {
        QFETCH(QString, name);
        QFETCH(bool, empty);
        QFETCH(QString, says);
        Canvas c;
        if (!empty)
            c.Insert(enumRect, {10, 10, 50, 50});
        c.prompts.fileToPick = c.Path(name);
        c.Run(cmd::FileSaveAs);
        QCOMPARE(c.prompts.messages.size(), 1);
        QVERIFY2(c.prompts.messages[0].text.contains(says), qPrintable(c.prompts.messages[0].text));
        QCOMPARE(c.prompts.messages[0].icon, UserPrompts::Icon::Error);
        // A refused or failed export must not leave an empty or partial file under the chosen
        // name.
        QVERIFY(!QFile::exists(c.Path(name)));
    }

    void aPictureOutlivesItsFile()
    {
        Canvas c;
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        const QString picturePath = c.Path(QStringLiteral("logo.png"));
        logo.save(picturePath);
        // The file's bytes, not its pixels, are what the element has to keep, so a picture encoded
        // anew would fail the comparison.
        const QByteArray pictureBytes = ReadFixture(picturePath);

        // Dropped on the card: a picture element at the drop point, its own size at zoom 2.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(picturePath)});
        QDragEnterEvent enter(QPoint(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&c.view, &enter);
        // In real use Qt delivers a drop only to a widget that accepted the drag, so acceptance is
        // checked on its own.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&c.view, &drop);
        QCOMPARE(c.design().Elements().Count(), 1);
        auto* picture = dynamic_cast<const ImageControl*>(c.design().Elements().At(0));
        QVERIFY(picture);
        // At zoom 2 the 40 x 20 picture covers 80 x 40 from the drop point: 30 + 80 = 110 and 40 +
        // 40 = 80.
        QCOMPARE(picture->m_rect, (Rect{30, 40, 110, 80}));
        QCOMPARE(picture->PictureBytes(), pictureBytes);

        const QString design = c.Path(QStringLiteral("card.mevqsl"));
        c.prompts.fileToPick = design;
        c.Run(cmd::FileSave);
        // Gone before the design is opened again, so the picture can only come from the bytes
        // inside the design file.
        QFile::remove(picturePath);
        Canvas reopened;
        QVERIFY(reopened.commands.OpenDesign(design).Ok());
        auto* kept = dynamic_cast<const ImageControl*>(reopened.design().Elements().At(0));
        QCOMPARE(kept->PictureBytes(), pictureBytes);
        QVERIFY(kept->PictureSize().isValid());
        // Saving took the design to zoom 1, which halves the rectangle: 30, 40, 110, 80 become 15,
        // 20, 55, 40, the picture's own 40 x 20.
        QCOMPARE(kept->m_rect, (Rect{15, 20, 55, 40}));
    }

private:
    // Lives as long as the test object, so one settings store serves every test; init resets its
    // contents between them.
    OwnSettings m_settings;
};

// Provides the application object before the test object is made; the QWidget in each Canvas
// cannot be built without one.
QTEST_MAIN(TestDesignFiles)
#include "tst_designfiles.moc"
