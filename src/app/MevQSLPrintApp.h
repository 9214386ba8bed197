#pragma once
// The application object: starts the program (settings, documents folder, help page, the
// saved look, the main frame), owns the one printer all printing uses, and answers About,
// Help, Print Setup and Exit.

#include "AppSettings.h"
#include "DocumentsFolder.h"
#include "MainFrame.h"
#include "UrlOpener.h"
#include "actions/CommandTarget.h"

#include <memory>
#include <optional>

class SessionCommands;
class Translations;
class QPrinter;
class QTextStream;
class UserPrompts;

// What the command line asks of a start.
struct StartRequest {
    // The design to open in place of the last one; empty for the last one.
    QString design;
    // Set when the program ends at once with this status: --help or --version was answered,
    // or the command line was wrong.
    std::optional<int> exitCode;
};

class CMevQSLPrintApp : public CommandTarget {
public:
    // documentsRoot: the user's Documents folder (tests give a temporary one).
    explicit CMevQSLPrintApp(UrlOpener& opener, QString documentsRoot = DocumentsFolder::UserDocumentsRoot());
    ~CMevQSLPrintApp() override;

    // The names and version the settings store, --version and the desktop know the program by.
    static void SetApplicationNames();
    // Speaks the language the settings chose, or the system's, for the whole run: installs its
    // translations and makes its formats the default locale.
    static void InstallLanguage(Translations& translations);
    // True when the arguments ask for --help or --version: the program then prints and ends
    // without a window, so it needs no display and must work over a plain terminal.
    static bool NeedsNoDisplay(int argc, char** argv);
    // Reads the program's arguments (the first names the program), as the running application
    // has them after taking its own options. Help and version go to out, a wrong command line
    // is explained on err.
    static StartRequest ParseCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // Opens the design the program starts with: the one named on the command line (relative to
    // the current folder), else the last one opened. A named design that cannot be opened is
    // reported through prompts and leaves the empty card.
    static void OpenStartDesign(SessionCommands& session, const QString& design, UserPrompts& prompts);

    // Start-up: true when the main frame was created and shown.
    bool InitInstance(const CanvasFactory& makeCanvas);
    // Shut-down: the frame goes first, so nothing it owns outlives the application.
    int ExitInstance();

    int AppLook() const { return m_nAppLook; }
    void SetAppLook(int look) { m_nAppLook = look; }

    AppSettings& Settings() { return m_settings; }
    // Hands the link to the desktop; when no program takes it, a message names the page's
    // path or the address so that the user can open it by hand.
    void OpenUrl(const QUrl& url);
    // Where messages go; the real message boxes until a test puts its own in (not owned).
    void SetPrompts(UserPrompts* prompts) { m_prompts = prompts; }
    const DocumentsFolder& Documents() const { return m_documents; }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    // The printer that Print Setup configures and printing uses; made on first use, since
    // asking the print system for printers takes a while.
    QPrinter& Printer();

    void OnAppAbout();
    void OnHelpFinder();
    void OnFilePrintSetup();
    void OnAppExit();
    // Keeps the language for the next start and says that it applies then.
    void OnLanguage(int command);

    // CommandTarget: About, Help, Print Setup, Exit and the languages.
    bool OnCommand(int id) override;
    void Describe(CommandContext& context) const override;

private:
    UrlOpener& m_opener;
    UserPrompts* m_prompts = nullptr;
    DocumentsFolder m_documents;
    AppSettings m_settings;
    int m_nAppLook = AppSettings::kDefaultLook;
    // A message over the frame, captioned with the program's name.
    void Tell(const QString& text, bool warning);

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<CMainFrame> m_frame;
};
