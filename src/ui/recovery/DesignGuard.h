#pragma once
// Keeps the open design safe from what happens outside the program: a recovery copy while it has
// unsaved changes, offered again after the program, the desktop or the power went away before it
// was saved; and a watch on its file for changes made by other programs.
//
// At start-up, and whenever a design is opened, the copies left by programs that ended without
// saving are offered: Recover makes the newest readable one the open design, with its file's
// name and unsaved (Save writes the file, asking first when another program wrote it since);
// Discard removes them; Decide Later keeps them for the next time. A damaged copy is listed with
// what is wrong with it and can only be discarded. The Recovery Copies dialog lists them too, to
// recover or discard one at a time, and sets the time between copies. A recovery folder that
// cannot be written is said once on the status bar and otherwise left alone.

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

    // An orphan copy as read back: its design, or why it is none.
    struct Waiting {
        RecoveryEntry entry;
        QByteArray bytes;
        // Empty when the bytes are a design.
        QString problem;
        // How the copy is listed: the design's name and the copy's time, and what is wrong with it.
        QString Line() const;
    };

    // Start-up, once the window shows the first design: offers the orphan copies. From then on,
    // opening a design offers its orphan copy.
    void OfferOrphans();
    // The orphan copies, newest first.
    std::vector<Waiting> WaitingCopies();
    // Makes the copy the open design, after the question about unsaved changes; false when the
    // user kept the open one or the copy could not be had (the user was told why).
    bool Recover(const Waiting& copy);
    void Discard(const Waiting& copy);
    // The least time between two copies; 0 writes none. Kept as the setting for later starts.
    std::chrono::milliseconds Interval() const { return m_keeper.Interval(); }
    void SetInterval(std::chrono::milliseconds interval);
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
    Waiting ReadBack(const RecoveryEntry& entry) const;
    // The store's orphans; none when its index cannot be read, which is said once.
    std::vector<RecoveryEntry> Orphans();
    void Offer(const std::vector<RecoveryEntry>& orphans);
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
    bool m_indexFailureShown = false;
};
