#include "DesignGuard.h"

#include "document/Session.h"
#include "platform/UserPrompts.h"
#include "ui/files/DesignFiles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }
}  // namespace

// An orphan copy as read back: its bytes, or why they are no design.
struct DesignGuard::Found {
    RecoveryEntry entry;
    QByteArray bytes;
    QString problem;
};

DesignGuard::DesignGuard(Session& session, UserPrompts& prompts, const QString& documents, const QString& folder,
                         std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent),
      m_design(session.GetDesign()),
      m_prompts(prompts),
      m_documents(documents),
      m_store(folder),
      m_writer(m_store),
      m_watch(m_design, prompts, [this] { return Files(); }),
      m_keeper(m_design, m_writer, interval, [this] { return m_watch.Basis(); })
{
    connect(&m_writer, &RecoveryWriter::failed, this, &DesignGuard::OnWriteFailed);
    // A print run can take long enough for the power to go; the work goes to disk first.
    connect(&session, &Session::runOptionsChanged, &m_keeper, &RecoveryKeeper::WriteNow);
    // Coming back to the window is when a user expects it to notice what another program did.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                CheckDisk();
        });
    m_watch.Follow(m_design.FileName());
}

DesignGuard::~DesignGuard() = default;

DesignFiles DesignGuard::Files() { return DesignFiles(m_design, m_prompts, m_documents, this); }

void DesignGuard::OnWriteFailed(const QString& reason)
{
    // Said once: the copies are a safety net, and a full or read-only disk is no reason to keep
    // interrupting the work.
    if (m_failureShown)
        return;
    m_failureShown = true;
    emit statusMessage(tr("Recovery copies cannot be written in %1: %2.").arg(m_store.Folder(), reason));
}

void DesignGuard::OfferOrphans()
{
    m_started = true;
    Offer(m_store.Orphans());
}

void DesignGuard::Replaced(const QString& path)
{
    m_watch.Follow(path);
    if (!m_started || path.isEmpty())
        return;
    std::vector<RecoveryEntry> orphans = m_store.Orphans();
    std::erase_if(orphans, [&path](const RecoveryEntry& entry) { return entry.design != path; });
    Offer(orphans);
}

void DesignGuard::Saved(const QString& path) { m_watch.Follow(path); }

bool DesignGuard::MayOverwrite(const QString& path) { return m_watch.MayOverwrite(path); }

void DesignGuard::Offer(const std::vector<RecoveryEntry>& orphans)
{
    if (orphans.empty())
        return;
    std::vector<Found> found;
    QStringList lines;
    const Found* newest = nullptr;
    for (const RecoveryEntry& entry : orphans) {
        Found copy{entry, {}, {}};
        const QString name = entry.design.isEmpty() ? tr("Untitled") : QFileInfo(entry.design).fileName();
        if (const ReadResult<QByteArray> read = m_store.ReadCopy(entry); !read.Ok()) {
            copy.problem = read.Error().Describe();
        } else if (const ReadResult<DesignFileHeader> probe = Design().LoadOwnBytes(*read); !probe.Ok()) {
            copy.problem = probe.Error().Describe();
        } else {
            copy.bytes = *read;
        }
        QString line = tr("%1, %2").arg(name, QLocale().toString(entry.saved.toLocalTime(), QLocale::ShortFormat));
        if (!copy.problem.isEmpty())
            line += tr(" (damaged: %1)").arg(copy.problem);
        lines << line;
        found.push_back(std::move(copy));
    }
    for (const Found& copy : found)
        if (!newest && copy.problem.isEmpty())
            newest = &copy;

    QString text = orphans.size() == 1 ? tr("%1 closed before 1 design was saved.").arg(AppName())
                                       : tr("%1 closed before %2 designs were saved.").arg(AppName()).arg(orphans.size());
    text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    if (orphans.size() > 1)
        text += QStringLiteral("\n\n") + tr("Recover opens the newest one that can be read; the others are kept.");
    switch (m_prompts.Choose(text, AppName(), {tr("Recover"), tr("Discard"), tr("Decide Later")},
                             UserPrompts::Icon::Warning)) {
    case 0:
        if (newest)
            Recover(newest->entry, newest->bytes);
        break;
    case 1:
        for (const RecoveryEntry& entry : orphans)
            m_writer.Discard(entry.copy);
        break;
    default: break;
    }
}

void DesignGuard::Recover(const RecoveryEntry& entry, const QByteArray& bytes)
{
    // The bytes were read as a design once already; they are the same bytes.
    if (!Files().MaySaveChanges() || !m_design.LoadOwnBytes(bytes).Ok())
        return;
    // A design whose file was removed since comes back without a name, like one never saved.
    const QString path = QFileInfo::exists(entry.design) ? entry.design : QString();
    m_design.SetFileName(path);
    m_design.MarkUnsaved();
    m_keeper.Adopt(entry.copy);
    m_watch.FollowFrom(path, entry.original);
}
