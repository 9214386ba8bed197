#pragma once
// Writes this program's recovery copy away from the window's thread, so that editing never waits
// for the disk: the design is turned into bytes where it lives and handed over, and the writes
// and removals run one after another, in the order asked, on a thread of their own. The copy's
// name stays with the writer until the copy is removed. Going away, the writer finishes what it
// was asked first.

#include "FileStamp.h"
#include "platform/Result.h"

#include <QObject>
#include <QThreadPool>
#include <functional>

class RecoveryStore;

class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    // The store outlives the writer. Its changes run under the folder's lock, so the window's
    // thread may claim a copy while the writer's thread writes another.
    explicit RecoveryWriter(RecoveryStore& store, QObject* parent = nullptr);
    ~RecoveryWriter() override;

    // Writes the copy of the design (its file, or empty for one never saved).
    void Write(const QString& design, const QByteArray& bytes, const FileStamp& original);
    // Removes the copy, when there is one.
    void Remove();
    // Removes an orphan copy the user chose to discard.
    void Discard(const QString& copy);
    // Takes the copy, claimed in the store already, as this program's own: later writes replace
    // it, and a save or a normal close removes it.
    void Adopt(const QString& copy);
    // Returns once everything asked so far is done.
    void WaitForDone();

signals:
    // A write or removal failed; delivered on the thread the writer lives in.
    void failed(const QString& reason);

private:
    void Post(std::function<void()> work);
    void Report(const Result<>& done);

    RecoveryStore& m_store;
    // The copy's name; read and written by the queued work only.
    QString m_copy;
    QThreadPool m_pool;
};
