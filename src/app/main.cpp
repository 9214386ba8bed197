// MevQSLPrint: design QSL cards, load an ADIF log, print a card for every contact.

#include "MevQSLPrintApp.h"
#include "SessionWindow.h"
#include "canvas/ChildView.h"
#include "document/Session.h"
#include "platform/AppInfo.h"
#include "platform/DialogPrompts.h"
#include "platform/Languages.h"
#include "ui/printing/DialogPrinterAccess.h"
#include "ui/recovery/DesignGuard.h"
#include "ui/recovery/RecoveryCopiesDialog.h"
#include "ui/recovery/RecoverySettings.h"
#include "ui/session/SessionCommands.h"
#include "ui/templates/TemplateSettings.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (CMevQSLPrintApp::NeedsNoDisplay(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CMevQSLPrintApp::SetApplicationNames();
    // Before any text is made: every text is translated where it is made, once for the run.
    Translations translations;
    CMevQSLPrintApp::InstallLanguage(translations);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const StartRequest request = CMevQSLPrintApp::ParseCommandLine(QApplication::arguments(), out, err);
    if (request.exitCode)
        return *request.exitCode;

    DesktopUrlOpener opener;
    // The session outlives the application, whose frame holds the canvas that shows it.
    Session session;
    session.SetStation(TemplateSettings::Station());
    CMevQSLPrintApp app(opener);
    // Every print command uses the application's one printer, so that Print Setup's choice holds.
    DialogPrinterAccess printers([&app]() -> QPrinter& { return app.Printer(); });
    // Recovery copies and the watch on the design's file; its questions go over the window.
    std::unique_ptr<DialogPrompts> guardPrompts;
    std::unique_ptr<DesignGuard> guard;
    SessionWindow window;
    const bool started = app.InitInstance([&app, &printers, &session, &guardPrompts, &guard, &window](QWidget* parent) {
        auto& frame = *static_cast<CMainFrame*>(parent);
        SessionServices services;
        services.documentsFolder = app.Documents().Path();
        services.printers = &printers;
        guardPrompts = std::make_unique<DialogPrompts>(parent);
        guard = std::make_unique<DesignGuard>(session, *guardPrompts, services.documentsFolder,
                                              RecoverySettings::Folder(), RecoverySettings::Interval());
        services.fileEvents = guard.get();
        services.recoveryCopies = [&guard, parent] { RecoveryCopiesDialog(*guard, parent).exec(); };
        window = SessionWindow::Make(frame, session, {}, std::move(services));
        QObject::connect(guard.get(), &DesignGuard::statusMessage, &frame, &CMainFrame::ShowStatusMessage);
        return window.Parts();
    });
    if (!started)
        return 1;
    app.MainFrame()->AddCanvasMenu(window.canvas);
    // The design opens once the frame is on screen, so a design that cannot be read is
    // reported over a window the user can already see.
    // Work a crash left unsaved comes before a fresh card from the gallery: a recovered design
    // is shown, and the gallery then stays closed.
    DialogPrompts prompts(app.MainFrame());
    CMevQSLPrintApp::OpenStartDesign(*window.commands, request.design, prompts);
    guard->OfferOrphans();
    window.commands->OfferTemplatesAtStart();
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
