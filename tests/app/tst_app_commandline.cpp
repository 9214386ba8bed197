// The command lines of both programs: what mevqslprint makes of its arguments, --help and
// --version of both programs as a terminal user sees them, and the design a start opens.

#include "AnsweredServices.h"
#include "AppTestSupport.h"
#include "FakePrompts.h"
#include "FixtureFiles.h"
#include "Said.h"

#include "document/Session.h"
#include "ui/files/DesignSettings.h"
#include "ui/session/SessionCommands.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTextStream>

namespace {

// An empty design as the program writes it: version 12, zoom 1, no elements.
const QByteArray kEmptyDesign = QByteArray::fromHex("0c000000"
                                                    "01000000"
                                                    "00000000");

// The outcome of one program run. A status of -1 means that the program crashed, did not start or
// did not finish in time.
struct Run {
    int status;
    QString out;
    QString err;
};

// Runs a program as from a terminal without a display, so that --help and --version are
// seen to need none.
Run RunWithoutDisplay(const QString& program, const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only a copy of the environment is changed. QT_QPA_PLATFORM goes too: a value such as
    // offscreen would let a graphical program start and hide that it needs a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // False after 30 seconds, and also when the program could not be started. The destructor of
    // process then ends one that still runs.
    if (!process.waitForFinished(30000))
        return {-1, {}, QStringLiteral("did not finish")};
    // exitCode means nothing after a crash, so a crash is turned into -1 and cannot pass for the 0
    // the test expects.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

// Three tests run from tables: Qt Test calls the function ending in _data first and then the test
// once for each row. parse calls the parser in this process with strings for output,
// helpAndVersion starts the built programs themselves, and startDesign carries a named or
// remembered design into a session.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpAndVersion_data();
    void helpAndVersion();
    void startDesign_data();
    void startDesign();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("exitCode");  // -1: the program goes on
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // Empty texts in the last two columns demand silence on that stream; other texts are parts to
    // be found in it.
    QTest::newRow("nothing") << QStringList{} << QString() << -1 << QString() << QString();
    QTest::newRow("a design") << QStringList{QStringLiteral("/home/ham/card.mevqsl")}
                              << QStringLiteral("/home/ham/card.mevqsl") << -1 << QString() << QString();
    // After -- the parser takes every argument as a name, so the leading dash of -odd.mevqsl is
    // part of the file name.
    QTest::newRow("a design named like an option") << QStringList{QStringLiteral("--"), QStringLiteral("-odd.mevqsl")}
                                                   << QStringLiteral("-odd.mevqsl") << -1 << QString() << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QString() << 0
                            << QStringLiteral("[DESIGN.mevqsl]") << QString();
    // Help wins over the named design: the design column stays empty and the exit code is 0.
    QTest::newRow("-h beside a design") << QStringList{QStringLiteral("card.mevqsl"), QStringLiteral("-h")} << QString()
                                        << 0 << QStringLiteral("--version") << QString();
    // The version is spelled out here, while helpAndVersion_data takes it from MEV_VERSION; a new
    // version number means changing this row too.
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QString() << 0
                               << QStringLiteral("MevQSLPrint 1.0.0.1\n") << QString();
    QTest::newRow("two designs") << QStringList{QStringLiteral("a.mevqsl"), QStringLiteral("b.mevqsl")} << QString()
                                 << 2 << QString() << QStringLiteral("mevqslprint: Only one design");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--print"), QStringLiteral("a.mevqsl")} << QString()
                                    << 2 << QString() << QStringLiteral("'print'");
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, design);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Set before parsing, because the --version row expects the program's name and version in the
    // output.
    CMevQSLPrintApp::SetApplicationNames();
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    // The parser gets a whole command line, so the program's path stands in front as the first
    // argument.
    const StartRequest request = CMevQSLPrintApp::ParseCommandLine(
        QStringList{QStringLiteral("/usr/bin/mevqslprint")} + args, outStream, errStream);

    QCOMPARE(request.design, design);
    // No exit code means that the program goes on; value_or turns that into the -1 of the table.
    QCOMPARE(request.exitCode.value_or(-1), exitCode);
    if (out.isEmpty())
        QVERIFY2(outText.isEmpty(), qPrintable(outText));
    else
        QVERIFY2(outText.contains(out), qPrintable(outText));
    // An error text has to point to --help as well as name the mistake.
    if (err.isEmpty())
        QVERIFY2(errText.isEmpty(), qPrintable(errText));
    else
        QVERIFY2(errText.contains(err) && errText.contains(QStringLiteral("--help")), qPrintable(errText));
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("shows");

    const QString gui = QStringLiteral(MEV_GUI_PATH);
    const QString cli = QStringLiteral(MEV_CLI_PATH);
    const QString version = QStringLiteral(MEV_VERSION);
    QTest::newRow("mevqslprint --help") << gui << QStringLiteral("--help")
                                        << QStringList{QStringLiteral("[DESIGN.mevqsl]"), QStringLiteral("--version")};
    QTest::newRow("mevqslprint -v") << gui << QStringLiteral("-v")
                                    << QStringList{QStringLiteral("MevQSLPrint ") + version};
    QTest::newRow("mevqslprint-cli --help") << cli << QStringLiteral("--help")
                                            << QStringList{QStringLiteral("dump DESIGN.mevqsl"),
                                                           QStringLiteral("render DESIGN.mevqsl OUT.png"),
                                                           QStringLiteral("resave DESIGN.mevqsl OUT.mevqsl"),
                                                           QStringLiteral("adif LOG.adi"),
                                                           QStringLiteral("--zoom"),
                                                           QStringLiteral("--version")};
    QTest::newRow("mevqslprint-cli --version")
        << cli << QStringLiteral("--version") << QStringList{QStringLiteral("mevqslprint-cli ") + version};
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QStringList, shows);
    const Run run = RunWithoutDisplay(program, {option});
    // The status is checked first, with the error stream as the message, so a run that hung
    // reports "did not finish" rather than a text it lacks.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    for (const QString& text : shows)
        QVERIFY2(run.out.contains(text), qPrintable(text + QStringLiteral(" missing from:\n") + run.out));
}

void TestCommandLine::startDesign_data()
{
    QTest::addColumn<QString>("named");    // what the command line names; "" for nothing
    QTest::addColumn<QString>("last");     // the design opened last; "" for none
    QTest::addColumn<QString>("opened");   // the file the canvas has open afterwards
    QTest::addColumn<QString>("message");  // part of the message shown, "" for none

    // The @ stands for the temporary folder, which does not exist yet when the rows are made;
    // startDesign puts its path in. Qt Test stores these plain literals as QString, matching the
    // columns.
    QTest::newRow("a named design") << "@/card.mevqsl"
                                    << ""
                                    << "@/card.mevqsl"
                                    << "";
    QTest::newRow("the named design, not the last") << "@/card.mevqsl"
                                                    << "@/last.mevqsl"
                                                    << "@/card.mevqsl"
                                                    << "";
    QTest::newRow("relative to the current folder") << "card.mevqsl"
                                                    << ""
                                                    << "@/card.mevqsl"
                                                    << "";
    QTest::newRow("nothing named: the last design") << ""
                                                    << "@/last.mevqsl"
                                                    << "@/last.mevqsl"
                                                    << "";
    // A design that was named but cannot be opened is not replaced by the last one: nothing is
    // opened and a message says why.
    QTest::newRow("a missing design") << "@/gone.mevqsl"
                                      << "@/last.mevqsl"
                                      << ""
                                      << "gone.mevqsl could not be opened";
    // This file holds the first 8 of the 12 bytes: version and zoom are there, the number of
    // elements is not.
    QTest::newRow("a damaged design") << "@/cut.mevqsl"
                                      << ""
                                      << ""
                                      << "cut.mevqsl is damaged";
}

void TestCommandLine::startDesign()
{
    QFETCH(QString, named);
    QFETCH(QString, last);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    TempEnvironment env;
    QTemporaryDir folder;
    const QString root = folder.path();
    WriteFixture(root + QStringLiteral("/card.mevqsl"), kEmptyDesign);
    WriteFixture(root + QStringLiteral("/last.mevqsl"), kEmptyDesign);
    WriteFixture(root + QStringLiteral("/cut.mevqsl"), kEmptyDesign.left(8));
    // The loop goes over pointers so that the local strings themselves change. Strings without @,
    // such as card.mevqsl, stay as they are.
    for (QString* path : {&named, &last, &opened})
        path->replace(QStringLiteral("@"), root);
    QCOMPARE(Said(DesignSettings::SetLastFileOpened(last)), kOk);
    // The current folder belongs to the whole process. It is put back before the comparisons,
    // because a failing QCOMPARE leaves the function at once and later rows would start in a
    // folder that has been deleted.
    const QString startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root));

    Session session;
    FakePrompts prompts;
    QWidget window;
    SessionCommands commands(session, window, AnsweredSessionServices(prompts));
    CMevQSLPrintApp::OpenStartDesign(commands, named, prompts);
    QVERIFY(QDir::setCurrent(startFolder));

    QCOMPARE(session.GetDesign().FileName(), opened);
    // A design that opened becomes the last one. After a failure the setting keeps its value: the
    // row with gone.mevqsl leaves last.mevqsl in place.
    QCOMPARE(DesignSettings::LastFileOpened(), opened.isEmpty() ? last : opened);
    // A design that opens does so silently, so a message fails the row; a failure has to show
    // exactly one.
    if (message.isEmpty()) {
        QCOMPARE(prompts.messages.size(), 0);
        return;
    }
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages[0].text.contains(message), qPrintable(prompts.messages[0].text));
    QCOMPARE(prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
    QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Warning);
}

QTEST_MAIN(TestCommandLine)
#include "tst_app_commandline.moc"
