#include "DesignGuard.h"

#include "RecoverySettings.h"
#include "document/Session.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"
#include "ui/files/DesignFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>

namespace {
QString AppName() { return QCoreApplication::applicationName(); }

// A question lists this many copies; a folder holding more was filled by something else, and
// the Recovery Copies dialog lists them all.
constexpr std::size_t kListedCopies = 10;
}  // namespace

QString DesignGuard::Waiting::Line() const
{
    const QString name = entry.design.isEmpty() ? tr("Untitled") : QFileInfo(entry.design).fileName();
    QString line = tr("%1, %2").arg(name, QLocale().toString(entry.saved.toLocalTime(), QLocale::ShortFormat));
    if (!problem.isEmpty())
        line += tr(" (damaged: %1)").arg(problem);
    return line;
}

DesignGuard::DesignGuard(Session& session, UserPrompts& prompts, const QString& documents, const QString& folder,
                         std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), m_design(session.GetDesign()), m_prompts(prompts), m_documents(documents), m_store(folder),
      m_writer(m_store), m_watch(m_design, prompts, [this] { return Files(); }),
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

std::vector<RecoveryEntry> DesignGuard::Orphans()
{
    Result<std::vector<RecoveryEntry>> orphans = m_store.Orphans();
    if (orphans.Ok())
        return std::move(*orphans);
    // Said once, as a failed write is: the copies it lists wait until the index can be read.
    if (!m_indexFailureShown) {
        m_indexFailureShown = true;
        emit statusMessage(tr("The recovery copies cannot be offered: %1.")
                               .arg(orphans.Error().Message(
                                   QDir(m_store.Folder()).filePath(QLatin1String(RecoveryIndex::kIndexName)))));
    }
    return {};
}

void DesignGuard::OfferOrphans()
{
    m_started = true;
    Offer(Orphans());
}

void DesignGuard::Replaced(const QString& path)
{
    m_watch.Follow(path);
    if (!m_started || path.isEmpty())
        return;
    std::vector<RecoveryEntry> orphans = Orphans();
    std::erase_if(orphans, [&path](const RecoveryEntry& entry) { return entry.design != path; });
    Offer(orphans);
}

void DesignGuard::Saved(const QString& path) { m_watch.Follow(path); }

bool DesignGuard::MayOverwrite(const QString& path) { return m_watch.MayOverwrite(path); }

DesignGuard::Waiting DesignGuard::ReadBack(const RecoveryEntry& entry) const
{
    Waiting copy{entry, {}, {}};
    if (const Result<QByteArray> read = m_store.ReadCopy(entry); !read.Ok())
        copy.problem = read.Error().Describe();
    else if (const Result<DesignFileHeader> probe = Design().LoadOwnBytes(*read); !probe.Ok())
        copy.problem = probe.Error().Describe();
    else
        copy.bytes = *read;
    return copy;
}

std::vector<DesignGuard::Waiting> DesignGuard::WaitingCopies()
{
    std::vector<Waiting> copies;
    for (const RecoveryEntry& entry : Orphans())
        copies.push_back(ReadBack(entry));
    return copies;
}

void DesignGuard::Offer(const std::vector<RecoveryEntry>& orphans)
{
    if (orphans.empty())
        return;
    std::vector<Waiting> found;
    QStringList lines;
    for (const RecoveryEntry& entry : orphans) {
        found.push_back(ReadBack(entry));
        if (lines.size() < qsizetype(kListedCopies))
            lines << found.back().Line();
    }
    if (orphans.size() > kListedCopies)
        lines << tr("and %1 more").arg(orphans.size() - kListedCopies);
    const auto newest =
        std::find_if(found.begin(), found.end(), [](const Waiting& copy) { return copy.problem.isEmpty(); });

    QString text = orphans.size() == 1
                       ? tr("%1 closed before 1 design was saved.").arg(AppName())
                       : tr("%1 closed before %2 designs were saved.").arg(AppName()).arg(orphans.size());
    text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    if (orphans.size() > 1 && newest != found.end())
        text += QStringLiteral("\n\n") +
                tr("Recover opens the newest one that can be read; the others wait in File > Recovery Copies.");
    // A copy that cannot be read can only go, or wait for a program that reads it.
    QStringList buttons{tr("&Discard"), tr("Decide &Later")};
    if (newest != found.end())
        buttons.prepend(tr("&Recover"));
    const QString chosen = buttons.value(m_prompts.Choose(text, AppName(), buttons, UserPrompts::Icon::Warning));
    if (chosen == tr("&Recover")) {
        Recover(*newest);
    } else if (chosen == tr("&Discard")) {
        for (const Waiting& copy : found)
            Discard(copy);
    }
}

bool DesignGuard::Recover(const Waiting& copy)
{
    if (!copy.problem.isEmpty() || !Files().MaySaveChanges())
        return false;
    // Another copy of the program may have offered the same copy and recovered it first; only
    // one of them may keep it.
    if (const Result<> claimed = m_store.Claim(copy.entry.copy); !claimed.Ok()) {
        m_prompts.Message(tr("%1 cannot be recovered: %2.").arg(copy.Line(), claimed.Error().Describe()), AppName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return false;
    }
    // The bytes were read as a design once already; they are the same bytes.
    const Result<DesignFileHeader> read = m_design.LoadOwnBytes(copy.bytes);
    if (!read.Ok())
        return false;
    // A design whose file was removed since comes back without a name, like one never saved; so
    // does one of which a part could not be read, lest a save put the rest over the file.
    const QString path = QFileInfo::exists(copy.entry.design) && read->leftOut.empty() ? copy.entry.design : QString();
    m_design.SetFileName(path);
    m_design.MarkUnsaved();
    m_keeper.Adopt(copy.entry.copy);
    m_watch.FollowFrom(path, copy.entry.original);
    if (!read->leftOut.empty()) {
        m_prompts.Message(tr("Part of %1 could not be read and was left out:\n\n%2")
                              .arg(copy.Line(), Design::LeftOutParts(read->leftOut)),
                          AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
    }
    return true;
}

void DesignGuard::Discard(const Waiting& copy) { m_writer.Discard(copy.entry.copy); }

void DesignGuard::SetInterval(std::chrono::milliseconds interval)
{
    // The interval holds for this run all the same; only a later start would not know it.
    if (const Result<> kept = RecoverySettings::SetInterval(interval); !kept.Ok())
        emit statusMessage(SettingsFile::Failure(kept.Error()));
    m_keeper.SetInterval(interval);
}
