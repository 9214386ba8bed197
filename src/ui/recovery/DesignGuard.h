#pragma once
// Keeps the open design safe from what happens outside the program: a recovery copy while it has
// unsaved changes, offered again after the program, the desktop or the power went away before it
// was saved; and a watch on its file for changes made by other programs.
//
// At start-up, and whenever a design is opened, the copies left by programs that ended without
// saving are offered: Recover makes the newest readable one the open design, with its file's
// name and unsaved (Save writes the file, asking first when another program wrote it since);
// Discard removes them; Decide Later keeps them for the next time. A damaged copy is listed with
// what is wrong with it and can only be discarded. A recovery folder that cannot be written is
// said once on the status bar and otherwise left alone.

#include "DiskWatch.h"
#include "RecoveryKeeper.h"
#include "RecoveryStore.h"
#include "RecoveryWriter.h"
#include "ui/files/DesignFileEvents.h"

#include <QObject>

class DesignFiles;
class Session;
class UserPrompts;

class DesignGuard : public QObject, public DesignFileEvents {
    Q_OBJECT
public:
    // documents: where the file dialogs of a Save asked for start. interval: see RecoveryKeeper.
    DesignGuard(Session& session, UserPrompts& prompts, const QString& documents, const QString& folder,
                std::chrono::milliseconds interval, QObject* parent = nullptr);
    ~DesignGuard() override;

    // Start-up, once the window shows the first design: offers the orphan copies. From then on,
    // opening a design offers its orphan copy.
    void OfferOrphans();
    // Looks whether another program changed the open design's file (the window came to the front).
    void CheckDisk() { m_watch.Check(); }
    // Returns once the copies asked for so far are written or removed.
    void WaitForWrites() { m_writer.WaitForDone(); }

    // DesignFileEvents
    void Replaced(const QString& path) override;
    void Saved(const QString& path) override;
    bool MayOverwrite(const QString& path) override;

signals:
    // A passing message for the status bar.
    void statusMessage(const QString& text);

private:
    struct Found;
    void Offer(const std::vector<RecoveryEntry>& orphans);
    void Recover(const RecoveryEntry& entry, const QByteArray& bytes);
    void OnWriteFailed(const QString& reason);
    DesignFiles Files();

    Design& m_design;
    UserPrompts& m_prompts;
    QString m_documents;
    RecoveryStore m_store;
    RecoveryWriter m_writer;
    DiskWatch m_watch;
    RecoveryKeeper m_keeper;
    bool m_started = false;
    bool m_failureShown = false;
};
