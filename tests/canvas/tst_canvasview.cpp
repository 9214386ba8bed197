// The canvas: the card grid it paints at each zoom and for each face, and the zoom commands.

#include "CommandStates.h"
#include "actions/CommandIds.h"
#include "canvas/CanvasArea.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"
#include "document/commands/SetFaceCommand.h"
#include "model/RectControl.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <set>

namespace {
// The colours the tests expect on the canvas. The grid colour appears nowhere else they look, so a
// pixel of this colour marks a grid line.
constexpr QRgb kBackground = qRgb(255, 250, 255);
constexpr QRgb kGrid = qRgb(128, 128, 250);

// Draws the view straight into an image, with no window shown. The black fill differs from the
// background, the grid and white, so an area OnDraw leaves unpainted cannot pass for one of them.
QImage Paint(CChildView& view, QSize size = {1200, 800})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    view.OnDraw(painter, QRect(QPoint(0, 0), size));
    return image;
}

int GridPixelsInColumn(const QImage& image, int x, int height)
{
    int n = 0;
    for (int y = 0; y < height; ++y)
        n += (image.pixel(x, y) & 0xFFFFFF) == (kGrid & 0xFFFFFF);
    return n;
}
int GridPixelsInRow(const QImage& image, int y, int width)
{
    int n = 0;
    for (int x = 0; x < width; ++x)
        n += (image.pixel(x, y) & 0xFFFFFF) == (kGrid & 0xFFFFFF);
    return n;
}
}  // namespace

class TestCanvasView : public QObject {
    Q_OBJECT

private slots:
    void gridLinesPerZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("rows");
        // Lines stand 100 pixels apart at both zooms; the card's size changes, not the spacing. At
        // zoom 2 the card is 1100 x 700, so 550 and 350 are the centre lines, and 1100 and 700 the
        // far edges. At zoom 1 the centres fall at 275 and 175.
        QTest::newRow("zoom 2") << 2 << QList<int>{0, 100, 200, 300, 400, 500, 550, 600, 700, 800, 900, 1000, 1100}
                                << QList<int>{0, 100, 200, 300, 350, 400, 500, 600, 700};
        QTest::newRow("zoom 1") << 1 << QList<int>{0, 100, 200, 275, 300, 400, 500, 550}
                                << QList<int>{0, 100, 175, 200, 300, 350};
    }
    void gridLinesPerZoom()
    {
        QFETCH(int, zoom);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        Session session;
        CChildView view(session);
        // A new view starts at zoom 2, so one step out reaches zoom 1.
        if (zoom == 1)
            view.OnCommand(cmd::ZoomOut);
        QCOMPARE(view.GetDesign().CardSize(), QSize(550 * zoom, 350 * zoom));
        const QImage image = Paint(view);

        QList<int> foundColumns, foundRows;
        for (int x = 0; x < 1200; ++x)
            if (GridPixelsInColumn(image, x, 800) > 100)
                foundColumns << x;
        for (int y = 0; y < 800; ++y)
            if (GridPixelsInRow(image, y, 1200) > 150)
                foundRows << y;
        QCOMPARE(foundColumns, columns);
        QCOMPARE(foundRows, rows);

        const int w = 550 * zoom, h = 350 * zoom;
        // Outline solid, grid lines dotted (gaps on white), centre lines dashed.
        QCOMPARE(GridPixelsInColumn(image, 0, h), h);
        // At zoom 1 the height is 350, so between 140 and 210 pixels may have the grid colour:
        // about one in two.
        const int dotted = GridPixelsInColumn(image, 100, h);
        QVERIFY2(dotted > h * 2 / 5 && dotted < h * 3 / 5, qPrintable(QString::number(dotted)));
        int gaps = 0;
        for (int y = 0; y < h; ++y)
            gaps += (image.pixel(100, y) & 0xFFFFFF) == 0xFFFFFFu;  // gaps are white: opaque background
        QVERIFY2(gaps > h * 2 / 5, qPrintable(QString::number(gaps)));
        // Dashes cover more than dots do: at zoom 1 over 233 of the 350 pixels, but not all of
        // them.
        const int dashed = GridPixelsInColumn(image, w / 2, h);
        QVERIFY2(dashed > h * 2 / 3 && dashed < h, qPrintable(QString::number(dashed)));
        // The same background lies outside the card and inside a grid cell.
        QCOMPARE(image.pixel(w + 20, h + 20), kBackground);
        QCOMPARE(image.pixel(50, 50), kBackground);
    }

    // A label's face is drawn at the card's density: its grid, outline and centre lines follow it.
    void aLabelsGridFollowsItsFace()
    {
        Session session;
        CChildView view(session);
        session.GetDesign().Clear(*CardFace::FromMm(63.5, 38.1));
        view.GetDesign().SetZoom(2);
        QCOMPARE(view.GetDesign().CardSize(), QSize(498, 300));
        const QImage image = Paint(view);
        QList<int> columns, rows;
        for (int x = 0; x < 600; ++x)
            if (GridPixelsInColumn(image, x, 400) > 100)
                columns << x;
        for (int y = 0; y < 400; ++y)
            if (GridPixelsInRow(image, y, 600) > 150)
                rows << y;
        QCOMPARE(columns, (QList<int>{0, 100, 200, 249, 300, 400, 498}));
        QCOMPARE(rows, (QList<int>{0, 100, 150, 200, 300}));
        QCOMPARE(image.pixel(520, 150), kBackground);
        QCOMPARE(view.sizeHint(), QSize(498, 300) + QSize(CChildView::kMargin, CChildView::kMargin));
    }

    // The zoom steps from 1 to the largest and stops there; Zoom to Fit shows the face as large as
    // the window takes it, never below 1; a label shown anew (made, opened, chosen) is fitted.
    void zoomToFit_data()
    {
        QTest::addColumn<QSizeF>("faceMm");  // empty: the card
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("zoom");
        QTest::newRow("the card in a large window") << QSizeF() << QSize(1200, 800) << 2;
        QTest::newRow("the card in a small window") << QSizeF() << QSize(500, 300) << 1;
        QTest::newRow("the card on a wide screen") << QSizeF() << QSize(1900, 1100) << 3;
        QTest::newRow("L7160") << QSizeF(63.5, 38.1) << QSize(1200, 800) << 4;
        QTest::newRow("L7163, a narrow window") << QSizeF(99.1, 38.1) << QSize(1000, 800) << 2;
        QTest::newRow("the largest face") << QSizeF(300, 300) << QSize(1200, 800) << 1;
    }
    void zoomToFit()
    {
        QFETCH(QSizeF, faceMm);
        QFETCH(QSize, window);
        QFETCH(int, zoom);
        Session session;
        CanvasArea area(new CChildView(session));
        area.resize(window);
        area.show();
        CChildView& view = *area.View();
        Design& design = view.GetDesign();
        const CardFace face = faceMm.isEmpty() ? CardFace() : *CardFace::FromMm(faceMm.width(), faceMm.height());
        design.UndoStack().push(new SetFaceCommand(design, face, QStringLiteral("Card Size")));
        // A label chosen is fitted at once; the card, which is no other face, keeps the zoom it had.
        QCOMPARE(design.Zoom(), face.IsCard() ? 2 : zoom);
        design.SetZoom(1);
        QVERIFY(view.OnCommand(cmd::ZoomToFit));
        QCOMPARE(design.Zoom(), zoom);
        // The canvas grows to the face at that zoom, so that the window scrolls to all of it.
        QCOMPARE(view.minimumSize(), face.Pixels() * zoom + QSize(CChildView::kMargin, CChildView::kMargin));

        for (int step = 1; step <= kMaxZoom + 1; ++step)
            view.OnCommand(cmd::ZoomIn);
        QCOMPARE(design.Zoom(), kMaxZoom);
        for (int step = 1; step <= kMaxZoom + 1; ++step)
            view.OnCommand(cmd::ZoomOut);
        QCOMPARE(design.Zoom(), 1);

        // Back to the card from a label at the largest zoom: the card is fitted too.
        if (face.IsCard())
            return;
        design.SetZoom(kMaxZoom);
        design.UndoStack().undo();
        QVERIFY(design.Face().IsCard());
        QCOMPARE(design.Zoom(), view.FittingZoom());
        QVERIFY(design.Zoom() < kMaxZoom);
    }

    void zoomCommandsRescaleElements()
    {
        Session session;
        CChildView view(session);
        auto rect = std::make_unique<RectControl>();
        rect->_nType = enumRect;
        // Built without the factory, so type and zoom are set by hand. 2 is the zoom of the new
        // view, in which the coordinates below are given.
        rect->_nZoom = 2;
        rect->m_rect = {11, 21, 151, 53};
        const CControlRect* element = view.GetDesign().AddWithoutHistory(std::move(rect));

        view.OnCommand(cmd::ZoomOut);
        // Halving drops the remainder: 11 becomes 5, 21 becomes 10, 151 becomes 75 and 53 becomes
        // 26.
        QCOMPARE(element->m_rect, (Rect{5, 10, 75, 26}));
        view.OnCommand(cmd::ZoomOut);
        // Zoom 1 is the lowest, so a further step out must not halve the rectangle again.
        QCOMPARE(element->m_rect, (Rect{5, 10, 75, 26}));
        QCOMPARE(view.GetDesign().Zoom(), 1);
        view.OnCommand(cmd::ZoomIn);
        // Doubling does not bring back the lost halves: 151 went to 75 and returns as 150.
        QCOMPARE(element->m_rect, (Rect{10, 20, 150, 52}));
        QCOMPARE(view.GetDesign().CardSize(), QSize(1100, 700));
        QVERIFY(CommandTable::Find(cmd::ZoomIn)->handler == CommandHandler::Canvas);
        QVERIFY(CommandTable::Find(cmd::AppAbout)->handler != CommandHandler::Canvas);
    }
};

QTEST_MAIN(TestCanvasView)
#include "tst_canvasview.moc"
