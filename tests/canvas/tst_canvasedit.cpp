// Editing on the canvas with the mouse: selecting with plain, Ctrl and Shift clicks, dragging a
// group by any member, resizing from a handle, the rubber band, Escape, the insert tools, double
// click, Delete, and the Format commands with their enabling rules. Everything runs through the
// real canvas with synthetic mouse and key events.

#include "CanvasFixture.h"
#include "CommandStates.h"
#include "FixtureFiles.h"
#include "actions/CommandIds.h"
#include "document/ElementFactory.h"
#include "model/ControlRect.h"
#include "model/TextFit.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Plays mouse and key gestures on the canvas view and reads the outcome from the element list, the
// selection and the undo stack. The local Canvas builds on the shared fixture with two ready
// layouts, three text boxes or a QSO grid with fields, and a Drag that presses, moves twice and
// releases. Data rows hold points chosen against those layouts, so changing a rectangle there
// means recalculating the rows. Comparing serialised bytes before and after an undo shows that a
// gesture can be taken back completely, and the step count that it was recorded as one.
Q_DECLARE_METATYPE(Rect)

namespace {
using Indices = QList<int>;
// Declared ahead because Step names Canvas in its signature while Canvas is defined only further
// down.
struct Canvas;
using Step = std::function<void(Canvas&)>;

struct Canvas : CanvasFixture {
    using CanvasFixture::CanvasFixture;

    // A, B and C: three text boxes; B overlaps A.
    void AddThree()
    {
        Add(enmText, {10, 10, 110, 60});
        Add(enmText, {80, 40, 180, 90});
        Add(enmText, {300, 200, 400, 250});
    }
    // Goes by way of the midpoint, so a drag is made of two moves. Code that added up offsets
    // wrongly, or recorded a step for each move, would be caught by the tests that use it.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&view, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(&view, (from + to) / 2);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, modifiers, to);
    }
    // Asks for the command's state without running the command.
    bool Enabled(int command) { return StateOf(view, command).enabled; }
    // A QSO grid (0) holding a Call field (1) and a log field (2); a text box (3) inside the grid
    // and a Call field (4) outside it.
    void AddGrid()
    {
        // The order of adding is also the drawing order: the grid comes first, so fields inside it
        // lie on top and are hit before it.
        Add(enumQSOGRID, {10, 10, 410, 200});
        Add(enumQSOFieldCall, {20, 20, 120, 50});
        Add(enumField, {200, 20, 300, 50});
        Add(enmText, {300, 100, 400, 150});
        Add(enumQSOFieldCall, {20, 250, 120, 280});
    }
};

// Moves both corners by the same amount, so the size stays.
Rect Offset(const Rect& r, QPoint by) { return {r.left + by.x(), r.top + by.y(), r.right + by.x(), r.bottom + by.y()}; }
}  // namespace

// Placed after the namespace because the macro must be used at global scope; it lets a test column
// hold a Step.
Q_DECLARE_METATYPE(Step)

class TestCanvasEdit : public QObject {
    Q_OBJECT

private slots:
    void clicksChangeTheSelection_data()
    {
        QTest::addColumn<Indices>("before");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Indices>("after");
        // Kept as int to match the column type; the test turns them back into
        // Qt::KeyboardModifiers.
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        // (95, 50) lies in A, which runs to (110, 60), and in B, which starts at (80, 40). B was
        // added later and so is on top.
        QTest::newRow("the overlap hits the one on top") << Indices{} << QPoint(95, 50) << none << Indices{1};
        QTest::newRow("plain click selects alone") << Indices{0, 1} << QPoint(350, 220) << none << Indices{2};
        // Pressing on a member must not break up the group, or a group could not be dragged by any
        // of its elements.
        QTest::newRow("plain click on a member keeps the group")
            << Indices{0, 2} << QPoint(30, 20) << none << Indices{0, 2};
        // The added element goes to the end of the selection, the place that makes it the
        // reference for aligning and sizing.
        QTest::newRow("ctrl adds") << Indices{2} << QPoint(30, 20) << ctrl << Indices{2, 0};
        QTest::newRow("ctrl removes") << Indices{2, 0} << QPoint(350, 220) << ctrl << Indices{0};
        QTest::newRow("ctrl on the only one empties") << Indices{0} << QPoint(30, 20) << ctrl << Indices{};
        QTest::newRow("shift adds") << Indices{2} << QPoint(30, 20) << shift << Indices{2, 0};
        QTest::newRow("shift keeps a member") << Indices{2, 0} << QPoint(30, 20) << shift << Indices{2, 0};
        QTest::newRow("empty canvas clears") << Indices{0, 2} << QPoint(500, 300) << none << Indices{};
        QTest::newRow("ctrl on empty canvas keeps") << Indices{0, 2} << QPoint(500, 300) << ctrl << Indices{0, 2};
        QTest::newRow("shift on empty canvas keeps") << Indices{0, 2} << QPoint(500, 300) << shift << Indices{0, 2};
    }
    void clicksChangeTheSelection()
    {
        QFETCH(Indices, before);
        QFETCH(QPoint, click);
        QFETCH(int, modifiers);
        QFETCH(Indices, after);
        Canvas c;
        c.AddThree();
        c.Select(before);
        QTest::mouseClick(&c.view, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), click);
        // Compares the order too, not just which elements are selected.
        QCOMPARE(c.Selected(), after);
        // The selection is held twice, as an ordered list and as a flag in the element; the two
        // have to agree after each kind of click.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(c.list().At(i)->_bSelected, after.contains(i) ? 1 : 0);
        // Selecting is no change to the design and must not become something to undo.
        QVERIFY(!c.design().UndoStack().canUndo());
    }

    void aGroupIsDraggedByAnyMember()
    {
        Canvas c;
        c.AddThree();
        const QByteArray before = c.design().ToBytes();
        c.Select({0, 2});
        // Moves by (30, 20), which A and C take alike: A's corner goes from (10, 10) to (40, 30)
        // and C's from (300, 200) to (330, 220).
        c.Drag({330, 220}, {360, 240});  // by C
        QCOMPARE(c.list().At(0)->m_rect, (Rect{40, 30, 140, 80}));
        QCOMPARE(c.list().At(2)->m_rect, (Rect{330, 220, 430, 270}));
        // B overlaps A but is not selected, so it stays where it was.
        QCOMPARE(c.list().At(1)->m_rect, (Rect{80, 40, 180, 90}));
        QCOMPARE(c.design().UndoStack().count(), 1);
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Move"));
        const QByteArray moved = c.design().ToBytes();
        c.design().UndoStack().undo();
        QCOMPARE(c.design().ToBytes(), before);
        c.design().UndoStack().redo();
        QCOMPARE(c.design().ToBytes(), moved);
    }

    void aClickWithoutMovingAddsNoStep()
    {
        Canvas c;
        c.AddThree();
        // A press and a release at one point could be taken for a drag of length zero, which would
        // leave an empty "Move" in the history.
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(c.Selected(), Indices{0});
        QVERIFY(!c.design().UndoStack().canUndo());
    }

    void aHandleResizesOneElement_data()
    {
        QTest::addColumn<QPoint>("handle");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Rect>("rect");
        // C is (300, 200, 400, 250); its handles lie 5 pixels outside it.
        QTest::newRow("bottom-right corner") << QPoint(402, 252) << QPoint(422, 262) << Rect{300, 200, 420, 260};
        // The pointer's travel counts, not its position: (297, 197) to (287, 207) is (-10, +10),
        // so the corner goes from (300, 200) to (290, 210) and the few pixels between handle and
        // edge do not matter.
        QTest::newRow("top-left corner") << QPoint(297, 197) << QPoint(287, 207) << Rect{290, 210, 400, 250};
        // An edge handle follows one direction only. The right edge moves by 50 and the 78 pixels
        // downwards are ignored.
        QTest::newRow("right edge") << QPoint(402, 222) << QPoint(452, 300) << Rect{300, 200, 450, 250};
        QTest::newRow("top edge") << QPoint(347, 197) << QPoint(500, 187) << Rect{300, 190, 400, 250};
        // The pull of 203 would carry the left edge to 503, beyond the right edge at 400. It stops
        // at 392, which leaves a width of 8; the next row shows the same limit for the height.
        QTest::newRow("left edge past the right one: never inverted")
            << QPoint(297, 222) << QPoint(500, 222) << Rect{392, 200, 400, 250};
        QTest::newRow("bottom edge past the top one")
            << QPoint(347, 252) << QPoint(347, 100) << Rect{300, 200, 400, 208};
    }
    void aHandleResizesOneElement()
    {
        QFETCH(QPoint, handle);
        QFETCH(QPoint, to);
        QFETCH(Rect, rect);
        Canvas c;
        c.AddThree();
        // Two elements are selected, yet only the one whose handle is pulled may change size.
        c.Select({0, 2});
        c.Drag(handle, to);
        QCOMPARE(c.list().At(2)->m_rect, rect);
        QCOMPARE(c.list().At(0)->m_rect, (Rect{10, 10, 110, 60}));
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Resize"));
    }

    void theRubberBandSelectsWhatLiesWhollyInside_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Indices>("selected");
        QTest::newRow("around A and B") << QPoint(2, 2) << QPoint(190, 95) << Indices{0, 1};
        // Drawn from the lower right to the upper left; the band has to be put in order before
        // elements are tested against it.
        QTest::newRow("backwards, around A and B") << QPoint(190, 98) << QPoint(2, 2) << Indices{0, 1};
        // The band ends at x = 150 while B runs from 80 to 180, so B is only touched and is not
        // selected.
        QTest::newRow("cutting through B") << QPoint(2, 2) << QPoint(150, 95) << Indices{0};
        // Starts at (420, 260), clear of C and of any handles just outside it, so the press begins
        // a band and not a resize.
        QTest::newRow("around all") << QPoint(420, 260) << QPoint(2, 2) << Indices{0, 1, 2};
    }
    void theRubberBandSelectsWhatLiesWhollyInside()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Indices, selected);
        Canvas c;
        c.AddThree();
        // Selected before the drag and never inside the band, it shows that a band replaces the
        // selection instead of adding to it.
        c.Add(enmText, {600, 300, 700, 320});  // outside every band
        c.Select({3});
        c.Drag(from, to);
        QCOMPARE(c.Selected(), selected);
        QVERIFY(!c.design().UndoStack().canUndo());
    }

    void escapeRestoresEverything_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::newRow("move") << QPoint(30, 20);
        // A ends at (110, 60), so this point is just outside it, on the handle of its lower right
        // corner.
        QTest::newRow("resize") << QPoint(112, 62);
        QTest::newRow("rubber band") << QPoint(500, 300);
    }
    void escapeRestoresEverything()
    {
        QFETCH(QPoint, from);
        Canvas c;
        c.AddThree();
        c.Select({0});
        const QByteArray before = c.design().ToBytes();
        // Spelt out instead of using Drag because Escape has to arrive between the move and the
        // release.
        QTest::mousePress(&c.view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&c.view, from + QPoint(60, 40));
        QTest::keyClick(&c.view, Qt::Key_Escape);
        // The button is still down when Escape is handled, so a release always follows; it must
        // neither finish the move nor start anything new.
        QTest::mouseRelease(&c.view, Qt::LeftButton, {}, from + QPoint(60, 40));
        QCOMPARE(c.design().ToBytes(), before);
        QVERIFY(!c.design().UndoStack().canUndo());
        // Matching bytes alone would not show a drag left open, which the next mouse move would
        // carry on.
        QVERIFY(!c.view.GetSelectTool().Drag());
    }

    // A key can change the design while the button is held: the drag then ends as Escape ends it,
    // and the release changes nothing more.
    void aChangeUnderADragEndsIt_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("count");  // elements afterwards
        QTest::addColumn<Rect>("rect");  // the dragged one's afterwards, when it is still there
        QTest::newRow("undo takes the dragged element away") << int(cmd::EditUndo) << 0 << Rect{};
        // The rectangle was made as {100, 50, 170, 66}. Zooming in to 2 doubles each number, and
        // the 40 by 30 pixels dragged so far leave no trace.
        QTest::newRow("zoom in") << int(cmd::ZoomIn) << 1 << Rect{200, 100, 340, 132};
    }
    void aChangeUnderADragEndsIt()
    {
        QFETCH(int, command);
        QFETCH(int, count);
        QFETCH(Rect, rect);
        Canvas c;
        c.view.OnCommand(cmd::InsertRect);
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(c.list().Count(), 1);
        // Inside the new rectangle, which runs from (100, 50) to (170, 66), so this press starts a
        // move of it.
        QTest::mousePress(&c.view, Qt::LeftButton, {}, QPoint(120, 60));
        QTest::mouseMove(&c.view, QPoint(160, 90));
        // Makes sure a drag is really under way; otherwise the checks after the command would pass
        // without testing anything.
        QVERIFY(c.view.GetSelectTool().Drag());
        c.view.OnCommand(command);
        QVERIFY(!c.view.GetSelectTool().Drag());
        // Moves on with the button still held. The drag may point to an element that undo has
        // taken off the card, so these events must not reach it.
        QTest::mouseMove(&c.view, QPoint(200, 120));
        QTest::mouseRelease(&c.view, Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(c.list().Count(), count);
        // After the undo row the list is empty and there is no element 0 to look at.
        if (count > 0)
            QCOMPARE(c.list().At(0)->m_rect, rect);
        QCOMPARE(c.design().UndoStack().count(), 1);  // the insert alone
    }

    void aToolDrawsByDraggingInOneStep_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<QString>("step");
        QTest::newRow("rectangle, dragged") << int(cmd::InsertRect) << QPoint(100, 50) << QPoint(180, 120)
                                            << Rect{100, 50, 180, 120} << "Insert Rectangle";
        QTest::newRow("rectangle, dragged up and left") << int(cmd::InsertRect) << QPoint(180, 120) << QPoint(100, 50)
                                                        << Rect{100, 50, 180, 120} << "Insert Rectangle";
        // A line keeps its direction: top 120 is greater than bottom 40. Rectangles drawn upwards
        // are put in order, but doing so to a line would tip it the other way.
        QTest::newRow("line, up and right: from press to release")
            << int(cmd::InsertLine) << QPoint(100, 120) << QPoint(200, 40) << Rect{100, 120, 200, 40} << "Insert Line";
        QTest::newRow("text box, dragged") << int(cmd::InsertTextBox) << QPoint(100, 50) << QPoint(300, 90)
                                           << Rect{100, 50, 300, 90} << "Insert Text Box";
        // A click without a drag gives 70 by 16 at this zoom, with the clicked point as the upper
        // left corner.
        QTest::newRow("rectangle, plain click: creation size")
            << int(cmd::InsertRect) << QPoint(100, 50) << QPoint(100, 50) << Rect{100, 50, 170, 66}
            << "Insert Rectangle";
        // One pixel of travel is still a click; otherwise an unsteady hand would leave an element
        // of 1 by 1.
        QTest::newRow("rectangle, a shaking hand is a click")
            << int(cmd::InsertRect) << QPoint(100, 50) << QPoint(101, 51) << Rect{100, 50, 170, 66}
            << "Insert Rectangle";
    }

    void aToolDrawsByDraggingInOneStep()
    {
        QFETCH(int, command);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Rect, rect);
        QFETCH(QString, step);
        Canvas c;
        c.view.OnCommand(command);
        // The command shows as checked while its tool waits for the mouse.
        QVERIFY(StateOf(c.view, command).checked);
        c.Drag(from, to);
        QCOMPARE(c.list().Count(), 1);
        QCOMPARE(c.list().At(0)->m_rect, rect);
        QCOMPARE(c.Selected(), Indices{0});
        // A tool serves for one element; afterwards the canvas is back at tool 0, so the next
        // click does not insert again.
        QCOMPARE(c.view.Tool(), 0);
        // Creating the element on the press and sizing it during the drag count together as one
        // step.
        QCOMPARE(c.design().UndoStack().count(), 1);
        QCOMPARE(c.design().UndoStack().undoText(), step);
        c.design().UndoStack().undo();
        QCOMPARE(c.list().Count(), 0);
        c.design().UndoStack().redo();
        QCOMPARE(c.list().At(0)->m_rect, rect);
    }

    // A log field from the menu is as wide as its field's values run: a long town or name prints
    // whole, a band or a locator takes little room; it lies clear on the card and shrinks the
    // rare longer value.
    void logFieldEntriesPutTheirFieldOnTheCard_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("chosen");  // what the user picks when asked; "" cancels
        QTest::addColumn<QString>("field");   // "" when nothing is inserted
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("whole");  // a real value that prints whole at the full size
        QTest::addColumn<int>("widest");     // the widest the field may be
        // clang-format off
        QTest::newRow("Band")        << int(cmd::LogFieldBand)   << "" << "BAND"       << "Insert Band"        << "160m"         << 60;
        QTest::newRow("Name")        << int(cmd::LogFieldName)   << "" << "NAME"       << "Insert Name"        << "Gwendolyn"    << 170;
        QTest::newRow("QTH")         << int(cmd::LogFieldQth)    << "" << "QTH"        << "Insert QTH"         << "Christchurch" << 170;
        QTest::newRow("Grid Square") << int(cmd::LogFieldGrid)   << "" << "GRIDSQUARE" << "Insert Grid Square" << "JO62qm"       << 70;
        QTest::newRow("QSL Via")     << int(cmd::LogFieldQslVia) << "" << "QSL_VIA"    << "Insert QSL Via"     << "EA5XX"        << 120;
        QTest::newRow("other, chosen") << int(cmd::LogFieldOther) << "MY_GRIDSQUARE" << "MY_GRIDSQUARE" << "Insert Log Field" << "JO62qm" << 70;
        QTest::newRow("other, cancelled") << int(cmd::LogFieldOther) << "" << "" << "" << "" << 0;
        // clang-format on
        QTest::newRow("QTH: Buenos Aires") << int(cmd::LogFieldQth) << ""
                                           << "QTH"
                                           << "Insert QTH"
                                           << "Buenos Aires" << 170;
    }

    void logFieldEntriesPutTheirFieldOnTheCard()
    {
        QFETCH(int, command);
        QFETCH(QString, chosen);
        QFETCH(QString, field);
        QFETCH(QString, step);
        QFETCH(QString, whole);
        QFETCH(int, widest);
        Canvas c;
        // Left untouched in rows without a choice, so the fixture's own default answers for the
        // cancelled row.
        if (!chosen.isEmpty())
            c.logField = chosen;
        c.view.OnCommand(command);
        // A cancelled choice must not leave the tool armed: the entry stays unchecked, and the
        // click below then inserts nothing.
        QCOMPARE(StateOf(c.view, command).checked, !field.isEmpty());
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        if (field.isEmpty()) {
            QCOMPARE(c.list().Count(), 0);
            return;
        }
        // As the file has it, read back.
        Design read;
        // Loading must succeed before the element is read; from here on the checks look at what
        // was stored, not at the live design.
        QVERIFY(read.LoadBytes(c.design().ToBytes()).Ok());
        QCOMPARE(read.Elements().Count(), 1);
        const CControlRect* element = read.Elements().At(0);
        const ControlProperties& p = element->_Properties;
        QCOMPARE(element->_nType, int(enumField));
        QCOMPARE(p.Text, field);
        QCOMPARE(p.QueryName, QStringLiteral("ADIF"));
        QCOMPARE(element->m_rect.left, 100);
        QCOMPARE(element->m_rect.top, 50);
        QVERIFY2(element->m_rect.Width() <= widest, qPrintable(QString::number(element->m_rect.Width())));
        // Measured with the stored font in the inner rectangle, so this proves that the value fits
        // without being shrunk.
        QVERIFY(TextFits(p.lf, whole, element->InnerRect(), p.TextFormat));
        QCOMPARE(p.BackColor, kNoColour);
        // Values longer than the width allows for are made smaller at drawing time instead of
        // being cut off.
        QVERIFY(p.textSettings.shrinkToFit);
        // Pixels where a QSO field's 13 is points: the two print alike.
        QCOMPARE(p.lf.lfHeight, -17);
        QCOMPARE(c.design().UndoStack().undoText(), step);
        QCOMPARE(c.sheets, 1);
    }

    void otherLogFieldOffersTheLogsFieldsAndTheCommonOnes()
    {
        Canvas c;
        QTemporaryDir dir;
        // Each ADIF tag carries the length of its value, as in <CALL:4>K1XX, so a value changed
        // here needs its number changed too.
        QVERIFY(c.session
                    .LoadLog(WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                                          "<CALL:4>K1XX<QSO_DATE:8>20240102<TIME_ON:4>1200<APP_LOGGER_X:3>abc<EOR>"))
                    .ok);
        c.view.OnCommand(cmd::LogFieldOther);
        // This name occurs only in the log just loaded, while GRIDSQUARE is not in that log;
        // finding both shows that the offer joins the two sources.
        QVERIFY(c.offeredFields.contains(QStringLiteral("APP_LOGGER_X")));
        QVERIFY(c.offeredFields.contains(QStringLiteral("GRIDSQUARE")));
    }

    // A log field chosen for Other Log Field belongs to that tool: another tool chosen before the
    // click puts its own element on the card, not that log field.
    void anotherToolForgetsTheChosenLogField()
    {
        Canvas c;
        // Answers the choice that LogFieldOther brings up, so a field is already waiting when the
        // rectangle tool takes over.
        c.logField = QStringLiteral("MY_GRIDSQUARE");
        c.view.OnCommand(cmd::LogFieldOther);
        c.view.OnCommand(cmd::InsertRect);
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(c.list().Count(), 1);
        QCOMPARE(c.list().At(0)->_nType, int(enumRect));
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Insert Rectangle"));
    }

    void escapeWhileDrawingKeepsTheCreationSize()
    {
        Canvas c;
        c.view.OnCommand(cmd::InsertRect);
        QTest::mousePress(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        QTest::mouseMove(&c.view, QPoint(200, 150));
        QTest::keyClick(&c.view, Qt::Key_Escape);
        QTest::mouseRelease(&c.view, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(c.list().Count(), 1);
        // The press has already inserted the rectangle at its creation size. Escape drops only the
        // stretching to (200, 150) and leaves the insertion, hence one element and one step.
        QCOMPARE(c.list().At(0)->m_rect, (Rect{100, 50, 170, 66}));
        QCOMPARE(c.design().UndoStack().count(), 1);
    }

    void theQsoGridToolPlacesSevenElementsInOneStep()
    {
        Canvas c(2);
        c.view.OnCommand(cmd::InsertQsoGrid);
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(600, 20));
        QCOMPARE(c.list().Count(), 7);
        // The click at (600, 20) is far from this rectangle: it sets off the placing but does not
        // become the grid's corner.
        QCOMPARE(c.list().At(0)->m_rect, (Rect{10, 515, 1090, 690}));
        QCOMPARE(c.design().UndoStack().count(), 1);
        // A single undo has to take away the frame and its fields together, so no field is left
        // without its grid.
        c.design().UndoStack().undo();
        QCOMPARE(c.list().Count(), 0);
    }

    void doubleClickSelectsTheElementAlone()
    {
        Canvas c;
        c.AddThree();
        // A double click is a click, then the second click of the pair.
        auto doubleClick = [&c](QPoint at) {
            // QTest's double click does not stand for the separate first click a real mouse
            // delivers, so that one is sent here.
            QTest::mouseClick(&c.view, Qt::LeftButton, {}, at);
            QTest::mouseDClick(&c.view, Qt::LeftButton, {}, at);
        };
        c.Select({0, 1, 2});
        doubleClick(QPoint(150, 80));  // the first click keeps the group, the double click does not
        QCOMPARE(c.Selected(), Indices{1});
        // The counter goes up for the double click on an element; the one on empty canvas below
        // clears the selection and leaves the counter at 1.
        QCOMPARE(c.sheets, 1);
        doubleClick(QPoint(600, 400));
        QCOMPARE(c.Selected(), Indices{});
        QCOMPARE(c.sheets, 1);
    }

    void deleteRemovesTheFirstSelectedInListOrder_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("yes") << int(UserPrompts::Answer::Yes) << 2;
        QTest::newRow("no") << int(UserPrompts::Answer::No) << 3;
    }
    void deleteRemovesTheFirstSelectedInListOrder()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        Canvas c;
        c.AddThree();
        // The pointer is kept to recognise the very same object after the undo.
        const CControlRect* first = c.list().At(0);
        // Selected in the order 2, 0, 1: the first in the list goes.
        c.Select({2, 0, 1});
        // Set before the command, because the question is put and answered while OnCommand runs.
        c.prompts.answer = UserPrompts::Answer(answer);
        c.view.OnCommand(cmd::Delete);
        QCOMPARE(c.prompts.messages.size(), 1);
        QCOMPARE(c.prompts.messages[0].text, QStringLiteral("Do you Really Wish to Delete it?"));
        QCOMPARE(c.prompts.messages[0].buttons, UserPrompts::Buttons::YesNo);
        QCOMPARE(c.list().Count(), left);
        // After "No" nothing was removed and no step exists, so the checks on removal and undo
        // apply to "Yes" alone.
        if (left == 2) {
            QCOMPARE(c.list().IndexOf(first), -1);
            // The other two stay selected, so a further Delete would take the next one in the
            // list.
            QCOMPARE(c.list().Selection().size(), size_t(2));
            c.design().UndoStack().undo();
            // Undo brings back the same object at its old place rather than a copy, so pointers to
            // it held elsewhere still match.
            QCOMPARE(c.list().At(0), first);
        }
    }

    void formatCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<Indices>("selection");
        QTest::addColumn<QList<Rect>>("rects");  // A, B, C afterwards
        QTest::addColumn<Indices>("order");      // list order afterwards, as original indices
        const Rect a{10, 10, 60, 30}, b{100, 50, 180, 90}, c{200, 150, 301, 170};
        QTest::newRow("align left on the last selected")
            << int(cmd::AlignLeft) << Indices{0, 1} << QList<Rect>{{100, 10, 150, 30}, b, c} << Indices{0, 1, 2};
        // B, selected last, has its bottom at 90. A is 20 high, so it moves to 70..90 and keeps
        // its size.
        QTest::newRow("align bottom") << int(cmd::AlignBottom) << Indices{0, 1} << QList<Rect>{{10, 70, 60, 90}, b, c}
                                      << Indices{0, 1, 2};
        // A is the reference here, with its right edge at 60. B is 80 wide and ends up starting at
        // -20: aligning may push an element over the card's edge.
        QTest::newRow("align right") << int(cmd::AlignRight) << Indices{1, 0} << QList<Rect>{a, {-20, 50, 60, 90}, c}
                                     << Indices{0, 1, 2};
        QTest::newRow("align top, three") << int(cmd::AlignTop) << Indices{0, 2, 1}
                                          << QList<Rect>{{10, 50, 60, 70}, b, {200, 50, 301, 70}} << Indices{0, 1, 2};
        // Only the first selected element, C, is centred; A keeps its place. C also keeps its odd
        // width, 326 - 225 = 101, so rounding must not cost it a pixel.
        QTest::newRow("centre across a 101 wide element")
            << int(cmd::CenterHorizontal) << Indices{2, 0} << QList<Rect>{a, b, {225, 150, 326, 170}}
            << Indices{0, 1, 2};
        QTest::newRow("centre down") << int(cmd::CenterVertical) << Indices{0} << QList<Rect>{{10, 165, 60, 185}, b, c}
                                     << Indices{0, 1, 2};
        // The front is the end of the list, so element 0 moves behind 1 and 2 in list order.
        QTest::newRow("bring to front") << int(cmd::BringToFront) << Indices{0} << QList<Rect>{a, b, c}
                                        << Indices{1, 2, 0};
        // Of the two selected only the first one, 2, goes to the back; 1 keeps its place after 0.
        QTest::newRow("send to back") << int(cmd::SendToBack) << Indices{2, 1} << QList<Rect>{a, b, c}
                                      << Indices{2, 0, 1};
    }
    void formatCommands()
    {
        QFETCH(int, command);
        QFETCH(Indices, selection);
        QFETCH(QList<Rect>, rects);
        QFETCH(Indices, order);
        Canvas c;
        // Pointers are taken before the command, since bringing to front or sending to back
        // changes the indices. Rectangles are then checked by element and the order by list place.
        const CControlRect* elements[] = {c.Add(enmText, {10, 10, 60, 30}), c.Add(enmText, {100, 50, 180, 90}),
                                          c.Add(enmText, {200, 150, 301, 170})};
        c.Select(selection);
        const QByteArray before = c.design().ToBytes();
        c.view.OnCommand(command);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(elements[i]->m_rect, rects[i]);
            QCOMPARE(c.list().At(i), elements[order[i]]);
        }
        QCOMPARE(c.design().UndoStack().count(), 1);
        c.design().UndoStack().undo();
        QCOMPARE(c.design().ToBytes(), before);
    }

    void spacingTwoElementsDoesNothingAndSaysNothing()
    {
        Canvas c;
        c.AddThree();
        c.Select({0, 1});
        const QByteArray before = c.design().ToBytes();
        // These two are enabled from two elements on, as enablingFollowsTheSelection checks, but
        // with only two there is nothing between the outer ones to move. That must neither bring
        // up a message nor leave an empty step.
        for (int command : {cmd::SpaceAcross, cmd::SpaceDown})
            c.view.OnCommand(command);
        QVERIFY(c.prompts.messages.isEmpty());
        QCOMPARE(c.design().ToBytes(), before);
        QVERIFY(!c.design().UndoStack().canUndo());
    }

    void enablingFollowsTheSelection_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("needs");
        // The ids become row names as well, so a failing row tells which command broke the rule.
        for (int id : {cmd::AlignLeft, cmd::AlignRight, cmd::AlignTop, cmd::AlignBottom, cmd::SpaceAcross,
                       cmd::SpaceDown, cmd::SameHeight, cmd::SameWidth, cmd::SameBoth})
            QTest::addRow("%d needs two", id) << id << 2;
        for (int id : {cmd::Delete, cmd::Properties, cmd::BringToFront, cmd::SendToBack, cmd::CenterHorizontal,
                       cmd::CenterVertical, cmd::EditCopy, cmd::EditCut, cmd::EditDuplicate})
            QTest::addRow("%d needs one", id) << id << 1;
    }
    void enablingFollowsTheSelection()
    {
        QFETCH(int, command);
        QFETCH(int, needs);
        Canvas c;
        c.AddThree();
        for (int selected = 0; selected <= 3; ++selected) {
            // mid(0, n) gives the first n indices, so the loop runs from no selection up to all
            // three elements.
            c.Select(Indices{0, 1, 2}.mid(0, selected));
            QCOMPARE(c.Enabled(command), selected >= needs);
        }
    }

    void theQsoGridCarriesItsFields_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<Rect>("grid");
        QTest::addColumn<QPoint>("fieldsBy");
        // (380, 180) is inside the frame but on none of the elements in it, the text box ending at
        // y = 150, so the press takes hold of the grid itself.
        QTest::newRow("dragging the frame") << Step([](Canvas& c) {
            c.Drag({380, 180}, {410, 200});
        }) << Rect{40, 30, 440, 220} << QPoint(30, 20);
        // Two steps of 1 to the right and one of 10 down, together (2, 10), for the grid and for
        // the fields it carries.
        QTest::newRow("a burst of arrow keys") << Step([](Canvas& c) {
            c.Select({0});
            QTest::keyClick(&c.view, Qt::Key_Right);
            QTest::keyClick(&c.view, Qt::Key_Right);
            QTest::keyClick(&c.view, Qt::Key_Down, Qt::ShiftModifier);
        }) << Rect{12, 20, 412, 210} << QPoint(2, 10);
        // Field 1 is selected and also carried by the grid. It must move by (-10, 5) once, not
        // once for each reason.
        QTest::newRow("grid and a field selected together") << Step([](Canvas& c) {
            c.Select({1, 0});
            c.Drag({380, 180}, {370, 185});
        }) << Rect{0, 15, 400, 205} << QPoint(-10, 5);
        // Pulls the handle outside the frame's lower right corner at (410, 200). Only moving
        // carries the fields; a new size leaves them in place.
        QTest::newRow("resizing leaves them") << Step([](Canvas& c) {
            c.Select({0});
            c.Drag({412, 202}, {432, 222});
        }) << Rect{10, 10, 430, 220} << QPoint(0, 0);
    }
    void theQsoGridCarriesItsFields()
    {
        QFETCH(Step, step);
        QFETCH(Rect, grid);
        QFETCH(QPoint, fieldsBy);
        Canvas c;
        c.AddGrid();
        // The starting rectangles are copied out, because the elements themselves change during
        // the step.
        std::vector<Rect> start;
        start.reserve(size_t(c.list().Count()));
        for (int i = 0; i < c.list().Count(); ++i)
            start.push_back(c.list().At(i)->m_rect);
        const QByteArray before = c.design().ToBytes();
        step(c);
        QCOMPARE(c.list().At(0)->m_rect, grid);
        QCOMPARE(c.list().At(1)->m_rect, Offset(start[1], fieldsBy));
        QCOMPARE(c.list().At(2)->m_rect, Offset(start[2], fieldsBy));
        // Only the QSO fields and log fields inside the frame ride along.
        QCOMPARE(c.list().At(3)->m_rect, start[3]);
        QCOMPARE(c.list().At(4)->m_rect, start[4]);
        // The grid and the fields it carries move in one step, so a single undo brings them all
        // back.
        QCOMPARE(c.design().UndoStack().count(), 1);
        c.design().UndoStack().undo();
        QCOMPARE(c.design().ToBytes(), before);
    }

    void theFieldsFollowTheGridWhileItIsDragged()
    {
        // Halfway through a drag, a grid with its fields looks like a grid without them: the
        // fields have left their places with it.
        auto midDrag = [](Canvas& c) {
            QTest::mousePress(&c.view, Qt::LeftButton, {}, QPoint(380, 180));
            QTest::mouseMove(&c.view, QPoint(380, 330));
            QTest::mouseMove(&c.view, QPoint(380, 480));
            // Grabbed before the release, to see the drawing during the drag. The strip covers the
            // top 90 rows, where the grid's fields lay; the frame has gone 300 down to y = 310.
            // The text box starts at y = 100, below the strip, because it stays behind and would
            // make the images differ.
            QImage shown = c.view.grab().toImage().copy(0, 0, 420, 90);
            QTest::mouseRelease(&c.view, Qt::LeftButton, {}, QPoint(380, 480));
            return shown;
        };
        Canvas withFields;
        withFields.AddGrid();
        Canvas without;
        without.Add(enumQSOGRID, {10, 10, 410, 200});
        QCOMPARE(midDrag(withFields), midDrag(without));
        // Two moves of 150 make 300 down: the field goes from {20, 20, 120, 50} to {20, 320, 120,
        // 350}.
        QCOMPARE(withFields.list().At(1)->m_rect, (Rect{20, 320, 120, 350}));
    }

    void aFieldPutDownInTheGridSettlesInIt_data()
    {
        // AddGrid's frame is {10, 10, 410, 200}; element 4 is a Call field below it.
        QTest::addColumn<Step>("step");
        QTest::addColumn<Rect>("field");  // the last element afterwards
        // A name field as the menu makes it, pulled into the frame's corner.
        const Rect name = ElementFactory::Instance().CreateLogField(QStringLiteral("NAME"), {}, 1).front()->m_rect;
        // Placed at (380, 195) the field would run over both edges. It is shifted until its right
        // and bottom edges meet those of the frame, 410 and 200, and keeps its size.
        QTest::newRow("a log field inserted by a click near the frame's corner") << Step([](Canvas& c) {
            c.view.OnCommand(cmd::LogFieldName);
            QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(380, 195));
        }) << Rect{410 - name.Width(), 200 - name.Height(), 410, 200};
        // Drawn 150 by 80 from (300, 150), it overhangs by 40 to the right and 30 below, and is
        // moved back by just that instead of being cut.
        QTest::newRow("a log field drawn across the frame's edge") << Step([](Canvas& c) {
            c.view.OnCommand(cmd::LogFieldName);
            c.Drag({300, 150}, {450, 230});
        }) << Rect{260, 120, 410, 200};
        // Moved by (300, -70) the field lies at {320, 180, 420, 210}. Its centre (370, 195) is in
        // the frame, so it is pulled in by 10 each way.
        QTest::newRow("a field dropped overhanging the frame") << Step([](Canvas& c) {
            c.Drag({30, 260}, {330, 190});
        }) << Rect{310, 170, 410, 200};
        // Moved up by 20, the field has its centre at y = 245, below the frame's edge at 200, so
        // it is left alone.
        QTest::newRow("a field dropped with its centre outside stays where it was put") << Step([](Canvas& c) {
            c.Drag({30, 260}, {30, 240});
        }) << Rect{20, 230, 120, 260};
        QTest::newRow("a text box is no field") << Step([](Canvas& c) {
            c.view.OnCommand(cmd::InsertTextBox);
            QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(380, 195));
        }) << Rect{380, 195, 450, 211};
    }
    void aFieldPutDownInTheGridSettlesInIt()
    {
        QFETCH(Step, step);
        QFETCH(Rect, field);
        Canvas c;
        c.AddGrid();
        step(c);
        // New elements are appended, and in the rows that drop a field the Call field is already
        // the last one, so this finds the right element in each row.
        const CControlRect* last = c.list().At(c.list().Count() - 1);
        QCOMPARE(last->m_rect, field);
        // Settled in, it rides with the grid from then on.
        const bool inside = field.right <= 410 && field.bottom <= 200;
        c.Select({0});
        // Moving the grid by one pixel shows whether the field counts as one of its own: it
        // follows when it lies inside and stays when it does not.
        QTest::keyClick(&c.view, Qt::Key_Left);
        QCOMPARE(last->m_rect, inside ? Offset(field, {-1, 0}) : field);
    }

    void aFieldInsideTheGridIsSelectedAndMovedAlone()
    {
        Canvas c;
        c.AddGrid();
        // (50, 30) is on the Call field, which lies above the grid, so the field is caught and
        // moves by (10, 15) while the frame and the other field stay.
        c.Drag({50, 30}, {60, 45});
        QCOMPARE(c.Selected(), Indices{1});
        QCOMPARE(c.list().At(1)->m_rect, (Rect{30, 35, 130, 65}));
        QCOMPARE(c.list().At(0)->m_rect, (Rect{10, 10, 410, 200}));
        QCOMPARE(c.list().At(2)->m_rect, (Rect{200, 20, 300, 50}));
    }

    void elementsAtTheIntegerLimitsCanBeMovedAndDeleted()
    {
        Canvas c;
        const Rect start{-2147483000, 10, 2147483000, 100};
        const CControlRect* huge = c.Add(enmText, start);
        // Worked out in 64 bits: the width is 4294966000, more than a 32-bit integer can hold.
        auto width = [huge] { return std::int64_t(huge->m_rect.right) - huge->m_rect.left; };
        // Far outside the window the group stops where its frame meets the limit: it keeps its
        // size and never wraps round to the other side.
        c.Drag({500, 50}, {-3000, 50});
        QVERIFY(huge->m_rect.left < start.left && huge->m_rect.left >= INT32_MIN);
        // Both edges have to stop together. If only the left one were held at the limit, the
        // element would shrink.
        QCOMPARE(width(), std::int64_t(start.right) - start.left);
        QCOMPARE(huge->m_rect.top, 10);
        // The pull to the right is far longer than the room left at the upper limit. The move down
        // by 10 has room and is carried out in full, so each direction is limited by itself.
        c.Drag({500, 50}, {40000, 60});
        QVERIFY(huge->m_rect.right > start.right - 5000 && huge->m_rect.right <= INT32_MAX);
        QCOMPARE(width(), std::int64_t(start.right) - start.left);
        QCOMPARE(huge->m_rect.top, 20);
        c.prompts.answer = UserPrompts::Answer::Yes;
        // Deleting has to work at these coordinates too, so that such an element can be taken off
        // the card.
        c.view.OnCommand(cmd::Delete);
        QCOMPARE(c.list().Count(), 0);
    }
};

QTEST_MAIN(TestCanvasEdit)
#include "tst_canvasedit.moc"
