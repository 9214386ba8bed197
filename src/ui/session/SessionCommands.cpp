/*
 * Carries out commands on the session by their ids. OnCommand passes file, template, face and
 * print commands to helper objects built afresh for each call, and handles log and preview
 * commands here. The helpers work on the shared session or its design, and hooks lead back here
 * for the question about unsaved changes, for status text and for a replaced design. Describe
 * collects the state that commands depend on, while signals tell when that state or the window
 * title has changed.
 */
#include "SessionCommands.h"

#include "actions/CommandIds.h"
#include "document/Session.h"
#include "platform/DialogPrompts.h"
#include "platform/SettingsFile.h"
#include "platform/WaitCursor.h"
#include "ui/face/FaceCommands.h"
#include "ui/files/DesignFileEvents.h"
#include "ui/files/DesignFiles.h"
#include "ui/files/DesignSettings.h"
#include "ui/files/LogSettings.h"
#include "ui/printing/PrintCommands.h"
#include "ui/templates/TemplateCommands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }

// The ids of the recent designs form one unbroken range, both ends included.
bool IsRecentDesign(int id) { return id >= cmd::FileMruFirst && id <= cmd::FileMruLast; }
}  // namespace

SessionCommands::SessionCommands(Session& session, QWidget& window, SessionServices services, QObject* parent)
    : QObject(parent), m_session(session), m_window(window), m_services(std::move(services))
{
    // Prompts given by the caller are used as they are and stay the caller's; otherwise this
    // object makes and owns a set. Either way the pointer is set from here on, and the methods
    // below use it without a check.
    if (!m_services.prompts) {
        m_dialogPrompts = std::make_unique<DialogPrompts>(&m_window);
        m_services.prompts = m_dialogPrompts.get();
    }
    connect(&m_session.GetDesign(), &Design::changed, this, &SessionCommands::OnDesignChanged);
    connect(&m_session, &Session::logChanged, this, &SessionCommands::commandStatesChanged);
    connect(&m_session, &Session::previewChanged, this, &SessionCommands::commandStatesChanged);
    // Set without a signal; OnDesignChanged announces only titles that differ from this one.
    m_title = Title();
}

// Defined here, where DialogPrompts is a complete type, as deleting it needs.
SessionCommands::~SessionCommands() = default;

bool SessionCommands::OnCommand(int id)
{
    // Tested before the switch because it is a range: FileMruFirst + 2 opens the recent design at
    // index 2.
    if (IsRecentDesign(id)) {
        Files().OpenRecent(id - cmd::FileMruFirst);
        return true;
    }
    switch (id) {
    case cmd::FileNew: Files().New(); break;
    case cmd::FileOpen: Files().Open(); break;
    case cmd::FileSave: Files().Save(); break;
    case cmd::FileSaveAs: Files().SaveAs(); break;
    case cmd::FileClose: Files().Close(); break;
    case cmd::FileNewFromTemplate: Templates().NewFromTemplate(); break;
    case cmd::FileNewLabel: Faces().NewLabel(); break;
    case cmd::FormatCardSize: Faces().CardSize(); break;
    case cmd::FileSaveAsTemplate: Templates().SaveAsTemplate(); break;
    case cmd::AppMyStation: Templates().MyStation(); break;
    case cmd::FileRecoveryCopies:
        if (m_services.recoveryCopies)
            m_services.recoveryCopies();
        break;
    case cmd::LoadQsosAdif: OnLoadQsosAdif(); break;
    case cmd::LoadLastLog:
        // Without a remembered log the command does nothing, yet still counts as handled. The same
        // holds for the recovery copies when no handler was given; false is returned only for an
        // id not listed here.
        if (const std::optional<LogSettings::LastLog> last = LogSettings::Last())
            LoadLog(last->path);
        break;
    case cmd::ClearQsos: OnClearQsos(); break;
    case cmd::PreviewPrevious:
    case cmd::PreviewContact:
    case cmd::PreviewNext:
    case cmd::PreviewDesign: OnPreviewCommand(id); break;
    case cmd::PrintQsos:
    case cmd::FilePrint:
    case cmd::FilePrintDirect:
    case cmd::FilePrintPreview: OnPrintCommand(id); break;
    default: return false;
    }
    return true;
}

void SessionCommands::Describe(CommandContext& context) const
{
    context.blankDesign = m_session.GetDesign().IsBlank();
    context.qsos = m_session.Log().GetCount();
    context.previewContact = m_session.PreviewContact();
    context.recentDesigns = DesignSettings::RecentDesigns();
    // A log deleted or on a disk taken away since is not offered.
    if (const std::optional<LogSettings::LastLog> last = LogSettings::Last(); last && QFileInfo::exists(last->path)) {
        context.lastLog = last->path;
        context.lastLogContacts = last->contacts;
    }
}

void SessionCommands::OnDesignChanged()
{
    // Many changes leave the title alone: the first edit adds the asterisk, the next one gives the
    // same text and emits nothing.
    if (const QString title = Title(); title != m_title) {
        m_title = title;
        emit titleChanged(title);
    }
}

QString SessionCommands::Title() const
{
    const Design& design = m_session.GetDesign();
    const QString mark = design.IsModified() ? QStringLiteral("*") : QString();
    QString name = DesignFiles::DisplayName(design);
    // The side the canvas shows, once there are two.
    if (design.HasBack())
        name = tr("%1 (%2)").arg(name, SideName(design.ShownSide()));
    // A changed design with two sides reads "*name (side) - application". The three values go in
    // with one call, so a "%1" inside a file name is not taken for a place to fill.
    return QStringLiteral("%1%2 - %3").arg(mark, name, AppName());
}

DesignFiles SessionCommands::Files()
{
    return DesignFiles(m_session.GetDesign(), *m_services.prompts, m_services.documentsFolder, m_services.fileEvents);
}

TemplateCommands SessionCommands::Templates()
{
    TemplateCommands::Hooks hooks;
    // Runs the same question as opening or closing a file does, on a DesignFiles made when the
    // hook is called.
    hooks.mayReplace = [this] { return Files().MaySaveChanges(); };
    hooks.status = [this](const QString& text) { emit statusMessage(text); };
    hooks.replaced = [this] { ReplacedByNewDesign(); };
    return TemplateCommands(m_session, *m_services.prompts, m_window, std::move(hooks));
}

FaceCommands SessionCommands::Faces()
{
    FaceCommands::Hooks hooks;
    hooks.runDialog = m_services.runFaceDialog;
    hooks.mayReplace = [this] { return Files().MaySaveChanges(); };
    hooks.replaced = [this] { ReplacedByNewDesign(); };
    return FaceCommands(m_session.GetDesign(), m_window, std::move(hooks));
}

void SessionCommands::ReplacedByNewDesign()
{
    // The file events are optional. The argument is empty because a design from a template or a
    // new label has no file behind it.
    if (m_services.fileEvents)
        m_services.fileEvents->Replaced({});
}

void SessionCommands::OpenLastDesign()
{
    const QString path = DesignSettings::LastFileOpened();
    if (path.isEmpty())
        return;
    // A failure at this point goes to the status text and not to a message box, so it asks nothing
    // of the user.
    if (const Result<> opened = OpenDesign(path); !opened.Ok())
        emit statusMessage(Design::LoadFailure(path, opened.Error()));
}

Result<> SessionCommands::OpenDesign(const QString& path) { return Files().OpenDesign(path); }

void SessionCommands::OfferTemplatesAtStart()
{
    const Design& design = m_session.GetDesign();
    // Judges the design as it is now, so a design reopened by OpenLastDesign counts only when that
    // was called first. True means the design has a file or is not blank.
    Templates().OfferAtStart(!design.FileName().isEmpty() || !design.IsBlank());
}

bool SessionCommands::MaySaveChanges() { return Files().MaySaveChanges(); }

void SessionCommands::Drop(const QString& path, QPoint point) { Files().Drop(path, point); }

void SessionCommands::OnLoadQsosAdif()
{
    UserPrompts& prompts = *m_services.prompts;
    // Loggers write .adi and .adif, Windows ones often in capitals; some file dialogs match
    // patterns in their letter case only.
    const QString path = prompts.OpenFileName(tr("Open"), m_services.documentsFolder,
                                              tr("ADIF (*.adi *.adif *.ADI *.ADIF *.Adi *.Adif);;All Files (*)"));
    if (!path.isEmpty())
        LoadLog(path);
}

void SessionCommands::LoadLog(const QString& path)
{
    UserPrompts& prompts = *m_services.prompts;
    // The status bar counts what was loaded while the message says so.
    // The wait cursor stays up while the log is read, not while a question waits for the user.
    std::optional<WaitCursor> wait(std::in_place);
    // Captures by reference, which holds as long as the session calls it only during LoadLog
    // below. Once the question has been asked, the wait cursor does not come back.
    const auto ask = [&](int repeated) {
        wait.reset();
        // Enter skips them: a log loaded twice by mistake must not print every card twice.
        const int answer =
            prompts.Choose(tr("%1 of these contacts are already loaded.").arg(repeated), AppName(),
                           {tr("&Add Them Again"), tr("&Skip Them"), tr("&Cancel")}, UserPrompts::Icon::Question, 1);
        // The order must match the buttons above: answer 1, the default, is Skip.
        return std::array{RepeatedContacts::AddAgain, RepeatedContacts::Skip, RepeatedContacts::Cancel}.at(
            size_t(std::clamp(answer, 0, 2)));
    };
    const AdifLoadResult result = m_session.LoadLog(path, ask);
    // Takes the cursor down before the message is shown; when the question did so already, this
    // does nothing.
    wait.reset();
    // A cancelled load shows no message and leaves the remembered log as it was.
    if (result.cancelled)
        return;
    // Only a log that loaded is remembered, with its count of contacts, which Describe later
    // offers beside the path. Failing to store it is reported as status text and does not turn the
    // load into a failure.
    if (result.ok)
        if (const Result<> kept = LogSettings::SetLast({path, result.inFile}); !kept.Ok())
            emit statusMessage(SettingsFile::Failure(kept.Error()));
    prompts.Message(result.message, AppName(), UserPrompts::Buttons::Ok,
                    result.ok ? UserPrompts::Icon::Information : UserPrompts::Icon::Error);
}

void SessionCommands::OnClearQsos()
{
    m_session.ClearLog();
    emit statusMessage(tr("QSOs cleared."));
}

void SessionCommands::OnPreviewCommand(int command)
{
    // -1 stands for the design itself, without a contact. From there Previous, Contact and Next
    // all lead to contact 0, as max(-2, 0), max(-1, 0) and -1 + 1 show; from contact 3, Previous
    // gives 2 and Next gives 4.
    const int shown = m_session.PreviewContact();
    switch (command) {
    case cmd::PreviewPrevious: m_session.SetPreviewContact(std::max(shown - 1, 0)); break;
    case cmd::PreviewContact: m_session.SetPreviewContact(std::max(shown, 0)); break;
    case cmd::PreviewNext: m_session.SetPreviewContact(shown + 1); break;
    default: m_session.SetPreviewContact(-1); break;
    }
}

void SessionCommands::OnPrintCommand(int command)
{
    // Without printers the command ends here, and no change of command states is announced.
    if (!m_services.printers)
        return;
    // Filled by position, so the order must follow the members of PrintRunHooks; the inner braces
    // fill a nested group for the picture export.
    PrintRunHooks hooks{m_services.runPrintRun,
                        m_services.documentsFolder,
                        [this](const QString& text) { emit statusMessage(text); },
                        {m_services.runPictureExport, m_services.openFolder, m_services.documentsFolder},
                        m_services.runCardCheck};
    PrintCommands printing(m_session, *m_services.prompts, *m_services.printers, m_window, std::move(hooks));
    switch (command) {
    case cmd::PrintQsos: printing.PrintQsos(); break;
    // This and the direct command share one method and differ only in the flag.
    case cmd::FilePrint: printing.PrintDesign(true); break;
    case cmd::FilePrintDirect: printing.PrintDesign(false); break;
    case cmd::FilePrintPreview: printing.PreviewDesign(); break;
    default: break;
    }
    // Sent whatever came of the command, since the print calls' outcome is not looked at here.
    emit commandStatesChanged();
}
