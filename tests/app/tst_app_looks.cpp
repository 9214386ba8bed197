// The eleven looks: what each does to the application button and the ribbon, that applying
// one remembers it, the radio mark of the Style menu, numbers outside 210..220, and that
// every look is its own, readable set of colours.

#include "AppTestSupport.h"

#include "app/ApplicationButton.h"
#include "app/LookManager.h"
#include "app/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

double Luminance(const QColor& c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

struct NamedLook {
    const char* name;
    Visual visual;
    Office2007Style style;
};

const NamedLook kLooks[] = {
    {"210 Windows 2000", Visual::Windows2000, Office2007Style::Blue},
    {"211 Office XP", Visual::OfficeXP, Office2007Style::Blue},
    {"212 Windows XP", Visual::WindowsXP, Office2007Style::Blue},
    {"213 Office 2003", Visual::Office2003, Office2007Style::Blue},
    {"214 Visual Studio 2005", Visual::VisualStudio2005, Office2007Style::Blue},
    {"215 Office 2007 blue", Visual::Office2007, Office2007Style::Blue},
    {"216 Office 2007 black", Visual::Office2007, Office2007Style::Black},
    {"217 Office 2007 silver", Visual::Office2007, Office2007Style::Silver},
    {"218 Office 2007 aqua", Visual::Office2007, Office2007Style::Aqua},
    {"219 Windows 7", Visual::Windows7, Office2007Style::Blue},
    {"220 flat", Visual::Windows10, Office2007Style::Blue},
};

}  // namespace

class TestLooks : public QObject {
    Q_OBJECT

private slots:
    void applyingALook_data();
    void applyingALook();
    void styleMenuMarksTheCurrentLook();
    void pickingTheMarkedEntryWritesItAgain();
    void numberOutsideTheTableKeepsTheLastOffice2007Style();
    void looksAreDistinct();
    void styleButtonLetsGoOnceALookIsChosen();
    void looksAreReadable_data();
    void looksAreReadable();
};

void TestLooks::applyingALook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("windows7");
    QTest::addColumn<int>("visual");
    for (int look = 210; look <= 214; ++look)
        QTest::addRow("%d", look) << look << true << QSize(45, 45) << false << int(LookFor(look).visual);
    for (int look = 215; look <= 218; ++look)
        QTest::addRow("%d", look) << look << false << QSize(45, 45) << false << int(Visual::Office2007);
    QTest::newRow("219") << 219 << true << QSize(45, 45) << true << int(Visual::Windows7);
    QTest::newRow("220") << 220 << false << QSize(56, 45) << true << int(Visual::Windows10);
}

void TestLooks::applyingALook()
{
    QFETCH(int, look);
    QFETCH(bool, picture);
    QFETCH(QSize, size);
    QFETCH(bool, windows7);
    QFETCH(int, visual);
    // Start from a look that differs in every respect the row checks.
    StartedApp s;
    CMainFrame* frame = s.Frame();
    frame->OnApplicationLook(look == 220 ? 215 : 220);
    QVERIFY(frame->RouteCommand(look));

    ApplicationButton* button = frame->GetRibbon()->AppButton();
    QCOMPARE(button->HasPicture(), picture);
    QCOMPARE(button->size(), size);
    QCOMPARE(button->Label(), QStringLiteral("f"));
    QCOMPARE(button->KeyTip(), QStringLiteral("f"));
    QCOMPARE(frame->GetRibbon()->Windows7Mode(), windows7);
    // The quick-access toolbar starts at the left edge above a tab-shaped button, and beside
    // the round one.
    QWidget* caption = frame->GetRibbon()->CaptionRow();
    QTRY_COMPARE(caption->x() == 0, windows7);
    QTRY_COMPARE(caption->geometry().right(), frame->GetRibbon()->width() - 1);
    QCOMPARE(int(frame->Looks().CurrentVisual()), visual);
    QCOMPARE(s.app->AppLook(), look);
    QCOMPARE(TempEnvironment::Value(QStringLiteral("Workspace/ApplicationLook")).toInt(), look);
    // The whole application wears the look.
    QCOMPARE(qApp->styleSheet(), LookManager::StyleSheetFor(frame->Looks().Current()));
}

void TestLooks::styleMenuMarksTheCurrentLook()
{
    StartedApp s;
    QMenu* menu = s.Frame()->GetRibbon()->StyleMenu();
    // Every entry is enabled; the checked ones are listed.
    auto checkedEntries = [menu] {
        menu->popup(QPoint(0, 0));
        QList<int> checked;
        for (QAction* a : menu->actions()) {
            if (!a->isEnabled())
                checked << -a->data().toInt();
            if (a->isChecked())
                checked << a->data().toInt();
        }
        menu->hide();
        return checked;
    };
    QCOMPARE(checkedEntries(), QList<int>{220});

    menu->popup(QPoint(0, 0));
    menu->actions()[2]->trigger();  // "Office 2007 (&Silver Style)"
    menu->hide();
    QCOMPARE(s.app->AppLook(), 217);
    QCOMPARE(checkedEntries(), QList<int>{217});
    QVERIFY(s.Frame()->Actions()->Action(217)->isChecked());
    QVERIFY(!s.Frame()->Actions()->Action(220)->isChecked());

    // Looks that only the settings can choose mark no entry.
    s.Frame()->OnApplicationLook(212);
    QCOMPARE(checkedEntries(), QList<int>{});
}

void TestLooks::pickingTheMarkedEntryWritesItAgain()
{
    StartedApp s;
    QVERIFY(s.Frame()->RouteCommand(216));
    TempEnvironment::SetValue(QStringLiteral("Workspace/ApplicationLook"), 0);
    QVERIFY(s.Frame()->RouteCommand(216));
    QCOMPARE(TempEnvironment::Value(QStringLiteral("Workspace/ApplicationLook")).toInt(), 216);
}

void TestLooks::numberOutsideTheTableKeepsTheLastOffice2007Style()
{
    // Saved by a newer or damaged installation: Office 2007 in its first style at start-up,
    // written back unchanged.
    {
        StartedApp fresh(BusyCanvas(), false);
        TempEnvironment::SetValue(QStringLiteral("Workspace/ApplicationLook"), 300);
        QVERIFY(fresh.app->InitInstance([&fresh](QWidget* parent) {
            fresh.canvas = new StandInCanvas(parent);
            return CanvasParts{fresh.canvas, fresh.canvas};
        }));
        QCOMPARE(fresh.app->AppLook(), 300);
        QCOMPARE(fresh.Frame()->Looks().CurrentVisual(), Visual::Office2007);
        QCOMPARE(fresh.Frame()->Looks().CurrentOffice2007Style(), Office2007Style::Blue);
        QCOMPARE(TempEnvironment::Value(QStringLiteral("Workspace/ApplicationLook")).toInt(), 300);
        QVERIFY(!fresh.Frame()->GetRibbon()->AppButton()->HasPicture());
    }
    // Later in a run: the style last picked stays, and so does the ribbon's Windows 7 mode.
    StartedApp s;
    CMainFrame* frame = s.Frame();
    frame->OnApplicationLook(216);
    frame->OnApplicationLook(220);
    QVERIFY(frame->GetRibbon()->Windows7Mode());
    frame->OnApplicationLook(209);
    QCOMPARE(frame->Looks().CurrentVisual(), Visual::Office2007);
    QCOMPARE(frame->Looks().CurrentOffice2007Style(), Office2007Style::Black);
    QCOMPARE(qApp->styleSheet(),
             LookManager::StyleSheetFor(LookManager::ColorsFor(Visual::Office2007, Office2007Style::Black)));
    QVERIFY(frame->GetRibbon()->Windows7Mode());
    QCOMPARE(frame->GetRibbon()->AppButton()->size(), QSize(45, 45));
    QCOMPARE(TempEnvironment::Value(QStringLiteral("Workspace/ApplicationLook")).toInt(), 209);
}

void TestLooks::styleButtonLetsGoOnceALookIsChosen()
{
    // The user opens the Style menu and picks a look with the pointer away from the button.
    StartedApp s;
    CMainFrame* frame = s.Frame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QToolButton* style = frame->GetRibbon()->TabRowButtons().front();
    QCOMPARE(style->menu(), frame->GetRibbon()->StyleMenu());
    QTest::mouseMove(style);
    QTRY_VERIFY(style->underMouse());

    const QPoint away = frame->View()->mapToGlobal(frame->View()->rect().center());
    bool picked = false;
    QTimer::singleShot(0, [&] {
        QMenu* menu = style->menu();
        QTRY_VERIFY(menu->isVisible());
        // What a real display leaves behind: the menu's grab kept the button from hearing
        // that the pointer moved on to the entry.
        style->setAttribute(Qt::WA_UnderMouse, true);
        QCursor::setPos(away);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        picked = true;
    });
    QTest::mouseClick(style, Qt::LeftButton);
    QTRY_VERIFY(picked);
    QTRY_VERIFY(!style->menu()->isVisible());
    QCOMPARE(s.app->AppLook(), 217);
    QTRY_VERIFY(!style->underMouse());
    QVERIFY(!style->isDown());

    // The button still lights up when the pointer comes back.
    QTest::mouseMove(frame->View());
    QTest::mouseMove(style);
    QTRY_VERIFY(style->underMouse());
}

void TestLooks::looksAreDistinct()
{
    QSet<QString> sheets;
    QSet<QString> ribbons;
    for (const NamedLook& look : kLooks) {
        const LookColors c = LookManager::ColorsFor(look.visual, look.style);
        sheets.insert(LookManager::StyleSheetFor(c));
        ribbons.insert(c.tabRow.name() + c.ribbonTop.name() + c.hoverBottom.name() + c.appBottom.name());
    }
    QCOMPARE(sheets.size(), 11);
    QCOMPARE(ribbons.size(), 11);
}

void TestLooks::looksAreReadable_data()
{
    QTest::addColumn<int>("visual");
    QTest::addColumn<int>("style");
    for (const NamedLook& look : kLooks)
        QTest::newRow(look.name) << int(look.visual) << int(look.style);
}

void TestLooks::looksAreReadable()
{
    QFETCH(int, visual);
    QFETCH(int, style);
    const LookColors c = LookManager::ColorsFor(Visual(visual), Office2007Style(style));
    // Text against what it is drawn on, in every place the look colours.
    const struct {
        const char* what;
        QColor text, back;
        double least;
    } pairs[] = {
        {"caption", c.captionText, c.caption, 4.5},
        {"tab", c.tabText, c.tabRow, 4.5},
        {"selected tab", c.tabSelectedText, c.ribbonTop, 4.5},
        {"button", c.text, Mix(c.panelTop, c.panelBottom), 4.5},
        {"hovered button", c.text, Mix(c.hoverTop, c.hoverBottom), 4.5},
        {"panel label", c.panelLabelText, c.panelLabel, 3.0},
        {"menu", c.menuText, c.menuBack, 4.5},
        {"menu selection", c.menuSelectedText, c.menuSelected, 4.5},
        {"tooltip", c.tipText, Mix(c.tipTop, c.tipBottom), 4.5},
        {"status bar", c.statusText, c.statusBack, 4.5},
        {"application button", c.appText, c.appBottom, 3.0},
        {"disabled button", c.disabledText, Mix(c.panelTop, c.panelBottom), 1.6},
    };
    for (const auto& p : pairs)
        QVERIFY2(Contrast(p.text, p.back) >= p.least, qPrintable(QStringLiteral("%1: %2 on %3 is %4")
                                                                     .arg(p.what, p.text.name(), p.back.name())
                                                                     .arg(Contrast(p.text, p.back))));
    // Disabled text must still look different from enabled text.
    QVERIFY(Contrast(c.text, c.disabledText) >= 1.5);
}

QTEST_MAIN(TestLooks)
#include "tst_app_looks.moc"
