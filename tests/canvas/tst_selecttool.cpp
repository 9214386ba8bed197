// The select tool without a window: which drag a click starts, and each drag strategy on its own,
// what it shows while it runs and what it changes once finished. The canvas tests drive the same
// tool through mouse events.

#include "canvas/SelectTool.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ControlRect.h"

#include <QTest>

// Presses the select tool at chosen points and checks the drag strategy it starts, then runs each
// strategy by itself: built at the press point, moved with DragTo, read through Outline, Cursor
// and MovedBy, and ended with Finish. A move or resize leaves the elements alone while dragging
// and hands back a step of before and after rectangles, empty when nothing changed. A band changes
// the selection in Finish and gives an empty step. Every test builds its own design of three text
// boxes. Rect is declared as a meta type so that the resize rows can hold it in a column.
Q_DECLARE_METATYPE(Rect)

namespace {
using Indices = QList<int>;

// A, B and C: three text boxes at zoom 1; B overlaps A. Their handles lie 5 pixels outside them.
struct Card {
    Design design;

    Card()
    {
        // At zoom 1 a mouse position and an element's coordinates are the same numbers, which the
        // points in all the rows count on.
        design.SetZoom(1);
        for (const Rect& r : {Rect{10, 10, 110, 60}, Rect{80, 40, 180, 90}, Rect{300, 200, 400, 250}}) {
            auto element = design.Factory().Create(enmText);
            element->m_rect = r;
            // Adding without history leaves the undo stack empty, so the later canUndo() checks
            // speak for the drag alone. The design takes ownership here, and the tests reach the
            // boxes through At() afterwards.
            design.AddWithoutHistory(std::move(element));
        }
    }
    const CControlRect* At(int index) const { return design.Elements().At(index); }
    void Select(const Indices& indices)
    {
        // Starting from an empty selection makes the selection's order that of the indices given,
        // which Selected() reports and the tests compare.
        design.ClearSelection();
        for (int i : indices)
            design.Select(At(i));
    }
    Indices Selected() const
    {
        Indices indices;
        for (const CControlRect* element : design.Elements().Selection())
            indices << design.Elements().IndexOf(element);
        return indices;
    }
};

QString KindOf(const DragStrategy* drag)
{
    if (!drag)
        return QStringLiteral("none");
    if (dynamic_cast<const MoveStrategy*>(drag))
        return QStringLiteral("move");
    if (dynamic_cast<const ResizeStrategy*>(drag))
        return QStringLiteral("resize");
    if (dynamic_cast<const RubberBandStrategy*>(drag))
        return QStringLiteral("band");
    // A strategy of some further kind gets a name no row expects, so the comparison fails instead
    // of passing unnoticed.
    return QStringLiteral("other");
}
}  // namespace

class TestSelectTool : public QObject {
    Q_OBJECT

private slots:
    void aClickStartsTheDragItsPlaceAsks_data()
    {
        QTest::addColumn<Indices>("before");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("drag");
        QTest::addColumn<Indices>("after");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        // (30, 20) lies in A, which spans 10 to 110 across and 10 to 60 down, and outside B, which
        // begins at (80, 40).
        QTest::newRow("an element's middle moves it") << Indices{} << QPoint(30, 20) << none << "move" << Indices{0};
        QTest::newRow("a member's middle moves the group")
            << Indices{0, 2} << QPoint(350, 220) << none << "move" << Indices{0, 2};
        // C's corner is (400, 250), so the press at (402, 252) is 2 pixels outside the box and
        // within its 5-pixel handle margin. The group stays selected although only C is resized.
        QTest::newRow("a handle resizes") << Indices{0, 2} << QPoint(402, 252) << none << "resize" << Indices{0, 2};
        QTest::newRow("an unselected element's handle selects it alone")
            << Indices{0} << QPoint(297, 197) << none << "resize" << Indices{2};
        QTest::newRow("empty canvas starts a band") << Indices{0, 2} << QPoint(500, 300) << none << "band" << Indices{};
        // The element clicked joins at the end of the selection, hence 2 before 0.
        QTest::newRow("ctrl selects and drags nothing")
            << Indices{2} << QPoint(30, 20) << ctrl << "none" << Indices{2, 0};
        QTest::newRow("shift selects and drags nothing")
            << Indices{2} << QPoint(30, 20) << shift << "none" << Indices{2, 0};
        QTest::newRow("ctrl on empty canvas: no band")
            << Indices{2} << QPoint(500, 300) << ctrl << "none" << Indices{2};
        QTest::newRow("shift on empty canvas: no band")
            << Indices{2} << QPoint(500, 300) << shift << "none" << Indices{2};
    }
    void aClickStartsTheDragItsPlaceAsks()
    {
        QFETCH(Indices, before);
        QFETCH(QPoint, click);
        QFETCH(int, modifiers);
        QFETCH(QString, drag);
        QFETCH(Indices, after);
        Card card;
        card.Select(before);
        SelectTool tool(card.design);
        tool.Press(click, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(KindOf(tool.Drag()), drag);
        QCOMPARE(card.Selected(), after);

        // A second press drops the drag the first one started.
        tool.Press(QPoint(30, 20), Qt::ControlModifier);
        QVERIFY(!tool.Drag());
        // Finishing with no drag under way is allowed and gives a step without changes.
        const DragStep step = tool.Finish();
        QVERIFY(step.changes.empty());
    }

    void aMoveCarriesTheGroupByItsFrame_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("down and right") << QPoint(60, 50) << QPoint(30, 30);
        QTest::newRow("up and left") << QPoint(20, 5) << QPoint(-10, -15);
        QTest::newRow("back where it started: no step") << QPoint(30, 20) << QPoint(0, 0);
    }
    void aMoveCarriesTheGroupByItsFrame()
    {
        QFETCH(QPoint, to);
        QFETCH(QPoint, by);
        Card card;
        card.Select({0, 2});
        // A and C together span (10, 10, 400, 250), which grows to the outline (5, 5, 405, 255). B
        // lies inside that area but is not selected, so it gets no change below.
        MoveStrategy move(card.design.Elements(), QPoint(30, 20));
        // The frame is the group's bounds, 5 pixels larger on every side.
        QCOMPARE(move.Outline(), (Rect{5, 5, 405, 255}));
        QCOMPARE(move.Cursor(), std::optional(Qt::PointingHandCursor));
        // The far detour shows that the offset is taken from the press point each time and not
        // added up: from (30, 20) to (60, 50) is (30, 30), whatever came between.
        move.DragTo(QPoint(500, 400));
        move.DragTo(to);
        QCOMPARE(move.MovedBy(), std::optional(by));
        QCOMPARE(move.Outline(), (Rect{5 + by.x(), 5 + by.y(), 405 + by.x(), 255 + by.y()}));
        QCOMPARE(card.At(0)->m_rect, (Rect{10, 10, 110, 60}));  // nothing moves before the drag ends

        const DragStep step = move.Finish(card.design);
        // A move of (0, 0) gives no changes, so the test must end here, before it reads
        // changes[0].
        if (by.isNull()) {
            QVERIFY(step.changes.empty());
            return;
        }
        QCOMPARE(step.text, QStringLiteral("Move"));
        QCOMPARE(step.changes.size(), size_t(2));
        QCOMPARE(step.changes[0].element, card.At(0));
        QCOMPARE(step.changes[0].before, (Rect{10, 10, 110, 60}));
        QCOMPARE(step.changes[0].after, (Rect{10 + by.x(), 10 + by.y(), 110 + by.x(), 60 + by.y()}));
        QCOMPARE(step.changes[1].element, card.At(2));
        QCOMPARE(step.changes[1].after, (Rect{300 + by.x(), 200 + by.y(), 400 + by.x(), 250 + by.y()}));
        QVERIFY(!card.design.UndoStack().canUndo());  // the step is the canvas's to push
    }

    void aResizeShowsTheCursorOfItsHandle_data()
    {
        QTest::addColumn<QPoint>("handle");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Rect>("rect");
        // C is (300, 200, 400, 250).
        QTest::newRow("top-left") << QPoint(297, 197) << int(Qt::SizeFDiagCursor) << QPoint(287, 187)
                                  << Rect{290, 190, 400, 250};
        // The edge moves by the mouse's travel and does not jump to the mouse: 402 to 412 is 10,
        // so the right edge goes from 400 to 410 and keeps its 2 pixels of distance.
        QTest::newRow("top-right") << QPoint(402, 197) << int(Qt::SizeBDiagCursor) << QPoint(412, 187)
                                   << Rect{300, 190, 410, 250};
        QTest::newRow("bottom-right") << QPoint(402, 252) << int(Qt::SizeFDiagCursor) << QPoint(412, 262)
                                      << Rect{300, 200, 410, 260};
        QTest::newRow("bottom-left") << QPoint(297, 252) << int(Qt::SizeBDiagCursor) << QPoint(287, 262)
                                     << Rect{290, 200, 400, 260};
        // An edge handle follows one axis. The mouse also goes 47 pixels left here, yet the left
        // and right sides stay at 300 and 400.
        QTest::newRow("top") << QPoint(347, 197) << int(Qt::SizeVerCursor) << QPoint(300, 187)
                             << Rect{300, 190, 400, 250};
        QTest::newRow("right") << QPoint(402, 222) << int(Qt::SizeHorCursor) << QPoint(412, 300)
                               << Rect{300, 200, 410, 250};
        QTest::newRow("bottom") << QPoint(347, 252) << int(Qt::SizeVerCursor) << QPoint(300, 262)
                                << Rect{300, 200, 400, 260};
        QTest::newRow("left") << QPoint(297, 222) << int(Qt::SizeHorCursor) << QPoint(287, 100)
                              << Rect{290, 200, 400, 250};
    }
    void aResizeShowsTheCursorOfItsHandle()
    {
        QFETCH(QPoint, handle);
        QFETCH(int, cursor);
        QFETCH(QPoint, to);
        QFETCH(Rect, rect);
        Card card;
        const CControlRect& element = *card.At(2);
        int hit = CRectTracker::hitNothing;
        // HitElement reports the handle through hit, and that value tells the strategy below which
        // sides to drag.
        QCOMPARE(card.design.Elements().HitElement(handle, &hit), &element);
        ResizeStrategy resize(element, handle, hit);
        QCOMPARE(resize.Cursor(), std::optional(Qt::CursorShape(cursor)));
        // Only a move has an offset to report; a resize and a band give none.
        QVERIFY(!resize.MovedBy());
        resize.DragTo(to);
        QCOMPARE(resize.Outline(), rect);
        QCOMPARE(element.m_rect, (Rect{300, 200, 400, 250}));

        const DragStep step = resize.Finish(card.design);
        QCOMPARE(step.text, QStringLiteral("Resize"));
        QCOMPARE(step.changes.size(), size_t(1));
        QCOMPARE(step.changes[0].element, &element);
        QCOMPARE(step.changes[0].before, (Rect{300, 200, 400, 250}));
        QCOMPARE(step.changes[0].after, rect);
    }

    void aResizeBackToItsSizeIsNoStep()
    {
        Card card;
        ResizeStrategy resize(*card.At(2), QPoint(402, 252), CRectTracker::hitBottomRight);
        resize.DragTo(QPoint(450, 300));
        // Returning to the press point undoes the 48 pixels dragged each way, and an unchanged
        // rectangle makes no step.
        resize.DragTo(QPoint(402, 252));
        QVERIFY(resize.Finish(card.design).changes.empty());
    }

    void aBandAddsWhatLiesWhollyInside_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Indices>("selected");
        QTest::newRow("around A and B") << QPoint(2, 2) << QPoint(190, 95) << Indices{2, 0, 1};
        // The rectangle reaches Finish with its corners swapped and must select the same boxes as
        // the row above.
        QTest::newRow("backwards, around A and B") << QPoint(190, 95) << QPoint(2, 2) << Indices{2, 0, 1};
        // The band ends at 150 across, past A's right side at 110 but short of B's at 180, so B is
        // left out.
        QTest::newRow("cutting through B") << QPoint(2, 2) << QPoint(150, 95) << Indices{2, 0};
        QTest::newRow("around nothing") << QPoint(500, 300) << QPoint(520, 320) << Indices{2};
    }
    void aBandAddsWhatLiesWhollyInside()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Indices, selected);
        Card card;
        card.Select({2});
        RubberBandStrategy band(from);
        QCOMPARE(band.Cursor(), std::nullopt);
        QVERIFY(!band.MovedBy());
        band.DragTo(to);
        // The band runs from the press to the mouse, reversed when drawn up or left.
        QCOMPARE(band.Outline(), (Rect{from.x(), from.y(), to.x(), to.y()}));
        // C was selected beforehand. The band leaves the selection as it is until Finish, which
        // then adds to it, so C stays first in every row.
        QCOMPARE(card.Selected(), Indices{2});
        const DragStep step = band.Finish(card.design);
        QVERIFY(step.changes.empty());
        QCOMPARE(card.Selected(), selected);
        QVERIFY(!card.design.UndoStack().canUndo());
    }
};

QTEST_MAIN(TestSelectTool)
#include "tst_selecttool.moc"
