#pragma once
// Keeps a recovery copy of the open design while it has unsaved changes: written a while after a
// change (never more often than the interval), at once when asked (before a print run), and
// removed when the design is saved, replaced by another or the program closes normally. An
// interval of 0 writes no copies at all.

#include "FileStamp.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class Design;
class RecoveryWriter;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // original: the design's file as the design is based on it, recorded with each copy.
    RecoveryKeeper(Design& design, RecoveryWriter& writer, std::chrono::milliseconds interval,
                   std::function<FileStamp()> original, QObject* parent = nullptr);
    // A normal close: the copy goes.
    ~RecoveryKeeper() override;

    // Writes the copy now when the design changed since the last one.
    void WriteNow();
    // The design was just restored from the orphan copy, which now keeps it.
    void Adopt(const QString& copy);
    std::chrono::milliseconds Interval() const;
    // From now on; 0 also removes the copy there is.
    void SetInterval(std::chrono::milliseconds interval);

private:
    void OnCleanChanged(bool clean);
    void OnEdited();

    Design& m_design;
    RecoveryWriter& m_writer;
    std::function<FileStamp()> m_original;
    QTimer m_timer;
    // Changed since the last copy.
    bool m_pending = false;
};
