#pragma once
// The one way this program writes a file: whole, or not at all.
//
// The bytes go into a new file beside the target, in the same folder, and only once every byte
// reached the disk (each write checked, then fsync and close checked) is the new file renamed
// over the target's name. A full disk, a quota or an unplugged stick therefore fail with the
// system's reason ("No space left on device") and leave the earlier file whole. The rename
// replaces the name itself: when the name is a symbolic link, the link is replaced and whatever
// it pointed at is never written, so a link planted in a folder cannot make the program write
// outside it.
//
// The writer is a QIODevice, so that streaming writers (the PDF writer, the image writer) can
// write through it; after the first failed write every later one fails too, and Commit says why.

#include "Result.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

class WholeFileWriter final : public QIODevice {
public:
    explicit WholeFileWriter(QString path);
    // A file that was not committed is removed; the target stays as it was.
    ~WholeFileWriter() override;

    const QString& Path() const { return m_path; }

    // Makes the new file beside the target and opens the device for writing. Fails at the Open
    // stage when the folder takes no new file or the target is a folder.
    Result<> Open();
    // Puts the new file in the target's place, when everything written reached the disk. On
    // failure the new file is removed and the target is as it was.
    Result<> Commit();
    // Removes the new file; the target stays as it was.
    void Cancel();
    // The first failure since Open, if any.
    const std::optional<IoError>& Failure() const { return m_failure; }

    // The same as Cancel: a writer is only ever finished by Commit.
    void close() override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(IoError::Stage stage, int error);
    void Discard();

    QString m_path;
    QByteArray m_temporary;  // the new file's path, encoded for the system
    int m_fd = -1;
    // What a simulated full disk still takes of this file; negative for no limit.
    qint64 m_room = -1;
    std::optional<IoError> m_failure;
};

// Writes bytes as the file at path, whole or not at all.
Result<> WriteWholeFile(const QString& path, QByteArrayView bytes);

// Whether a file can be written at path: the new file is made beside it and removed again.
// Nothing is written at path.
Result<> CheckWritable(const QString& path);

// For tests: while one lives, every file the program writes in the folder (or a folder within it)
// is written as onto a disk that is full once the file holds `room` bytes: the write that would
// pass it is short, and fails with "No space left on device". Files opened before it was made,
// and files elsewhere, are not affected.
class SimulatedFullDisk {
public:
    explicit SimulatedFullDisk(const QString& folder, qint64 room = 0);
    ~SimulatedFullDisk();
    SimulatedFullDisk(const SimulatedFullDisk&) = delete;
    SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
};
