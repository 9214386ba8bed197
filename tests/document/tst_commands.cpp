// Every change of the design is one command on its history: doing it, undoing it and doing it
// again restore the design file's bytes exactly, also when the zoom changed in between, and on
// either side of the card: undone or redone while the other side shows, a step shows its own.

#include "PictureBytes.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/ChangePropertiesCommand.h"
#include "document/commands/DeleteElementsCommand.h"
#include "document/commands/InsertElementsCommand.h"
#include "document/commands/InsertStepCommand.h"
#include "document/commands/NudgeCommand.h"
#include "document/commands/ReorderCommand.h"
#include "document/commands/SetFaceCommand.h"
#include "document/commands/SetGuideCommand.h"
#include "document/commands/SetRectsCommand.h"
#include "document/commands/SetTextsCommand.h"
#include "model/ControlRect.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// Three elements at zoom 1 on the side shown: A a text box, B a rectangle, C a line.
void Fill(Design& design)
{
    // A new design starts at zoom 2, so the zoom is set before any rectangle is stored; the
    // coordinates below then count as zoom 1, the zoom at which the tests compare bytes.
    design.SetZoom(1);
    // Each coordinate is odd, so a rectangle wrongly halved on the way shows in the bytes: 11
    // would become 5, and doubling that gives 10.
    const std::pair<int, Rect> elements[] = {
        {enmText, {11, 21, 81, 37}}, {enumRect, {101, 51, 181, 91}}, {enumLine, {31, 201, 131, 221}}};
    for (const auto& [type, rect] : elements) {
        auto element = design.Factory().Create(type);
        element->m_rect = rect;
        // The elements bypass the undo stack, so it starts empty and undoing a test's own commands
        // leads back to exactly these three. The design takes ownership.
        design.AddWithoutHistory(std::move(element));
    }
}

// Makes one element that the design does not hold yet, in the vector of owning pointers that the
// insert commands take over. The rectangle is in units of the design's current zoom, which is why
// that zoom is recorded on the element too.
std::vector<std::unique_ptr<CControlRect>> OneNew(Design& design, int type, const Rect& rect)
{
    std::vector<std::unique_ptr<CControlRect>> made;
    made.push_back(design.Factory().Create(type));
    made.back()->m_rect = rect;
    made.back()->_nZoom = design.Zoom();
    return made;
}

// A property sheet confirmed on B, the rectangle: the sheet's record with the border switched off
// and a new text, which the rectangle answers by keeping a visible border.
QUndoCommand* ConfirmedSheet(Design& d)
{
    const CControlRect& b = *d.Elements().At(1);
    // A copy, so editing the record leaves B itself untouched until the command is done.
    ControlProperties edited = b._Properties;
    edited.BorderType = BorderNone;
    edited.Text = QStringLiteral("73");
    using Command = ChangePropertiesCommand;
    Command::Confirmation confirmation = Command::Confirm(d, b, edited);
    // The state to go back to is read from the live element, so the command has to be built before
    // anything else alters B. The state to go to is what Confirm made of the record, not the
    // record as edited.
    return new Command(d, &b, Command::State::Of(b), confirmation.after, QStringLiteral("Properties"));
}

GuidePicture Guide(int opacity = GuidePicture::kDefaultOpacity)
{
    return GuidePicture(EmbeddedPicture(SolidPictureBytes({6, 4}, Qt::blue)), opacity);
}

// The design as a user opens it from a file, with a fresh history, showing the side given: the
// front filled, and with a back, the back filled too; a guide picture on the side shown when asked.
using SetUp = std::function<void(Design&)>;
SetUp OneSided(bool guide = false)
{
    return [guide](Design& design) {
        Fill(design);
        if (guide)
            design.UndoStack().push(new SetGuideCommand(design, Guide(), QStringLiteral("Guide Picture")));
        QVERIFY(design.LoadBytes(design.ToBytes()).Ok());
    };
}
SetUp TwoSided(Side shown, bool guide = false)
{
    return [shown, guide](Design& design) {
        Fill(design);
        design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
        Fill(design);
        QVERIFY(design.LoadBytes(design.ToBytes()).Ok());
        QVERIFY(design.HasBack());
        design.Show(shown);
        if (guide) {
            design.UndoStack().push(new SetGuideCommand(design, Guide(), QStringLiteral("Guide Picture")));
            QVERIFY(design.LoadBytes(design.ToBytes()).Ok());
            design.Show(shown);
        }
    };
}

Side Other(Side side) { return side == Side::Front ? Side::Back : Side::Front; }

using MakeCommand = std::function<QUndoCommand*(Design&)>;
}  // namespace

Q_DECLARE_METATYPE(MakeCommand)
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(Side)

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void doUndoRedoRestoresTheBytes_data()
    {
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<MakeCommand>("make");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Side>("shownAfter");   // the side shown once the step is done
        QTest::addColumn<Side>("shownUndone");  // and once it is undone
        // Each change of elements, on a card with one side and on the back of one with two.
        const auto row = [](const char* name, const MakeCommand& make, const char* text) {
            QTest::newRow(name) << OneSided() << make << QString::fromLatin1(text) << Side::Front << Side::Front;
            QTest::addRow("%s, on the back", name)
                << TwoSided(Side::Back) << make << QString::fromLatin1(text) << Side::Back << Side::Back;
        };
        row("insert", MakeCommand([](Design& d) -> QUndoCommand* {
                return new InsertElementsCommand(d, OneNew(d, enumComputed, {5, 5, 75, 21}), QStringLiteral("Insert"));
            }),
            "Insert");
        row("delete the middle one", MakeCommand([](Design& d) -> QUndoCommand* {
                return new DeleteElementsCommand(d, {d.Elements().At(1)}, QStringLiteral("Delete"));
            }),
            "Delete");
        row("delete two, listed out of order", MakeCommand([](Design& d) -> QUndoCommand* {
                return new DeleteElementsCommand(d, {d.Elements().At(2), d.Elements().At(0)}, QStringLiteral("Delete"));
            }),
            "Delete");
        row("move two", MakeCommand([](Design& d) -> QUndoCommand* {
                const CControlRect* a = d.Elements().At(0);
                const CControlRect* c = d.Elements().At(2);
                return new SetRectsCommand(d, {{a, a->m_rect, {41, 61, 111, 77}}, {c, c->m_rect, {61, 241, 161, 261}}},
                                           QStringLiteral("Move"));
            }),
            "Move");
        row("bring to front", MakeCommand([](Design& d) -> QUndoCommand* {
                return new ReorderCommand(d, d.Elements().At(0), 2, QStringLiteral("Bring To Front"));
            }),
            "Bring To Front");
        row("send to back", MakeCommand([](Design& d) -> QUndoCommand* {
                return new ReorderCommand(d, d.Elements().At(2), 0, QStringLiteral("Send To Back"));
            }),
            "Send To Back");
        row("properties of a confirmed sheet", MakeCommand(ConfirmedSheet), "Properties");
        row("properties with a moved rectangle", MakeCommand([](Design& d) -> QUndoCommand* {
                using State = ChangePropertiesCommand::State;
                const CControlRect& c = *d.Elements().At(2);
                State after = State::Of(c);
                after.record.LineSize = 3;
                after.rect = {33, 203, 135, 225};
                return new ChangePropertiesCommand(d, &c, State::Of(c), after, QStringLiteral("Properties"));
            }),
            "Properties");
        row("texts of two", MakeCommand([](Design& d) -> QUndoCommand* {
                const CControlRect* a = d.Elements().At(0);
                const CControlRect* c = d.Elements().At(2);
                const std::vector<SetTextsCommand::Change> changes{{a, a->_Properties.Text, QStringLiteral("CQ")},
                                                                   {c, c->_Properties.Text, {}}};
                return new SetTextsCommand(d, changes, QStringLiteral("Texts"));
            }),
            "Texts");
        row("nudge two", MakeCommand([](Design& d) -> QUndoCommand* {
                const CControlRect* a = d.Elements().At(0);
                const CControlRect* b = d.Elements().At(1);
                return new NudgeCommand(d, {{a, a->m_rect, {21, 21, 91, 37}}, {b, b->m_rect, {111, 51, 191, 91}}}, 0);
            }),
            "Move");

        const MakeCommand cardSize = [](Design& d) -> QUndoCommand* {
            return new SetFaceCommand(d, *CardFace::FromMm(63.5, 38.1), QStringLiteral("Card Size"));
        };
        // The face is the whole design's: changed on the back, the back keeps its elements and
        // shows.
        QTest::newRow("card size") << OneSided() << cardSize << "Card Size" << Side::Front << Side::Front;
        QTest::newRow("card size, on the back")
            << TwoSided(Side::Back, true) << cardSize << "Card Size" << Side::Back << Side::Back;

        QTest::newRow("add back side") << OneSided() << MakeCommand([](Design& d) -> QUndoCommand* {
            return new BackSideCommand(d, BackSideCommand::Change::Add, QStringLiteral("Add Back Side"));
        }) << "Add Back Side" << Side::Back
                                       << Side::Front;
        const MakeCommand removeBack = [](Design& d) -> QUndoCommand* {
            return new BackSideCommand(d, BackSideCommand::Change::Remove, QStringLiteral("Remove Back Side"));
        };
        QTest::newRow("remove back side")
            << TwoSided(Side::Back) << removeBack << "Remove Back Side" << Side::Front << Side::Back;
        QTest::newRow("remove back side, the front shown")
            << TwoSided(Side::Front) << removeBack << "Remove Back Side" << Side::Front << Side::Back;
        const MakeCommand setGuide = [](Design& d) -> QUndoCommand* {
            return new SetGuideCommand(d, Guide(), QStringLiteral("Guide Picture"));
        };
        QTest::newRow("guide picture") << OneSided() << setGuide << "Guide Picture" << Side::Front << Side::Front;
        QTest::newRow("guide picture, on the back")
            << TwoSided(Side::Back) << setGuide << "Guide Picture" << Side::Back << Side::Back;
        QTest::newRow("guide picture, on the front of two")
            << TwoSided(Side::Front) << setGuide << "Guide Picture" << Side::Front << Side::Front;
        QTest::newRow("guide opacity, on the back")
            << TwoSided(Side::Back, true) << MakeCommand([](Design& d) -> QUndoCommand* {
                   return new SetGuideCommand(d, d.Shown().guide->WithOpacity(85), QStringLiteral("Opacity"));
               })
            << "Opacity" << Side::Back << Side::Back;
        const MakeCommand removeGuide = [](Design& d) -> QUndoCommand* {
            return new SetGuideCommand(d, std::nullopt, QStringLiteral("Remove Guide Picture"));
        };
        QTest::newRow("remove guide picture")
            << OneSided(true) << removeGuide << "Remove Guide Picture" << Side::Front << Side::Front;
        QTest::newRow("remove guide picture, on the back")
            << TwoSided(Side::Back, true) << removeGuide << "Remove Guide Picture" << Side::Back << Side::Back;
    }

    void doUndoRedoRestoresTheBytes()
    {
        QFETCH(SetUp, setUp);
        QFETCH(MakeCommand, make);
        QFETCH(QString, text);
        QFETCH(Side, shownAfter);
        QFETCH(Side, shownUndone);
        Design design;
        setUp(design);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!design.IsModified());
        const QByteArray before = design.ToBytes();
        // The user looks at the other side, if there is one, before taking a step back or forth.
        const auto lookAway = [&design] {
            if (design.HasBack())
                design.Show(Other(design.ShownSide()));
        };

        // Making a command changes nothing; only doing it does.
        QUndoCommand* command = make(design);
        QCOMPARE(design.ToBytes(), before);
        design.UndoStack().push(command);
        const QByteArray after = design.ToBytes();
        QVERIFY(after != before);
        QVERIFY(design.IsModified());
        QCOMPARE(design.UndoStack().undoText(), text);
        QCOMPARE(design.ShownSide(), shownAfter);

        lookAway();
        design.UndoStack().undo();
        QCOMPARE(design.ToBytes(), before);
        QCOMPARE(design.ShownSide(), shownUndone);
        QVERIFY(!design.IsModified());
        lookAway();
        design.UndoStack().redo();
        QCOMPARE(design.ToBytes(), after);
        QCOMPARE(design.ShownSide(), shownAfter);

        // Across a zoom change: undo at zoom 2 gives what undo at zoom 1 followed by the zoom
        // change would have given.
        design.SetZoom(2);
        design.UndoStack().undo();
        design.SetZoom(1);
        QCOMPARE(design.ToBytes(), before);
        design.SetZoom(2);
        design.UndoStack().redo();
        design.SetZoom(1);
        QCOMPARE(design.ToBytes(), after);
    }

    // The steps made on the back before it was removed still find their elements once the
    // removal is undone: the back comes back as the same side, not as a copy of it.
    void anUndoneRemovalBringsBackTheBackItself()
    {
        Design design;
        TwoSided(Side::Back)(design);
        auto* insert = new InsertElementsCommand(design, OneNew(design, enumRect, {9, 9, 99, 49}), QStringLiteral("I"));
        const CControlRect* added = insert->Inserted().at(0);
        design.UndoStack().push(insert);
        const QByteArray inserted = design.ToBytes();
        design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Remove, QStringLiteral("R")));
        QVERIFY(!design.HasBack());

        design.UndoStack().undo();
        QCOMPARE(design.ShownSide(), Side::Back);
        QCOMPARE(design.Elements().IndexOf(added), 3);
        design.UndoStack().undo();
        QCOMPARE(design.Elements().IndexOf(added), -1);
        QCOMPARE(design.Elements().Count(), 3);
        design.UndoStack().redo();
        QCOMPARE(design.ToBytes(), inserted);
        design.UndoStack().redo();
        QVERIFY(!design.HasBack());
    }

    void aConfirmedSheetGivesTheElementWhatItMakesOfTheRecord()
    {
        Design design;
        Fill(design);
        design.UndoStack().push(ConfirmedSheet(design));
        // The sheet asked for BorderNone, yet the element ends with a single line, while the text
        // is taken as given. The cast is there because QCOMPARE wants the same type on both sides.
        QCOMPARE(design.Elements().At(1)->_Properties.BorderType, int(BorderSingleLine));
        QCOMPARE(design.Elements().At(1)->_Properties.Text, QStringLiteral("73"));
    }

    void anInsertStepIsOneStepWithWhatFollowedTheClick()
    {
        Design design;
        Fill(design);
        const QByteArray before = design.ToBytes();
        auto* step =
            new InsertStepCommand(design, OneNew(design, enmText, {5, 5, 75, 21}), QStringLiteral("Insert Text Box"));
        const CControlRect* added = step->Inserted().at(0);
        // The new element is on the card at once, for the drag and the sheet that follow.
        QCOMPARE(design.Elements().IndexOf(added), 3);
        QCOMPARE(design.Elements().Selection(), std::vector<const CControlRect*>{added});
        QUndoCommand* drag =
            new SetRectsCommand(design, {{added, added->m_rect, {5, 5, 125, 41}}}, QStringLiteral("Resize"), step);
        drag->redo();
        using State = ChangePropertiesCommand::State;
        State sheet = State::Of(*added);
        sheet.record.Text = QStringLiteral("CQ DX");
        QUndoCommand* properties =
            new ChangePropertiesCommand(design, added, State::Of(*added), sheet, QStringLiteral("Properties"), step);
        properties->redo();
        const QByteArray after = design.ToBytes();
        QVERIFY(!design.UndoStack().canUndo());

        // Pushing the completed step does nothing twice: the new element stays selected alone.
        design.UndoStack().push(step);
        QCOMPARE(design.ToBytes(), after);
        QCOMPARE(design.Elements().Count(), 4);
        QCOMPARE(design.Elements().Selection(), std::vector<const CControlRect*>{added});
        QCOMPARE(design.UndoStack().count(), 1);
        QCOMPARE(design.UndoStack().undoText(), QStringLiteral("Insert Text Box"));

        design.UndoStack().undo();
        QCOMPARE(design.ToBytes(), before);
        design.UndoStack().redo();
        QCOMPARE(design.ToBytes(), after);
        QCOMPARE(added->m_rect, (Rect{5, 5, 125, 41}));
        QCOMPARE(added->_Properties.Text, QStringLiteral("CQ DX"));
    }

    void insertSelectsTheNewElementsAlone()
    {
        Design design;
        Fill(design);
        design.Select(design.Elements().At(0));
        auto* command =
            new InsertElementsCommand(design, OneNew(design, enmText, {1, 1, 71, 17}), QStringLiteral("Insert"));
        const CControlRect* added = command->Inserted().at(0);
        design.UndoStack().push(command);
        QCOMPARE(design.Elements().Selection(), std::vector<const CControlRect*>{added});
        QCOMPARE(design.Elements().IndexOf(added), 3);
        QCOMPARE(added->_bSelected, 1);
        design.UndoStack().undo();
        QVERIFY(design.Elements().Selection().empty());
        QCOMPARE(design.Elements().IndexOf(added), -1);
    }

    void undoneDeleteComesBackSelectedAtItsPlace()
    {
        Design design;
        Fill(design);
        const CControlRect* b = design.Elements().At(1);
        design.Select(b);
        design.UndoStack().push(new DeleteElementsCommand(design, {b}, QStringLiteral("Delete")));
        QCOMPARE(design.Elements().Count(), 2);
        QVERIFY(design.Elements().Selection().empty());
        design.UndoStack().undo();
        // The very same object returns, which matters because commands refer to elements by
        // pointer.
        QCOMPARE(design.Elements().At(1), b);
        QCOMPARE(design.Elements().Selection(), std::vector<const CControlRect*>{b});
    }

    void arrowKeyBurstsMergeByTheTimeOfEachPress_data()
    {
        QTest::addColumn<QList<qint64>>("pressedAt");  // milliseconds, one per press of one pixel right
        QTest::addColumn<int>("steps");
        constexpr qint64 burst = NudgeCommand::kBurstMs;
        QTest::newRow("one quick burst") << QList<qint64>{0, 10, 20} << 1;
        // The gap is measured from the previous press and the limit itself still counts. The third
        // press is two limits after the first and merges all the same.
        QTest::newRow("each press just within the last one's moment") << QList<qint64>{0, burst, 2 * burst} << 1;
        QTest::newRow("a pause starts a step") << QList<qint64>{0, burst + 1} << 2;
        // Gaps of 5, limit + 1 and 1: only the middle one splits, which leaves two steps.
        QTest::newRow("a pause, then a burst") << QList<qint64>{0, 5, 5 + burst + 1, 5 + burst + 2} << 2;
    }
    void arrowKeyBurstsMergeByTheTimeOfEachPress()
    {
        QFETCH(QList<qint64>, pressedAt);
        QFETCH(int, steps);
        Design design;
        Fill(design);
        const QByteArray before = design.ToBytes();
        const CControlRect* a = design.Elements().At(0);
        for (const qint64 at : pressedAt) {
            Rect moved = a->m_rect;
            ++moved.left;
            ++moved.right;
            // On push the stack offers the new command to the one on top for merging. The time is
            // passed in, so the test needs no waiting.
            design.UndoStack().push(new NudgeCommand(design, {{a, a->m_rect, moved}}, at));
        }
        // Merging must not lose movement: three presses take the left edge from 11 to 14, in
        // however many steps.
        QCOMPARE(a->m_rect.left, 11 + int(pressedAt.size()));
        QCOMPARE(design.UndoStack().count(), steps);
        while (design.UndoStack().canUndo())
            design.UndoStack().undo();
        QCOMPARE(design.ToBytes(), before);
    }

    // Whoever repaints or asks the commands' states again on changed() sees the design as the
    // step left it. A command says so itself, exactly once, also where it runs outside the
    // history (the drag and the sheet that follow an insert click); on the history, the design
    // also passes on the history's own changes, which the title and the Undo button follow.
    void changedIsSignalledForEveryStep_data() { doUndoRedoRestoresTheBytes_data(); }
    void changedIsSignalledForEveryStep()
    {
        QFETCH(SetUp, setUp);
        QFETCH(MakeCommand, make);
        Design design;
        setUp(design);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = design.ToBytes();
        QList<QByteArray> seen;
        connect(&design, &Design::changed, this, [&] { seen << design.ToBytes(); });

        std::unique_ptr<QUndoCommand> alone(make(design));
        alone->redo();
        const QByteArray after = design.ToBytes();
        QCOMPARE(seen, QList<QByteArray>{after});
        seen.clear();
        alone->undo();
        QCOMPARE(seen, QList<QByteArray>{before});

        QSignalSpy index(&design.UndoStack(), &QUndoStack::indexChanged);
        QSignalSpy clean(&design.UndoStack(), &QUndoStack::cleanChanged);
        struct Step {
            std::function<void()> act;
            QByteArray result;
            int index;
            bool clean;
        };
        QUndoStack& history = design.UndoStack();
        const Step steps[] = {{[&] { history.push(make(design)); }, after, 1, false},
                              {[&] { history.undo(); }, before, 0, true},
                              {[&] { history.redo(); }, after, 1, false}};
        for (const Step& step : steps) {
            seen.clear();
            index.clear();
            clean.clear();
            step.act();
            QVERIFY(!seen.isEmpty());
            for (const QByteArray& bytes : std::as_const(seen))
                QCOMPARE(bytes, step.result);
            QCOMPARE(index, QList<QVariantList>{{step.index}});
            QCOMPARE(clean, QList<QVariantList>{{step.clean}});
        }
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
