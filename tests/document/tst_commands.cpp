// Every change of the design is one command on its history: doing it, undoing it and doing it
// again restore the design file's bytes exactly, also when the zoom changed in between.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/ChangePropertiesCommand.h"
#include "document/commands/DeleteElementsCommand.h"
#include "document/commands/InsertElementsCommand.h"
#include "document/commands/InsertStepCommand.h"
#include "document/commands/NudgeCommand.h"
#include "document/commands/ReorderCommand.h"
#include "document/commands/SetRectsCommand.h"
#include "document/commands/SetTextsCommand.h"
#include "model/ControlRect.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// Three elements at zoom 1: A a text box, B a rectangle, C a line.
void Fill(Design& design)
{
    design.SetZoom(1);
    const std::pair<int, Rect> elements[] = {
        {enmText, {11, 21, 81, 37}}, {enumRect, {101, 51, 181, 91}}, {enumLine, {31, 201, 131, 221}}};
    for (const auto& [type, rect] : elements) {
        auto element = design.Factory().Create(type);
        element->m_rect = rect;
        design.AddWithoutHistory(std::move(element));
    }
}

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
    ControlProperties edited = b._Properties;
    edited.BorderType = BorderNone;
    edited.Text = QStringLiteral("73");
    using Command = ChangePropertiesCommand;
    Command::Confirmation confirmation = Command::Confirm(d, b, edited);
    return new Command(d, &b, Command::State::Of(b), confirmation.after, QStringLiteral("Properties"));
}

using MakeCommand = std::function<QUndoCommand*(Design&)>;
}  // namespace

Q_DECLARE_METATYPE(MakeCommand)

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void doUndoRedoRestoresTheBytes_data()
    {
        QTest::addColumn<MakeCommand>("make");
        QTest::addColumn<QString>("text");
        QTest::newRow("insert") << MakeCommand([](Design& d) -> QUndoCommand* {
            return new InsertElementsCommand(d, OneNew(d, enumComputed, {5, 5, 75, 21}), QStringLiteral("Insert"));
        }) << "Insert";
        QTest::newRow("delete the middle one") << MakeCommand([](Design& d) -> QUndoCommand* {
            return new DeleteElementsCommand(d, {d.Elements().At(1)}, QStringLiteral("Delete"));
        }) << "Delete";
        QTest::newRow("delete two, listed out of order") << MakeCommand([](Design& d) -> QUndoCommand* {
            return new DeleteElementsCommand(d, {d.Elements().At(2), d.Elements().At(0)}, QStringLiteral("Delete"));
        }) << "Delete";
        QTest::newRow("move two") << MakeCommand([](Design& d) -> QUndoCommand* {
            const CControlRect* a = d.Elements().At(0);
            const CControlRect* c = d.Elements().At(2);
            return new SetRectsCommand(d, {{a, a->m_rect, {41, 61, 111, 77}}, {c, c->m_rect, {61, 241, 161, 261}}},
                                       QStringLiteral("Move"));
        }) << "Move";
        QTest::newRow("bring to front") << MakeCommand([](Design& d) -> QUndoCommand* {
            return new ReorderCommand(d, d.Elements().At(0), 2, QStringLiteral("Bring To Front"));
        }) << "Bring To Front";
        QTest::newRow("send to back") << MakeCommand([](Design& d) -> QUndoCommand* {
            return new ReorderCommand(d, d.Elements().At(2), 0, QStringLiteral("Send To Back"));
        }) << "Send To Back";
        QTest::newRow("properties of a confirmed sheet") << MakeCommand(ConfirmedSheet) << "Properties";
        QTest::newRow("properties with a moved rectangle") << MakeCommand([](Design& d) -> QUndoCommand* {
            using State = ChangePropertiesCommand::State;
            const CControlRect& c = *d.Elements().At(2);
            State after = State::Of(c);
            after.record.LineSize = 3;
            after.rect = {33, 203, 135, 225};
            return new ChangePropertiesCommand(d, &c, State::Of(c), after, QStringLiteral("Properties"));
        }) << "Properties";
        QTest::newRow("texts of two") << MakeCommand([](Design& d) -> QUndoCommand* {
            const CControlRect* a = d.Elements().At(0);
            const CControlRect* c = d.Elements().At(2);
            const std::vector<SetTextsCommand::Change> changes{{a, a->_Properties.Text, QStringLiteral("CQ")},
                                                               {c, c->_Properties.Text, {}}};
            return new SetTextsCommand(d, changes, QStringLiteral("Texts"));
        }) << "Texts";
        QTest::newRow("nudge two") << MakeCommand([](Design& d) -> QUndoCommand* {
            const CControlRect* a = d.Elements().At(0);
            const CControlRect* b = d.Elements().At(1);
            return new NudgeCommand(d, {{a, a->m_rect, {21, 21, 91, 37}}, {b, b->m_rect, {111, 51, 191, 91}}}, 0);
        }) << "Move";
    }
    void doUndoRedoRestoresTheBytes()
    {
        QFETCH(MakeCommand, make);
        QFETCH(QString, text);
        Design design;
        Fill(design);
        const QByteArray before = design.ToBytes();

        // Making a command changes nothing; only doing it does.
        QUndoCommand* command = make(design);
        QCOMPARE(design.ToBytes(), before);
        design.UndoStack().push(command);
        const QByteArray after = design.ToBytes();
        QVERIFY(after != before);
        QVERIFY(design.IsModified());
        QCOMPARE(design.UndoStack().undoText(), text);

        design.UndoStack().undo();
        QCOMPARE(design.ToBytes(), before);
        QVERIFY(!design.IsModified());
        design.UndoStack().redo();
        QCOMPARE(design.ToBytes(), after);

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

    void aConfirmedSheetGivesTheElementWhatItMakesOfTheRecord()
    {
        Design design;
        Fill(design);
        design.UndoStack().push(ConfirmedSheet(design));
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
        QCOMPARE(design.Elements().At(1), b);
        QCOMPARE(design.Elements().Selection(), std::vector<const CControlRect*>{b});
    }

    void arrowKeyBurstsMergeByTheTimeOfEachPress_data()
    {
        QTest::addColumn<QList<qint64>>("pressedAt");  // milliseconds, one per press of one pixel right
        QTest::addColumn<int>("steps");
        constexpr qint64 burst = NudgeCommand::kBurstMs;
        QTest::newRow("one quick burst") << QList<qint64>{0, 10, 20} << 1;
        QTest::newRow("each press just within the last one's moment") << QList<qint64>{0, burst, 2 * burst} << 1;
        QTest::newRow("a pause starts a step") << QList<qint64>{0, burst + 1} << 2;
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
            design.UndoStack().push(new NudgeCommand(design, {{a, a->m_rect, moved}}, at));
        }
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
        QFETCH(MakeCommand, make);
        Design design;
        Fill(design);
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
