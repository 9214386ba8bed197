// The design document on its own, with no widget in the process: opening and saving files, the
// zoom they are shown and stored at, what a failed open leaves, and the saved state.

#include "FixtureFiles.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ControlRect.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {
void AddRect(Design& design, const Rect& rect)
{
    auto element = design.Factory().Create(enumRect);
    element->m_rect = rect;
    element->_nZoom = design.Zoom();
    std::vector<std::unique_ptr<CControlRect>> elements;
    elements.push_back(std::move(element));
    design.UndoStack().push(new InsertElementsCommand(design, std::move(elements), QStringLiteral("Insert")));
}

void AddBack(Design& design)
{
    design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
}
}  // namespace

Q_DECLARE_METATYPE(Side)

class TestDesign : public QObject {
    Q_OBJECT

private slots:
    void runsWithoutWidgets() { QVERIFY(!qApp->inherits("QApplication")); }

    void aNewDesignIsEmptyAtZoomTwo()
    {
        Design design;
        QCOMPARE(design.Zoom(), 2);
        QCOMPARE(design.CardSize(), QSize(1100, 700));
        QCOMPARE(design.Elements().Count(), 0);
        QVERIFY(!design.IsModified());
        QCOMPARE(design.ToBytes().toHex(), QByteArray("0c000000"
                                                      "02000000"
                                                      "00000000"));
    }

    void saveStoresZoomOneAndHalvesTheRectangles()
    {
        QTemporaryDir dir;
        Design design;
        AddRect(design, {21, 41, 221, 101});
        QVERIFY(design.IsModified());
        const QString path = dir.filePath(QStringLiteral("card.mevqsl"));
        QVERIFY(!design.Save(path));
        QVERIFY(!design.IsModified());
        QCOMPARE(design.Zoom(), 1);
        QCOMPARE(design.Elements().At(0)->m_rect, (Rect{10, 20, 110, 50}));

        Design opened;
        QVERIFY(opened.Load(path).Ok());
        QCOMPARE(opened.FileName(), path);
        QCOMPARE(opened.Zoom(), 1);
        QCOMPARE(opened.Elements().At(0)->m_rect, (Rect{10, 20, 110, 50}));
        QCOMPARE(opened.ToBytes(), ReadFixture(path));
        QVERIFY(!opened.UndoStack().canUndo());
    }

    // The program's own templates and the files the fuzzer starts from are written as they were
    // read, byte for byte: those of one side, which the back costs nothing, and those of two.
    void designsAreWrittenAsRead_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {MEV_TEST_DATA "/../../data/templates", MEV_TEST_DATA "/../../fuzz/design/seeds"})
            for (const QFileInfo& file : QDir(QString::fromUtf8(folder)).entryInfoList({QStringLiteral("*.mevqsl")}))
                QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }
    void designsAreWrittenAsRead()
    {
        QFETCH(QString, path);
        const QByteArray bytes = ReadFixture(path);
        Design design;
        const Result<DesignFileHeader> read = design.LoadBytes(bytes);
        QVERIFY2(read.Ok(), qPrintable(path));
        QVERIFY(read->leftOut.empty());
        QCOMPARE(design.ToBytes(), bytes);
    }

    // Showing the other side is a way of looking at the design: no step, nothing to save; each
    // side keeps its own selection, which the selection commands change on the side shown.
    void showingASideIsNoChangeOfTheDesign()
    {
        Design design;
        AddRect(design, {10, 10, 50, 50});
        design.ClearSelection();
        AddBack(design);
        AddRect(design, {60, 60, 90, 90});
        design.UndoStack().setClean();
        const int steps = design.UndoStack().count();
        QCOMPARE(design.ShownSide(), Side::Back);
        design.ClearSelection();
        int changes = 0;
        connect(&design, &Design::changed, this, [&changes] { ++changes; });

        design.SelectAll();
        design.Show(Side::Front);
        QCOMPARE(changes, 2);
        QVERIFY(design.Elements().Selection().empty());
        QCOMPARE(design.Elements().At(0)->m_rect.left, 10);
        design.Show(Side::Front);
        QCOMPARE(changes, 2);  // shown already
        design.Show(Side::Back);
        QCOMPARE(design.Elements().Selection(), std::vector{design.Elements().At(0)});
        QCOMPARE(design.UndoStack().count(), steps);
        QVERIFY(!design.IsModified());

        design.Clear();
        QVERIFY(!design.HasBack());
        QCOMPARE(design.ShownSide(), Side::Front);
        design.Show(Side::Back);  // there is none to show
        QCOMPARE(design.ShownSide(), Side::Front);
    }

    // A recovery copy is the design's own bytes at the zoom the canvas showed; read back, text
    // art measured at that zoom takes the place and size it had, on either side.
    void ownBytesReadBackAtZoomTwoAreTheDesign_data()
    {
        QTest::addColumn<Side>("side");
        QTest::newRow("front") << Side::Front;
        QTest::newRow("back") << Side::Back;
    }
    void ownBytesReadBackAtZoomTwoAreTheDesign()
    {
        QFETCH(Side, side);
        Design design;
        QCOMPARE(design.Zoom(), 2);
        if (side == Side::Back)
            AddBack(design);
        auto art = design.Factory().Create(enumOutlinedText);
        art->_nZoom = 2;
        art->_Properties.Text = QStringLiteral("MYCALL");
        art->_Properties.lf.lfHeight = -48;
        art->_Properties.bArtGradient = true;
        art->m_rect = {40, 30, 40, 30};
        art->Layout();
        design.AddWithoutHistory(std::move(art));

        Design copy;
        QVERIFY(copy.LoadOwnBytes(design.ToBytes()).Ok());
        design.SetZoom(1);
        QCOMPARE(copy.Zoom(), 1);
        QCOMPARE(copy.HasBack(), side == Side::Back);
        QCOMPARE(copy.GetSide(side).elements.At(0)->m_rect, design.GetSide(side).elements.At(0)->m_rect);
    }

    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("says");
        QTest::newRow("five bytes") << QByteArray("\x0c\0\0\0\x01", 5) << true << QStringLiteral("at byte 4");
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("could not be opened");
    }
    void failedOpenChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = exists ? WriteFixture(dir.filePath(QStringLiteral("bad.mevqsl")), bytes)
                                    : dir.filePath(QStringLiteral("gone.mevqsl"));
        Design design;
        AddRect(design, {10, 10, 50, 50});
        design.SetFileName(QStringLiteral("/old/name.mevqsl"));
        const QByteArray before = design.ToBytes();

        const Result<DesignFileHeader> read = design.Load(path);
        QVERIFY(!read.Ok());
        const QString error = Design::LoadFailure(path, read.Error());
        QVERIFY2(error.contains(says) && error.contains(QStringLiteral(".mevqsl")), qPrintable(error));
        QCOMPARE(design.ToBytes(), before);
        QCOMPARE(design.FileName(), QStringLiteral("/old/name.mevqsl"));
        QCOMPARE(design.Zoom(), 2);
        QVERIFY(design.UndoStack().canUndo());  // the history of the design kept stays
    }

    void saveIntoAMissingFolderFailsAndNamesIt()
    {
        Design design;
        AddRect(design, {10, 10, 50, 50});
        const std::optional<QString> error = design.Save(QStringLiteral("/nonexistent/folder/card.mevqsl"));
        QVERIFY(error);
        QVERIFY2(error->contains(QStringLiteral("card.mevqsl")), qPrintable(*error));
        QVERIFY(design.IsModified());
    }

    void clearEmptiesTheDesignAndItsHistory()
    {
        Design design;
        AddRect(design, {10, 10, 50, 50});
        design.SetFileName(QStringLiteral("/some/card.mevqsl"));
        design.Clear();
        QCOMPARE(design.Elements().Count(), 0);
        QVERIFY(design.FileName().isEmpty());
        QVERIFY(!design.UndoStack().canUndo());
        QVERIFY(!design.IsModified());
        QCOMPARE(design.Zoom(), 2);
    }

    void aDesignMarkedUnsavedIsSavedOnlyOnceReplaced_data()
    {
        QTest::addColumn<bool>("edited");   // marked with a history, or without one
        QTest::addColumn<bool>("cleared");  // made empty, or read from bytes
        QTest::newRow("no history, made empty") << false << true;
        QTest::newRow("no history, read") << false << false;
        QTest::newRow("a history, read") << true << false;
    }

    void aDesignMarkedUnsavedIsSavedOnlyOnceReplaced()
    {
        QFETCH(bool, edited);
        QFETCH(bool, cleared);
        Design design;
        if (edited)
            AddRect(design, {10, 10, 50, 50});
        const QByteArray bytes = design.ToBytes();
        design.UndoStack().setClean();
        design.MarkUnsaved();
        QVERIFY(design.IsModified());
        design.UndoStack().undo();
        design.UndoStack().redo();
        QVERIFY(design.IsModified());
        if (cleared)
            design.Clear();
        else
            QVERIFY(design.LoadBytes(bytes).Ok());
        QVERIFY(!design.IsModified());
    }
};

QTEST_MAIN(TestDesign)
#include "tst_design.moc"
