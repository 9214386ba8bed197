// The canvas: the card grid it paints at each zoom, the zoom commands, and opening the last
// design at start-up, also when that file is broken.

#include "CommandStates.h"
#include "FixtureFiles.h"
#include "OwnSettings.h"
#include "Said.h"
#include "actions/CommandIds.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"
#include "model/RectControl.h"
#include "platform/Archive.h"
#include "ui/files/DesignSettings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <set>

namespace {
constexpr QRgb kBackground = qRgb(255, 250, 255);
constexpr QRgb kGrid = qRgb(128, 128, 250);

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

QByteArray DesignWithOneRectangle()
{
    Design design;
    design.SetZoom(1);
    auto rect = design.Factory().Create(enumRect);
    rect->m_rect = {10, 20, 110, 70};
    design.AddWithoutHistory(std::move(rect));
    return design.ToBytes();
}
}  // namespace

class TestCanvasView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_settings.IsValid());
    }
    void init() { QCOMPARE(Said(DesignSettings::SetLastFileOpened(QString())), kOk); }

    void gridLinesPerZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("rows");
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
        const int dotted = GridPixelsInColumn(image, 100, h);
        QVERIFY2(dotted > h * 2 / 5 && dotted < h * 3 / 5, qPrintable(QString::number(dotted)));
        int gaps = 0;
        for (int y = 0; y < h; ++y)
            gaps += (image.pixel(100, y) & 0xFFFFFF) == 0xFFFFFFu;  // gaps are white: opaque background
        QVERIFY2(gaps > h * 2 / 5, qPrintable(QString::number(gaps)));
        const int dashed = GridPixelsInColumn(image, w / 2, h);
        QVERIFY2(dashed > h * 2 / 3 && dashed < h, qPrintable(QString::number(dashed)));
        QCOMPARE(image.pixel(w + 20, h + 20), kBackground);
        QCOMPARE(image.pixel(50, 50), kBackground);
    }

    void zoomCommandsRescaleElements()
    {
        Session session;
        CChildView view(session);
        auto rect = std::make_unique<RectControl>();
        rect->_nType = enumRect;
        rect->_nZoom = 2;
        rect->m_rect = {11, 21, 151, 53};
        const CControlRect* element = view.GetDesign().AddWithoutHistory(std::move(rect));

        view.OnCommand(cmd::ZoomOut);
        QCOMPARE(element->m_rect, (Rect{5, 10, 75, 26}));
        view.OnCommand(cmd::ZoomOut);
        QCOMPARE(element->m_rect, (Rect{5, 10, 75, 26}));
        QCOMPARE(view.GetDesign().Zoom(), 1);
        view.OnCommand(cmd::ZoomIn);
        QCOMPARE(element->m_rect, (Rect{10, 20, 150, 52}));
        QCOMPARE(view.GetDesign().CardSize(), QSize(1100, 700));
        QVERIFY(CommandTable::Find(cmd::ZoomIn)->handler == CommandHandler::Canvas);
        QVERIFY(CommandTable::Find(cmd::AppAbout)->handler != CommandHandler::Canvas);
    }

    void startUpOpensTheLastDesignAtZoomOne()
    {
        QTemporaryDir folder;
        const QString path = WriteFixture(folder.filePath(QStringLiteral("card.mevqsl")), DesignWithOneRectangle());
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(path)), kOk);

        Session session;
        CChildView view(session);
        const Design& design = view.GetDesign();
        QCOMPARE(design.Zoom(), 2);
        view.OpenLastDesign();
        QCOMPARE(design.Zoom(), 1);
        QCOMPARE(design.CardSize(), QSize(550, 350));
        QCOMPARE(design.FileName(), path);
        QCOMPARE(design.Elements().Count(), 1);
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
        QString path = folder.path() + QStringLiteral("/gone.mevqsl");
        if (exists)
            path = WriteFixture(folder.filePath(QStringLiteral("card.mevqsl")), DesignWithOneRectangle().left(40));
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(path)), kOk);

        Session session;
        CChildView view(session);
        QSignalSpy messages(&view, &CChildView::statusMessage);
        view.OpenLastDesign();
        QCOMPARE(messages.count(), 1);
        const QString message = messages.at(0).at(0).toString();
        QVERIFY2(message.contains(QStringLiteral(".mevqsl")), qPrintable(message));
        if (exists)
            QVERIFY2(message.contains(QStringLiteral("at byte")), qPrintable(message));
        QCOMPARE(view.GetDesign().Elements().Count(), 0);
        QVERIFY(view.GetDesign().FileName().isEmpty());  // a later Save must not overwrite that file
        QCOMPARE(view.GetDesign().Zoom(), 2);
        QCOMPARE(DesignSettings::LastFileOpened(), path);
    }

private:
    OwnSettings m_settings;
};

QTEST_MAIN(TestCanvasView)
#include "tst_canvasview.moc"
