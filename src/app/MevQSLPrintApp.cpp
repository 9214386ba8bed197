/*
 * Carries a run from the raw arguments to shut-down. The static functions work without a
 * CMevQSLPrintApp: they settle the language, answer --help and --version, and open the first
 * design. InitInstance then prepares the style, the documents folder and the look before it builds
 * the frame, because the frame reads the look back while it is being created. After that, commands
 * come in through OnCommand, and Describe reports which language is chosen. Messages go through
 * Tell, and printing shares the one QPrinter that Printer makes.
 */
#include "MevQSLPrintApp.h"

#include "AboutDialog.h"
#include "GreyIconStyle.h"
#include "WindowFit.h"
#include "actions/CommandIds.h"
#include "document/Design.h"
#include "platform/AppInfo.h"
#include "platform/DialogPrompts.h"
#include "platform/Languages.h"
#include "platform/ScreenRoom.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"
#include "ui/printing/PrintSetupDialog.h"
#include "ui/session/SessionCommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QStyleFactory>
#include <QTextStream>

namespace {
constexpr int kUsageError = 2;

// NeedsNoDisplay and ParseCommandLine both take their names from these lists, so a spelling added
// here reaches the early check and the parser together.
const QStringList kHelpNames{QStringLiteral("h"), QStringLiteral("help")};
const QStringList kVersionNames{QStringLiteral("v"), QStringLiteral("version")};
}  // namespace

void CMevQSLPrintApp::InstallLanguage(Translations& translations)
{
    // A temporary AppSettings is enough here, so this can run before the application object
    // exists. The stored choice is resolved twice, once for the translations and once for the
    // number and date formats.
    const QString chosen = AppSettings().Language();
    translations.Install(Languages::Spoken(chosen));
    // Only QLocale objects made by default construction after this call pick up the new formats,
    // as the loaded-QSO count on the status bar does.
    QLocale::setDefault(Languages::FormatsFor(chosen));
}

void CMevQSLPrintApp::SetApplicationNames()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(AppInfo::kCompany));
    QCoreApplication::setApplicationName(QString::fromLatin1(AppInfo::kAppName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppInfo::kVersion));
    // Lets the desktop match our windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppInfo::kDesktopId));
}

bool CMevQSLPrintApp::NeedsNoDisplay(int argc, char** argv)
{
    QStringList spellings;
    // One letter takes one dash and a longer name two: "h" becomes "-h", "help" becomes "--help".
    for (const QString& name : kHelpNames + kVersionNames)
        spellings << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    // Reads argv directly, so no Qt application object is needed yet. Counting starts at 1 because
    // argv[0] names the program.
    for (int i = 1; i < argc; ++i)
        if (spellings.contains(QString::fromLocal8Bit(argv[i])))
            return true;
    return false;
}

StartRequest CMevQSLPrintApp::ParseCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CMevQSLPrintApp",
                                    "%1: design QSL cards, load an ADIF log and print one card for every contact.")
            .arg(QString::fromLatin1(AppInfo::kProductName)));
    const QCommandLineOption help(kHelpNames,
                                  QCoreApplication::translate("CMevQSLPrintApp", "Show this help and exit."));
    const QCommandLineOption version(
        kVersionNames, QCoreApplication::translate("CMevQSLPrintApp", "Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("design"),
        QCoreApplication::translate("CMevQSLPrintApp", "The design (.mevqsl) to open instead of the last one."),
        QStringLiteral("[DESIGN.mevqsl]"));

    const QString program =
        arguments.isEmpty() ? QString::fromLatin1(AppInfo::kAppName) : QFileInfo(arguments.first()).fileName();
    // parse() only reports what it found; process() would print and end the program itself,
    // bypassing out, err and the returned exit code.
    const bool parsed = parser.parse(arguments);
    // Help is tested before the version, so a command line with both prints the help alone.
    if (parsed && parser.isSet(help)) {
        out << parser.helpText() << Qt::flush;
        return {{}, 0};
    }
    if (parsed && parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return {{}, 0};
    }
    // Empty after a successful parse. The count of designs is checked only then, so a parser error
    // is never replaced: "a.mevqsl b.mevqsl" parses well but still ends with kUsageError.
    QString error = parser.errorText();
    if (parsed && parser.positionalArguments().size() > 1)
        error = QCoreApplication::translate("CMevQSLPrintApp", "Only one design can be opened at a time.");
    if (!error.isEmpty()) {
        err << program << ": " << error << '\n'
            << QCoreApplication::translate("CMevQSLPrintApp", "Try '%1 --help' for more information.").arg(program)
            << Qt::endl;
        return {{}, kUsageError};
    }
    // value(0) gives an empty string when no design was named, which OpenStartDesign takes as a
    // request for the last one.
    return {parser.positionalArguments().value(0), std::nullopt};
}

void CMevQSLPrintApp::OpenStartDesign(SessionCommands& session, const QString& design, UserPrompts& prompts)
{
    if (design.isEmpty()) {
        session.OpenLastDesign();
        return;
    }
    // The design is remembered as the last one opened, so it must still be found when the
    // program starts from another folder.
    const QString path = QDir::current().absoluteFilePath(design);
    if (const Result<> opened = session.OpenDesign(path); !opened.Ok())
        prompts.Message(Design::LoadFailure(path, opened.Error()), QCoreApplication::applicationName(),
                        UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
}

// The opener is held by reference and must outlive this object.
CMevQSLPrintApp::CMevQSLPrintApp(UrlOpener& opener, QString documentsRoot)
    : m_opener(opener), m_documents(std::move(documentsRoot))
{
}

CMevQSLPrintApp::~CMevQSLPrintApp()
{
    // The frame and its canvas go before the printer and settings they may still use.
    m_frame.reset();
}

bool CMevQSLPrintApp::InitInstance(const CanvasFactory& makeCanvas)
{
    SetApplicationNames();
    // Every look is a palette and style sheet over the same base style, so the looks differ
    // only where we want them to.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new GreyIconStyle(fusion));

    // A missing Documents folder is not an error: the file dialogs start elsewhere.
    m_documents.Ensure();
    // The result is kept until the frame is shown, since its status bar is where a failure is
    // reported. Start-up goes on either way.
    const Result<> help = m_documents.InstallHelpPage();

    // Must come before Create, which applies AppLook() and writes it back to the settings; read
    // later, the saved look would be overwritten by the default.
    m_nAppLook = m_settings.ReadApplicationLook();

    m_frame = std::make_unique<CMainFrame>(*this);
    if (!m_frame->Create(makeCanvas)) {
        // Destroys the half-built frame, so MainFrame() returns null after a failed start.
        m_frame.reset();
        return false;
    }
    const QByteArray geometry = m_settings.WindowGeometry();
    // restoreGeometry returns false for data it cannot use, so a damaged entry gets the same
    // default size as a first start.
    if (geometry.isEmpty() || !m_frame->restoreGeometry(geometry)) {
        // First start: a window that shows the whole card at zoom 2 where the screen allows.
        m_frame->resize(SizeWithinScreen({1180, 940}, nullptr, 0.95));
    }
    WindowFit::KeepOnScreen(*m_frame);
    m_frame->show();
    if (!help.Ok())
        m_frame->ShowStatusMessage(
            QCoreApplication::translate("CMevQSLPrintApp", "The help page could not be written: %1.")
                .arg(help.Error().Message(QDir::toNativeSeparators(m_documents.HelpPagePath()))));
    return true;
}

int CMevQSLPrintApp::ExitInstance()
{
    // The destructor resets the same pointer, which does nothing once it is empty.
    m_frame.reset();
    return 0;
}

QPrinter& CMevQSLPrintApp::Printer()
{
    if (!m_printer) {
        // The saved setup is restored only when the printer is made. Later calls return the same
        // object, so what Print Setup changed on it is still there when printing starts.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        RestorePrinterSetup(*m_printer);
    }
    return *m_printer;
}

bool CMevQSLPrintApp::OnCommand(int id)
{
    switch (id) {
    case cmd::AppAbout: OnAppAbout(); break;
    case cmd::HelpFinder: OnHelpFinder(); break;
    case cmd::FilePrintSetup: OnFilePrintSetup(); break;
    case cmd::AppExit: OnAppExit(); break;
    default:
        // OnLanguage uses the distance from LanguageFirst as an index, so only numbers in this
        // range may reach it. False tells the caller that the command is not handled here.
        if (id < cmd::LanguageFirst || id > cmd::LanguageLast)
            return false;
        OnLanguage(id);
        break;
    }
    return true;
}

void CMevQSLPrintApp::OnAppAbout()
{
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}

void CMevQSLPrintApp::OnHelpFinder()
{
    // A missing page opens nothing and reports nothing; handing the desktop a file that is
    // not there would only make it show an error of its own.
    const QString page = m_documents.HelpPagePath();
    if (page.isEmpty() || !QFileInfo::exists(page))
        return;
    OpenUrl(QUrl::fromLocalFile(page));
}

void CMevQSLPrintApp::OpenUrl(const QUrl& url)
{
    if (!m_opener.Open(url))
        Tell(CannotOpenText(url), true);
}

void CMevQSLPrintApp::Tell(const QString& text, bool warning)
{
    // Built for each message, so it gets the frame as it is now, or null before the frame exists.
    // The reference below may point to this local and must not be kept.
    DialogPrompts dialogs(m_frame.get());
    UserPrompts& prompts = m_prompts ? *m_prompts : dialogs;
    prompts.Message(text, QCoreApplication::applicationName(), UserPrompts::Buttons::Ok,
                    warning ? UserPrompts::Icon::Warning : UserPrompts::Icon::Information);
}

void CMevQSLPrintApp::OnLanguage(int command)
{
    // The language commands must be numbered in the order of Languages::All(): LanguageFirst + 2
    // picks the entry at index 2.
    const Language& language = Languages::All().at(command - cmd::LanguageFirst);
    // When the choice cannot be stored the failure is told instead, because the message below
    // promises something about the next start.
    if (const Result<> kept = m_settings.WriteLanguage(QLatin1String(language.code)); !kept.Ok()) {
        Tell(SettingsFile::Failure(kept.Error()), true);
        return;
    }
    // Every text is translated where it is made, so the window cannot change its language
    // while it is open.
    const QString text =
        language.IsSystem()
            ? QCoreApplication::translate("CMevQSLPrintApp",
                                          "MevQSLPrint will follow the system language (%1) when it starts again.")
                  .arg(Languages::Spoken(QString()).Name())
            : QCoreApplication::translate("CMevQSLPrintApp", "MevQSLPrint will be in %1 when it starts again.")
                  .arg(language.Name());
    Tell(text, false);
}

void CMevQSLPrintApp::Describe(CommandContext& context) const
{
    const Language& chosen = Languages::Find(m_settings.Language());
    // The reverse of OnLanguage: the distance from the start of the array is the index, so the
    // entry at index 2 gives LanguageFirst + 2. This holds only while Find returns a reference
    // into All() itself, not to a copy.
    context.language = cmd::LanguageFirst + int(&chosen - Languages::All().data());
}

void CMevQSLPrintApp::OnFilePrintSetup() { RunPrintSetup(Printer(), m_frame.get()); }

void CMevQSLPrintApp::OnAppExit()
{
    // Goes through CMainFrame::closeEvent, so Exit saves the window geometry and can be refused by
    // the canvas just as closing the window can.
    if (m_frame)
        m_frame->close();
}
