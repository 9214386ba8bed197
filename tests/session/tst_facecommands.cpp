// New Label… and Card Size… as a user drives them: the face chosen by a search among the label
// products or by its size, a new label only once the open design may go, and another face for the
// open design as one step of its history.

#include "AnsweredServices.h"
#include "FakePrompts.h"
#include "actions/CommandIds.h"
#include "document/ElementFactory.h"
#include "document/Session.h"
#include "model/ControlRect.h"
#include "print/CardStocks.h"
#include "ui/face/FaceDialog.h"
#include "ui/session/SessionCommands.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {
// What the user does in the dialog; the answer is OK when it is enabled then, else Cancel.
struct Commands {
    FakePrompts prompts;
    Session session;
    QWidget window;
    std::function<void(FaceDialog&)> inDialog;
    bool ok = true;
    int dialogs = 0;
    SessionCommands commands{session, window, Services()};

    SessionServices Services()
    {
        SessionServices services = AnsweredSessionServices(prompts);
        services.runFaceDialog = [this](FaceDialog& dialog) {
            ++dialogs;
            if (inDialog)
                inDialog(dialog);
            return ok && dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        };
        return services;
    }
    Design& design() { return session.GetDesign(); }
};

template <class Widget>
Widget& Child(QWidget& parent, const char* name)
{
    auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s", name);
    return *child;
}

void Search(FaceDialog& dialog, const QString& text)
{
    auto& search = Child<QLineEdit>(dialog, "search");
    search.clear();
    QTest::keyClicks(&search, text);
}

void TypeSize(FaceDialog& dialog, double width, double height)
{
    Child<QDoubleSpinBox>(dialog, "width").setValue(width);
    Child<QDoubleSpinBox>(dialog, "height").setValue(height);
}

void AddBox(Design& design, const Rect& rect)
{
    auto box = design.Factory().Create(enumRect);
    box->m_rect = rect;
    design.AddWithoutHistory(std::move(box));
}

QSizeF FaceMm(const Design& design) { return design.Face().Mm(); }
}  // namespace

class TestFaceCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // New Label: the product found by typing its name, or a size typed in; the design made is
    // empty, unnamed and without a history.
    void newLabelMakesAnEmptyDesignOfTheFace_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QSizeF>("typed");  // empty: none
        QTest::addColumn<QSizeF>("faceMm");
        QTest::newRow("L7163 found") << "L7163" << QSizeF() << QSizeF(99.1, 38.1);
        QTest::newRow("found by words, any case") << "avery 5163" << QSizeF() << QSizeF(101.6, 50.8);
        QTest::newRow("a roll") << "DK-11209" << QSizeF() << QSizeF(62, 29);
        QTest::newRow("an upright roll label, the long side across") << "DK-11208" << QSizeF() << QSizeF(90, 38);
        QTest::newRow("a size of its own") << "" << QSizeF(120, 45.5) << QSizeF(120, 45.5);
        QTest::newRow("the first product, untouched") << "" << QSizeF() << QSizeF(63.5, 38.1);
    }
    void newLabelMakesAnEmptyDesignOfTheFace()
    {
        QFETCH(QString, search);
        QFETCH(QSizeF, typed);
        QFETCH(QSizeF, faceMm);
        Commands c;
        AddBox(c.design(), {10, 10, 50, 50});
        c.design().SetFileName(QStringLiteral("/cards/old.mevqsl"));
        QString chosen;
        c.inDialog = [&](FaceDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("New Label"));
            QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("card")));
            if (!search.isEmpty())
                Search(dialog, search);
            if (!typed.isEmpty())
                TypeSize(dialog, typed.width(), typed.height());
            auto& products = Child<QListWidget>(dialog, "products");
            chosen = products.currentItem() ? products.currentItem()->text() : QString();
        };
        c.commands.OnCommand(cmd::FileNewLabel);
        QCOMPARE(c.dialogs, 1);
        QCOMPARE(FaceMm(c.design()), faceMm);
        QCOMPARE(c.design().Elements().Count(), 0);
        QVERIFY(c.design().FileName().isEmpty());
        QVERIFY(!c.design().UndoStack().canUndo());
        QVERIFY(c.prompts.messages.isEmpty());  // nothing was unsaved
        // A product found is the one chosen, unless a size was typed after it.
        QCOMPARE(chosen.isEmpty(), !typed.isEmpty());
        if (!search.isEmpty())
            QVERIFY2(chosen.contains(search, Qt::CaseInsensitive), qPrintable(chosen));
    }

    // The open design goes only as the user lets it: a cancelled dialog asks nothing, a cancelled
    // question keeps it, "No" lets it go unsaved.
    void newLabelAsksBeforeUnsavedChangesGo_data()
    {
        QTest::addColumn<bool>("dialogOk");
        QTest::addColumn<UserPrompts::Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("dialog cancelled") << false << UserPrompts::Answer::No << false;
        QTest::newRow("saving cancelled") << true << UserPrompts::Answer::Cancel << false;
        QTest::newRow("not saved") << true << UserPrompts::Answer::No << true;
    }
    void newLabelAsksBeforeUnsavedChangesGo()
    {
        QFETCH(bool, dialogOk);
        QFETCH(UserPrompts::Answer, answer);
        QFETCH(bool, replaced);
        Commands c;
        AddBox(c.design(), {10, 10, 50, 50});
        c.design().MarkUnsaved();
        c.ok = dialogOk;
        c.prompts.answer = answer;
        c.inDialog = [](FaceDialog& dialog) { Search(dialog, QStringLiteral("L7160")); };
        c.commands.OnCommand(cmd::FileNewLabel);
        QCOMPARE(c.prompts.messages.size(), dialogOk ? 1 : 0);
        QCOMPARE(c.design().Elements().Count(), replaced ? 0 : 1);
        QCOMPARE(c.design().Face().IsCard(), !replaced);
    }

    // Card Size shows the design's face and changes it as one step; the elements stay.
    void cardSizeIsOneStepOfTheHistory()
    {
        Commands c;
        c.design().SetZoom(1);
        AddBox(c.design(), {300, 200, 400, 250});
        // The card: its choice is checked, and the label's part waits.
        c.inDialog = [](FaceDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Card Size"));
            QVERIFY(Child<QRadioButton>(dialog, "card").isChecked());
            QVERIFY(!Child<QLineEdit>(dialog, "search").isEnabled());
            Child<QRadioButton>(dialog, "label").setChecked(true);
            Search(dialog, QStringLiteral("L7163"));
        };
        c.commands.OnCommand(cmd::FormatCardSize);
        QCOMPARE(FaceMm(c.design()), QSizeF(99.1, 38.1));
        QCOMPARE(c.design().Elements().At(0)->m_rect, (Rect{300, 200, 400, 250}));
        QCOMPARE(c.design().UndoStack().undoText(), QStringLiteral("Card Size"));
        QCOMPARE(c.design().UndoStack().count(), 1);

        // A label: its size is shown, turned it stands upright.
        c.inDialog = [](FaceDialog& dialog) {
            QVERIFY(Child<QRadioButton>(dialog, "label").isChecked());
            QCOMPARE(Child<QDoubleSpinBox>(dialog, "width").value(), 99.1);
            QCOMPARE(Child<QDoubleSpinBox>(dialog, "height").value(), 38.1);
            QTest::mouseClick(&Child<QPushButton>(dialog, "turn"), Qt::LeftButton);
        };
        c.commands.OnCommand(cmd::FormatCardSize);
        QCOMPARE(FaceMm(c.design()), QSizeF(38.1, 99.1));

        // The same face again is no step; back to the card is one.
        c.inDialog = {};
        c.commands.OnCommand(cmd::FormatCardSize);
        QCOMPARE(c.design().UndoStack().count(), 2);
        c.inDialog = [](FaceDialog& dialog) { Child<QRadioButton>(dialog, "card").setChecked(true); };
        c.commands.OnCommand(cmd::FormatCardSize);
        QVERIFY(c.design().Face().IsCard());
        c.design().UndoStack().undo();
        c.design().UndoStack().undo();
        QCOMPARE(FaceMm(c.design()), QSizeF(99.1, 38.1));
        c.design().UndoStack().undo();
        QVERIFY(c.design().Face().IsCard());
        QCOMPARE(c.design().Elements().At(0)->m_rect, (Rect{300, 200, 400, 250}));
    }

    // A size outside the range is no face: OK waits, and the dialog says the range.
    void aSizeOutsideTheRangeIsRefused_data()
    {
        QTest::addColumn<QSizeF>("typed");
        QTest::addColumn<bool>("face");
        QTest::newRow("20 by 10 mm") << QSizeF(20, 10) << true;
        QTest::newRow("10 by 20 mm") << QSizeF(10, 20) << true;
        QTest::newRow("15 by 15 mm") << QSizeF(15, 15) << false;
        QTest::newRow("a side under 10 mm") << QSizeF(60, 9.5) << false;
        QTest::newRow("300 by 300 mm") << QSizeF(300, 300) << true;
    }
    void aSizeOutsideTheRangeIsRefused()
    {
        QFETCH(QSizeF, typed);
        QFETCH(bool, face);
        FaceDialog dialog(FaceDialog::Purpose::NewLabel, {}, CardStocks::BuiltIn());
        TypeSize(dialog, typed.width(), typed.height());
        QCOMPARE(dialog.Face().has_value(), face);
        QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(), face);
        const QString note = Child<QLabel>(dialog, "note").text();
        QCOMPARE(note.contains(QStringLiteral("20 × 10 mm to 300 × 300 mm")), !face);
        QVERIFY(Child<QListWidget>(dialog, "products").selectedItems().isEmpty());
    }

    // Only label products are offered, and a search that finds none leaves the size as it was.
    void onlyLabelProductsAreOffered()
    {
        FaceDialog dialog(FaceDialog::Purpose::NewLabel, {}, CardStocks::BuiltIn());
        auto& products = Child<QListWidget>(dialog, "products");
        int labels = 0;
        for (const CardStock& stock : CardStocks::BuiltIn())
            labels += stock.kind == StockKind::LabelSheet || stock.kind == StockKind::Roll;
        QCOMPARE(products.count(), labels);
        QVERIFY(products.findItems(QStringLiteral("A4, 4 cards"), Qt::MatchStartsWith).isEmpty());
        Search(dialog, QStringLiteral("L7163"));
        QCOMPARE(products.count(), 1);
        QCOMPARE(products.currentItem()->text(), QStringLiteral("Avery L7163 (99.1 × 38.1 mm, 14 on A4)"));
        QTest::keyClicks(&Child<QLineEdit>(dialog, "search"), QStringLiteral(" zzz"));
        QCOMPARE(products.count(), 0);
        QCOMPARE(dialog.Face()->Mm(), QSizeF(99.1, 38.1));
    }
};

QTEST_MAIN(TestFaceCommands)
#include "tst_facecommands.moc"
