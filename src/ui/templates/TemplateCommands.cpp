/*
 * Runs the template and station dialogs and carries their results to the session, the template
 * store and the settings. The session's design is the shared state: a chosen template is loaded
 * into it, and saving a template reads from it. Failures to load or store end in a message box or
 * a status line, and the hooks let the owner ask before a replacement and react after it.
 */
#include "TemplateCommands.h"

#include "StationDialog.h"
#include "TemplateGallery.h"
#include "TemplateNameDialog.h"
#include "TemplateSettings.h"
#include "document/Session.h"
#include "document/TemplateCard.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"

#include <QFileInfo>

// Session, prompts and window are held by reference and must outlive this object. Any hook may be
// empty, so each is tested before it is called.
TemplateCommands::TemplateCommands(Session& session, UserPrompts& prompts, QWidget& window, Hooks hooks)
    : m_session(session), m_prompts(prompts), m_window(window), m_hooks(std::move(hooks))
{
}

void TemplateCommands::NewFromTemplate()
{
    const TemplateStore store = TemplateStore::Standard();
    const Qsos& log = m_session.Log();
    // The pictures show the log's first contact, or the sample one while the log is empty.
    const QSO contact = log.GetCount() > 0 ? log.GetAt(0) : SampleContact();
    const StationDetails station = ShownStation(m_session.Station());
    TemplateGallery gallery(store, contact, station, TemplateSettings::CardLanguage(), m_prompts, &m_window);
    gallery.SetShowAtStartup(TemplateSettings::ShowAtStartup());
    if (!gallery.Damaged().isEmpty() && m_hooks.status)
        m_hooks.status(
            tr("Templates left out, they cannot be read: %1").arg(gallery.Damaged().join(QStringLiteral("; "))));
    const bool chosen = gallery.exec() == QDialog::Accepted;
    // Both gallery settings are kept before the choice is looked at, so a changed tick box or card
    // language lasts even when the gallery is cancelled.
    if (const Result<> kept = TemplateSettings::SetShowAtStartup(gallery.ShowAtStartup()); !kept.Ok() && m_hooks.status)
        m_hooks.status(SettingsFile::Failure(kept.Error()));
    if (const Result<> kept = TemplateSettings::SetCardLanguage(gallery.CardLanguage()); !kept.Ok() && m_hooks.status)
        m_hooks.status(SettingsFile::Failure(kept.Error()));
    const QString path = gallery.ChosenPath();
    // The order matters: mayReplace comes last, so the user is asked about the present design only
    // once a template is really going to replace it.
    if (!chosen || path.isEmpty() || (m_hooks.mayReplace && !m_hooks.mayReplace()))
        return;
    // Words() follows the language last picked in the gallery, so the card is loaded with the
    // words its picture showed.
    const Result<DesignFileHeader> read = LoadTemplate(m_session.GetDesign(), path, gallery.Words());
    if (!read.Ok()) {
        m_prompts.Message(Design::LoadFailure(path, read.Error()), QCoreApplication::applicationName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return;
    }
    if (m_hooks.replaced)
        m_hooks.replaced();
    // A template with unreadable parts still counts as loaded: the design is already replaced
    // here, and the message only names what is missing.
    if (!read->leftOut.empty()) {
        m_prompts.Message(tr("Part of the template %1 could not be read and was left out:\n\n%2")
                              .arg(QFileInfo(path).completeBaseName(), Design::LeftOutParts(read->leftOut)),
                          QCoreApplication::applicationName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    }
}

void TemplateCommands::OfferAtStart(bool designShown)
{
    if (TemplateSettings::OfferGalleryAtStart(designShown))
        NewFromTemplate();
}

void TemplateCommands::SaveAsTemplate()
{
    // For a design saved as card.v2.mevqsl the name offered is card.v2; a design without a file
    // name offers an empty one.
    const Design& design = m_session.GetDesign();
    // A design saved under a name offers that name: a template is mostly a card kept for later.
    const std::optional<QString> asked =
        AskTemplateName(&m_window, TemplateNaming::Save, QFileInfo(design.FileName()).completeBaseName());
    if (!asked)
        return;
    const QString& name = *asked;
    if (const std::optional<QString> problem = TemplateStore::NameProblem(name)) {
        m_prompts.Message(*problem, QCoreApplication::applicationName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Warning);
        return;
    }
    const TemplateStore store = TemplateStore::Standard();
    // A template of one's own is work kept: it is replaced only when the user says so.
    if (store.HasOwn(name) &&
        m_prompts.Message(tr("There is a template named %1 already. Replace it?").arg(TemplateStore::SafeName(name)),
                          QCoreApplication::applicationName(), UserPrompts::Buttons::YesNo,
                          UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
        return;
    const Result<TemplateEntry> saved = store.SaveOwn(design, name);
    if (!saved.Ok()) {
        m_prompts.Message(TemplateStore::SaveFailure(name, saved.Error()), QCoreApplication::applicationName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return;
    }
    // The name reported is the one in the saved entry, not the text typed.
    if (m_hooks.status)
        m_hooks.status(tr("Saved as the template %1").arg(saved->name));
}

void TemplateCommands::MyStation()
{
    // The form starts from the session's own details, not from the ShownStation() result the
    // gallery draws with.
    StationDialog dialog(m_session.Station(), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The details the user typed in hold for this run all the same; the next start would not
    // know them, which the user must hear.
    if (const Result<> kept = TemplateSettings::SetStation(dialog.Station()); !kept.Ok())
        m_prompts.Message(SettingsFile::Failure(kept.Error()), QCoreApplication::applicationName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    m_session.SetStation(dialog.Station());
}
