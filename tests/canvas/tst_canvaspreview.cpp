// Previewing the card with a loaded contact: the canvas draws the QSO fields and log fields as a
// printed card shows that contact, while the design, its modified mark, its history and the file
// Save writes stay those of the placeholders.

#include "AnsweredServices.h"
#include "CanvasFixture.h"
#include "CommandStates.h"
#include "Said.h"
#include "actions/CommandIds.h"
#include "document/RenderCard.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "platform/Color.h"
#include "ui/session/SessionCommands.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Inside the card, clear of the card's grid lines.
const Rect kCallRect{110, 10, 190, 40};
const Rect kNameRect{110, 50, 190, 80};
// Spans both rectangles: x 110 to 190 and y 10 to 80, so a comparison covers the two fields and
// the gap between them.
const QRect kFieldsArea(110, 10, 80, 70);

// The card as the canvas would draw it with the given options: on the canvas's background.
QImage DrawnCard(CanvasFixture& c, const RenderOptions& options)
{
    QImage image(c.view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(GetRValue(CChildView::kBackground), GetGValue(CChildView::kBackground),
                      GetBValue(CChildView::kBackground)));
    QPainter painter(&image);
    RenderCard(c.design(), painter, options);
    painter.end();
    return image.copy(kFieldsArea).convertToFormat(QImage::Format_RGB32);
}

QImage ShownCard(CanvasFixture& c)
{
    return c.view.grab().toImage().copy(kFieldsArea).convertToFormat(QImage::Format_RGB32);
}

// The canvas and the session's commands that choose the contact it is drawn with.
struct Previewing : CanvasFixture {
    QWidget window;
    SessionCommands commands{session, window, AnsweredSessionServices(prompts)};
};

struct Preview : Previewing {
    Preview()
    {
        Add(enumQSOFieldCall, kCallRect);
        Add(enumField, kNameRect, [](CControlRect& field) {
            field._Properties.Text = QStringLiteral("CALL");
            field._Properties.QueryName = QStringLiteral("ADIF");
        });
        session.LoadLog(QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi"));
    }
    QImage Shown() { return ShownCard(*this); }
    QImage Drawn(const RenderOptions& options) { return DrawnCard(*this, options); }
    QImage DrawnWith(int contact)
    {
        RenderOptions options;
        options.bindContact = true;
        options.contact = &session.Log().GetAt(contact);
        return Drawn(options);
    }
};
}  // namespace

class TestCanvasPreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint")); }

    void theCanvasDrawsTheContactShown()
    {
        Preview p;
        QCOMPARE(p.session.Log().GetCount(), 2);
        const QImage placeholders = p.Shown();
        QCOMPARE(placeholders, p.Drawn({}));

        p.commands.OnCommand(cmd::PreviewContact);
        QCOMPARE(p.session.PreviewContact(), 0);
        QCOMPARE(StateOf(p.commands, cmd::PreviewContact).text, QStringLiteral("Preview: 1 of 2"));
        const QImage first = p.Shown();
        QCOMPARE(first, p.DrawnWith(0));
        QVERIFY(first != placeholders);

        p.commands.OnCommand(cmd::PreviewNext);
        QCOMPARE(StateOf(p.commands, cmd::PreviewContact).text, QStringLiteral("Preview: 2 of 2"));
        QVERIFY(!StateOf(p.commands, cmd::PreviewNext).enabled);
        QCOMPARE(p.Shown(), p.DrawnWith(1));

        p.commands.OnCommand(cmd::PreviewPrevious);
        QCOMPARE(p.Shown(), first);
        p.commands.OnCommand(cmd::PreviewDesign);
        QCOMPARE(p.Shown(), placeholders);
        QVERIFY(StateOf(p.commands, cmd::PreviewDesign).checked);
    }

    // The contact shows on the side shown: the back's fields when the back shows, as a print of
    // the back would bind them.
    void thePreviewShowsTheSideShown()
    {
        Preview p;
        p.view.OnCommand(cmd::AddBackSide);
        p.Add(enumField, kCallRect, [](CControlRect& field) { field._Properties.QueryName = QStringLiteral("ADIF"); });
        p.Add(enumQSOFieldCall, kNameRect);
        p.commands.OnCommand(cmd::PreviewContact);
        RenderOptions back;
        back.side = Side::Back;
        const QImage placeholders = p.Drawn(back);
        back.bindContact = true;
        back.contact = &p.session.Log().GetAt(0);
        const QImage shown = p.Shown();
        QCOMPARE(shown, p.Drawn(back));
        QVERIFY(shown != placeholders);
        p.view.OnCommand(cmd::ShowFront);
        QCOMPARE(p.Shown(), p.DrawnWith(0));
        QVERIFY(p.Shown() != shown);
    }

    void aCardOfSeveralRowsShowsTheNextContactsOfTheStation()
    {
        // Two rows of Call; the log has AAA twice, then BBB.
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("log.adi"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<EOH><CALL:3>AAA<MODE:2>CW<EOR><CALL:3>AAA<MODE:3>SSB<EOR><CALL:3>BBB<MODE:2>CW<EOR>");
        file.close();
        Previewing c;
        c.Add(enumQSOFieldCall, kCallRect);
        c.Add(enumQSOFieldMode, kNameRect, [](CControlRect& field) { SetContactRow(field._Properties, 2); });
        c.session.LoadLog(log);
        // The card as a print run that groups the contacts binds it.
        const auto drawn = [&](int contact, const std::vector<const QSO*>& later) {
            RenderOptions options;
            options.bindContact = true;
            options.contact = &c.session.Log().GetAt(contact);
            options.laterRows = later;
            return DrawnCard(c, options);
        };
        c.commands.OnCommand(cmd::PreviewContact);
        QCOMPARE(ShownCard(c), drawn(0, {&c.session.Log().GetAt(1)}));
        QVERIFY(ShownCard(c) != drawn(0, {}));   // the second row is filled
        c.commands.OnCommand(cmd::PreviewNext);  // the second AAA: the next contact is another station
        QCOMPARE(ShownCard(c), drawn(1, {}));
    }

    void previewingChangesNothingAndSaveWritesThePlaceholders()
    {
        QTemporaryDir dir;
        Preview p;
        const QString path = dir.filePath(QStringLiteral("card.mevqsl"));
        QCOMPARE(Said(p.design().Save(path)), kOk);
        const QByteArray saved = p.design().ToBytes();
        const QString title = p.commands.Title();

        p.commands.OnCommand(cmd::PreviewNext);
        p.commands.OnCommand(cmd::PreviewNext);
        p.commands.OnCommand(cmd::PreviewPrevious);
        p.view.grab();
        QCOMPARE(p.design().ToBytes(), saved);
        QVERIFY(!p.design().IsModified());
        QCOMPARE(p.design().UndoStack().count(), 0);
        QCOMPARE(p.commands.Title(), title);

        // An edit while previewing is an edit of the design; Save writes the placeholders.
        p.Select({0});
        QTest::keyClick(&p.view, Qt::Key_Right);
        QCOMPARE(p.list().At(0)->m_rect, (Rect{111, 10, 191, 40}));
        QCOMPARE(p.design().UndoStack().count(), 1);
        QCOMPARE(p.session.PreviewContact(), 0);
        p.commands.OnCommand(cmd::FileSave);
        QVERIFY(!p.design().IsModified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        p.design().UndoStack().undo();
        QCOMPARE(p.design().ToBytes(), saved);
        p.design().UndoStack().redo();
        QCOMPARE(written, p.design().ToBytes());
        QVERIFY(!written.contains("ZZ9ABC"));
    }

    void clearingTheLogGoesBackToThePlaceholders()
    {
        Preview p;
        const QImage placeholders = p.Shown();
        p.commands.OnCommand(cmd::PreviewNext);
        p.commands.OnCommand(cmd::ClearQsos);
        QCOMPARE(p.session.PreviewContact(), -1);
        QCOMPARE(p.Shown(), placeholders);
        QVERIFY(!StateOf(p.commands, cmd::PreviewContact).enabled);
    }
};

QTEST_MAIN(TestCanvasPreview)
#include "tst_canvaspreview.moc"
