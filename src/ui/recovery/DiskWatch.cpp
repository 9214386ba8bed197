#include "DiskWatch.h"

#include "document/Design.h"
#include "platform/UserPrompts.h"
#include "ui/files/DesignFiles.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {
constexpr int kSettleMs = 300;

QString AppName() { return QCoreApplication::applicationName(); }
}  // namespace

DiskWatch::DiskWatch(Design& design, UserPrompts& prompts, std::function<DesignFiles()> files, QObject* parent)
    : QObject(parent), m_design(design), m_prompts(prompts), m_files(std::move(files))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatch::Check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
}

QString DiskWatch::Name() const { return QFileInfo(m_path).fileName(); }

void DiskWatch::Follow(const QString& path) { FollowFrom(path, FileStamp::Of(path)); }

void DiskWatch::FollowFrom(const QString& path, const FileStamp& basis)
{
    m_path = path;
    m_basis = basis;
    m_seen = FileStamp::Of(path);
    Watch();
}

void DiskWatch::Watch()
{
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    if (m_path.isEmpty())
        return;
    // A file replaced by renaming another over it is a new file the watch no longer follows, so
    // the folder is watched too, and the file again each time it is seen.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void DiskWatch::Check()
{
    if (m_asking || m_path.isEmpty())
        return;
    const FileStamp now = FileStamp::Of(m_path);
    if (now == m_seen)
        return;
    // Reading the file again under an open dialog (a property sheet, the print run) or a drag
    // would take the elements away from under them; the question waits until they are done.
    if (QGuiApplication::modalWindow() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_settle.start();
        return;
    }
    m_seen = now;
    Watch();
    m_asking = true;
    bool reload = false;
    if (!now.exists) {
        // Nothing to read back: the design stays, and counts as unsaved until it is written again.
        m_prompts.Message(
            tr("%1 was removed by another program. The card stays open; Save writes it again.").arg(Name()), AppName(),
            UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        m_design.MarkUnsaved();
    } else if (!m_design.IsModified()) {
        reload =
            m_prompts.Message(tr("%1 was changed by another program. Reload?").arg(Name()), AppName(),
                              UserPrompts::Buttons::YesNo, UserPrompts::Icon::Question) == UserPrompts::Answer::Yes;
    } else {
        // Enter keeps the user's changes: a key pressed while typing must not throw them away.
        reload = m_prompts.Choose(
                     tr("%1 was changed by another program. Reload and lose your changes, or keep yours?").arg(Name()),
                     AppName(), {tr("&Reload"), tr("&Keep Mine")}, UserPrompts::Icon::Warning, 1) == 0;
    }
    m_asking = false;
    if (!reload)
        return;
    if (const Result<> opened = m_files().OpenDesign(m_path); !opened.Ok())
        m_prompts.Message(Design::LoadFailure(m_path, opened.Error()), AppName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Error);
}

bool DiskWatch::MayOverwrite(const QString& path)
{
    if (path != m_path)
        return true;
    const FileStamp now = FileStamp::Of(path);
    if (!now.exists || now == m_basis)
        return true;
    return m_prompts.Message(
               tr("%1 was changed by another program since you opened it. Replace it with your design?").arg(Name()),
               AppName(), UserPrompts::Buttons::YesNo, UserPrompts::Icon::Warning) == UserPrompts::Answer::Yes;
}
