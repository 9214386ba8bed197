/*
 * Holds the table of interface languages, picks an entry by code or from the system's preferences,
 * and loads the translators for it. Spoken turns a chosen code into a real language: Find looks it
 * up, and when that gives the system entry, Match decides. Translations keeps the current
 * translators and the font it replaced, so that each Install first undoes the one before.
 */
#include "Languages.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

// Only the system entry is translated; the others keep their own names whatever language the
// interface shows.
QString Language::Name() const
{
    return IsSystem() ? QCoreApplication::translate("Commands", name) : QString::fromUtf8(name);
}

namespace Languages {

const std::array<Language, kCount>& All()
{
    // clang-format off
    static constexpr std::array<Language, kCount> languages = {{
        {"", QT_TRANSLATE_NOOP("Commands", "System language")},
        {"en", "English"},
        {"de", "Deutsch"},
        {"ja", "日本語"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"fr", "Français"},
        {"pl", "Polski"},
        {"pt_BR", "Português (Brasil)"},
    }};
    // clang-format on
    return languages;
}

const Language& Find(const QString& code)
{
    for (const Language& language : All())
        if (!language.IsSystem() && code == QLatin1String(language.code))
            return language;
    // An unknown code means the system language, so that entry must stay first in the table.
    return All().front();
}

const Language& Match(const QStringList& uiLanguages)
{
    // The user's order counts before exactness: a wanted "pt-PT" becomes "pt_PT", matches no code,
    // and gives pt_BR through "pt" even if "en" comes next in the list.
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        const QString languageOnly = wanted.section(u'_', 0, 0);
        const Language* sameLanguage = nullptr;
        for (const Language& language : All()) {
            if (language.IsSystem())
                continue;
            const QString code = QLatin1String(language.code);
            if (code.compare(wanted, Qt::CaseInsensitive) == 0)
                return language;
            if (!sameLanguage && code.section(u'_', 0, 0).compare(languageOnly, Qt::CaseInsensitive) == 0)
                sameLanguage = &language;
        }
        if (sameLanguage)
            return *sameLanguage;
    }
    return Find(QStringLiteral("en"));
}

const Language& Spoken(const QString& chosen)
{
    const Language& language = Find(chosen);
    return language.IsSystem() ? Match(QLocale::system().uiLanguages()) : language;
}

QLocale FormatsFor(const QString& chosen)
{
    const Language& language = Find(chosen);
    const QLocale system = QLocale::system();
    if (language.IsSystem())
        return system;
    // A German in Austria who chooses Deutsch keeps the Austrian formats.
    const QLocale locale(QLatin1String(language.code));
    return locale.language() == system.language() ? system : locale;
}

}  // namespace Languages

Translations::Translations() = default;

Translations::~Translations()
{
    // Set only while a substitute font is in use.
    if (m_fontBefore)
        QGuiApplication::setFont(*m_fontBefore);
}

QString Translations::ProgramFileOf(const Language& language)
{
    return QStringLiteral(":/i18n/mevqslprint_%1.qm").arg(QLatin1String(language.code));
}

void Translations::Install(const Language& language)
{
    // A translator removes itself from the application when it goes.
    m_program.reset();
    m_qt.reset();
    // Runs before the early return, so that changing from Japanese to English gives the old font
    // back.
    UseFontOf(language);
    if (language.IsSystem() || language.code == QLatin1String("en"))
        return;
    // installTranslator says false of a translation that holds no text yet, but installs it.
    auto program = std::make_unique<QTranslator>();
    if (program->load(ProgramFileOf(language))) {
        QCoreApplication::installTranslator(program.get());
        m_program = std::move(program);
    }
    // Qt's own texts load separately; either translation works without the other.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(QLatin1String(language.code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
}

void Translations::UseFontOf(const Language& language)
{
    // Going back first means the test below sees the application's own font, and a substitute is
    // never saved as the one to restore.
    if (m_fontBefore) {
        QGuiApplication::setFont(*m_fontBefore);
        m_fontBefore.reset();
    }
    // Fonts need a QGuiApplication; a process with only a QCoreApplication stops here.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || language.code != QLatin1String("ja"))
        return;
    const QFont font = QGuiApplication::font();
    if (QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Japanese))
        return;
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    if (families.isEmpty())
        return;
    // A plain sans-serif face, as desktops take for their texts.
    const auto plain = std::ranges::find_if(families, [](const QString& family) {
        // Takes "Noto Sans CJK JP" but not "Noto Sans Mono CJK JP"; with no such family, the first
        // one listed serves.
        return family.contains(QLatin1String("Sans")) && !family.contains(QLatin1String("Mono"));
    });
    QFont japanese = font;
    japanese.setFamily(plain != families.end() ? *plain : families.front());
    m_fontBefore = font;
    QGuiApplication::setFont(japanese);
}

// Empty when no program translation is loaded, as for English.
QString Translations::ProgramFile() const { return m_program ? m_program->filePath() : QString(); }

QString Translations::QtFile() const { return m_qt ? m_qt->filePath() : QString(); }
