// The property sheets from the canvas: which kinds open one, a confirmed sheet as one step of
// the history, Cancel, each kind's follow-up (a rectangle keeps a border, text art is laid out
// again, a picture loads its file and takes its size), and the sheet that follows a new element.

#include "AnsweredServices.h"
#include "CommandStates.h"
#include "FakePrompts.h"
#include "FixtureFiles.h"
#include "actions/CommandIds.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"
#include "model/ContactRow.h"
#include "model/ImageControl.h"
#include "props/PropDialogs.h"
#include "props/PropertyPage.h"
#include "props/PropertySheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Works the canvas's property sheets the way a user would, with no dialog waiting for a person. A
// test builds a Canvas, puts an element on the card and sets user to a function that fills in the
// sheet. Opening a sheet, by command, double click or placing a new element, leads back through
// the canvas services to RunSheet, which notes the tabs, lets user act and then accepts or
// rejects. After that the test checks the element, the undo stack and the recorded prompts. What
// user does and what the dialogs answer must be set before the sheet opens, because it runs to its
// end inside that call.
Q_DECLARE_METATYPE(Rect)

namespace {
// Dialogs that answer nothing unless told to.
class AnsweringDialogs : public PropDialogs {
public:
    std::optional<QFont> font;
    QString file;
    std::optional<QColor> ChooseColor(const QColor&, QWidget*) override { return std::nullopt; }
    std::optional<QFont> ChooseFont(const QFont&, QWidget*) override { return font; }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return file; }
    // A fixed density keeps the change from pixels to points the same on each machine: a font of
    // 32 pixels gives 32 * 72 / 96 = 24 points, the height the font test expects.
    int LogPixelsY(const QWidget*) override { return 96; }
    std::optional<QString> ChooseField(const QStringList&, QWidget*) override { return std::nullopt; }
};

struct Canvas {
    Session session;
    FakePrompts prompts;
    AnsweringDialogs dialogs;
    QStringList tabsSeen;
    int sheetsShown = 0;
    // What the user does in the sheet; returns true for OK.
    std::function<bool(PropertySheet&)> user = [](PropertySheet&) { return true; };
    // Declared last on purpose. Its initialiser calls Services(), which uses prompts and dialogs,
    // so both must be built by then. Members are destroyed in reverse order, so the view also goes
    // before the things it was given.
    CChildView view{session, Services()};

    explicit Canvas(int zoom = 1)
    {
        view.GetDesign().SetZoom(zoom);
        // Large enough to show the whole card at zoom 2, which is 1100 by 700 pixels, so that
        // clicks at canvas points land on it without scrolling.
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    CanvasServices Services()
    {
        CanvasServices services = AnsweredServices(prompts);
        services.propDialogs = &dialogs;
        services.runSheet = [this](PropertySheet& sheet) { return RunSheet(sheet); };
        return services;
    }
    // Stands in for running the sheet modally. tabsSeen holds the tabs of the latest sheet alone,
    // while sheetsShown counts up for the life of the Canvas, so a test can also tell that no
    // sheet came.
    bool RunSheet(PropertySheet& sheet)
    {
        ++sheetsShown;
        tabsSeen.clear();
        for (int i = 0; i < sheet.Tabs()->count(); ++i)
            tabsSeen << sheet.Tabs()->tabText(i);
        sheet.show();
        const bool ok = user(sheet);
        if (ok)
            sheet.accept();
        else
            sheet.reject();
        // Read back from the sheet instead of returning ok, so a sheet that did not close as
        // accepted would not count as confirmed.
        return sheet.result() == QDialog::Accepted;
    }
    Design& design() { return view.GetDesign(); }
    // An element of the kind, set up before it goes on the card.
    const CControlRect* Add(int type, const Rect& rect, const std::function<void(CControlRect&)>& setUp = {})
    {
        auto element = design().Factory().Create(type);
        element->m_rect = rect;
        // The rectangle is in canvas pixels at the zoom noted in the element. Noting the design's
        // current zoom means the numbers a test passes are the ones it sees on the canvas, at zoom
        // 2 as well as at zoom 1.
        element->_nZoom = design().Zoom();
        if (setUp)
            setUp(*element);
        // The design takes ownership and the undo stack stays empty, so a test can count steps
        // from zero. The returned pointer is only for looking at the element, and stays usable
        // while the element exists.
        return design().AddWithoutHistory(std::move(element));
    }
    void Open(const CControlRect* element)
    {
        // The command has no argument for the element and works on the selection, so the element
        // has to be the only one selected first.
        design().SelectOnly(element);
        view.OnCommand(cmd::Properties);
    }
};

template <typename W>
W* Find(PropertySheet& sheet, const char* name);

// Replaces the text of the sheet's text box as a user types it.
void TypeText(PropertySheet& sheet, const QString& text)
{
    auto* box = Find<QPlainTextEdit>(sheet, "text");
    // Without this the keys would be added to the text already in the box instead of replacing it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Searches the whole sheet, the tab pages included, by object name. Callers use the result at
// once, so the warning is what tells which name was not found when a widget has been renamed.
template <typename W>
W* Find(PropertySheet& sheet, const char* name)
{
    W* widget = sheet.findChild<W*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

// The file name is fixed, so a second call with the same directory overwrites the first picture.
// The test of an unreadable picture also looks for this name in the message. The directory must
// outlive each use of the path.
QString PngOf(const QTemporaryDir& dir, QSize size, QColor color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QString path = dir.filePath(QStringLiteral("picture.png"));
    picture.save(path);
    return path;
}
}  // namespace

// Each test builds its own Canvas, so no selection, history or prompt carries over from one test
// or data row to the next.
class TestCanvasProps : public QObject {
    Q_OBJECT

private slots:
    void eachKindOpensItsPages_data()
    {
        // The tabs are listed in the order they appear. An empty list means that no sheet opens
        // for the kind at all, not that a sheet without tabs does.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("text") << int(enmText) << QStringList{"Text", "Border"};
        QTest::newRow("picture") << int(enumImage) << QStringList{"Image", "Border"};
        QTest::newRow("query field") << int(enumField) << QStringList{"TableField", "Border"};
        QTest::newRow("computed") << int(enumComputed) << QStringList{"Computed", "Border"};
        QTest::newRow("grid") << int(enumGrid) << QStringList{};
        QTest::newRow("rectangle") << int(enumRect) << QStringList{"Border"};
        QTest::newRow("line") << int(enumLine) << QStringList{};
        QTest::newRow("text art") << int(enumOutlinedText) << QStringList{"Text", "Border"};
        QTest::newRow("qso grid") << int(enumQSOGRID) << QStringList{"Text"};
        QTest::newRow("call") << int(enumQSOFieldCall) << QStringList{"Text", "Border"};
        QTest::newRow("tnx qsl") << int(enumQSOFieldTnxPseQSL) << QStringList{"Text", "Border"};
    }
    void eachKindOpensItsPages()
    {
        QFETCH(int, type);
        QFETCH(QStringList, tabs);
        Canvas c;
        const CControlRect* element = c.Add(type, {50, 50, 200, 100});
        c.user = [](PropertySheet&) { return false; };
        // A double click opens the same sheet as the command.
        QTest::mouseDClick(&c.view, Qt::LeftButton, {}, QPoint(120, 75));
        QCOMPARE(c.sheetsShown, tabs.isEmpty() ? 0 : 1);
        QCOMPARE(c.tabsSeen, tabs);
        // The double click also selects the element, even for the kinds that open no sheet.
        QCOMPARE(c.design().Elements().Selection(), std::vector<const CControlRect*>{element});
        QVERIFY(!c.design().UndoStack().canUndo());
    }

    void aConfirmedSheetIsOneStep()
    {
        Canvas c;
        const CControlRect* text = c.Add(enmText, {50, 50, 200, 100});
        // The whole design is compared as bytes, so Undo and Redo must bring back everything the
        // sheet touched and not just the text checked above.
        const QByteArray before = c.design().ToBytes();
        c.user = [](PropertySheet& sheet) {
            TypeText(sheet, QStringLiteral("CQ DX"));
            Find<QCheckBox>(sheet, "singleLine")->setChecked(false);
            return true;
        };
        c.Open(text);
        QCOMPARE(text->_Properties.Text, QStringLiteral("CQ DX"));
        QCOMPARE(text->_Properties.TextFormat, 0x10u);
        // The sheet changed both the text and the format, yet one step must hold them both.
        QCOMPARE(c.design().UndoStack().count(), 1);
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Properties"));
        const QByteArray after = c.design().ToBytes();
        c.design().UndoStack().undo();
        QCOMPARE(c.design().ToBytes(), before);
        c.design().UndoStack().redo();
        QCOMPARE(c.design().ToBytes(), after);
    }

    void cancelAddsNothing()
    {
        Canvas c;
        const CControlRect* text = c.Add(enmText, {50, 50, 200, 100});
        const QByteArray before = c.design().ToBytes();
        c.user = [](PropertySheet& sheet) {
            TypeText(sheet, QStringLiteral("never"));
            return false;
        };
        c.Open(text);
        QCOMPARE(c.design().ToBytes(), before);
        QVERIFY(!c.design().UndoStack().canUndo());
    }

    void aFontChosenBeforeCancelStaysAndCanBeUndone()
    {
        Canvas c;
        const CControlRect* text = c.Add(enmText, {50, 50, 200, 100});
        QFont chosen(QStringLiteral("Liberation Serif"));
        chosen.setPixelSize(32);
        chosen.setBold(true);
        c.dialogs.font = chosen;
        // The font goes to the element as soon as it is chosen, as a step of its own, and does not
        // wait for OK. Cancel therefore leaves it in place, and one Undo brings Arial back.
        c.user = [](PropertySheet& sheet) {
            QTest::mouseClick(Find<QWidget>(sheet, "font"), Qt::LeftButton);
            return false;
        };
        c.Open(text);
        QCOMPARE(text->_Properties.lf.lfFaceName, QStringLiteral("Liberation Serif"));
        QCOMPARE(text->_Properties.lf.lfHeight, 24);  // 32 pixels at 96 dpi: 24 points
        QCOMPARE(c.design().UndoStack().count(), 1);
        c.design().UndoStack().undo();
        QCOMPARE(text->_Properties.lf.lfFaceName, QStringLiteral("Arial"));
    }

    void aRectangleKeepsAVisibleBorder()
    {
        Canvas c;
        // Starts with a double border so that the single one found at the end can only come from
        // choosing no border, and not from the old value being left alone.
        const CControlRect* box =
            c.Add(enumRect, {50, 50, 200, 100}, [](CControlRect& e) { e._Properties.BorderType = BorderDoubleLine; });
        c.user = [](PropertySheet& sheet) {
            Find<QRadioButton>(sheet, "noBorder")->setChecked(true);
            return true;
        };
        c.Open(box);
        QCOMPARE(box->_Properties.BorderType, int(BorderSingleLine));
    }

    void textArtIsLaidOutAgain()
    {
        Canvas c;
        std::int32_t serial = 100;
        auto made = c.design().Factory().CreateForTool(enumOutlinedText, {20, 20}, 1, {550, 350}, serial);
        const CControlRect* art = c.design().AddWithoutHistory(std::move(made.front()));
        const int width = art->m_rect.Width();
        c.user = [](PropertySheet& sheet) {
            Find<QLineEdit>(sheet, "text")->setText(QStringLiteral("MYCALL MYCALL"));
            return true;
        };
        c.Open(art);
        // The longer text must widen the element by more than 100 pixels, so a small shift in
        // layout would not pass. The new size belongs to the same step as the text, since one Undo
        // restores the old width.
        QVERIFY(art->m_rect.Width() > width + 100);
        c.design().UndoStack().undo();
        QCOMPARE(art->m_rect.Width(), width);
    }

    void aPictureLoadsAndTakesItsSize_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("originalSize");
        QTest::addColumn<bool>("background");
        QTest::addColumn<Rect>("rect");
        // A 300 by 100 picture, the element's top-left at (30, 40) in canvas pixels.
        QTest::newRow("as placed") << 1 << false << false << Rect{30, 40, 78, 88};
        QTest::newRow("original size, zoom 1") << 1 << true << false << Rect{30, 40, 330, 140};
        // The picture's size is multiplied by the zoom: 30 + 300 * 2 = 630 and 40 + 100 * 2 = 240.
        QTest::newRow("original size, zoom 2") << 2 << true << false << Rect{30, 40, 630, 240};
        // With both boxes ticked the rectangle covers the card, 550 * 2 by 350 * 2, and neither
        // the picture's size nor the old corner counts.
        QTest::newRow("background wins, zoom 2") << 2 << true << true << Rect{0, 0, 1100, 700};
    }
    void aPictureLoadsAndTakesItsSize()
    {
        QFETCH(int, zoom);
        QFETCH(bool, originalSize);
        QFETCH(bool, background);
        QFETCH(Rect, rect);
        QTemporaryDir dir;
        Canvas c(zoom);
        auto* picture = static_cast<const ImageControl*>(c.Add(enumImage, {30, 40, 78, 88}));
        c.dialogs.file = PngOf(dir, {300, 100}, Qt::red);
        c.user = [&](PropertySheet& sheet) {
            QTest::mouseClick(Find<QWidget>(sheet, "browse"), Qt::LeftButton);
            Find<QCheckBox>(sheet, "originalSize")->setChecked(originalSize);
            Find<QCheckBox>(sheet, "setAsBackground")->setChecked(background);
            return true;
        };
        c.Open(picture);
        QCOMPARE(picture->PictureSize(), QSize(300, 100));
        QCOMPARE(picture->m_rect, rect);
        // One Undo must take back the loaded picture and the new rectangle together.
        c.design().UndoStack().undo();
        QVERIFY(!picture->PictureSize().isValid());
        QCOMPARE(picture->m_rect, (Rect{30, 40, 78, 88}));
    }

    void aPictureThatCannotBeReadKeepsTheOldBytesAndSaysSo()
    {
        QTemporaryDir dir;
        Canvas c;
        auto* picture = static_cast<const ImageControl*>(c.Add(enumImage, {30, 40, 78, 88}));
        const QString path = PngOf(dir, {20, 10}, Qt::blue);
        c.dialogs.file = path;
        c.user = [](PropertySheet& sheet) {
            QTest::mouseClick(Find<QWidget>(sheet, "browse"), Qt::LeftButton);
            return true;
        };
        c.Open(picture);
        const QByteArray bytes = picture->PictureBytes();
        QVERIFY(!bytes.isEmpty());

        // The first sheet has stored the picture's bytes. With the file gone, confirming a second
        // sheet without changing anything tries to read it again and fails, which is the case
        // under test.
        QFile::remove(path);
        c.user = [](PropertySheet&) { return true; };
        c.Open(picture);
        QCOMPARE(picture->PictureBytes(), bytes);
        // The bytes stay but the picture no longer counts as readable, so a valid size cannot be
        // inferred from bytes being there.
        QVERIFY(!picture->PictureSize().isValid());
        QCOMPARE(c.prompts.messages.size(), 1);
        QVERIFY(c.prompts.messages[0].text.contains(QStringLiteral("picture.png")));
    }

    void logFieldsComeFromTheLoadedLog_data()
    {
        QTest::addColumn<QByteArray>("log");  // empty: none loaded
        QTest::addColumn<QString>("choose");
        QTest::addColumn<bool>("offered");

        // One contact in ADIF. The number after each colon is the length of the value, as 7 for
        // IC-7300, so a changed value needs its number changed too.
        const QByteArray log = "<EOH><CALL:3>AAA<MY_RIG:7>IC-7300<APP_X_COLOUR:3>red<EOR>";
        QTest::newRow("a field of the log") << log << "APP_X_COLOUR" << true;
        QTest::newRow("a common field the log lacks") << log << "GRIDSQUARE" << true;
        QTest::newRow("no log: a common field") << QByteArray() << "QSL_VIA" << true;
        QTest::newRow("no log: no logger's own fields") << QByteArray() << "APP_X_COLOUR" << false;
    }
    void logFieldsComeFromTheLoadedLog()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, choose);
        QFETCH(bool, offered);
        QTemporaryDir dir;
        Canvas canvas;
        if (!log.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("log.adi")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(log);
            file.close();
            QVERIFY(canvas.session.LoadLog(file.fileName()).ok);
            QCOMPARE(canvas.session.Log().GetCount(), 1);
        }
        auto placeholder = [](CControlRect& e) { e._Properties.Text = QStringLiteral("<Field>"); };
        const CControlRect* element = canvas.Add(enumField, {20, 20, 300, 60}, placeholder);
        QStringList queries;
        QStringList fields;
        canvas.user = [&](PropertySheet& sheet) {
            auto* query = Find<QComboBox>(sheet, "query");
            auto* field = Find<QComboBox>(sheet, "field");
            for (int i = 0; i < query->count(); ++i)
                queries << query->itemText(i);
            // The query is chosen before the fields are read, so that the list collected below is
            // the one belonging to ADIF.
            query->setCurrentIndex(query->findText(QStringLiteral("ADIF")));
            for (int i = 0; i < field->count(); ++i)
                fields << field->itemText(i);
            // For a field that is not offered, findText gives -1 and the box is left with no
            // choice. The element must then keep its placeholder text instead of becoming empty.
            field->setCurrentIndex(field->findText(choose));
            Find<QSpinBox>(sheet, "row")->setValue(2);
            return true;
        };
        canvas.Open(element);
        QCOMPARE(queries, QStringList{"ADIF"});
        QCOMPARE(fields.contains(choose), offered);
        QVERIFY(fields.contains(QStringLiteral("CALL")));
        // CALL is in the log and is also offered without one, so joining the two sources must not
        // list it twice.
        QCOMPARE(fields.count(QStringLiteral("CALL")), 1);
        QCOMPARE(element->_Properties.QueryName, QStringLiteral("ADIF"));
        QCOMPARE(element->_Properties.Text, offered ? choose : QStringLiteral("<Field>"));
        // Row 2 is past the single contact of the log, and is kept all the same.
        QCOMPARE(ContactRow(element->_Properties), 2);
    }

    void qsoFieldsChooseTheirRowAndTheGridHasNone()
    {
        Canvas canvas;
        const CControlRect* call = canvas.Add(enumQSOFieldCall, {20, 20, 300, 60});
        canvas.user = [](PropertySheet& sheet) {
            Find<QSpinBox>(sheet, "row")->setValue(4);
            return true;
        };
        canvas.Open(call);
        QCOMPARE(ContactRow(call->_Properties), 4);

        const CControlRect* grid = canvas.Add(enumQSOGRID, {20, 100, 500, 200});
        // Starts as true so that the test fails if the grid's sheet never opens. The lookup uses
        // findChild directly because a missing widget is the expected result here and deserves no
        // warning.
        bool hasRow = true;
        canvas.user = [&hasRow](PropertySheet& sheet) {
            hasRow = sheet.findChild<QSpinBox*>(QStringLiteral("row")) != nullptr;
            return true;
        };
        canvas.Open(grid);
        QVERIFY(!hasRow);
    }

    // A picture of more megapixels than a card picture may have (a scan at a high resolution) is
    // not shown, and the user is told so with its size, wherever it was chosen.
    void aPictureTooLargeIsSaidWithItsSize_data()
    {
        QTest::addColumn<bool>("inserted");  // else chosen for a picture on the card
        QTest::newRow("Insert Picture") << true;
        QTest::newRow("the picture page") << false;
    }
    void aPictureTooLargeIsSaidWithItsSize()
    {
        QFETCH(bool, inserted);
        QTemporaryDir dir;
        Canvas c;
        // Only the header of a picture is written, with no pixels after it, so the size has to be
        // judged from the header alone. 10000 * 9000 is 90 million pixels, well over the limit.
        c.dialogs.file = WriteFixture(dir.filePath(QStringLiteral("scan.ppm")), "P6\n10000 9000\n255\n");
        c.user = [](PropertySheet& sheet) {
            QTest::mouseClick(Find<QWidget>(sheet, "browse"), Qt::LeftButton);
            return true;
        };
        if (inserted) {
            c.view.OnCommand(cmd::InsertPicture);
            QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        } else {
            c.Open(c.Add(enumImage, {30, 40, 78, 88}));
        }
        QCOMPARE(
            c.prompts.Texts(),
            QStringList{QStringLiteral("scan.ppm: picture too large (10000 x 9000 pixels, more than 64 megapixels).")});
        // Both ways leave exactly one element on the card, so index 0 is the picture in either
        // case. The refused size is kept apart from the size of a shown picture, which stays
        // invalid.
        const auto& picture = static_cast<const ImageControl&>(*c.design().Elements().At(0));
        QVERIFY(!picture.PictureSize().isValid());
        QCOMPARE(picture.TooLargePictureSize(), QSize(10000, 9000));
    }

    // The picture's file goes away between choosing and OK: the user is told, and the new
    // picture is still one step that Undo takes back.
    void aNewPictureThatCannotBeReadCanBeUndone()
    {
        QTemporaryDir dir;
        Canvas c;
        const QString path = PngOf(dir, {20, 10}, Qt::blue);
        c.dialogs.file = path;
        c.user = [&path](PropertySheet& sheet) {
            QTest::mouseClick(Find<QWidget>(sheet, "browse"), Qt::LeftButton);
            // Removed after browsing but before OK, so the reading that fails is the one done on
            // confirming.
            QFile::remove(path);
            return true;
        };
        c.view.OnCommand(cmd::InsertPicture);
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(c.prompts.messages.size(), 1);
        QCOMPARE(c.design().Elements().Count(), 1);
        QVERIFY(StateOf(c.view, cmd::EditUndo).enabled);
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Insert Picture"));
        c.view.OnCommand(cmd::EditUndo);
        QCOMPARE(c.design().Elements().Count(), 0);
        QVERIFY(!StateOf(c.view, cmd::EditUndo).enabled);
    }

    void aNewElementsSheetIsPartOfItsInsertion()
    {
        Canvas c;
        c.user = [](PropertySheet& sheet) {
            TypeText(sheet, QStringLiteral("73"));
            return true;
        };
        c.view.OnCommand(cmd::InsertTextBox);
        QTest::mouseClick(&c.view, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(c.sheetsShown, 1);
        QCOMPARE(c.design().Elements().Count(), 1);
        QCOMPARE(c.design().Elements().At(0)->_Properties.Text, QStringLiteral("73"));
        // Placing the box and filling in its sheet count as one step, named after the insertion
        // and not after the properties, so a single Undo removes the element.
        QCOMPARE(c.design().UndoStack().count(), 1);
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Insert Text Box"));
        c.design().UndoStack().undo();
        QCOMPARE(c.design().Elements().Count(), 0);
    }
};

// Supplies main with an application object, which the widgets need. The moc output is included
// after it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestCanvasProps)
#include "tst_canvasprops.moc"
