#pragma once
// Watches the open design's file for changes made by other programs (another copy of this one, a
// synchronising tool, an editor) and asks what to do: a design without unsaved changes is offered
// to be read again; one with unsaved changes can be read again, losing them, or kept, and then
// the next Save asks before it overwrites the other program's file. A removed file leaves the
// design open as unsaved, so that nothing is lost. The program's own saves are not reported.
//
// The system's file watcher says when to look; Check() also looks whenever it is called (when
// the window comes to the front), comparing the file's size and time with what was last seen.
// While a dialog is open over the window or a mouse button is held, the question waits for them.

#include "FileStamp.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>

class Design;
class DesignFiles;
class UserPrompts;

class DiskWatch : public QObject {
    Q_OBJECT
public:
    // files reads the design again when the user chooses so.
    DiskWatch(Design& design, UserPrompts& prompts, std::function<DesignFiles()> files, QObject* parent = nullptr);

    // The design is now the file at path as it is (read or just saved by this program); empty
    // for a design without a file.
    void Follow(const QString& path);
    // The design is the file at path as it was when stamped (a recovered design): later changes
    // are compared with that.
    void FollowFrom(const QString& path, const FileStamp& basis);
    // The file as the design is based on it.
    FileStamp Basis() const { return m_basis; }

    // Looks at the file now and asks when another program changed it since it was last seen.
    void Check();
    // Before Save writes path: false when another program changed it since the design was based
    // on it and the user chose not to overwrite it.
    bool MayOverwrite(const QString& path);

private:
    void Watch();
    QString Name() const;

    Design& m_design;
    UserPrompts& m_prompts;
    std::function<DesignFiles()> m_files;
    QString m_path;
    // What the design is based on, and what the file looked like when last looked at.
    FileStamp m_basis;
    FileStamp m_seen;
    QFileSystemWatcher m_watcher;
    // A file being replaced sends several signals in a row; one look follows them.
    QTimer m_settle;
    bool m_asking = false;
};
