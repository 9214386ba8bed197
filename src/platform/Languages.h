#pragma once
// The languages the program speaks and the one a start speaks: the user's choice, or else the
// first of the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program has,
// English when it has none of them. Translations installs the program's translation of that
// language, from the resource, and Qt's own (the standard dialogs' buttons) beside it.

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

class QTranslator;

struct Language {
    // "de", "pt_BR": the translation's file is mevqslprint_<code>.qm. Empty for the system's
    // language, "en" for the language the program is written in.
    const char* code;
    // How the language calls itself, "Deutsch", so that a user finds it whatever the program
    // speaks now; the system's entry alone is a text of the program ("System language").
    const char* name;

    bool IsSystem() const { return !*code; }
    // The name as the menu shows it.
    QString Name() const;
};

namespace Languages {
inline constexpr std::size_t kCount = 9;
// The system's entry first, then English, then the translations.
const std::array<Language, kCount>& All();
// The entry of that code; the system's for an empty or unknown code, so that a setting written
// by a later version or by hand never leaves the program without a language.
const Language& Find(const QString& code);
// The language the program has for a list of the user's languages, most wanted first
// ("de-AT", "de", "en-US"): the first whose language and territory, or language alone, the
// program speaks, so that "pt-PT" gets Brazilian Portuguese rather than English. English when
// none is spoken.
const Language& Match(const QStringList& uiLanguages);
// What a start speaks for the setting's code: the chosen language, or the system's match.
const Language& Spoken(const QString& chosen);
// The locale of numbers, dates and times in the program's own dialogs: the system's where the
// user chose no language or the system's own, else the chosen language's.
QLocale FormatsFor(const QString& chosen);
}  // namespace Languages

// The translations of one language installed in the application for as long as this lives.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the program's translation of the language (none for English) and Qt's.
    void Install(const Language& language);
    // Where the installed translations were read from; empty where none is installed.
    QString ProgramFile() const;
    QString QtFile() const;

    // The program's translation of a language in the resource.
    static QString ProgramFileOf(const Language& language);

private:
    // Japanese drawn in a Latin font takes its glyphs from a fallback font but its line heights
    // from the Latin one, too low for them, so that lines of Japanese are cut. Where the
    // application's font has no Japanese, a program speaking Japanese uses one that has, as a
    // Japanese desktop does; the font before comes back with another language.
    void UseFontOf(const Language& language);

    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    std::optional<QFont> m_fontBefore;
};
