// The design document on its own, with no widget in the process: opening and saving files, the
// face and zoom they are shown and stored at, what a failed open leaves, and the saved state.

#include "FixtureFiles.h"
#include "Said.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/InsertElementsCommand.h"
#include "document/commands/SetFaceCommand.h"
#include "model/ControlRect.h"
#include "model/ImageControl.h"
#include "model/PaintContext.h"

#include <QDir>
#include <QDirIterator>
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
    // QTEST_MAIN picks the application class by the Qt modules the test is built with, so this
    // fails once Widgets is among them. Asking by class name avoids needing a widget header.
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
        QCOMPARE(Said(design.Save(path)), kOk);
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
    // art measured at that zoom takes the place and size it had, and its settings, on either side.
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
        const ControlProperties::TextSettings settings{true, DateStyle::Iso};
        art->_Properties.textSettings = settings;
        art->Layout();
        design.AddWithoutHistory(std::move(art));

        Design copy;
        QVERIFY(copy.LoadOwnBytes(design.ToBytes()).Ok());
        design.SetZoom(1);
        QCOMPARE(copy.Zoom(), 1);
        QCOMPARE(copy.HasBack(), side == Side::Back);
        const CControlRect& read = *copy.GetSide(side).elements.At(0);
        QCOMPARE(read.m_rect, design.GetSide(side).elements.At(0)->m_rect);
        QCOMPARE(read._Properties.textSettings, settings);
    }

    // A face is saved in micrometres and drawn at the card's density, 550 pixels to 140 mm; the card
    // keeps the bytes it always had.
    void aFaceIsSavedAndOpenedAgain_data()
    {
        QTest::addColumn<double>("widthMm");  // 0: the card
        QTest::addColumn<double>("heightMm");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSizeF>("printedMm");
        QTest::newRow("the card") << 0.0 << 0.0 << QSize(550, 350) << QSizeF(140, 90);
        QTest::newRow("the smallest label") << 20.0 << 10.0 << QSize(79, 39) << QSizeF(20, 10);
        QTest::newRow("L7160") << 63.5 << 38.1 << QSize(249, 150) << QSizeF(63.5, 38.1);
        QTest::newRow("an upright label") << 38.1 << 63.5 << QSize(150, 249) << QSizeF(38.1, 63.5);
        QTest::newRow("the largest face") << 300.0 << 300.0 << QSize(1179, 1179) << QSizeF(300, 300);
    }
    void aFaceIsSavedAndOpenedAgain()
    {
        QFETCH(double, widthMm);
        QFETCH(double, heightMm);
        QFETCH(QSize, pixels);
        QFETCH(QSizeF, printedMm);
        const CardFace face = widthMm > 0 ? *CardFace::FromMm(widthMm, heightMm) : CardFace();
        QTemporaryDir dir;
        Design design;
        design.Clear(face);
        AddRect(design, {20, 40, 100, 60});
        QCOMPARE(design.CardSize(), pixels * 2);  // a new design is shown at zoom 2
        const QString path = dir.filePath(QStringLiteral("face.mevqsl"));
        QVERIFY(design.Save(path).Ok());
        QCOMPARE(design.CardSize(), pixels);

        Design opened;
        QVERIFY(opened.Load(path).Ok());
        QCOMPARE(opened.Face(), face);
        QCOMPARE(opened.Face().Pixels(), pixels);
        QCOMPARE(opened.Face().PrintedMm(), printedMm);
        QCOMPARE(opened.Elements().At(0)->m_rect, (Rect{10, 20, 50, 30}));
        const QByteArray bytes = ReadFixture(path);
        QCOMPARE(opened.ToBytes(), bytes);
        // The card's file ends with its last record; a label's with its face.
        QCOMPARE(bytes.size(), 12 + 195 + (face.IsCard() ? 0 : 4 + 8 + 8));

        // New makes the card again.
        opened.Clear();
        QVERIFY(opened.Face().IsCard());
        QCOMPARE(opened.ToBytes().size(), 12);
    }

    // The fuzzer's seeds are files of the format before faces, and the shipped templates files of
    // cards and labels: read and written again, each keeps every byte.
    void filesKeepTheirBytes_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {MEV_DESIGN_SEEDS, MEV_TEMPLATE_SOURCE}) {
            QDirIterator files(QString::fromUtf8(folder), {QStringLiteral("*.mevqsl")}, QDir::Files);
            while (files.hasNext()) {
                const QString path = files.next();
                QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
            }
        }
    }
    void filesKeepTheirBytes()
    {
        QFETCH(QString, path);
        Design design;
        QVERIFY(design.Load(path).Ok());
        QCOMPARE(design.ToBytes(), ReadFixture(path));
    }

    // Card Size… is one step: the face changes, the elements stay where they are, and undo gives
    // the face back.
    void anotherFaceIsOneStep()
    {
        Design design;
        design.SetZoom(1);
        AddRect(design, {300, 200, 400, 250});
        const QByteArray before = design.ToBytes();
        const CardFace label = *CardFace::FromMm(63.5, 38.1);
        design.UndoStack().push(new SetFaceCommand(design, label, QStringLiteral("Card Size")));
        QCOMPARE(design.Face(), label);
        QCOMPARE(design.CardSize(), QSize(249, 150));
        QCOMPARE(design.Elements().At(0)->m_rect, (Rect{300, 200, 400, 250}));
        QCOMPARE(design.UndoStack().undoText(), QStringLiteral("Card Size"));
        const QByteArray after = design.ToBytes();
        design.UndoStack().undo();
        QVERIFY(design.Face().IsCard());
        QCOMPARE(design.ToBytes(), before);
        design.UndoStack().redo();
        QCOMPARE(design.ToBytes(), after);
    }

    // A saved file holds zoom 1, or 2 as older files do; the program's own bytes of the design on
    // show, a recovery copy, hold any zoom of the canvas.
    void ownBytesHoldEveryZoomOfTheCanvas_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("saved");  // read as a saved file may be
        QTest::addColumn<bool>("own");    // read as the program's own bytes may be
        QTest::newRow("1") << 1 << true << true;
        QTest::newRow("2") << 2 << true << true;
        QTest::newRow("3") << 3 << false << true;
        QTest::newRow("the largest") << kMaxZoom << false << true;
        QTest::newRow("past the largest") << kMaxZoom + 1 << false << false;
        QTest::newRow("0") << 0 << false << false;
    }
    void ownBytesHoldEveryZoomOfTheCanvas()
    {
        QFETCH(int, zoom);
        QFETCH(bool, saved);
        QFETCH(bool, own);
        QByteArray bytes = QByteArray::fromHex("0c000000"
                                               "00000000"
                                               "00000000");
        bytes[4] = char(zoom);
        Design design;
        QCOMPARE(design.LoadBytes(bytes).Ok(), saved);
        QCOMPARE(design.LoadOwnBytes(bytes).Ok(), own);
    }

    // What the canvas shows at zoom 4 comes back from a recovery copy as it was.
    void aLabelShownAtTheLargestZoomIsRecovered()
    {
        Design design;
        design.Clear(*CardFace::FromMm(20, 10));
        design.SetZoom(kMaxZoom);
        AddRect(design, {13, 7, 301, 150});
        Design copy;
        QVERIFY(copy.LoadOwnBytes(design.ToBytes()).Ok());
        QCOMPARE(copy.Face(), design.Face());
        design.SetZoom(1);
        QCOMPARE(copy.Elements().At(0)->m_rect, design.Elements().At(0)->m_rect);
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
        const QString path = QStringLiteral("/nonexistent/folder/card.mevqsl");
        const Result<> saved = design.Save(path);
        QVERIFY(!saved.Ok());
        QCOMPARE(saved.Error().stage, IoError::Stage::Open);
        const QString told = Design::SaveFailure(path, saved.Error());
        QVERIFY2(told.contains(QStringLiteral("card.mevqsl: No such file or directory")), qPrintable(told));
        QVERIFY(design.IsModified());
    }

    // A design larger than a design may be read at could never be opened again: it is not
    // written, and the file it would replace stays.
    void aDesignTooLargeToOpenAgainIsNotWritten()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir.filePath(QStringLiteral("card.mevqsl")), "the card saved before");
        Design design;
        auto picture = design.Factory().Create(enumImage);
        static_cast<ImageControl&>(*picture).SetPictureBytes(QByteArray(Design::kMaxFileBytes, 'p'));
        design.AddWithoutHistory(std::move(picture));
        AddRect(design, {10, 10, 50, 50});
        QCOMPARE(Said(design.Save(path)),
                 QStringLiteral("the design would be larger than the 64 MiB a design can be opened at"));
        QCOMPARE(ReadFixture(path), QByteArray("the card saved before"));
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
        // The history has to go with the elements, since its commands refer to them.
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
