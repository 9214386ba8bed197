// Settings written by two copies of the program at once: each writes only what it changed, so
// neither loses what the other wrote, and for one key the last writer wins. The other program is
// this test run again as a child process, writing the settings file on its own.

#include "OwnSettings.h"
#include "Said.h"
#include "ui/files/DesignSettings.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

namespace {
const char* const kOtherProgram = "--other-program";

// Runs the other program: it sets key to value (a list when separated by '|') in file.
void OtherProgramSets(const QString& file, const QString& key, const QString& value)
{
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOtherProgram), file, key, value});
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.exitCode(), 0);
}

QVariant ValueOf(const QString& value)
{
    return value.contains(QLatin1Char('|')) ? QVariant(value.split(QLatin1Char('|'), Qt::SkipEmptyParts))
                                            : QVariant(value);
}
}  // namespace

class TestSettingsMerge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }

    void twoProgramsKeepEachOthersSettings()
    {
        const QString file = QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).fileName();
        QCOMPARE(Said(DesignSettings::SetLastFileOpened(QStringLiteral("/cards/mine.mevqsl"))), kOk);
        QCOMPARE(Said(DesignSettings::RemoveRecentDesign(QStringLiteral("/cards/mine.mevqsl"))), kOk);

        // A long-lived settings object of this program, as a dialog might hold one.
        QSettings held(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint"));
        held.setValue(QStringLiteral("Print/Start"), 2);
        held.sync();

        OtherProgramSets(file, QStringLiteral("Workspace/ApplicationLook"), QStringLiteral("216"));
        OtherProgramSets(file, QStringLiteral("Settings/RecentDesigns"), QStringLiteral("/cards/theirs.mevqsl|"));
        OtherProgramSets(file, QStringLiteral("Print/Start"), QStringLiteral("5"));

        // This program writes its own keys afterwards.
        QCOMPARE(Said(DesignSettings::AddRecentDesign(QStringLiteral("/cards/mine.mevqsl"))), kOk);
        held.setValue(QStringLiteral("Print/Order"), 1);
        held.sync();

        const QSettings after(file, QSettings::IniFormat);
        QCOMPARE(after.value(QStringLiteral("Workspace/ApplicationLook")).toInt(), 216);
        QCOMPARE(after.value(QStringLiteral("Settings/LASTFILEOPEND")).toString(),
                 QStringLiteral("/cards/mine.mevqsl"));
        // The recent list is read just before it is written: both programs' designs are in it.
        QCOMPARE(DesignSettings::RecentDesigns().mid(0, 2),
                 (QStringList{QStringLiteral("/cards/mine.mevqsl"), QStringLiteral("/cards/theirs.mevqsl")}));
        // The other program wrote Start last; the held object wrote only Order since.
        QCOMPARE(after.value(QStringLiteral("Print/Start")).toInt(), 5);
        QCOMPARE(after.value(QStringLiteral("Print/Order")).toInt(), 1);
    }

private:
    OwnSettings m_settings;
};

int main(int argc, char* argv[])
{
    if (argc == 5 && qstrcmp(argv[1], kOtherProgram) == 0) {
        QCoreApplication application(argc, argv);
        QSettings settings(QString::fromLocal8Bit(argv[2]), QSettings::IniFormat);
        settings.setValue(QString::fromLocal8Bit(argv[3]), ValueOf(QString::fromLocal8Bit(argv[4])));
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    QCoreApplication application(argc, argv);
    TestSettingsMerge test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsmerge.moc"
