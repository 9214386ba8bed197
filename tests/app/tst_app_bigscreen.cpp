// The window at 200 % on a 1920 by 1080 screen, 960 by 540 points: every command of the File menu
// and of the ribbon within reach, and the ribbon's groups folded only as far as the width needs.

#include "AppTestSupport.h"

#include "app/ApplicationButton.h"
#include "app/ApplicationMenu.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonPanel.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
QRect OnScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// Shown, enabled or not, whole within the area and, with a text, as wide as the text needs.
bool WithinReach(const QWidget* widget, const QRect& area, QString* why)
{
    const QString name = widget->property("text").toString().simplified();
    if (!widget->isVisible())
        *why = name + QStringLiteral(" is hidden");
    else if (!area.contains(OnScreen(widget)))
        *why = QStringLiteral("%1 at %2,%3 %4x%5 is off the screen")
                   .arg(name)
                   .arg(OnScreen(widget).x())
                   .arg(OnScreen(widget).y())
                   .arg(widget->width())
                   .arg(widget->height());
    else if (!name.isEmpty() && widget->width() < widget->minimumSizeHint().width())
        *why = name + QStringLiteral(" is cut");
    else
        return true;
    return false;
}

// The program as its user starts it there: the window filling the screen, eight recent designs,
// a log of 40 contacts with the 39th previewed ("Preview: 39 of 40" is a long label).
struct BigApp : StartedApp {
    BigApp() : StartedApp(Recent())
    {
        Frame()->showMaximized();
        if (!QTest::qWaitForWindowExposed(Frame()))
            qFatal("the window is not shown");
        QTest::qWait(20);
        Frame()->UpdateCommandUI();
    }
    static CommandContext Recent()
    {
        CommandContext state = BusyCanvas();
        state.qsos = 40;
        state.previewContact = 38;
        for (int i = 1; i <= 8; ++i)
            state.recentDesigns << QStringLiteral("/home/ham/QSL cards/contest %1.mevqsl").arg(i);
        return state;
    }
    Ribbon* GetRibbon() const { return Frame()->GetRibbon(); }
    QRect Screen() const { return Frame()->screen()->availableGeometry(); }
};
}  // namespace

class TestBigScreen : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsTheOneAskedFor()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), QSize(960, 540));
        QCOMPARE(screen->devicePixelRatio(), 2.0);
    }

    // The File menu stands in columns when one is taller than the screen: each item, those of
    // Print's and Language's sub-menus, the recent designs and Exit lie on it, and Exit closes the window.
    void theFileMenuKeepsEveryItemOnTheScreen()
    {
        BigApp a;
        QTest::mouseClick(a.GetRibbon()->AppButton(), Qt::LeftButton);
        ApplicationMenu* menu = a.GetRibbon()->MainMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->ColumnCount() > 1);
        QString why;
        for (const ApplicationMenu::Item& item : menu->Items())
            if (item.kind == MainItemKind::Button || item.kind == MainItemKind::ButtonWithSubMenu ||
                item.kind == MainItemKind::BottomButton)
                QVERIFY2(WithinReach(item.widget, a.Screen(), &why), qPrintable(why));
        const QList<QToolButton*> recent =
            menu->findChildren<QToolButton*>(QStringLiteral("ApplicationMenuRecentDesign"));
        QCOMPARE(recent.size(), 8);
        for (const QToolButton* design : recent)
            QVERIFY2(WithinReach(design, a.Screen(), &why), qPrintable(why));

        // Print's sub-menu, then the languages.
        for (const int subMenu : {0, 1}) {
            QTest::mouseClick(menu->SubMenuButton(subMenu), Qt::LeftButton);
            QCOMPARE(menu->ShownSubMenu(), subMenu);
            for (const ApplicationMenu::Item& item : menu->Items())
                if (item.kind == MainItemKind::SubMenuButton && item.subMenu == subMenu)
                    QVERIFY2(WithinReach(item.widget, a.Screen(), &why), qPrintable(why));
        }

        QTest::mouseClick(menu->ButtonFor(cmd::AppExit), Qt::LeftButton);
        QTRY_VERIFY(!a.Frame()->isVisible());
    }

    // On a window 960 points wide the groups give way least used first: the history, whose
    // commands are on the quick-access bar, folds, and the log's group keeps its buttons, its
    // long "Preview: 39 of 40" among them. Every command is on the ribbon, never cut, or in the
    // drop-down of a folded group.
    void everyRibbonCommandIsWithinReach()
    {
        BigApp a;
        Ribbon* ribbon = a.GetRibbon();
        QString why;
        for (int c = 0; c < ribbon->CategoryCount(); ++c) {
            ribbon->SetActiveCategory(c);
            QTest::qWait(0);
            const QRect window = OnScreen(a.Frame());
            for (RibbonPanel* panel : ribbon->Category(c)->Panels()) {
                if (panel->CurrentMode() != RibbonPanel::Mode::Collapsed) {
                    for (const RibbonButton* button : panel->Buttons())
                        QVERIFY2(WithinReach(button, window, &why), qPrintable(why));
                    continue;
                }
                QVERIFY2(WithinReach(panel->CollapsedButton(), window, &why), qPrintable(why));
                QTest::mouseClick(panel->CollapsedButton(), Qt::LeftButton);
                QTRY_VERIFY(panel->Popup()->isVisible());
                for (const RibbonButton* button : panel->Buttons())
                    QVERIFY2(WithinReach(button, a.Screen(), &why), qPrintable(why));
                panel->Popup()->hide();
            }
        }
        for (const QToolButton* button : ribbon->TabRowButtons())
            QVERIFY2(WithinReach(button, OnScreen(a.Frame()), &why), qPrintable(why));

        const auto& home = ribbon->Category(0)->Panels();
        QCOMPARE(home.front()->Label(), QStringLiteral("Undo"));
        QCOMPARE(home.front()->CurrentMode(), RibbonPanel::Mode::Collapsed);
        QCOMPARE(home.back()->Label(), QStringLiteral("QSOs"));
        QVERIFY(home.back()->CurrentMode() != RibbonPanel::Mode::Collapsed);
    }
};

// The screen is set before the application starts: the offscreen platform reads its screens
// from a file named on the platform's command line, and the scale factor from the environment.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "1920x1080", "x": 0, "y": 0, "width": 1920, "height": 1080,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0 ||
        !file.flush())
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestBigScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_bigscreen.moc"
