/*
 * Turns each request into a job for one pool thread, which calls the store and emits failed when
 * the result is an error. Only these jobs touch the copy's name, so it needs no lock, and a job
 * sees the name that the jobs before it left.
 */
#include "RecoveryWriter.h"

#include "RecoveryStore.h"

RecoveryWriter::RecoveryWriter(RecoveryStore& store, QObject* parent) : QObject(parent), m_store(store)
{
    // One thread keeps the work in the order it was asked for.
    m_pool.setMaxThreadCount(1);
    // A negative timeout keeps the idle thread from ending between copies.
    m_pool.setExpiryTimeout(-1);
}

RecoveryWriter::~RecoveryWriter() { m_pool.waitForDone(); }

void RecoveryWriter::Post(std::function<void()> work) { m_pool.start(std::move(work)); }

void RecoveryWriter::Report(const Result<>& done)
{
    if (!done.Ok())
        emit failed(done.Error().Describe());
}

void RecoveryWriter::Write(const QString& design, const QByteArray& bytes, const FileStamp& original)
{
    Post([this, design, bytes, original] { Report(m_store.Write(&m_copy, design, bytes, original)); });
}

void RecoveryWriter::Remove()
{
    Post([this] {
        // Tested when the job runs, so a write still queued at the time of asking is counted.
        if (m_copy.isEmpty())
            return;
        Report(m_store.Remove(m_copy));
        m_copy.clear();
    });
}

void RecoveryWriter::Discard(const QString& copy)
{
    Post([this, copy] { Report(m_store.Remove(copy)); });
}

void RecoveryWriter::Adopt(const QString& copy)
{
    Post([this, copy] { m_copy = copy; });
}

void RecoveryWriter::WaitForDone() { m_pool.waitForDone(); }
