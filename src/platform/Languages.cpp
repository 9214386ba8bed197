#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
    return All().front();
}

const Language& Match(const QStringList& uiLanguages)
{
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

Translations::~Translations() = default;

QString Translations::ProgramFileOf(const Language& language)
{
    return QStringLiteral(":/i18n/mevqslprint_%1.qm").arg(QLatin1String(language.code));
}

void Translations::Install(const Language& language)
{
    // A translator removes itself from the application when it goes.
    m_program.reset();
    m_qt.reset();
    if (language.IsSystem() || language.code == QLatin1String("en"))
        return;
    // installTranslator says false of a translation that holds no text yet, but installs it.
    auto program = std::make_unique<QTranslator>();
    if (program->load(ProgramFileOf(language))) {
        QCoreApplication::installTranslator(program.get());
        m_program = std::move(program);
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(QLatin1String(language.code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
}

QString Translations::ProgramFile() const { return m_program ? m_program->filePath() : QString(); }

QString Translations::QtFile() const { return m_qt ? m_qt->filePath() : QString(); }
