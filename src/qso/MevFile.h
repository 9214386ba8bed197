#pragma once
// A small wrapper around one file: opening in four fixed modes, byte and line reading, block
// reading and writing, formatted writing, length-prefixed strings and font records. The ADIF
// reader is its only user in this program.
//
// Callers see every read as if it went to the system byte by byte (a Seek of -1 from the
// current position gives the last byte back, a write lands where the reads left off), but the
// wrapper reads ahead in blocks: a log of many megabytes would otherwise cost one system call
// per byte. The file itself is an unbuffered QFile, so that read-ahead is the only buffer and
// positions never disagree.

#include "platform/LogFont.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class QFile;

namespace MEV_CLASS {

enum Access : unsigned { AccessRead = 0x1, AccessWrite = 0x2 };
enum Share : unsigned { ShareNone = 0x0, ShareRead = 0x1, ShareWrite = 0x2 };
enum class Disposition { CreateNew, CreateAlways, OpenExisting, OpenAlways, TruncateExisting };
enum class SeekMethod { Begin, Current, End };

class MevFile {
public:
    MevFile();
    MevFile(const MevFile&) = delete;
    MevFile& operator=(const MevFile&) = delete;
    virtual ~MevFile();

    // Share modes are accepted for the callers' sake: Linux has no mandatory sharing, and an
    // advisory lock would not keep any other program away from the file. flags and reserved
    // are not used. A write-only handle on a file that must not be truncated is opened for
    // reading and writing (and still refuses reads), as Qt truncates whatever it opens
    // write-only; such a file must therefore be readable.
    virtual bool Open(const QString& path, unsigned access, unsigned share, Disposition disposition, unsigned flags = 0,
                      quintptr reserved = 0);
    virtual bool OpenRead(const QString& path);
    virtual bool OpenReadWrite(const QString& path);
    virtual bool Create(const QString& path);
    virtual bool OpenAlways(const QString& path);

    // One byte as 0..255, or -1 when none could be read.
    virtual int GetChar();
    // One little-endian 16-bit unit, or -1.
    virtual int GetWChar();
    virtual qint64 Read(void* buffer, qint64 count);
    // The line functions stop at LF or after max units, whichever comes first; the rest of a
    // longer line comes with the next call. buffer holds max + 1 units: a zero follows the
    // line. They return the number of units stored, or -1 when the file ended before any.
    virtual int ReadLineW(char16_t* buffer, int max);
    virtual int ReadLine(char* buffer, int max);
    virtual int ReadLineRaw(char* buffer, int max);  // keeps CR bytes
    // The 92-byte UTF-16 form, or with ansi the 60-byte 8-bit form; returns the bytes read.
    virtual qint64 ReadLogFont(LogFont& font, bool ansi);

    virtual qint64 Write(const void* buffer, qint64 count);
    // Formats with QString::asprintf rules (UTF-8 format, %ls for UTF-16 arguments) and writes
    // UTF-16LE without terminator or byte-order mark; returns what Write returns.
    virtual qint64 PrintfW(const char* format, ...);
    // Formats 8-bit text with the C library and writes it; returns the characters formatted.
    virtual qint64 Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual qint64 WriteLogFont(const LogFont& font, bool ansi);
    virtual qint64 WriteUnicodeMark();

    // A 4-byte byte count n, then n bytes of 8-bit (ansi) or UTF-16 text. Returns n, or 0 with
    // an empty text when the count cannot be read or is 0.
    virtual qint64 ReadString(QString& text, bool ansi);
    virtual qint64 WriteString(const QString& text);
    // A line up to LF (CR skipped) with every byte converted on its own; returns the bytes
    // taken, or -1 when the file ended before any.
    virtual int ReadLineConverted(QString& text);
    virtual int ReadOemLine(QString& text);

    virtual bool Flush();
    virtual bool Close();
    // Returns the new position, 0 when no file is open, -1 when the position would be invalid.
    virtual qint64 Seek(qint64 distance, SeekMethod method);
    virtual bool IsOpen() const;
    virtual bool IsEof() const;

private:
    int ReadLineBytes(char* buffer, int max, bool keepCr);
    bool Refill();
    // Gives the system file position back to the caller's position before the system is
    // asked to write or jump.
    bool DropReadAhead();
    qint64 SystemRead(void* buffer, qint64 count);

    std::unique_ptr<QFile> m_hFile;  // null while no file is open
    bool m_bEof = false;
    bool m_bCanRead = false;
    bool m_bCanWrite = false;

    static constexpr int kReadAhead = 64 * 1024;
    std::unique_ptr<char[]> m_readAhead;
    qint64 m_readAheadStart = 0;  // file position of m_readAhead[0]
    int m_readAheadPos = 0;
    int m_readAheadLen = 0;
};

}  // namespace MEV_CLASS
