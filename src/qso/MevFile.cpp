#include "MevFile.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace MEV_CLASS {

namespace {

constexpr int kUnicodeLogFontBytes = 92;
constexpr int kAnsiLogFontBytes = 60;
constexpr int kLogFontFixedBytes = 28;  // five 32-bit fields and eight bytes
constexpr int kOemLineBytes = 1024;

void PutInt32(char* at, std::int32_t value) { qToLittleEndian(value, at); }
std::int32_t GetInt32(const char* at) { return qFromLittleEndian<std::int32_t>(at); }

void PutLogFontFixed(char* at, const LogFont& f)
{
    PutInt32(at, f.lfHeight);
    PutInt32(at + 4, f.lfWidth);
    PutInt32(at + 8, f.lfEscapement);
    PutInt32(at + 12, f.lfOrientation);
    PutInt32(at + 16, f.lfWeight);
    const std::uint8_t bytes[8] = {f.lfItalic,       f.lfUnderline,     f.lfStrikeOut, f.lfCharSet,
                                   f.lfOutPrecision, f.lfClipPrecision, f.lfQuality,   f.lfPitchAndFamily};
    std::memcpy(at + 20, bytes, sizeof bytes);
}

void GetLogFontFixed(const char* at, LogFont& f)
{
    f.lfHeight = GetInt32(at);
    f.lfWidth = GetInt32(at + 4);
    f.lfEscapement = GetInt32(at + 8);
    f.lfOrientation = GetInt32(at + 12);
    f.lfWeight = GetInt32(at + 16);
    const auto* b = reinterpret_cast<const std::uint8_t*>(at + 20);
    f.lfItalic = b[0];
    f.lfUnderline = b[1];
    f.lfStrikeOut = b[2];
    f.lfCharSet = b[3];
    f.lfOutPrecision = b[4];
    f.lfClipPrecision = b[5];
    f.lfQuality = b[6];
    f.lfPitchAndFamily = b[7];
}

// A face name has room for 31 bytes and its terminator; a cut never splits a UTF-8 sequence.
QByteArray AnsiFaceName(const QString& name)
{
    QByteArray bytes = EncodeAnsiText(name);
    const qsizetype room = LogFont::kFaceNameCapacity - 1;
    if (bytes.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    return bytes;
}

} // namespace

MevFile::MevFile() = default;

MevFile::~MevFile()
{
    Close();
}

bool MevFile::Open(const QString& path, unsigned access, unsigned /*share*/, Disposition disposition,
                   unsigned /*flags*/, quintptr /*reserved*/)
{
    Close();
    const bool read = access & AccessRead;
    const bool write = access & AccessWrite;
    int mode = O_CLOEXEC;
    if (read && write)
        mode |= O_RDWR;
    else if (write)
        mode |= O_WRONLY;
    else if (read)
        mode |= O_RDONLY;
    else
        return false;

    switch (disposition) {
    case Disposition::CreateNew: mode |= O_CREAT | O_EXCL; break;
    case Disposition::CreateAlways: mode |= O_CREAT | O_TRUNC; break;
    case Disposition::OpenExisting: break;
    case Disposition::OpenAlways: mode |= O_CREAT; break;
    case Disposition::TruncateExisting: mode |= O_TRUNC; break;
    }
    // The system refuses to truncate through a handle that may not write; Windows truncates
    // anyway, so a read-only "create always" truncates in its own step.
    if ((mode & O_TRUNC) && !write) {
        const int truncating = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC |
                                      (mode & (O_CREAT | O_EXCL)) | O_TRUNC, 0666);
        if (truncating < 0)
            return false;
        ::close(truncating);
        mode &= ~(O_TRUNC | O_CREAT | O_EXCL);
    }

    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), mode, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    m_hFile = fd;
    m_bCanRead = read;
    m_bCanWrite = write;
    return true;
}

bool MevFile::OpenRead(const QString& path)
{
    return Open(path, AccessRead, ShareRead, Disposition::OpenExisting);
}

bool MevFile::OpenReadWrite(const QString& path)
{
    return Open(path, AccessRead | AccessWrite, ShareRead | ShareWrite, Disposition::OpenExisting);
}

bool MevFile::Create(const QString& path)
{
    return Open(path, AccessWrite, ShareWrite, Disposition::CreateAlways);
}

bool MevFile::OpenAlways(const QString& path)
{
    return Open(path, AccessRead | AccessWrite, ShareRead | ShareWrite, Disposition::OpenAlways);
}

qint64 MevFile::SystemRead(void* buffer, qint64 count)
{
    if (!m_bCanRead)
        return -1;
    ssize_t n;
    do {
        n = ::read(m_hFile, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);
    if (n == 0)
        m_bEof = true;
    return n;
}

bool MevFile::Refill()
{
    if (!m_readAhead)
        m_readAhead = std::make_unique<char[]>(kReadAhead);
    const off_t at = ::lseek(m_hFile, 0, SEEK_CUR);
    m_readAheadPos = m_readAheadLen = 0;
    if (at < 0)
        return false;
    const qint64 n = SystemRead(m_readAhead.get(), kReadAhead);
    if (n <= 0)
        return false;
    m_readAheadStart = at;
    m_readAheadLen = static_cast<int>(n);
    return true;
}

bool MevFile::DropReadAhead()
{
    const int unread = m_readAheadLen - m_readAheadPos;
    m_readAheadPos = m_readAheadLen = 0;
    if (unread > 0 && ::lseek(m_hFile, -static_cast<off_t>(unread), SEEK_CUR) < 0)
        return false;
    return true;
}

int MevFile::GetChar()
{
    if (m_hFile < 0)
        return -1;
    if (m_readAheadPos == m_readAheadLen && !Refill())
        return -1;
    return static_cast<unsigned char>(m_readAhead[m_readAheadPos++]);
}

int MevFile::GetWChar()
{
    char bytes[2];
    if (Read(bytes, 2) != 2)
        return -1;
    return qFromLittleEndian<quint16>(bytes);
}

qint64 MevFile::Read(void* buffer, qint64 count)
{
    if (m_hFile < 0 || !buffer || count <= 0)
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
        if (unit == '\r')
            continue;
        if (unit == '\n')
            break;
        buffer[stored++] = static_cast<char16_t>(unit);
    }
    buffer[stored] = 0;
    return stored;
}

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

int MevFile::ReadLine(char* buffer, int max)
{
    return ReadLineBytes(buffer, max, false);
}

int MevFile::ReadLineRaw(char* buffer, int max)
{
    return ReadLineBytes(buffer, max, true);
}

qint64 MevFile::ReadLogFont(LogFont& font, bool ansi)
{
    char record[kUnicodeLogFontBytes] = {};
    const int size = ansi ? kAnsiLogFontBytes : kUnicodeLogFontBytes;
    const qint64 n = Read(record, size);
    if (n != size)
        return n;
    GetLogFontFixed(record, font);
    const char* name = record + kLogFontFixedBytes;
    if (ansi) {
        font.lfFaceName = DecodeAnsiText(QByteArrayView(name, qstrnlen(name, LogFont::kFaceNameCapacity)));
    } else {
        QString face;
        for (int i = 0; i < LogFont::kFaceNameCapacity; ++i) {
            const auto unit = qFromLittleEndian<quint16>(name + 2 * i);
            if (unit == 0)
                break;
            face.append(QChar(unit));
        }
        font.lfFaceName = face;
    }
    return n;
}

qint64 MevFile::Write(const void* buffer, qint64 count)
{
    if (m_hFile < 0 || !buffer || count <= 0 || !m_bCanWrite)
        return 0;
    if (!DropReadAhead())
        return 0;
    const auto* in = static_cast<const char*>(buffer);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_hFile, in + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

qint64 MevFile::PrintfW(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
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
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (size <= 0) {
        va_end(args);
        return qMax(size, 0);
    }
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    Write(text.data(), size);
    return size;
}

qint64 MevFile::WriteLogFont(const LogFont& font, bool ansi)
{
    char record[kUnicodeLogFontBytes] = {};
    PutLogFontFixed(record, font);
    char* name = record + kLogFontFixedBytes;
    if (ansi) {
        const QByteArray face = AnsiFaceName(font.lfFaceName);
        std::memcpy(name, face.constData(), static_cast<size_t>(face.size()));
        return Write(record, kAnsiLogFontBytes);
    }
    const qsizetype units = qMin<qsizetype>(font.lfFaceName.size(), LogFont::kFaceNameCapacity - 1);
    for (qsizetype i = 0; i < units; ++i)
        qToLittleEndian<quint16>(font.lfFaceName[i].unicode(), name + 2 * i);
    return Write(record, kUnicodeLogFontBytes);
}

qint64 MevFile::WriteUnicodeMark()
{
    const char ff = '\xFF';
    const char fe = '\xFE';
    return Write(&ff, 1) + Write(&fe, 1);
}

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
    const int n = ReadLine(line, kOemLineBytes);
    text = n > 0 ? DecodeOemText(QByteArrayView(line, n)) : QString();
    return n;
}

bool MevFile::Flush()
{
    // Writes go straight to the system; there is nothing of ours to push out.
    return m_hFile >= 0;
}

bool MevFile::Close()
{
    if (m_hFile >= 0) {
        Flush();
        ::close(m_hFile);
    }
    m_hFile = -1;
    m_bEof = false;
    m_bCanRead = m_bCanWrite = false;
    m_readAheadPos = m_readAheadLen = 0;
    m_readAheadStart = 0;
    return true;
}

qint64 MevFile::Seek(qint64 distance, SeekMethod method)
{
    if (m_hFile < 0)
        return 0;
    qint64 target;
    switch (method) {
    case SeekMethod::Begin: target = distance; break;
    case SeekMethod::Current: {
        qint64 here = m_readAheadStart + m_readAheadPos;
        if (m_readAheadLen == 0) {
            here = ::lseek(m_hFile, 0, SEEK_CUR);
            if (here < 0)
                return -1;
        }
        if (__builtin_add_overflow(here, distance, &target))
            return -1;
        break;
    }
    case SeekMethod::End: {
        struct stat info {};
        if (::fstat(m_hFile, &info) != 0 || __builtin_add_overflow(qint64(info.st_size), distance, &target))
            return -1;
        break;
    }
    default: return -1;
    }
    if (target < 0)
        return -1;
    // Giving back a byte, the reader's everyday move, stays inside the block already read.
    if (m_readAheadLen > 0 && target >= m_readAheadStart && target <= m_readAheadStart + m_readAheadLen) {
        m_readAheadPos = static_cast<int>(target - m_readAheadStart);
        return target;
    }
    m_readAheadPos = m_readAheadLen = 0;
    if (::lseek(m_hFile, static_cast<off_t>(target), SEEK_SET) < 0)
        return -1;
    return target;
}

bool MevFile::IsOpen() const
{
    return m_hFile >= 0;
}

bool MevFile::IsEof() const
{
    return m_bEof;
}

} // namespace MEV_CLASS
