#pragma once
// Which running program wrote something: its process number, the machine it runs on, and when
// it started, so that a number the system handed to a newer process after the writer ended is
// not taken for the writer.

#include <QString>
#include <optional>

struct ProcessIdentity {
    qint64 pid = 0;
    QString host;
    // The boot and the start time of the process, where the system tells them; else empty.
    QString started;

    bool operator==(const ProcessIdentity&) const = default;

    // This process.
    static ProcessIdentity Current();
    // The process running now under pid on this machine; nullopt when there is none.
    static std::optional<ProcessIdentity> Running(qint64 pid);
    // True while the process runs. One on another machine cannot be seen from here and counts
    // as running.
    bool IsAlive() const;
};
