#pragma once
// What a reader or a writer of a file or of bytes gives back: the value it read or made, or why
// it failed.
//
// Readers and writers answer with this instead of throwing or returning false, so that the reason
// is known where the file was looked at: no caller has to look at the file again to word an
// error, and every caller words the same error from the same parts.

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

struct IoError {
    // How far the reader or writer got.
    enum class Stage {
        Open,     // the file could not be opened or made
        Read,     // it was opened but could not be read to its end
        Write,    // it could not be written whole, or not put in the old one's place
        Content,  // it was read, and it holds nothing the reader takes
    };

    Stage stage = Stage::Content;
    QString reason;
    // Where in the bytes the trouble starts, when the reader knows it.
    std::optional<qint64> offset;

    // "REASON at byte OFFSET", or the reason alone.
    QString Describe() const;
    // "FILE: REASON at byte OFFSET", or without the offset.
    QString Message(const QString& file) const;
};

// Either the value or the error. There is deliberately no conversion to bool: readers used to
// answer with an optional error, where true meant failure.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(IoError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return m_state.index() == 0; }
    // Only when Ok().
    T& operator*() { return std::get<0>(m_state); }
    const T& operator*() const { return std::get<0>(m_state); }
    const T* operator->() const { return &std::get<0>(m_state); }
    // Only when not Ok().
    const IoError& Error() const { return std::get<1>(m_state); }

private:
    std::variant<T, IoError> m_state;
};

// A reader that fills something it was given, or a writer, with no value of its own to return.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(IoError error) : m_error(std::move(error)) {}

    bool Ok() const { return !m_error; }
    // Only when not Ok().
    const IoError& Error() const { return *m_error; }

private:
    std::optional<IoError> m_error;
};

// The whole file's bytes, when it is a regular file of at most cap bytes. What lies at a path in
// one of the program's folders may be anything: a pipe that would block the read for ever, a
// link to /dev/zero that never ends, a file of gigabytes. The file is looked at once it is open,
// so nothing can be swapped in between. Fails at the Open stage with the system's reason, or with
// "not a regular file" or "too large (...)"; at the Read stage when it could not be read to its
// end. Qt's resource paths (":/...") are read as the files built into the program.
Result<QByteArray> ReadWholeFile(const QString& path, qint64 cap);
