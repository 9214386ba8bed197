/*
 * Takes the user through exporting contacts as picture files: settings dialog, preparation, a
 * question about existing files, a progress window and a closing message. Run returns the chosen
 * route only when the whole batch was written; an empty list, a refusal, a failure or a cancel
 * gives nothing. The hooks, where set, stand in for showing the dialog and opening the folder.
 */
#include "ExportPicturesCommand.h"

#include "PictureExportDialog.h"
#include "document/Design.h"
#include "export/PictureBatch.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QProgressDialog>
#include <QUrl>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }
}  // namespace

ExportPicturesCommand::ExportPicturesCommand(UserPrompts& prompts, QWidget& window, ExportPicturesHooks hooks)
    : m_prompts(prompts), m_window(window), m_hooks(std::move(hooks))
{
}

std::optional<QslRoute> ExportPicturesCommand::Run(const Design& design, const std::vector<const QSO*>& contacts,
                                                   int contactsPerCard, const StationDetails& station)
{
    if (contacts.empty())
        return std::nullopt;
    const PictureExportSettings last = PictureExportDialog::LastSettings(m_hooks.documentsFolder);
    PictureExportDialog dialog(last, PictureExportDialog::LastSentVia(), contacts, m_prompts, design.Face(), &m_window);
    dialog.SetHasBack(design.HasBack());
    const bool chosen = m_hooks.runDialog ? m_hooks.runDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (!chosen)
        return std::nullopt;
    PictureExportSettings settings = dialog.Settings();
    // A design without a back exports its front and leaves the sides chosen for the next two-sided one.
    PictureExportSettings next = settings;
    // The dialog's sides apply to this export alone; what is remembered keeps the earlier choice.
    if (!design.HasBack())
        next.sides = last.sides;
    // The route is stored only if the settings were, so at most one error is reported. Failing to
    // remember them is just a warning and the export goes on.
    Result<> kept = PictureExportDialog::SetLastSettings(next);
    if (kept.Ok())
        kept = PictureExportDialog::SetLastSentVia(dialog.SentVia());
    if (!kept.Ok())
        m_prompts.Message(SettingsFile::Failure(kept.Error()), AppName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Warning);
    // Filled in after the settings were stored, so the station passed in is not among what is
    // remembered.
    settings.station = station;
    const QString folder = QDir::toNativeSeparators(settings.folder);

    PictureBatch batch(design, contacts, contactsPerCard, settings);
    if (const Result<> prepared = batch.Prepare(); !prepared.Ok()) {
        m_prompts.Message(prepared.Error().reason, AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
        return std::nullopt;
    }
    // Asked once for the whole batch and before it runs; any answer but Yes ends the export with
    // no picture replaced.
    if (const int existing = batch.ExistingCount(); existing > 0) {
        const QString question =
            existing == 1 ? tr("Replace 1 existing picture?") : tr("Replace %1 existing pictures?").arg(existing);
        const QString where = tr("The folder %1 already has pictures of these names.").arg(folder);
        if (m_prompts.Message(question + QStringLiteral("\n\n") + where, AppName(), UserPrompts::Buttons::YesNo,
                              UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
            return std::nullopt;
    }

    QProgressDialog progress(&m_window);
    progress.setWindowTitle(AppName());
    // The progress callback lets events through during the export; modality keeps the user from
    // changing the design or contacts the batch refers to.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setRange(0, int(batch.Pictures().size()));
    progress.setMinimumDuration(0);
    // By default the dialog resets and hides itself on reaching its maximum; here it stays until
    // the batch has returned and it is closed below.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();
    const PictureBatch::Outcome outcome = batch.Run([&progress](int done, int total) {
        // `done` counts from 0, so the label names the next picture: 0 of 5 reads as picture 1. At
        // 5 of 5 the minimum keeps it from saying 6.
        progress.setLabelText(tr("Exporting picture %1 of %2").arg(std::min(done + 1, total)).arg(total));
        progress.setValue(done);
        // Without this a click on Cancel might not be noticed while the batch runs; the return
        // value then passes it on.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();

    // The folder on a line of its own: a long path then breaks at its own end, not inside a name.
    const int count = batch.WrittenCount();
    // The folder is put in last, so a percent sign in its name is not taken for a placeholder.
    const QString written = count == 1 ? tr("1 picture written into the folder\n%1").arg(folder)
                                       : tr("%1 pictures written into the folder\n%2").arg(count).arg(folder);
    if (outcome == PictureBatch::Outcome::Failed) {
        m_prompts.Message(batch.FailureText() + QStringLiteral("\n\n") + written, AppName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Error);
        return std::nullopt;
    }
    const QString text =
        outcome == PictureBatch::Outcome::Cancelled ? tr("Export cancelled: %1").arg(written) : written;
    // With these buttons, Yes is the answer that asks for the folder to be opened. A cancelled
    // export gets the offer too.
    if (m_prompts.Message(text, AppName(), UserPrompts::Buttons::OkOpenFolder, UserPrompts::Icon::Information) ==
        UserPrompts::Answer::Yes) {
        if (m_hooks.openFolder)
            m_hooks.openFolder(settings.folder);
        else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(settings.folder)))
            m_prompts.Message(
                tr("The folder %1 could not be opened: the desktop has no program for folders.").arg(folder), AppName(),
                UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    }
    // Pictures written before a cancel stay counted in the message, but the caller gets no route
    // for them.
    if (outcome != PictureBatch::Outcome::Written)
        return std::nullopt;
    return dialog.SentVia();
}
