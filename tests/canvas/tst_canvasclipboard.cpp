// Laying a card out quickly: cut, copy, paste and duplicate through the system clipboard, the
// arrow keys, same size and even spacing. Each is one step of the history that undo and redo
// take back and forth exactly; clipboard data that is no card pastes nothing.

#include "CanvasFixture.h"
#include "CommandStates.h"
#include "actions/CommandIds.h"
#include "document/commands/NudgeCommand.h"
#include "fields/GridControl.h"
#include "model/ImageControl.h"
#include "platform/Archive.h"
#include "ui/clipboard/DesignClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

// Runs the edit, alignment and paste commands through the view's OnCommand and through key events,
// then compares the design's serialised bytes, the rectangles and the undo stack. Table rows carry
// either a command id or a Step, a small function run on the fixture, so that one test body serves
// many gestures. Copies travel through the system clipboard that QGuiApplication provides, which
// the picture and garbage cases fill directly. Selection order matters here: the last selected
// element is the reference for the size commands.
Q_DECLARE_METATYPE(Rect)

namespace {
using Indices = QList<int>;

// The inherited constructors let a test pass the zoom, as in Canvas c(2).
struct Canvas : CanvasFixture {
    using CanvasFixture::CanvasFixture;

    // A record's bytes with its rectangle, as design files end every record.
    static QByteArray Record(const CControlRect& element)
    {
        // Stores the one element into an archive of its own, so that two elements can be compared
        // without the rest of the design.
        Archive ar;
        element.Store(ar);
        return ar.Data();
    }
};

// Encodes a plain coloured image in memory, so the tests need no picture file and know its exact
// size.
QByteArray Png(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

using Step = std::function<void(Canvas&)>;
}  // namespace

// Has to stand outside the unnamed namespace, because the macro specialises a Qt template at
// global scope. With it a std::function can be a column of test data.
Q_DECLARE_METATYPE(Step)

class TestCanvasClipboard : public QObject {
    Q_OBJECT

private slots:
    void eachChangeIsOneStepBackAndForth_data()
    {
        QTest::addColumn<Indices>("selection");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("count");  // elements afterwards
        // The id is captured by value: the Step is stored in the table and runs long after this
        // function has returned.
        auto command = [](int id) { return Step([id](Canvas& c) { c.view.OnCommand(id); }); };
        QTest::newRow("cut") << Indices{0, 2} << command(cmd::EditCut) << 1;
        // Two commands but one history step, since copying changes nothing in the design. Three
        // elements and one pasted make 4.
        QTest::newRow("copy, paste") << Indices{1} << Step([](Canvas& c) {
            c.view.OnCommand(cmd::EditCopy);
            c.view.OnCommand(cmd::EditPaste);
        }) << 4;
        QTest::newRow("duplicate") << Indices{0, 1} << command(cmd::EditDuplicate) << 5;
        QTest::newRow("arrow right") << Indices{0, 2}
                                     << Step([](Canvas& c) { QTest::keyClick(&c.view, Qt::Key_Right); }) << 3;
        QTest::newRow("same width") << Indices{0, 1, 2} << command(cmd::SameWidth) << 3;
        QTest::newRow("same height") << Indices{0, 2} << command(cmd::SameHeight) << 3;
        // The first element, selected last, is the reference here: the third one goes from 30 by
        // 30 to 70 by 16.
        QTest::newRow("same size") << Indices{2, 0} << command(cmd::SameBoth) << 3;
        // The elements span 10 to 430 and take 70 + 80 + 30 = 180 of the 420, so both gaps become
        // 120 and the middle one moves from 120 to 200. Without such a move the bytes would not
        // differ.
        QTest::newRow("space across") << Indices{0, 1, 2} << command(cmd::SpaceAcross) << 3;
        QTest::newRow("space down") << Indices{2, 1, 0} << command(cmd::SpaceDown) << 3;
    }
    void eachChangeIsOneStepBackAndForth()
    {
        QFETCH(Indices, selection);
        QFETCH(Step, step);
        QFETCH(int, count);
        Canvas c;
        c.Add(enmText, {10, 10, 80, 26});
        c.Add(enumRect, {120, 40, 200, 100});
        c.Add(enmText, {400, 200, 430, 230});
        c.Select(selection);
        // Taken after Select, so the selection itself cannot account for a difference between the
        // two states.
        const QByteArray before = c.design().ToBytes();
        step(c);
        QCOMPARE(c.list().Count(), count);
        const QByteArray after = c.design().ToBytes();
        // Guards the checks below: a step that did nothing would pass the undo comparison without
        // proving anything.
        QVERIFY(after != before);
        QCOMPARE(c.design().UndoStack().count(), 1);
        c.design().UndoStack().undo();
        QCOMPARE(c.design().ToBytes(), before);
        c.design().UndoStack().redo();
        QCOMPARE(c.design().ToBytes(), after);
    }

    void aBurstOfArrowKeysIsOneStep()
    {
        Canvas c;
        const CControlRect* text = c.Add(enmText, {10, 10, 80, 26});
        c.Select({0});
        QTest::keyClick(&c.view, Qt::Key_Right);
        QTest::keyClick(&c.view, Qt::Key_Right);
        QTest::keyClick(&c.view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&c.view, Qt::Key_Left);
        // Plain arrows move by 1 and Shift with an arrow by 10: across 1 + 1 - 1 = 1, down 10, so
        // (10, 10) becomes (11, 20) and the size stays.
        QCOMPARE(text->m_rect, (Rect{11, 20, 81, 36}));
        QCOMPARE(c.design().UndoStack().count(), 1);
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Move"));
        // After a pause the next press is a step of its own.
        c.now += NudgeCommand::kBurstMs + 1;
        QTest::keyClick(&c.view, Qt::Key_Up);
        QCOMPARE(c.design().UndoStack().count(), 2);
        // Two undos for five key presses: the first takes back the late press, the second the
        // whole burst.
        c.design().UndoStack().undo();
        c.design().UndoStack().undo();
        QCOMPARE(text->m_rect, (Rect{10, 10, 80, 26}));
        // With nothing selected the arrow keys move nothing.
        c.design().ClearSelection();
        QTest::keyClick(&c.view, Qt::Key_Right);
        QCOMPARE(text->m_rect, (Rect{10, 10, 80, 26}));
    }

    void copyAndPasteCarryEveryKindByteForByte()
    {
        Canvas c;
        // Rectangles depend on the type, so no two elements share one: type 3 gets {60, 30, 120,
        // 60}. The accented letter in the text shows that characters outside ASCII survive the
        // trip.
        for (int type = 1; type <= 16; ++type) {
            c.Add(type, {type * 20, type * 10, type * 20 + 60, type * 10 + 30}, [type](CControlRect& element) {
                element._Properties.Text = QStringLiteral("kind %1 \u00E9").arg(type);
                // Pictures and grids carry data of their own beyond the common properties; they
                // are filled here so that a copy that lost it would show.
                if (auto* picture = dynamic_cast<ImageControl*>(&element))
                    picture->SetPictureBytes(Png({12, 8}, Qt::green));
                if (auto* grid = dynamic_cast<GridControl*>(&element))
                    grid->CreateGrid(element.m_rect, 100);
                element.Layout();  // text art as it is once on a card
            });
        }
        // Recorded before anything is copied, so a copy command that altered its source would not
        // go unnoticed.
        QList<QByteArray> originals;
        for (int i = 0; i < 16; ++i)
            originals << Canvas::Record(*c.list().At(i));
        c.view.OnCommand(cmd::EditSelectAll);
        c.view.OnCommand(cmd::EditCopy);
        c.view.OnCommand(cmd::EditPaste);
        QCOMPARE(c.list().Count(), 32);
        // The pasted elements replace the originals as the selection, ready to be dragged off
        // together.
        QCOMPARE(c.list().Selection().size(), size_t(16));
        for (int i = 0; i < 16; ++i) {
            // Pasting appends in the order of the originals, so element i has its copy at 16 + i.
            const CControlRect& pasted = *c.list().At(16 + i);
            QVERIFY(c.list().IsSelected(&pasted));
            const Rect& o = c.list().At(i)->m_rect;
            QCOMPARE(pasted.m_rect, (Rect{o.left + 10, o.top + 10, o.right + 10, o.bottom + 10}));
            const QByteArray record = Canvas::Record(pasted);
            QCOMPARE(record.size(), originals[i].size());
            // The last 16 bytes are the rectangle, which pasting shifts by 10 and which was
            // checked above; the rest must match exactly.
            QCOMPARE(record.chopped(16), originals[i].chopped(16));
        }
        // A second paste lands beside the first.
        c.view.OnCommand(cmd::EditPaste);
        QCOMPARE(c.list().At(32)->m_rect.left, c.list().At(0)->m_rect.left + 20);
    }

    void pastingAtZoomTwoKeepsCardPixels()
    {
        Canvas c(2);
        c.Add(enmText, {20, 40, 160, 72});
        c.Select({0});
        c.view.OnCommand(cmd::EditCopy);
        c.view.OnCommand(cmd::EditPaste);
        // Ten card pixels below and right, at zoom 2 twenty canvas pixels.
        QCOMPARE(c.list().At(1)->m_rect, (Rect{40, 60, 180, 92}));
    }

    void aPictureOnTheClipboardPastesAsAPicture()
    {
        Canvas c;
        // Not deleted here: setMimeData() hands ownership to the clipboard.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), Png({40, 30}, Qt::red));
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(StateOf(c.view, cmd::EditPaste).enabled);
        c.view.OnCommand(cmd::EditPaste);
        QCOMPARE(c.list().Count(), 1);
        auto* picture = dynamic_cast<const ImageControl*>(c.list().At(0));
        QVERIFY(picture);
        QCOMPARE(picture->PictureSize(), QSize(40, 30));
        // One canvas pixel per picture pixel at this zoom: 40 by 30 placed at (10, 10) ends at
        // (50, 40).
        QCOMPARE(picture->m_rect, (Rect{10, 10, 50, 40}));
    }

    void clipboardGarbagePastesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        const QString records = QString::fromLatin1(DesignClipboard::kMimeType);
        QTest::newRow("records cut short")
            << records << QByteArray::fromHex("0c000000010000000300000001000000ff") << "at byte 8";
        QTest::newRow("records that are text")
            << records << QByteArray("hello from another program") << "not a design file at byte 4";
        // The hex part is 12 bytes long, so the error is reported at byte 12, the first byte that
        // does not belong.
        QTest::newRow("records with bytes after them")
            << records << QByteArray::fromHex("0c0000000100000000000000") + "and more"
            << "not a design file at byte 12";
        QTest::newRow("a picture that is none")
            << QStringLiteral("image/png") << QByteArray("not a png at all") << "picture";
        QTest::newRow("plain text") << QStringLiteral("text/plain") << QByteArray("CQ CQ DE ZZ1AA") << "nothing";
    }
    void clipboardGarbagePastesNothing()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        Canvas c;
        c.Add(enmText, {10, 10, 80, 26});
        auto* data = new QMimeData;
        data->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        // Connected before the command, as a spy records only signals sent after it was made.
        QSignalSpy notes(&c.view, &CChildView::statusMessage);
        const QByteArray before = c.design().ToBytes();
        c.view.OnCommand(cmd::EditPaste);
        QCOMPARE(c.design().ToBytes(), before);
        // Elements added by the fixture make no history step, so any step found here would come
        // from the paste.
        QVERIFY(!c.design().UndoStack().canUndo());
        QVERIFY(c.prompts.messages.isEmpty());  // a note on the status bar, no box
        QCOMPARE(notes.count(), 1);
        const QString note = notes.at(0).at(0).toString();
        QVERIFY2(note.contains(says), qPrintable(note));
    }

    void sameSize_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<Rect>>("rects");
        // The last selected (C, 30 by 30) is the reference; corners stay.
        QTest::newRow("width") << int(cmd::SameWidth)
                               << QList<Rect>{{10, 10, 40, 26}, {120, 40, 150, 100}, {400, 200, 430, 230}};
        QTest::newRow("height") << int(cmd::SameHeight)
                                << QList<Rect>{{10, 10, 80, 40}, {120, 40, 200, 70}, {400, 200, 430, 230}};
        QTest::newRow("both") << int(cmd::SameBoth)
                              << QList<Rect>{{10, 10, 40, 40}, {120, 40, 150, 70}, {400, 200, 430, 230}};
    }
    void sameSize()
    {
        QFETCH(int, command);
        QFETCH(QList<Rect>, rects);
        Canvas c;
        c.Add(enmText, {10, 10, 80, 26});
        c.Add(enumRect, {120, 40, 200, 100});
        c.Add(enmText, {400, 200, 430, 230});
        // C is named last and thereby becomes the reference. With "width", A goes from 10..80 to
        // 10..40 and keeps its height.
        c.Select({0, 1, 2});
        c.view.OnCommand(command);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(c.list().At(i)->m_rect, rects[i]);
    }

    void spaceEvenly_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<Rect>>("before");
        QTest::addColumn<QList<Rect>>("after");
        // Across: 0..20, 30..70 and 200..220; the room 220 less 80 taken leaves two gaps of 70.
        QTest::newRow("across") << int(cmd::SpaceAcross)
                                << QList<Rect>{{0, 0, 20, 10}, {30, 50, 70, 60}, {200, 0, 220, 10}}
                                << QList<Rect>{{0, 0, 20, 10}, {90, 50, 130, 60}, {200, 0, 220, 10}};
        // Listed out of order; a pixel left over goes to the first gap: 121 free, gaps 41, 40, 40.
        QTest::newRow("down, four, uneven")
            << int(cmd::SpaceDown) << QList<Rect>{{0, 151, 10, 161}, {0, 0, 10, 10}, {0, 20, 10, 30}, {0, 121, 10, 131}}
            << QList<Rect>{{0, 151, 10, 161}, {0, 0, 10, 10}, {0, 51, 10, 61}, {0, 101, 10, 111}};
        // Overlapping elements spread out to equal (negative) gaps as well.
        QTest::newRow("across, overlapping")
            << int(cmd::SpaceAcross) << QList<Rect>{{0, 0, 50, 10}, {10, 0, 60, 10}, {20, 0, 70, 10}}
            << QList<Rect>{{0, 0, 50, 10}, {10, 0, 60, 10}, {20, 0, 70, 10}};
    }
    // Spacing keeps the outermost elements and shares the free room between neighbours. In the
    // uneven row 161 less 40 taken leaves 121, so the tops become 0, 51, 101 and 151. In the
    // overlapping row 70 less 150 leaves -80, two gaps of -40, which the elements have already, so
    // they stay.
    void spaceEvenly()
    {
        QFETCH(int, command);
        QFETCH(QList<Rect>, before);
        QFETCH(QList<Rect>, after);
        Canvas c;
        Indices all;
        for (int i = 0; i < before.size(); ++i) {
            c.Add(enmText, before[i]);
            all << i;
        }
        c.Select(all);
        c.view.OnCommand(command);
        // Compared by list index: spacing sorts by position for its sums but must leave the list
        // order alone.
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(c.list().At(i)->m_rect, after[i]);
    }
};

QTEST_MAIN(TestCanvasClipboard)
#include "tst_canvasclipboard.moc"
