// The languages: which one a start speaks for the user's languages and the setting, that each
// translation loads from the resource with Qt's own beside it, the formats of the program's
// dialogs, the File menu's Language sub-menu with its mark and its message, and both programs
// started as a user starts them, in German by LANG or by the setting.

#include "AppTestSupport.h"
#include "FakePrompts.h"

#include "app/ApplicationMenu.h"
#include "app/Ribbon.h"
#include "app/RibbonTables.h"
#include "platform/Languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// The File menu's items of the Language sub-menu, in order.
std::vector<const ApplicationMenu::Item*> LanguageItems(ApplicationMenu* menu)
{
    std::vector<const ApplicationMenu::Item*> items;
    for (const ApplicationMenu::Item& item : menu->Items())
        if (item.kind == MainItemKind::SubMenuButton && item.subMenu == 1)
            items.push_back(&item);
    return items;
}

QString ChosenInSettings() { return TempEnvironment::Value(QStringLiteral("Workspace/Language")).toString(); }

// What a program says on stderr of an option it does not know: a text of Qt's own, translated
// by Qt's translation of the language the program speaks.
QString UnknownOptionMessage(const QString& program, const QString& lang, const QString& chosen)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_CONFIG_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!chosen.isEmpty()) {
        QDir().mkpath(home.filePath(QStringLiteral(".config/MevSoft")));
        QFile settings(home.filePath(QStringLiteral(".config/MevSoft/MevQSLPrint.conf")));
        if (!settings.open(QIODevice::WriteOnly) ||
            settings.write(QStringLiteral("[Workspace]\nLanguage=%1\n").arg(chosen).toUtf8()) < 0)
            return QStringLiteral("the settings could not be written");
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {QStringLiteral("--no-such-option")});
    if (!process.waitForFinished(30000))
        return QStringLiteral("did not finish");
    return QString::fromUtf8(process.readAllStandardError());
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The first of the user's languages that the program speaks, by language and territory or
    // by language alone; English when it speaks none of them.
    void theUsersLanguagesChooseOne_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("German in Germany") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("German in Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
        QTest::newRow("Canadian French") << QStringList{"fr_CA"} << "fr";
        QTest::newRow("English first, German after") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("Dutch, then Polish") << QStringList{"nl-NL", "pl-PL"} << "pl";
        QTest::newRow("none the program speaks") << QStringList{"zh-Hans-CN", "ko"} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void theUsersLanguagesChooseOne()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QCOMPARE(QString::fromLatin1(Languages::Match(uiLanguages).code), code);
    }

    // A setting the program does not know (a later version's, a hand-made one) is the system's.
    void anUnknownSettingIsTheSystems()
    {
        for (const char* code : {"", "xx", "DE", "pt", "pt_PT"})
            QVERIFY2(Languages::Find(QString::fromLatin1(code)).IsSystem(), code);
        QCOMPARE(QString::fromLatin1(Languages::Find(QStringLiteral("pt_BR")).code), QStringLiteral("pt_BR"));
    }

    // Each translation is in the resource and loads, Qt's own of the standard dialogs beside it;
    // English, the language the program is written in, needs neither.
    void eachTranslationLoads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        for (const Language& language : Languages::All())
            if (!language.IsSystem())
                QTest::newRow(language.code)
                    << QString::fromLatin1(language.code) << QLocale(QLatin1String(language.code)).name();
    }
    void eachTranslationLoads()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        Translations translations;
        translations.Install(Languages::Find(code));
        if (code == QLatin1String("en")) {
            QVERIFY(translations.ProgramFile().isEmpty());
            QVERIFY(translations.QtFile().isEmpty());
            return;
        }
        QCOMPARE(translations.ProgramFile(), QStringLiteral(":/i18n/mevqslprint_%1.qm").arg(code));
        QTranslator fromResource;
        QVERIFY(fromResource.load(translations.ProgramFile()));
        QCOMPARE(QLocale(fromResource.language()).language(), QLocale(language).language());
        QVERIFY2(translations.QtFile().endsWith(QStringLiteral("qtbase_%1.qm").arg(code)),
                 qPrintable(translations.QtFile()));
        // The File menu's name is what a user meets first: the program looks its texts up in the
        // installed translation. (Italian keeps "File".)
        const QString translated = fromResource.translate("Commands", "File");
        QVERIFY(!translated.isEmpty());
        QCOMPARE(RibbonTables::FileMenuName(), translated);
    }

    // Installing another language takes the first one's translations out.
    void anotherLanguageReplacesTheFirst()
    {
        Translations translations;
        translations.Install(Languages::Find(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'."),
                 QStringLiteral("Unbekannte Option '%1'."));
        translations.Install(Languages::Find(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'."),
                 QStringLiteral("Unknown option '%1'."));
    }

    // The setting chooses the language a start speaks and the formats of its dialogs.
    void theSettingIsSpokenAtStart()
    {
        TempEnvironment env;
        TempEnvironment::SetValue(QStringLiteral("Workspace/Language"), QStringLiteral("fr"));
        Translations translations;
        CMevQSLPrintApp::InstallLanguage(translations);
        QCOMPARE(translations.ProgramFile(), QStringLiteral(":/i18n/mevqslprint_fr.qm"));
        if (QLocale::system().language() != QLocale::French) {
            QCOMPARE(QLocale().language(), QLocale::French);
            QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u202f234,5"));
        }
        // The system's own language keeps the system's formats, its territory's among them.
        TempEnvironment::SetValue(QStringLiteral("Workspace/Language"), QString());
        CMevQSLPrintApp::InstallLanguage(translations);
        QCOMPARE(QLocale(), QLocale::system());
    }

    // The sub-menu lists the system's language and every language by its own name, marks the one
    // chosen for the next start, and a choice is kept and said to apply then.
    void theLanguageMenuKeepsTheChoice()
    {
        StartedApp s;
        CMainFrame* frame = s.Frame();
        ApplicationMenu* menu = frame->GetRibbon()->MainMenu();
        const std::vector<const ApplicationMenu::Item*> items = LanguageItems(menu);
        QStringList names;
        for (const ApplicationMenu::Item* item : items)
            names << item->text;
        QCOMPARE(names, (QStringList{"System language", "English", "Deutsch", "日本語", "Español", "Italiano",
                                     "Français", "Polski", "Português (Brasil)"}));
        frame->UpdateCommandUI();
        QVERIFY(items[0]->action->isChecked());

        frame->GetRibbon()->ShowMainMenu();
        QTest::mouseClick(menu->SubMenuButton(1), Qt::LeftButton);
        QCOMPARE(menu->ShownSubMenu(), 1);
        QTest::mouseClick(items[2]->widget, Qt::LeftButton);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(ChosenInSettings(), QStringLiteral("de"));
        QCOMPARE(s.prompts.Texts(), QStringList{"MevQSLPrint will be in Deutsch when it starts again."});
        QVERIFY(items[2]->action->isChecked());
        QVERIFY(!items[0]->action->isChecked());

        QVERIFY(frame->RouteCommand(cmd::LanguageFirst));
        QCOMPARE(ChosenInSettings(), QString());
        const QString system = Languages::Spoken(QString()).Name();
        QCOMPARE(s.prompts.Texts().last(),
                 QStringLiteral("MevQSLPrint will follow the system language (%1) when it starts again.").arg(system));
        QVERIFY(items[0]->action->isChecked());
    }

    // Settings that cannot be written keep the choice from the next start, and the user hears so.
    void aChoiceTheSettingsCannotKeepIsReported()
    {
        StartedApp s;
        const QString settings = QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).fileName();
        QFile::remove(settings);
        QVERIFY(QDir().mkpath(settings));
        QVERIFY(s.Frame()->RouteCommand(cmd::LanguageFirst + 6));
        QVERIFY(QDir(settings).removeRecursively());
        QCOMPARE(s.prompts.Texts(),
                 QStringList{QStringLiteral("Your settings could not be kept: the settings file %1 cannot be written.")
                                 .arg(settings)});
        QCOMPARE(s.prompts.messages.front().icon, UserPrompts::Icon::Warning);
    }

    // Both programs as a user starts them: the window follows the setting, else LANG; the
    // command-line tool follows LANG alone.
    void theProgramsSpeakAsStarted_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("said");
        const QString gui = QStringLiteral(MEV_GUI_PATH);
        const QString cli = QStringLiteral(MEV_CLI_PATH);
        const QString german = QStringLiteral("Unbekannte Option 'no-such-option'.");
        const QString english = QStringLiteral("Unknown option 'no-such-option'.");
        QTest::newRow("window, LANG German") << gui << "de_DE.UTF-8"
                                             << "" << german;
        QTest::newRow("window, LANG C") << gui << "C"
                                        << "" << english;
        QTest::newRow("window, German chosen under LANG C") << gui << "C"
                                                            << "de" << german;
        QTest::newRow("window, English chosen under LANG German") << gui << "de_DE.UTF-8"
                                                                  << "en" << english;
        QTest::newRow("tool, LANG German") << cli << "de_DE.UTF-8"
                                           << "" << german;
        QTest::newRow("tool, the window's setting is not the tool's") << cli << "C"
                                                                      << "de" << english;
    }
    void theProgramsSpeakAsStarted()
    {
        QFETCH(QString, program);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QFETCH(QString, said);
        const QString err = UnknownOptionMessage(program, lang, chosen);
        QVERIFY2(err.contains(said), qPrintable(err));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_app_language.moc"
