// Start-up and the application's own commands: settings in a temporary store, the documents
// folder and its help page, About, Help, Print Setup and Exit.

#include "AppTestSupport.h"

#include "app/AboutDialog.h"
#include "app/ApplicationButton.h"
#include "app/DocumentsFolder.h"
#include "app/Ribbon.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstStart();
    void storedLookIsApplied();
    void existingFolderAndPageAreLeftAlone();
    void noDocumentsFolder();
    void helpOpensThePage();
    void aboutBox();
    void printSetupUsesTheOnePrinter();
    void exitClosesTheWindowAndKeepsItsPlace();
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
    QCOMPARE(frame->GetRibbon()->AppButton()->size(), QSize(56, 45));

    const QString folder = QDir(s.env.Documents()).filePath(QStringLiteral("MevQslPrint"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(s.app->Documents().Path(), folder);
    const QByteArray page = ReadFile(folder + QStringLiteral("/Help/MevQslPrint.htm"));
    QCOMPARE(page, DocumentsFolder::HelpPageContents());
    // The page tells how to design a card, load a log and print.
    for (const char* topic : {"Designing a card", "Loading a log", "Printing", "ADIF"})
        QVERIFY2(page.contains(topic), topic);
}

void TestStartup::storedLookIsApplied()
{
    StartedApp s(CanvasCommands(), false);
    TempEnvironment::SetValue(QStringLiteral("Workspace/ApplicationLook"), 215);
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
    StartedApp s(CanvasCommands(), false);
    const QString folder = s.env.Documents() + QStringLiteral("/MevQslPrint");
    WriteFile(folder + QStringLiteral("/Help/MevQslPrint.htm"), "<p>my own notes</p>");
    WriteFile(folder + QStringLiteral("/card.mevqsl"), "design");
    QVERIFY(s.app->InitInstance([&s](QWidget* parent) {
        s.canvas = new StandInCanvas(parent);
        return CanvasParts{s.canvas, s.canvas};
    }));
    QCOMPARE(ReadFile(folder + QStringLiteral("/Help/MevQslPrint.htm")), QByteArray("<p>my own notes</p>"));
    QCOMPARE(ReadFile(folder + QStringLiteral("/card.mevqsl")), QByteArray("design"));
}

void TestStartup::noDocumentsFolder()
{
    TempEnvironment env;
    RecordingOpener opener;
    CMevQSLPrintApp app(opener, QString());
    QVERIFY(app.InitInstance([](QWidget* parent) {
        auto* canvas = new StandInCanvas(parent);
        return CanvasParts{canvas, canvas};
    }));
    QVERIFY(app.Documents().Path().isEmpty());
    QVERIFY(app.MainFrame()->RouteCommand(cmd::HelpFinder));
    QVERIFY(opener.opened.empty());
}

void TestStartup::helpOpensThePage()
{
    StartedApp s;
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
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        QVERIFY(about);
        seen = true;
        QCOMPARE(about->windowTitle(), QStringLiteral("About MevQSLPrint"));
        QCOMPARE(about->VersionLine()->text(), QStringLiteral("MevQSLPrint, Version 1.0"));
        QVERIFY(!about->SecondLine()->text().isEmpty());
        QVERIFY(about->OkButton()->isDefault());
        // Both lines fit, one under the other, right of the icon and above the button.
        QVERIFY(about->VersionLine()->geometry().bottom() < about->SecondLine()->geometry().top());
        QVERIFY(about->SecondLine()->geometry().bottom() < about->OkButton()->geometry().top());
        QVERIFY(about->rect().contains(about->SecondLine()->geometry()));
        QVERIFY(about->rect().contains(about->OkButton()->geometry()));
        QTest::keyClick(about, Qt::Key_Return);
    });
    QVERIFY(s.Frame()->RouteCommand(cmd::AppAbout));
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStartup::printSetupUsesTheOnePrinter()
{
    StartedApp s;
    QPrinter* printer = &s.app->Printer();
    printer->setPageOrientation(QPageLayout::Landscape);
    QPrinter* shown = nullptr;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->printer();
        dialog->reject();
    });
    QVERIFY(s.Frame()->RouteCommand(cmd::FilePrintSetup));
    QCOMPARE(shown, printer);
    QCOMPARE(&s.app->Printer(), printer);
    QCOMPARE(s.app->Printer().pageLayout().orientation(), QPageLayout::Landscape);
}

void TestStartup::exitClosesTheWindowAndKeepsItsPlace()
{
    StartedApp s;
    s.Frame()->resize(900, 700);
    QVERIFY(s.Frame()->RouteCommand(cmd::AppExit));
    QVERIFY(!s.Frame()->isVisible());
    QVERIFY(!TempEnvironment::Value(QStringLiteral("Workspace/WindowGeometry")).toByteArray().isEmpty());
    QCOMPARE(s.app->ExitInstance(), 0);
    QVERIFY(!s.app->MainFrame());

    // The next start comes back with the same size.
    RecordingOpener opener;
    CMevQSLPrintApp again(opener, s.env.Documents());
    QVERIFY(again.InitInstance([](QWidget* parent) {
        auto* canvas = new StandInCanvas(parent);
        return CanvasParts{canvas, canvas};
    }));
    QCOMPARE(again.MainFrame()->size(), QSize(900, 700));
}

void TestStartup::canvasThatCannotBeMadeEndsStartUp()
{
    StartedApp s(CanvasCommands(), false);
    QVERIFY(!s.app->InitInstance([](QWidget*) { return CanvasParts{}; }));
    QVERIFY(!s.app->MainFrame());
}

QTEST_MAIN(TestStartup)
#include "tst_app_startup.moc"
