/*
 * Reads and writes one file through an unbuffered QFile, with a read-ahead block in front of it
 * for small reads. The named open functions all end in Open, which closes the previous file first.
 * Line, string and font reading is built on GetChar and Read, which take bytes from the block and
 * let Refill load the next one. Writing of every kind ends in Write, which first has DropReadAhead
 * hand back what was read but not yet taken. Close returns the object to its unopened state, ready
 * for another Open.
 */
#include "MevFile.h"

#include "platform/CodePage.h"
#include "platform/LogFontCodec.h"

#include <QFile>
#include <QtEndian>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace MEV_CLASS {

namespace {

// The longest piece ReadOemLine takes at once; the rest of a longer line comes with its next call.
constexpr int kOemLineBytes = 1024;

LogFontForm FormOf(bool ansi) { return ansi ? LogFontForm::Ansi : LogFontForm::Utf16; }

}  // namespace

MevFile::MevFile() = default;

// In a destructor a virtual call reaches this class's own Close, so an override in a derived class
// does not run here.
MevFile::~MevFile() { Close(); }

bool MevFile::Open(const QString& path, unsigned access, unsigned /*share*/, Disposition disposition,
                   unsigned /*flags*/, quintptr /*reserved*/)
{
    // The old file is given up before anything is checked, so a failed Open leaves no file open.
    Close();
    const bool read = access & AccessRead;
    const bool write = access & AccessWrite;
    if (!read && !write)
        return false;

    // Holds only how the file comes into being; whether it is read or written is added below. It
    // stays empty for OpenAlways, since Qt creates a missing file when opening for writing.
    QIODevice::OpenMode creation;
    switch (disposition) {
    case Disposition::CreateNew: creation = QIODevice::NewOnly; break;
    case Disposition::CreateAlways: creation = QIODevice::Truncate; break;
    case Disposition::OpenExisting: creation = QIODevice::ExistingOnly; break;
    case Disposition::OpenAlways: break;
    case Disposition::TruncateExisting: creation = QIODevice::ExistingOnly | QIODevice::Truncate; break;
    }

    auto file = std::make_unique<QFile>(path);
    QIODevice::OpenMode mode = QIODevice::Unbuffered | creation;
    if (write) {
        // Qt truncates a file it opens write-only; only reading as well keeps the content.
        const bool keeps = !(creation & (QIODevice::Truncate | QIODevice::NewOnly));
        // Write access with OpenExisting becomes ReadWrite, so the content survives; with
        // CreateAlways it stays WriteOnly, as the content goes anyway.
        mode |= read || keeps ? QIODevice::ReadWrite : QIODevice::WriteOnly;
    } else if (disposition == Disposition::OpenExisting) {
        mode |= QIODevice::ReadOnly;
    } else {
        // A handle that may only read creates and truncates nothing here; Windows does both
        // anyway, so the file is made ready through a handle that may write, then opened.
        if (disposition != Disposition::OpenAlways || !QFile::exists(path)) {
            QFile prepare(path);
            // CreateNew fails here on an existing file and TruncateExisting on a missing one. For
            // OpenAlways a failure is passed over, because the open below fails by itself if the
            // file is still not there.
            if (!prepare.open(QIODevice::WriteOnly | creation) && disposition != Disposition::OpenAlways)
                return false;
        }
        // The creation flags are left out on purpose: the file exists by now, so NewOnly would
        // refuse the very file just made.
        mode = QIODevice::Unbuffered | QIODevice::ReadOnly | QIODevice::ExistingOnly;
    }
    if (!file->open(mode))
        return false;
    m_hFile = std::move(file);
    // Records what the caller asked for, not the mode Qt was given: a write-only file may have
    // been opened as ReadWrite, and SystemRead must still refuse to read it.
    m_bCanRead = read;
    m_bCanWrite = write;
    return true;
}

bool MevFile::OpenRead(const QString& path) { return Open(path, AccessRead, ShareRead, Disposition::OpenExisting); }

bool MevFile::OpenReadWrite(const QString& path)
{
    return Open(path, AccessRead | AccessWrite, ShareRead | ShareWrite, Disposition::OpenExisting);
}

bool MevFile::Create(const QString& path) { return Open(path, AccessWrite, ShareWrite, Disposition::CreateAlways); }

bool MevFile::OpenAlways(const QString& path)
{
    return Open(path, AccessRead | AccessWrite, ShareRead | ShareWrite, Disposition::OpenAlways);
}

// Needs an open file, which GetChar and Read check before they get here. The end is noticed only
// when a read returns 0 bytes, so IsEof is still false just after the last byte was taken. Seek
// does not clear the flag; Close does.
qint64 MevFile::SystemRead(void* buffer, qint64 count)
{
    if (!m_bCanRead)
        return -1;
    const qint64 n = m_hFile->read(static_cast<char*>(buffer), count);
    if (n == 0)
        m_bEof = true;
    return n;
}

// Discards the current block, so it may be called only once every byte of it is taken. The
// position is noted before the read because that is where the block starts: a full first block
// leaves QFile at 65536 with m_readAheadStart at 0. On failure the block is empty and the next
// read tries again.
bool MevFile::Refill()
{
    if (!m_readAhead)
        m_readAhead = std::make_unique<char[]>(kReadAhead);
    const qint64 at = m_hFile->pos();
    m_readAheadPos = m_readAheadLen = 0;
    const qint64 n = SystemRead(m_readAhead.get(), kReadAhead);
    if (n <= 0)
        return false;
    m_readAheadStart = at;
    m_readAheadLen = static_cast<int>(n);
    return true;
}

bool MevFile::DropReadAhead()
{
    // With 100 bytes in the block and 10 taken, QFile stands 90 bytes too far and is moved back by
    // 90.
    const int unread = m_readAheadLen - m_readAheadPos;
    m_readAheadPos = m_readAheadLen = 0;
    return unread == 0 || m_hFile->seek(m_hFile->pos() - unread);
}

int MevFile::GetChar()
{
    if (!m_hFile)
        return -1;
    if (m_readAheadPos == m_readAheadLen && !Refill())
        return -1;
    // The cast keeps byte 0xFF at 255; as a signed char it would become -1 and look like the end
    // of the file.
    return static_cast<unsigned char>(m_readAhead[m_readAheadPos++]);
}

int MevFile::GetWChar()
{
    char bytes[2];
    // A single byte left at the end is consumed and lost, and the result is -1.
    if (Read(bytes, 2) != 2)
        return -1;
    return qFromLittleEndian<quint16>(bytes);
}

// Loops until count bytes are there, taking what the block holds before asking for more. A short
// result means the file ended or a read failed; the return value does not tell which.
qint64 MevFile::Read(void* buffer, qint64 count)
{
    if (!m_hFile || !buffer || count <= 0)
        return 0;
    auto* out = static_cast<char*>(buffer);
    qint64 done = 0;
    while (done < count) {
        if (m_readAheadPos < m_readAheadLen) {
            const qint64 take = qMin<qint64>(count - done, m_readAheadLen - m_readAheadPos);
            std::memcpy(out + done, m_readAhead.get() + m_readAheadPos, static_cast<size_t>(take));
            m_readAheadPos += static_cast<int>(take);
            done += take;
        } else if (count - done >= kReadAhead) {
            // Large blocks go straight to the caller's buffer; copying them twice gains nothing.
            const qint64 n = SystemRead(out + done, count - done);
            if (n <= 0)
                break;
            done += n;
        } else if (!Refill()) {
            break;
        }
    }
    return done;
}

// A blank line returns 0, the end of the file -1. If the line fills max exactly, its LF is left
// over: "abc" and LF with max 3 gives 3, and the next call gives 0 for the LF alone.
int MevFile::ReadLineW(char16_t* buffer, int max)
{
    if (!buffer || max < 0)
        return -1;
    int stored = 0;
    while (stored < max) {
        const int unit = GetWChar();
        if (unit < 0) {
            if (stored == 0) {
                buffer[0] = 0;
                return -1;
            }
            break;
        }
        // Every CR is dropped, not just one before LF, and none counts towards max.
        if (unit == '\r')
            continue;
        if (unit == '\n')
            break;
        buffer[stored++] = static_cast<char16_t>(unit);
    }
    buffer[stored] = 0;
    return stored;
}

// Works on bytes as ReadLineW does on units, including the terminating zero, so buffer must hold
// max + 1 bytes.
int MevFile::ReadLineBytes(char* buffer, int max, bool keepCr)
{
    if (!buffer || max < 0)
        return -1;
    int stored = 0;
    while (stored < max) {
        const int ch = GetChar();
        if (ch < 0) {
            if (stored == 0) {
                buffer[0] = 0;
                return -1;
            }
            break;
        }
        if (ch == '\r' && !keepCr)
            continue;
        if (ch == '\n')
            break;
        buffer[stored++] = static_cast<char>(ch);
    }
    buffer[stored] = 0;
    return stored;
}

int MevFile::ReadLine(char* buffer, int max) { return ReadLineBytes(buffer, max, false); }

int MevFile::ReadLineRaw(char* buffer, int max) { return ReadLineBytes(buffer, max, true); }

qint64 MevFile::ReadLogFont(LogFont& font, bool ansi)
{
    // Sized for the larger of the two forms, so either fits.
    char record[LogFontBytes(LogFontForm::Utf16)] = {};
    const qint64 size = LogFontBytes(FormOf(ansi));
    const qint64 n = Read(record, size);
    // After a short read the font keeps its former values.
    if (n == size)
        DecodeLogFont(std::span<const char>(record, size), FormOf(ansi), font);
    return n;
}

// Returns 0 for a failed write as well as for nothing to write. If the position cannot be handed
// back, nothing is written, since the bytes would land beyond the caller's position.
qint64 MevFile::Write(const void* buffer, qint64 count)
{
    if (!m_hFile || !buffer || count <= 0 || !m_bCanWrite)
        return 0;
    if (!DropReadAhead())
        return 0;
    return qMax<qint64>(m_hFile->write(static_cast<const char*>(buffer), count), 0);
}

qint64 MevFile::PrintfW(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    // Two bytes for each UTF-16 unit, low byte first: "AB" becomes 41 00 42 00.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
    return Write(bytes.constData(), bytes.size());
}

qint64 MevFile::Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up an argument list, so it works on a copy and the original remains for the
    // real formatting.
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (size <= 0) {
        va_end(args);
        return qMax(size, 0);
    }
    // One byte more than the text, for the zero that vsnprintf adds; that zero is not written to
    // the file.
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    Write(text.data(), size);
    return size;
}

qint64 MevFile::WriteLogFont(const LogFont& font, bool ansi)
{
    char record[LogFontBytes(LogFontForm::Utf16)] = {};
    EncodeLogFont(font, FormOf(ansi), record);
    return Write(record, LogFontBytes(FormOf(ansi)));
}

qint64 MevFile::WriteUnicodeMark()
{
    const char ff = '\xFF';
    const char fe = '\xFE';
    return Write(&ff, 1) + Write(&fe, 1);
}

// The result is the count the file declares, even when fewer bytes arrive, so it does not prove
// that the text is complete. The text ends at the first zero in either form, though all bytes that
// were counted are consumed.
qint64 MevFile::ReadString(QString& text, bool ansi)
{
    text.clear();
    char countBytes[4];
    if (Read(countBytes, 4) != 4)
        return 0;
    const quint32 declared = qFromLittleEndian<quint32>(countBytes);
    if (declared == 0)
        return 0;

    // The count is whatever the file says; the buffer grows only with bytes that really
    // arrive, so a corrupt count of gigabytes costs no more than the file holds.
    QByteArray bytes;
    qint64 remaining = declared;
    while (remaining > 0) {
        const qint64 step = qMin<qint64>(remaining, kReadAhead);
        const qsizetype at = bytes.size();
        bytes.resize(at + step);
        const qint64 n = Read(bytes.data() + at, step);
        // Cuts off the part of the step that was not filled, so that no uninitialised bytes are
        // decoded.
        bytes.resize(at + qMax<qint64>(n, 0));
        if (n < step)
            break;
        remaining -= n;
    }

    if (ansi) {
        text = DecodeAnsiText(QByteArrayView(bytes.constData(), qstrnlen(bytes.constData(), bytes.size())));
    } else {
        // An odd last byte fills the low half of a unit whose high half stays zero.
        const qsizetype units = (bytes.size() + 1) / 2;
        text.reserve(units);
        for (qsizetype i = 0; i < units; ++i) {
            const auto low = static_cast<unsigned char>(bytes[2 * i]);
            const auto high = 2 * i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[2 * i + 1]) : 0;
            const char16_t unit = static_cast<char16_t>(low | (high << 8));
            if (unit == 0)
                break;
            text.append(QChar(unit));
        }
    }
    return declared;
}

// Writes the UTF-16 form that ReadString reads with ansi false. The count is in bytes and includes
// a two-byte zero: "AB" gives 2 * 2 + 2 = 6. An empty text is a count of 0 with no terminator
// after it. The result leaves out the four count bytes.
qint64 MevFile::WriteString(const QString& text)
{
    char countBytes[4];
    if (text.isEmpty()) {
        qToLittleEndian<quint32>(0, countBytes);
        Write(countBytes, 4);
        return 0;
    }
    const qint64 size = 2 * text.size() + 2;
    qToLittleEndian<quint32>(static_cast<quint32>(size), countBytes);
    Write(countBytes, 4);
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
    return Write(bytes.constData(), bytes.size());
}

// Unlike ReadLine it has no length limit, so a whole line always comes in one call. CR bytes are
// not counted in the result.
int MevFile::ReadLineConverted(QString& text)
{
    text.clear();
    int taken = 0;
    for (;;) {
        const int ch = GetChar();
        if (ch < 0)
            return taken == 0 ? -1 : taken;
        if (ch == '\r')
            continue;
        if (ch == '\n')
            return taken;
        // A byte on its own is never a whole UTF-8 sequence unless it is ASCII.
        text.append(DecodeWindows1252(static_cast<unsigned char>(ch)));
        ++taken;
    }
}

int MevFile::ReadOemLine(QString& text)
{
    char line[kOemLineBytes + 1];
    // A blank line (0) and the end of the file (-1) both give an empty text; only the returned
    // number tells them apart.
    const int n = ReadLine(line, kOemLineBytes);
    text = n > 0 ? DecodeOemText(QByteArrayView(line, n)) : QString();
    return n;
}

bool MevFile::Flush() { return m_hFile && m_hFile->flush(); }

// Does nothing harmful when no file is open, which Open relies on. The result is true even if
// flushing failed. The read-ahead memory is kept for the next file; only its contents are
// forgotten.
bool MevFile::Close()
{
    if (m_hFile) {
        Flush();
        m_hFile->close();
    }
    m_hFile.reset();
    m_bEof = false;
    m_bCanRead = m_bCanWrite = false;
    m_readAheadPos = m_readAheadLen = 0;
    m_readAheadStart = 0;
    return true;
}

// For example, with a block from position 0 holding 100 bytes, 10 of them taken, -1 from Current
// gives 10 - 1 = 9; only m_readAheadPos changes and the system is not asked.
qint64 MevFile::Seek(qint64 distance, SeekMethod method)
{
    if (!m_hFile)
        return 0;
    qint64 base = 0;
    switch (method) {
    case SeekMethod::Begin: break;
    case SeekMethod::Current: base = m_readAheadLen > 0 ? m_readAheadStart + m_readAheadPos : m_hFile->pos(); break;
    case SeekMethod::End: base = m_hFile->size(); break;
    default: return -1;
    }
    qint64 target;
    // The sum is checked for overflow first, as signed overflow is undefined. A target past the
    // end of the file is not refused here.
    if (__builtin_add_overflow(base, distance, &target) || target < 0)
        return -1;
    // Giving back a byte, the reader's everyday move, stays inside the block already read.
    if (m_readAheadLen > 0 && target >= m_readAheadStart && target <= m_readAheadStart + m_readAheadLen) {
        m_readAheadPos = static_cast<int>(target - m_readAheadStart);
        return target;
    }
    // The block no longer matches the new position, so it is dropped before the jump, and stays
    // dropped if the jump fails.
    m_readAheadPos = m_readAheadLen = 0;
    if (!m_hFile->seek(target))
        return -1;
    return target;
}

bool MevFile::IsOpen() const { return m_hFile != nullptr; }

bool MevFile::IsEof() const { return m_bEof; }

}  // namespace MEV_CLASS
