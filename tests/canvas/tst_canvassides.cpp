// The card's two sides on the canvas: adding and removing the back, choosing the side shown, the
// clipboard from one side to the other, a guide picture under a side, and the commands' states
// that follow them. Everything runs through the real canvas and its commands.

#include "CanvasFixture.h"
#include "CommandStates.h"
#include "PictureBytes.h"
#include "actions/CommandIds.h"
#include "document/commands/SetFaceCommand.h"
#include "model/ControlRect.h"

#include <QTest>

namespace {
struct Canvas : CanvasFixture {
    bool Enabled(int command) { return StateOf(view, command).enabled; }
    bool Checked(int command) { return StateOf(view, command).checked; }
    QString UndoText() { return design().UndoStack().undoText(); }
    // The canvas's own pixel at a point of the card.
    QRgb Shown(QPoint at) { return view.grab().toImage().pixel(at) & 0xFFFFFF; }
};

GuidePicture Guide(QColor color, int opacity = GuidePicture::kDefaultOpacity)
{
    return GuidePicture(EmbeddedPicture(SolidPictureBytes({20, 10}, color)), opacity);
}
}  // namespace

class TestCanvasSides : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint")); }

    // Without a back there is only the front to show; Add Back Side is one step that shows the
    // new, empty back; Front and Back then choose the side, which is no step of the history.
    void theBackIsAddedAndChosen()
    {
        Canvas c;
        c.Add(enumRect, {10, 10, 60, 60});
        QVERIFY(c.Enabled(cmd::ShowFront) && c.Checked(cmd::ShowFront));
        QVERIFY(!c.Enabled(cmd::ShowBack) && !c.Enabled(cmd::RemoveBackSide));
        QVERIFY(c.Enabled(cmd::AddBackSide));

        c.view.OnCommand(cmd::AddBackSide);
        QVERIFY(c.design().HasBack());
        QCOMPARE(c.design().ShownSide(), Side::Back);
        QCOMPARE(c.list().Count(), 0);
        QCOMPARE(c.UndoText(), QStringLiteral("Add Back Side"));
        QVERIFY(c.Checked(cmd::ShowBack) && !c.Checked(cmd::ShowFront));
        QVERIFY(!c.Enabled(cmd::AddBackSide) && c.Enabled(cmd::RemoveBackSide));
        QVERIFY(!c.Enabled(cmd::EditSelectAll));  // the back has nothing to select

        const int steps = c.design().UndoStack().count();
        c.view.OnCommand(cmd::ShowFront);
        QCOMPARE(c.design().ShownSide(), Side::Front);
        QCOMPARE(c.list().Count(), 1);
        QVERIFY(c.Enabled(cmd::EditSelectAll));
        c.view.OnCommand(cmd::ShowBack);
        QCOMPARE(c.design().ShownSide(), Side::Back);
        QCOMPARE(c.design().UndoStack().count(), steps);

        c.view.OnCommand(cmd::EditUndo);
        QVERIFY(!c.design().HasBack());
        QCOMPARE(c.design().ShownSide(), Side::Front);
    }

    // Cut on the front, paste on the back: the element moves over as the steps go, and undoing
    // them shows each side as it comes back.
    void cutOnTheFrontPastesOnTheBack()
    {
        Canvas c;
        const CControlRect* keep = c.Add(enmText, {10, 10, 110, 40});
        c.Add(enumRect, {200, 100, 300, 200});
        c.Select({1});
        c.view.OnCommand(cmd::EditCut);
        QCOMPARE(c.list().Count(), 1);
        c.view.OnCommand(cmd::AddBackSide);
        c.view.OnCommand(cmd::EditPaste);
        QCOMPARE(c.list().Count(), 1);
        const CControlRect* pasted = c.list().At(0);
        QCOMPARE(pasted->_nType, int(enumRect));
        QCOMPARE(pasted->m_rect, (Rect{210, 110, 310, 210}));
        QCOMPARE(c.design().GetSide(Side::Front).elements.Count(), 1);
        QCOMPARE(c.design().GetSide(Side::Front).elements.At(0), keep);

        c.view.OnCommand(cmd::ShowFront);
        c.view.OnCommand(cmd::EditUndo);  // the paste: the back shows, without it
        QCOMPARE(c.design().ShownSide(), Side::Back);
        QCOMPARE(c.list().Count(), 0);
        c.view.OnCommand(cmd::EditUndo);  // the back goes
        c.view.OnCommand(cmd::EditUndo);  // the cut: the front shows, with the element back
        QCOMPARE(c.design().ShownSide(), Side::Front);
        QCOMPARE(c.list().Count(), 2);
        QCOMPARE(c.list().At(1)->m_rect, (Rect{200, 100, 300, 200}));
    }

    // What an element's record has no room for, shrinking to fit and its dates' style, goes with
    // it from one side to the other: pasted, and duplicated there.
    void copiesKeepTheElementsSettings()
    {
        Canvas c;
        const ControlProperties::TextSettings settings{true, DateStyle::RomanMonth};
        c.Add(enmText, {10, 10, 110, 40}, [&](CControlRect& element) {
            element._Properties.Text = QStringLiteral("{QSO_DATE}");
            element._Properties.textSettings = settings;
        });
        c.Select({0});
        c.view.OnCommand(cmd::EditCopy);
        c.view.OnCommand(cmd::AddBackSide);
        c.view.OnCommand(cmd::EditPaste);
        QCOMPARE(c.list().Count(), 1);
        QCOMPARE(c.list().At(0)->_Properties.textSettings, settings);
        c.Select({0});
        c.view.OnCommand(cmd::EditDuplicate);
        QCOMPARE(c.list().Count(), 2);
        QCOMPARE(c.list().At(1)->_Properties.textSettings, settings);
        QCOMPARE(c.design().GetSide(Side::Front).elements.At(0)->_Properties.textSettings, settings);
    }

    // Remove Back Side asks first, since all of the back goes with it; it is one step.
    void removingTheBackAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("yes") << int(UserPrompts::Answer::Yes) << true;
        QTest::newRow("no") << int(UserPrompts::Answer::No) << false;
    }
    void removingTheBackAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        Canvas c;
        c.view.OnCommand(cmd::AddBackSide);
        c.Add(enmText, {10, 10, 110, 40});
        const int steps = c.design().UndoStack().count();
        c.prompts.answer = UserPrompts::Answer(answer);
        c.view.OnCommand(cmd::RemoveBackSide);
        QCOMPARE(c.prompts.Texts(), QStringList{QStringLiteral("Remove the back side, with everything on it?")});
        QCOMPARE(c.design().HasBack(), !removed);
        QCOMPARE(c.design().UndoStack().count(), steps + (removed ? 1 : 0));
        if (!removed)
            return;
        QCOMPARE(c.design().ShownSide(), Side::Front);
        QCOMPARE(c.UndoText(), QStringLiteral("Remove Back Side"));
        c.view.OnCommand(cmd::EditUndo);
        QCOMPARE(c.design().ShownSide(), Side::Back);
        QCOMPARE(c.list().Count(), 1);
    }

    // Front and Back in the middle of a drag: what the drag holds is on the side that goes, so
    // the drag ends as Escape ends it and the release changes nothing.
    void choosingTheOtherSideEndsADrag()
    {
        Canvas c;
        c.view.OnCommand(cmd::AddBackSide);
        c.view.OnCommand(cmd::ShowFront);
        c.Add(enumRect, {100, 50, 240, 82});
        const int steps = c.design().UndoStack().count();
        QTest::mousePress(&c.view, Qt::LeftButton, {}, QPoint(120, 60));
        QTest::mouseMove(&c.view, QPoint(160, 90));
        QVERIFY(c.view.GetSelectTool().Drag());
        c.view.OnCommand(cmd::ShowBack);
        QVERIFY(!c.view.GetSelectTool().Drag());
        QTest::mouseRelease(&c.view, Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(c.design().GetSide(Side::Front).elements.At(0)->m_rect, (Rect{100, 50, 240, 82}));
        QCOMPARE(c.design().UndoStack().count(), steps);
    }

    // A guide picture is chosen, given another opacity and removed on the side shown, each one
    // step; the other side keeps its own. The canvas draws it under the side's elements.
    void theGuidePictureOfASideIsSetChangedAndRemoved()
    {
        Canvas c;
        c.Add(enumRect, {300, 200, 400, 300}, [](CControlRect& box) {
            box._Properties.BorderType = BorderSingleLine;
            box._Properties.FillColor = 0x000000;
        });
        const QPoint open(150, 150);
        const QRgb paper = c.Shown(open);
        QVERIFY(!c.Enabled(cmd::RemoveGuidePicture));

        c.guideToPick = Guide(Qt::red, 100);
        c.view.OnCommand(cmd::GuidePicture);
        QVERIFY(!c.offeredGuide);
        QCOMPARE(c.UndoText(), QStringLiteral("Guide Picture"));
        QCOMPARE(c.Shown(open), 0xFF0000u);
        QCOMPARE(c.Shown({350, 250}), 0x000000u);  // under the elements
        QVERIFY(c.Enabled(cmd::RemoveGuidePicture));

        c.guideToPick = c.guideToPick->WithOpacity(50);
        c.view.OnCommand(cmd::GuidePicture);
        QCOMPARE(c.offeredGuide->Opacity(), 100);
        QCOMPARE(c.UndoText(), QStringLiteral("Guide Picture Opacity"));
        const QRgb half = c.Shown(open);
        QVERIFY2(qRed(half) == 255 && qGreen(half) > 100 && qGreen(half) < 160, qPrintable(QString::number(half, 16)));

        // Confirmed unchanged or cancelled, the chooser adds no step.
        const int steps = c.design().UndoStack().count();
        c.view.OnCommand(cmd::GuidePicture);
        c.guideToPick.reset();
        c.view.OnCommand(cmd::GuidePicture);
        QCOMPARE(c.design().UndoStack().count(), steps);

        c.view.OnCommand(cmd::AddBackSide);
        QVERIFY(!c.Enabled(cmd::RemoveGuidePicture));
        QCOMPARE(c.Shown(open), paper);
        c.view.OnCommand(cmd::ShowFront);
        c.view.OnCommand(cmd::RemoveGuidePicture);
        QCOMPARE(c.UndoText(), QStringLiteral("Remove Guide Picture"));
        QCOMPARE(c.Shown(open), paper);
        c.view.OnCommand(cmd::ShowBack);
        c.view.OnCommand(cmd::EditUndo);  // the guide comes back, and its side shows
        QCOMPARE(c.design().ShownSide(), Side::Front);
        QCOMPARE(c.Shown(open), half);
    }

    // A label's back has the label's face: the back's guide covers the label and no more, on both
    // sides' canvas alike, and another size given on the back (Card Size) keeps the back and
    // stretches its guide to the new face.
    void aTwoSidedLabelHasItsFaceOnBothSides()
    {
        Canvas c;
        c.design().Clear(*CardFace::FromMm(63.5, 38.1));
        c.view.OnCommand(cmd::AddBackSide);
        c.guideToPick = Guide(Qt::red, 100);
        c.view.OnCommand(cmd::GuidePicture);
        const QSize label = c.design().CardSize();
        QCOMPARE(label, c.design().Face().Pixels() * c.design().Zoom());
        QCOMPARE(c.Shown({label.width() - 2, label.height() - 2}), 0xFF0000u);
        QVERIFY(c.Shown({label.width() + 2, label.height() / 2}) != 0xFF0000u);
        QVERIFY(c.Shown({label.width() / 2, label.height() + 2}) != 0xFF0000u);
        c.view.OnCommand(cmd::ShowFront);
        QCOMPARE(c.design().CardSize(), label);

        c.view.OnCommand(cmd::ShowBack);
        c.design().UndoStack().push(
            new SetFaceCommand(c.design(), *CardFace::FromMm(99.1, 38.1), QStringLiteral("Card Size")));
        QVERIFY(c.design().HasBack());
        QCOMPARE(c.design().ShownSide(), Side::Back);
        const QSize wider = c.design().CardSize();
        QVERIFY(wider.width() > label.width());
        QCOMPARE(c.Shown({wider.width() - 2, wider.height() - 2}), 0xFF0000u);
        c.view.OnCommand(cmd::ShowFront);
        c.view.OnCommand(cmd::EditUndo);  // the face comes back, and the back shows
        QCOMPARE(c.design().ShownSide(), Side::Back);
        QCOMPARE(c.design().Face(), *CardFace::FromMm(63.5, 38.1));
    }
};

QTEST_MAIN(TestCanvasSides)
#include "tst_canvassides.moc"
