// The grid element's list on the canvas: a real list in report view for every grid the design
// holds, lying over the grid's rectangle at both zooms and after a move and its undo, made and
// closed as grids are loaded, inserted, deleted, brought back and cleared away; the printed card
// shows only the grid's border.

#include "AnsweredServices.h"
#include "EditRecord.h"
#include "FakePrompts.h"
#include "actions/CommandIds.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/commands/InsertElementsCommand.h"
#include "fields/GridControl.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace {
struct Canvas {
    Session session;
    FakePrompts prompts;
    CChildView view{session, AnsweredServices(prompts)};

    Canvas()
    {
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    Design& design() { return view.GetDesign(); }
    QList<QTableWidget*> Lists() { return view.findChildren<QTableWidget*>(); }
    QTableWidget* OnlyList()
    {
        const auto lists = Lists();
        return lists.size() == 1 ? lists.front() : nullptr;
    }
    // Inserts a grid as the grid tool does.
    const GridControl* InsertGrid(QPoint at)
    {
        auto made =
            design().Factory().CreateForTool(enumGrid, at, design().Zoom(), design().CardSize(), design().NextSerial());
        const auto* grid = static_cast<const GridControl*>(made.front().get());
        design().UndoStack().push(new InsertElementsCommand(design(), std::move(made), QStringLiteral("Insert")));
        return grid;
    }
    void Command(int id) { view.OnCommand(id); }
};

// A stored design holding one grid at (40, 30)-(240, 110) with a centred column 80 wide and a
// right-aligned one 30 wide.
QByteArray StoredGrid()
{
    Design source;
    source.SetZoom(1);
    std::int32_t serial = 1;
    auto made = source.Factory().CreateForTool(enumGrid, {40, 30}, 1, source.CardSize(), serial);
    auto& grid = static_cast<GridControl&>(*made.front());
    grid.m_rect = {40, 30, 240, 110};
    grid.m_arrColumns[0].HorzAlign = 2;
    grid.m_arrColumns[0].Width = 80;
    grid.m_arrColumns[1].HorzAlign = 1;
    grid.m_arrColumns[1].Width = 30;
    source.AddWithoutHistory(std::move(made.front()));
    return source.ToBytes();
}
}  // namespace

class TestGridWidgets : public QObject {
    Q_OBJECT

private slots:
    void aLoadedGridShowsItsColumnsAtItsPlace_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    void aLoadedGridShowsItsColumnsAtItsPlace()
    {
        QFETCH(int, zoom);
        Canvas canvas;
        QVERIFY(canvas.Lists().isEmpty());
        QVERIFY(canvas.design().LoadBytes(StoredGrid()).Ok());
        canvas.Command(zoom == 2 ? cmd::ZoomIn : cmd::ZoomOut);

        QTableWidget* list = canvas.OnlyList();
        QVERIFY(list);
        QCOMPARE(list->parentWidget(), &canvas.view);
        QVERIFY(list->isVisible());
        QCOMPARE(list->geometry(), QRect(40 * zoom, 30 * zoom, 200 * zoom, 80 * zoom));
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->columnCount(), 2);
        QVERIFY(list->showGrid());
        QVERIFY(!list->verticalHeader()->isVisible());
        QVERIFY(list->horizontalHeader()->isVisible());
        // A stored grid keeps its columns' widths and alignments; their titles are not stored.
        const int widths[] = {80, 30};
        const Qt::Alignment aligns[] = {Qt::AlignHCenter, Qt::AlignRight};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(list->columnWidth(i), widths[i]);
            QVERIFY(list->horizontalHeaderItem(i)->text().isEmpty());
            QCOMPARE(Qt::Alignment(list->horizontalHeaderItem(i)->textAlignment()) & Qt::AlignHorizontal_Mask,
                     aligns[i]);
            QVERIFY(!list->item(0, i) || list->item(0, i)->text().isEmpty());
        }

        // Opening another design closes the list; New leaves none either.
        QVERIFY(canvas.design().LoadBytes(StoredGrid()).Ok());
        QVERIFY(canvas.OnlyList() && canvas.OnlyList() != list);
        canvas.design().Clear();
        QVERIFY(canvas.Lists().isEmpty());
    }

    void theListFollowsInsertDeleteMoveAndUndo()
    {
        Canvas canvas;
        QCOMPARE(canvas.design().Zoom(), 2);
        const GridControl* grid = canvas.InsertGrid({100, 80});
        QTableWidget* list = canvas.OnlyList();
        QVERIFY(list);
        // The grid tool's rectangle does not follow the zoom.
        QCOMPARE(list->geometry(), QRect(100, 80, 120, 60));
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("1 Column"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("2 Column"));
        QCOMPARE(list->columnWidth(0), 50);

        // Centring moves the grid as one step; the list goes with it, and back with undo.
        canvas.design().Select(grid);
        canvas.Command(cmd::CenterHorizontal);
        QCOMPARE(list->geometry(), QRect(490, 80, 120, 60));
        canvas.Command(cmd::ZoomOut);
        QCOMPARE(list->geometry(), QRect(245, 40, 60, 30));
        canvas.Command(cmd::EditUndo);
        QCOMPARE(list->geometry(), QRect(50, 40, 60, 30));
        QCOMPARE(canvas.OnlyList(), list);

        canvas.prompts.answer = UserPrompts::Answer::Yes;
        canvas.Command(cmd::Delete);
        QVERIFY(canvas.Lists().isEmpty());
        canvas.Command(cmd::EditUndo);
        QVERIFY(canvas.OnlyList());
        QCOMPARE(canvas.OnlyList()->geometry(), QRect(50, 40, 60, 30));
        canvas.Command(cmd::EditUndo);  // the insertion
        QVERIFY(canvas.Lists().isEmpty());
    }

    void aPrintedCardShowsOnlyTheGridsBorder()
    {
        Canvas canvas;
        QVERIFY(canvas.design().LoadBytes(StoredGrid()).Ok());
        const CControlRect& grid = *canvas.design().Elements().At(0);
        auto setBorder = [&](int type, int lineSize) {
            EditRecord(canvas.design(), grid, [&](ControlProperties& record) {
                record.BorderType = type;
                record.LineSize = lineSize;
            });
        };
        RenderOptions printed;
        printed.printing = true;
        auto inkPixels = [&] {
            const QImage card = RenderCardImage(canvas.design(), 96, printed);
            int n = 0;
            for (int y = 0; y < card.height(); ++y)
                for (int x = 0; x < card.width(); ++x)
                    n += (card.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
            return n;
        };
        setBorder(BorderNone, grid._Properties.LineSize);
        QCOMPARE(inkPixels(), 0);
        setBorder(BorderSingleLine, 1);
        QCOMPARE(inkPixels(), 2 * (200 + 80) - 4);
    }
};

QTEST_MAIN(TestGridWidgets)
#include "tst_gridwidgets.moc"
