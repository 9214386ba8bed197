#include "TemplateCommands.h"

#include "StationDialog.h"
#include "TemplateGallery.h"
#include "TemplateSettings.h"
#include "document/Session.h"
#include "document/TemplateCard.h"
#include "platform/UserPrompts.h"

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
    const StationDetails& own = m_session.Station();
    const StationDetails station = own.IsEmpty() ? SampleStation() : own;
    TemplateGallery gallery(store, contact, station, own.call, &m_window);
    gallery.SetShowAtStartup(TemplateSettings::ShowAtStartup());
    if (!gallery.Damaged().isEmpty() && m_hooks.status)
        m_hooks.status(tr("Templates left out, they cannot be read: %1").arg(gallery.Damaged().join(QStringLiteral("; "))));
    const bool chosen = gallery.exec() == QDialog::Accepted;
    TemplateSettings::SetShowAtStartup(gallery.ShowAtStartup());
    const QString path = gallery.ChosenPath();
    if (!chosen || path.isEmpty() || (m_hooks.mayReplace && !m_hooks.mayReplace()))
        return;
    const ReadResult<DesignFileHeader> read = LoadTemplate(m_session.GetDesign(), path, own.call);
    if (!read.Ok())
        m_prompts.Message(Design::LoadFailure(path, read.Error()), QCoreApplication::applicationName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
}

void TemplateCommands::OfferAtStart(bool designShown)
{
    if (TemplateSettings::OfferGalleryAtStart(designShown))
        NewFromTemplate();
}

void TemplateCommands::SaveAsTemplate()
{
    bool ok = false;
    const QString name = QInputDialog::getText(&m_window, tr("Save as Template"),
                                               tr("The template's name (it joins My templates in the gallery):"),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    const TemplateStore::Saved saved = TemplateStore::Standard().SaveOwn(m_session.GetDesign(), name);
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
