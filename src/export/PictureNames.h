#pragma once
// The file names of card pictures: a pattern of text and log fields in braces
// ("{CALL}_{QSO_DATE}_{BAND}_{MODE}"), filled from a card's first contact, made safe for the file
// systems of Linux, Windows and macOS, and kept apart from each other within one run.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

struct QSO;

class PictureNamePattern {
public:
    static constexpr const char* kDefault = "{CALL}_{QSO_DATE}_{BAND}_{MODE}";

    // Reads the pattern; Problem() says why it cannot name pictures.
    explicit PictureNamePattern(const QString& pattern);

    // Why the pattern names no pictures (no field in it, an empty or unclosed brace), for the user;
    // nothing for a good pattern.
    const std::optional<QString>& Problem() const { return m_problem; }
    // The contact's name without the extension: each field in braces becomes the contact's value
    // (empty when the log has none), then SafeFileName.
    QString NameFor(const QSO& contact) const;
    // The fields in braces that none of the contacts has: they leave an empty part in every name,
    // most likely a field name mistyped or one the logger does not write.
    QStringList FieldsNoneHas(std::span<const QSO* const> contacts) const;

private:
    // The literal texts and field names in turn: even indices text, odd ones field names.
    QStringList m_parts;
    std::optional<QString> m_problem;
};

// Every character that names a folder, a drive or a wildcard somewhere (/ \ : * ? " < > |), every
// control character and a leading dot (a hidden file) become '-'. An empty name becomes "card".
// A long name is cut to 200 bytes of UTF-8, between characters: file systems take 255 bytes, and
// the "_2" and the extension need room.
QString SafeFileName(const QString& name);

// The names given so far in a run: a name taken already gets "_2", "_3"... Names that differ only
// in letter case count as the same, as they do on Windows and macOS. Each name remembers the
// number it reached, so a run of thousands of cards of one call numbers them in linear time.
class UniqueNames {
public:
    QString Take(const QString& name);

private:
    QSet<QString> m_taken;
    // Per name taken (in lower case): the number its next repeat tries first.
    QHash<QString, int> m_next;
};
