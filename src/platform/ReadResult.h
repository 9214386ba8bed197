#pragma once
// What a reader of a file or of bytes gives back: the value it read, or why it read nothing.
//
// Readers answer with this instead of throwing or returning false, so that the reason is known
// where the file was looked at: no caller has to look at the file again to word an error, and
// every caller words the same error from the same parts.

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

struct ReadError {
    // How far reading got.
    enum class Stage {
        Open,     // the file could not be opened
        Read,     // it was opened but could not be read to its end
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
class [[nodiscard]] ReadResult {
public:
    ReadResult(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    ReadResult(ReadError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return m_state.index() == 0; }
    // Only when Ok().
    T& operator*() { return std::get<0>(m_state); }
    const T& operator*() const { return std::get<0>(m_state); }
    const T* operator->() const { return &std::get<0>(m_state); }
    // Only when not Ok().
    const ReadError& Error() const { return std::get<1>(m_state); }

private:
    std::variant<T, ReadError> m_state;
};

// A reader that fills something it was given and has no value of its own to return.
template <>
class [[nodiscard]] ReadResult<void> {
public:
    ReadResult() = default;
    ReadResult(ReadError error) : m_error(std::move(error)) {}

    bool Ok() const { return !m_error; }
    // Only when not Ok().
    const ReadError& Error() const { return *m_error; }

private:
    std::optional<ReadError> m_error;
};

// The whole file's bytes; fails at the Open or Read stage with the system's reason.
ReadResult<QByteArray> ReadWholeFile(const QString& path);
