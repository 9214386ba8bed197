#include "TemplateCommands.h"

#include "StationDialog.h"
#include "TemplateGallery.h"
#include "TemplateSettings.h"
#include "document/Session.h"
#include "document/TemplateCard.h"
#include "platform/UserPrompts.h"

#include <QFileInfo>
#include <QInputDialog>

TemplateCommands::TemplateCommands(Session& session, UserPrompts& prompts, QWidget& window, Hooks hooks)
    : m_session(session), m_prompts(prompts), m_window(window), m_hooks(std::move(hooks))
{
}

void TemplateCommands::NewFromTemplate()
{
    const TemplateStore store = TemplateStore::Standard();
    const Qsos& log = m_session.Log();
    const QSO contact = log.GetCount() > 0 ? log.GetAt(0) : SampleContact();
    const StationDetails station = ShownStation(m_session.Station());
    TemplateGallery gallery(store, contact, station, m_prompts, &m_window);
    gallery.SetShowAtStartup(TemplateSettings::ShowAtStartup());
    if (!gallery.Damaged().isEmpty() && m_hooks.status)
        m_hooks.status(
            tr("Templates left out, they cannot be read: %1").arg(gallery.Damaged().join(QStringLiteral("; "))));
    const bool chosen = gallery.exec() == QDialog::Accepted;
    TemplateSettings::SetShowAtStartup(gallery.ShowAtStartup());
    const QString path = gallery.ChosenPath();
    if (!chosen || path.isEmpty() || (m_hooks.mayReplace && !m_hooks.mayReplace()))
        return;
    const Result<DesignFileHeader> read = LoadTemplate(m_session.GetDesign(), path);
    if (!read.Ok()) {
        m_prompts.Message(Design::LoadFailure(path, read.Error()), QCoreApplication::applicationName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return;
    }
    if (m_hooks.replaced)
        m_hooks.replaced();
}

void TemplateCommands::OfferAtStart(bool designShown)
{
    if (TemplateSettings::OfferGalleryAtStart(designShown))
        NewFromTemplate();
}

void TemplateCommands::SaveAsTemplate()
{
    const Design& design = m_session.GetDesign();
    bool ok = false;
    // A design saved under a name offers that name: a template is mostly a card kept for later.
    const QString name = QInputDialog::getText(&m_window, tr("Save as Template"),
                                               tr("The template's name (it joins My templates in the gallery):"),
                                               QLineEdit::Normal, QFileInfo(design.FileName()).completeBaseName(), &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    const TemplateStore store = TemplateStore::Standard();
    // A template of one's own is work kept: it is replaced only when the user says so.
    if (store.HasOwn(name) &&
        m_prompts.Message(tr("There is a template named %1 already. Replace it?").arg(TemplateStore::SafeName(name)),
                          QCoreApplication::applicationName(), UserPrompts::Buttons::YesNo,
                          UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
        return;
    const TemplateStore::Saved saved = store.SaveOwn(design, name);
    if (!saved.entry) {
        m_prompts.Message(saved.failure, QCoreApplication::applicationName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Warning);
        return;
    }
    if (m_hooks.status)
        m_hooks.status(tr("Saved as the template %1").arg(saved.entry->name));
}

void TemplateCommands::MyStation()
{
    StationDialog dialog(m_session.Station(), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TemplateSettings::SetStation(dialog.Station());
    m_session.SetStation(dialog.Station());
}
