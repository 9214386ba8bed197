// Start-up and the application's own commands: settings in a temporary store, the documents
// folder and its help page, the window's place on the screen, About, Help, Print Setup and
// Exit.

#include "AppTestSupport.h"
#include "FixtureFiles.h"

#include "app/AboutDialog.h"
#include "app/ApplicationButton.h"
#include "app/DocumentsFolder.h"
#include "app/Ribbon.h"
#include "app/WindowFit.h"
#include "platform/WholeFileWriter.h"
#include "ui/printing/PrintSetupDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

// Starts CMevQSLPrintApp in a temporary environment and checks what a user would meet: window and
// ribbon, documents folder and help page, dialogs, and the settings left behind. StartedApp can do
// the start itself; cases that must first plant a setting, a file or a fault pass false, prepare
// it, and then call InitInstance with a factory that makes the canvas. Commands enter through the
// frame's RouteCommand. A modal dialog holds that call, so a zero timer queued beforehand inspects
// and closes it. Cases about the next start build a second application while the first environment
// still lives.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstStart();
    void storedLookIsApplied();
    void existingFolderAndPageAreLeftAlone();
    void aHelpPageTheDiskCannotTakeIsSaid();
    void noDocumentsFolder();
    void helpOpensThePage();
    void aboutBox();
    void printSetupUsesTheOnePrinter();
    void exitClosesTheWindowAndKeepsItsPlace();
    void windowFit_data();
    void windowFit();
    void placeSavedOnALargerScreenIsFitted();
    void canvasThatCannotBeMadeEndsStartUp();
};

void TestStartup::firstStart()
{
    StartedApp s;
    CMainFrame* frame = s.Frame();
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->windowTitle(), QStringLiteral("MevQSLPrint"));
    // The window manager's title bar carries the title; the ribbon does not draw it again.
    for (const QLabel* label : frame->GetRibbon()->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(frame->windowTitle()), qPrintable(label->text()));
    QVERIFY(!frame->windowIcon().isNull());
    QCOMPARE(frame->centralWidget(), static_cast<QWidget*>(s.canvas));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("MevSoft"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("MevQSLPrint"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));

    // No settings yet: look 220, applied and therefore stored.
    QCOMPARE(s.app->AppLook(), 220);
    QCOMPARE(TempEnvironment::Value(QStringLiteral("Workspace/ApplicationLook")).toInt(), 220);
    // The button is 56 wide under look 220 and 45 wide under look 215, as storedLookIsApplied
    // shows, so this size proves that the look reached the ribbon and not just the store.
    QCOMPARE(frame->GetRibbon()->AppButton()->size(), QSize(56, 45));

    // The folder is spelt "MevQslPrint" while the window title has "MevQSLPrint". On a
    // case-sensitive file system the two are different names, so neither may be swapped for the
    // other.
    const QString folder = QDir(s.env.Documents()).filePath(QStringLiteral("MevQslPrint"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(s.app->Documents().Path(), folder);
    const QByteArray page = ReadFixture(folder + QStringLiteral("/Help/MevQslPrint.htm"));
    // Compared byte for byte, so the page must reach the disk without any change of line ends or
    // encoding.
    QCOMPARE(page, DocumentsFolder::HelpPageContents());
    // The page tells how to design a card, load a log and print.
    for (const char* topic : {"Designing a card", "Loading a log", "Printing", "ADIF"})
        QVERIFY2(page.contains(topic), topic);
}

void TestStartup::storedLookIsApplied()
{
    // With false the application is built but not started. The look has to be in the temporary
    // store before InitInstance runs, otherwise the start would apply 220.
    StartedApp s(BusyCanvas(), false);
    TempEnvironment::SetValue(QStringLiteral("Workspace/ApplicationLook"), 215);
    // The factory gets the parent from the application, and the one widget fills both members of
    // CanvasParts. Keeping it in s.canvas as well gives the test the same canvas that the frame
    // shows.
    QVERIFY(s.app->InitInstance([&s](QWidget* parent) {
        s.canvas = new StandInCanvas(parent);
        return CanvasParts{s.canvas, s.canvas};
    }));
    QCOMPARE(s.app->AppLook(), 215);
    QVERIFY(!s.Frame()->GetRibbon()->AppButton()->HasPicture());
    QCOMPARE(s.Frame()->GetRibbon()->AppButton()->size(), QSize(45, 45));
    QVERIFY(!s.Frame()->GetRibbon()->Windows7Mode());
}

void TestStartup::existingFolderAndPageAreLeftAlone()
{
    StartedApp s(BusyCanvas(), false);
    const QString folder = s.env.Documents() + QStringLiteral("/MevQslPrint");
    // The text differs from the built-in page on purpose: had the start written its own page over
    // it, the comparison below would fail.
    WriteFixture(folder + QStringLiteral("/Help/MevQslPrint.htm"), "<p>my own notes</p>");
    WriteFixture(folder + QStringLiteral("/card.mevqsl"), "design");
    QVERIFY(s.app->InitInstance([&s](QWidget* parent) {
        s.canvas = new StandInCanvas(parent);
        return CanvasParts{s.canvas, s.canvas};
    }));
    QCOMPARE(ReadFixture(folder + QStringLiteral("/Help/MevQslPrint.htm")), QByteArray("<p>my own notes</p>"));
    QCOMPARE(ReadFixture(folder + QStringLiteral("/card.mevqsl")), QByteArray("design"));
}

// A disk too full for the help page: no half page is left, which later starts would keep, and
// the status bar says why there is none.
void TestStartup::aHelpPageTheDiskCannotTakeIsSaid()
{
    StartedApp s(BusyCanvas(), false);
    const QString folder = s.env.Documents() + QStringLiteral("/MevQslPrint");
    // Must be declared before InitInstance and live past it, because the help page is written
    // during the start.
    const SimulatedFullDisk full(folder, 100);
    // A help page that cannot be written does not end the start: InitInstance still returns true,
    // unlike the case of a canvas that cannot be made.
    QVERIFY(s.app->InitInstance([&s](QWidget* parent) {
        s.canvas = new StandInCanvas(parent);
        return CanvasParts{s.canvas, s.canvas};
    }));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/Help/MevQslPrint.htm")));
    // Hidden files are listed too, so a temporary file with a leading dot left behind by the
    // failed write would also be caught.
    QCOMPARE(QDir(folder + QStringLiteral("/Help")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(s.Frame()->findChild<QLabel*>(QStringLiteral("StatusMessage"))->text(),
             QStringLiteral("The help page could not be written: %1/Help/MevQslPrint.htm: No space left on device.")
                 .arg(folder));
}

void TestStartup::noDocumentsFolder()
{
    TempEnvironment env;
    RecordingOpener opener;
    // An empty path stands for a system that reports no documents folder. The start has to succeed
    // all the same, with Documents().Path() left empty.
    CMevQSLPrintApp app(opener, QString());
    QVERIFY(app.InitInstance([](QWidget* parent) {
        auto* canvas = new StandInCanvas(parent);
        return CanvasParts{canvas, canvas};
    }));
    QVERIFY(app.Documents().Path().isEmpty());
    // RouteCommand returns true because the command was handled, not because a page was opened;
    // the empty list of the opener shows that nothing was.
    QVERIFY(app.MainFrame()->RouteCommand(cmd::HelpFinder));
    QVERIFY(opener.opened.empty());
}

void TestStartup::helpOpensThePage()
{
    StartedApp s;
    // Taken before the command so that the same path serves for the expected URL and for the
    // removal further down.
    const QString page = s.app->Documents().HelpPagePath();
    QVERIFY(s.Frame()->RouteCommand(cmd::HelpFinder));
    QCOMPARE(int(s.opener.opened.size()), 1);
    QCOMPARE(s.opener.opened[0], QUrl::fromLocalFile(page));

    // A page the user deleted opens nothing and brings up no message of ours.
    QVERIFY(QFile::remove(page));
    QVERIFY(s.Frame()->RouteCommand(cmd::HelpFinder));
    QCOMPARE(int(s.opener.opened.size()), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStartup::aboutBox()
{
    StartedApp s;
    bool seen = false;
    // Queued before the command because RouteCommand does not return while the box is open. The
    // timer fires inside the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        QVERIFY(about);
        // Set only once the cast has succeeded, so the check after the command fails if the timer
        // never met an About box.
        seen = true;
        QCOMPARE(about->windowTitle(), QStringLiteral("About MevQSLPrint"));
        QCOMPARE(about->VersionLine()->text(), QStringLiteral("MevQSLPrint, Version 1.0"));
        QVERIFY(!about->SecondLine()->text().isEmpty());
        QVERIFY(about->OkButton()->isDefault());
        // Both lines fit, one under the other, right of the icon and above the button.
        QVERIFY(about->VersionLine()->geometry().bottom() < about->SecondLine()->geometry().top());
        // QRect::bottom() is the last row inside the rectangle, so a strict "less than" means that
        // the two widgets share no row of pixels.
        QVERIFY(about->SecondLine()->geometry().bottom() < about->OkButton()->geometry().top());
        QVERIFY(about->rect().contains(about->SecondLine()->geometry()));
        QVERIFY(about->rect().contains(about->OkButton()->geometry()));
        // Return presses the default button, which closes the box and lets RouteCommand come back.
        QTest::keyClick(about, Qt::Key_Return);
    });
    QVERIFY(s.Frame()->RouteCommand(cmd::AppAbout));
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStartup::printSetupUsesTheOnePrinter()
{
    StartedApp s;
    // The address is kept to show later that the dialog changed this printer and did not put
    // another in its place.
    QPrinter* printer = &s.app->Printer();
    printer->setPageOrientation(QPageLayout::Landscape);
    bool shownAsSet = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PrintSetupDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Landscape was set on the printer, not in the dialog, so a checked button proves that the
        // dialog reads the printer's present layout.
        shownAsSet = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))->isChecked();
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paper"));
        // Looked up by name, so the test does not depend on the order in which the papers are
        // listed.
        paper->setCurrentIndex(paper->findText(QPageSize(QPageSize::Letter).name()));
        dialog->accept();
    });
    QVERIFY(s.Frame()->RouteCommand(cmd::FilePrintSetup));
    QVERIFY(shownAsSet);
    // The one printer takes the choice, for every later job.
    QCOMPARE(&s.app->Printer(), printer);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(printer->pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    // And the next start prints on it too.
    CMevQSLPrintApp next(s.opener, s.env.Documents());
    QCOMPARE(next.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(next.Printer().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
}

void TestStartup::exitClosesTheWindowAndKeepsItsPlace()
{
    StartedApp s;
    // Taken from the screen so that the window fits wherever the test runs: 1024 by 768 available
    // gives 904 by 668. A larger window would be cut down at the next start and the final
    // comparison would fail.
    const QSize size = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(120, 100);
    s.Frame()->resize(size);
    QVERIFY(s.Frame()->RouteCommand(cmd::AppExit));
    QVERIFY(!s.Frame()->isVisible());
    // Checked before ExitInstance: the place is stored when the window closes, not when the
    // application is torn down.
    QVERIFY(!TempEnvironment::Value(QStringLiteral("Workspace/WindowGeometry")).toByteArray().isEmpty());
    QCOMPARE(s.app->ExitInstance(), 0);
    // The frame outlives the exit command, hidden, and is gone only after ExitInstance; s.Frame()
    // must not be used from here on.
    QVERIFY(!s.app->MainFrame());

    // The next start comes back with the same size.
    RecordingOpener opener;
    CMevQSLPrintApp again(opener, s.env.Documents());
    QVERIFY(again.InitInstance([](QWidget* parent) {
        auto* canvas = new StandInCanvas(parent);
        return CanvasParts{canvas, canvas};
    }));
    QCOMPARE(again.MainFrame()->size(), size);
}

void TestStartup::windowFit_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    // Margins are left, top, right, bottom. On the laptop screen they leave a window at most 1366
    // - 2 = 1364 wide and 768 - 25 = 743 high, with its corner no nearer than (1, 20).
    const QMargins frame(1, 20, 1, 5);
    const QRect laptop(0, 0, 1366, 768);
    QTest::newRow("fits already") << QRect(100, 60, 900, 600) << frame << laptop << QSize() << QRect(100, 60, 900, 600);
    // The height drops from 940 to 743, which fits at y = 20 alone; x and width already fit and
    // stay as saved.
    QTest::newRow("saved on a taller screen")
        << QRect(110, 62, 1180, 940) << frame << laptop << QSize() << QRect(110, 20, 1180, 743);
    QTest::newRow("saved on a larger screen")
        << QRect(300, 200, 1800, 1000) << frame << laptop << QSize() << QRect(1, 20, 1364, 743);
    QTest::newRow("below the panel at the top")
        << QRect(0, 0, 800, 600) << frame << QRect(0, 32, 1366, 736) << QSize() << QRect(1, 52, 800, 600);
    // Moved without resizing: x becomes 1366 - 1 - 600 = 765 and y becomes 768 - 5 - 400 = 363.
    QTest::newRow("past the right and bottom edges")
        << QRect(900, 500, 600, 400) << frame << laptop << QSize() << QRect(765, 363, 600, 400);
    // Positions count from the available rectangle's own corner, so x is 1920 + 1 and not 1.
    QTest::newRow("second screen") << QRect(1800, 100, 1200, 900) << frame << QRect(1920, 0, 1366, 768) << QSize()
                                   << QRect(1921, 20, 1200, 743);
    // The room is 600 - 25 = 575 high but the minimum of 700 wins. The overhang goes to the
    // bottom, and y = 20 keeps the title bar on the screen.
    QTest::newRow("minimum larger than the screen: title bar stays reachable")
        << QRect(50, 50, 900, 900) << frame << QRect(0, 0, 1024, 600) << QSize(700, 700) << QRect(50, 20, 900, 700);
    QTest::newRow("frame not known yet") << QRect(0, 0, 1180, 940) << QMargins() << laptop << QSize()
                                         << QRect(0, 0, 1180, 768);
}

void TestStartup::windowFit()
{
    QFETCH(QRect, window);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    QCOMPARE(WindowFit::Fit(window, frame, available, minimum), fitted);
}

void TestStartup::placeSavedOnALargerScreenIsFitted()
{
    // A place saved where the screen was taller than this one: the window comes back within
    // the screen, status bar and all.
    QByteArray saved;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // The inner scope ends the first application before the second one is built.
        StartedApp s;
        s.Frame()->setGeometry(
            QRect(available.topLeft() + QPoint(40, 60), QSize(available.width() - 100, available.height() + 300)));
        // Makes sure that the oversized height was really taken; if the window system had cut it,
        // the saved place would prove nothing.
        QCOMPARE(s.Frame()->height(), available.height() + 300);
        saved = s.Frame()->saveGeometry();
    }
    StartedApp s(BusyCanvas(), false);
    TempEnvironment::SetValue(QStringLiteral("Workspace/WindowGeometry"), saved);
    QVERIFY(s.app->InitInstance([&s](QWidget* parent) {
        s.canvas = new StandInCanvas(parent);
        return CanvasParts{s.canvas, s.canvas};
    }));
    CMainFrame* frame = s.Frame();
    // frameGeometry() can include the window manager's border only once the window is on the
    // screen, hence the wait.
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY2(available.contains(frame->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(frame->frameGeometry().x())
                                                                        .arg(frame->frameGeometry().y())
                                                                        .arg(frame->frameGeometry().width())
                                                                        .arg(frame->frameGeometry().height())));
    // Only the height was too large, so fitting must leave the width alone.
    QCOMPARE(frame->width(), available.width() - 100);
    const QRect status(frame->statusBar()->mapTo(frame, QPoint(0, 0)), frame->statusBar()->size());
    QVERIFY(frame->rect().contains(status));
    QVERIFY(frame->statusBar()->isVisible());
}

void TestStartup::canvasThatCannotBeMadeEndsStartUp()
{
    StartedApp s(BusyCanvas(), false);
    // Empty CanvasParts tell the start that no canvas could be made. InitInstance then returns
    // false and leaves no main frame behind.
    QVERIFY(!s.app->InitInstance([](QWidget*) { return CanvasParts{}; }));
    QVERIFY(!s.app->MainFrame());
}

QTEST_MAIN(TestStartup)
#include "tst_app_startup.moc"
