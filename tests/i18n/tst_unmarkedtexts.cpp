// The check that keeps the program translatable: which literals of a source reach the user and
// whether they are marked, which texts have words, the allowed texts, what is read of lupdate's
// output, and the check run with lupdate over a clean folder and over one with faults.

#include "UnmarkedTexts.h"

#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(QList<ShownText>)

namespace {

// Flattens the findings into one string, a line for each, so a table can state its expectation as
// plain text and a failed QCOMPARE shows the list itself. An empty list gives an empty string.
QString Describe(const QList<ShownText>& texts)
{
    QStringList lines;
    // The line number is filled in first and the three strings then go in together in a single
    // pass, so a text that holds a placeholder itself, as "Saved %1" does, comes out unchanged.
    for (const ShownText& t : texts)
        lines << QStringLiteral("%1 %2 %3 %4").arg(t.line).arg(t.place, t.marked ? "marked" : "unmarked", t.text);
    return lines.join(u'\n');
}

// What one run of the checker gave. A status of -1 stands for a run that did not end normally,
// which keeps it apart from the 0 and 1 the test expects.
struct Run {
    int status = -1;
    QString out;
};

// Runs the built checker as its own process. The folder is given relative to the root, which is
// why the findings name paths such as "faulty/Faulty.cpp".
Run Check(const QString& folder)
{
    QProcess process;
    process.start(QStringLiteral(MEV_CHECK_TEXTS),
                  {QStringLiteral("--lupdate"), QStringLiteral(MEV_LUPDATE), QStringLiteral("--root"),
                   QStringLiteral(MEV_TEST_DATA "/i18n"), folder});
    // The wait fails on a timeout (150 seconds) and also when the program could not be started.
    // Both return a default Run, so its empty output is not mistaken for that of a clean folder.
    if (!process.waitForFinished(150000))
        return {};
    // After a crash the exit code means nothing, so -1 takes its place.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())};
}

}  // namespace

// The slots named after another with _data fill the table for that test, and QFETCH finds the
// columns by name and type, so both must be changed together. The tests call the scanner, the
// allowed list and the reader of lupdate's list directly; the last one starts the real program.
class TestUnmarkedTexts : public QObject {
    Q_OBJECT

private slots:
    void literalsThatReachTheUser_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");  // line, place, marked or not, text; one a line

        QTest::newRow("marked") << "label->setText(tr(\"Hello\"));"
                                << "1 setText marked Hello";
        QTest::newRow("unmarked") << "b->setToolTip(QStringLiteral(\"Tip\"));"
                                  << "1 setToolTip unmarked Tip";
        // Both ways of making a widget count, with new and as a named variable. The place reported
        // is the class, so the second finding says QCheckBox and not box.
        QTest::newRow("a widget made with a text")
            << "auto* l = new QLabel(QStringLiteral(\"Name:\"), this);\nQCheckBox box(\"Sent\");"
            << "1 QLabel unmarked Name:\n2 QCheckBox unmarked Sent";
        QTest::newRow("translate's context is no text")
            << R"c(box.setText(QCoreApplication::translate("Ctx", "Saved %1").arg(x));)c"
            << "1 setText marked Saved %1";
        QTest::newRow("tr's disambiguation is no text") << R"c(a->setText(tr("Open", "verb"));)c"
                                                        << "1 setText marked Open";
        QTest::newRow("a table's mark") << R"c(addItem(QT_TRANSLATE_NOOP("Kinds", "Round"));)c"
                                        << "1 addItem marked Round";
        // The two adjacent literals form one text, reported at the line of the first. That text
        // ends in a real line break and Describe adds another between findings, hence the two in a
        // row. The stream's name parts the last literal from them, so it is a finding of its own.
        QTest::newRow("literals joined, escapes read")
            << "err << \"a \\\"b\\\" \"\n       \"c\\n\" << name << \"\\u00e9\";"
            << "1 err << unmarked a \"b\" c\n\n2 err << unmarked \u00e9";
        QTest::newRow("comments and preprocessor lines")
            << "// setText(\"no\")\n#include \"x.h\"\n/* setText(\"no\")\n */ setText(tr(\"yes\"));"
            << "4 setText marked yes";
        QTest::newRow("not a place of the user's") << "settings.setValue(QStringLiteral(\"Key\"), 1);"
                                                   << "";
        QTest::newRow("a message box") << R"c(QMessageBox::warning(this, tr("Title"), QStringLiteral("Body"));)c"
                                       << "1 QMessageBox::warning marked Title\n1 QMessageBox::warning unmarked Body";
        // Of the four literals only the description is shown to the user as prose. The names in
        // braces and the value name "NAME" must stay out of the list.
        QTest::newRow("an option's names and value name")
            << "QCommandLineOption o({QStringLiteral(\"h\"), QStringLiteral(\"help\")}, QStringLiteral(\"Show "
               "help.\"), QStringLiteral(\"NAME\"));"
            << "1 QCommandLineOption unmarked Show help.";
        // The title and the filter are texts; the suffix "adi" in the fourth place is not.
        QTest::newRow("a file dialog's default suffix")
            << "p.SaveFileName(tr(\"Save\"), name, QStringLiteral(\"Logs (*.adi)\"), QStringLiteral(\"adi\"));"
            << "1 SaveFileName marked Save\n1 SaveFileName unmarked Logs (*.adi)";
        QTest::newRow("over lines") << "prompts.Message(\n    tr(\"First\"),\n    QStringLiteral(\"Caption\"));"
                                    << "2 Message marked First\n3 Message unmarked Caption";
        QTest::newRow("raw, prefixed and suffixed literals")
            << "setText(R\"(a \"raw\" text)\");\nsetTitle(u\"Hi\"_s);\nsetText(u8\"Ok\");"
            << "1 setText unmarked a \"raw\" text\n2 setTitle unmarked Hi\n3 setText unmarked Ok";
        // The code tested is setText(QString('"') + tr("x") + ')'); once arg has put in the
        // quotes. A scanner that took '"' for the start of a string would read the rest out of
        // step, and one that took ')' for a bracket would end the call early.
        QTest::newRow("a character literal's quote")
            << QString::fromLatin1("setText(QString('%1') + tr(%1x%1) + ')');").arg(QChar(u'"'))
            << "1 setText marked x";
        // Code cut short in a literal still gives its text, and no more.
        QTest::newRow("cut short in a literal") << "setText(tr(\"cut"
                                                << "1 setText marked cut";
    }
    void literalsThatReachTheUser()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(Describe(ShownTexts(code)), shown);
    }

    // The rows fix what counts once placeholders, tags and entities are set aside: "%1, %2" leaves
    // a comma, which is no word. A single letter is not enough, but the two of " mm" are, and the
    // ampersand of "&OK" marks an access key and opens no entity.
    void textsWithWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("words");
        QTest::newRow("placeholders") << "%1, %2" << false;
        QTest::newRow("tags") << "<b>%1</b>" << false;
        QTest::newRow("an entity") << "&nbsp;%L1" << false;
        QTest::newRow("an arrow") << "\u25B8" << false;
        QTest::newRow("a letter") << "x" << false;
        QTest::newRow("a label with its access letter") << "&OK" << true;
        QTest::newRow("a unit") << " mm" << true;
        QTest::newRow("Japanese") << "日本語" << true;
        QTest::newRow("words in tags") << "<b>Recent</b>" << true;
    }
    void textsWithWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, words);
        QCOMPARE(HasWords(text), words);
    }

    void allowedTexts()
    {
        AllowedTexts allowed;
        QString error;
        // A list line is a path, a tab and a text; a line starting with # is a remark. The path
        // may end in a star, which lets the first entry cover a file the list does not name.
        QVERIFY(allowed.Read(QStringLiteral("# why\nsrc/cli/*\tmevqslprint-cli: \nsrc/a.cpp\tCALL\tDATE\n"), &error));
        QVERIFY(allowed.Allows(QStringLiteral("src/cli/CliNew.cpp"), QStringLiteral("mevqslprint-cli: ")));
        // Only the first tab parts path and text, so the second belongs to the text. The line
        // break at the end of the text asked for is no hindrance to the match.
        QVERIFY(allowed.Allows(QStringLiteral("src/a.cpp"), QStringLiteral("CALL\tDATE\n")));
        // The right text in a folder the list does not cover is refused.
        QVERIFY(!allowed.Allows(QStringLiteral("src/app/Main.cpp"), QStringLiteral("mevqslprint-cli:")));
        // The path fits here, but the text is just the beginning of the allowed one; a prefix is
        // not a match.
        QVERIFY(!allowed.Allows(QStringLiteral("src/cli/CliNew.cpp"), QStringLiteral("mevqslprint")));
        QVERIFY(!allowed.Read(QStringLiteral("src/a.cpp text without a tab"), &error));
        QCOMPARE(error, QStringLiteral("line 1: not \"path<TAB>text\": src/a.cpp text without a tab"));
    }

    // Locations name their file once and then stand for the same file; the warnings' paths are
    // lupdate's own, made relative as the sources' are.
    void whatLupdateFound()
    {
        // The relative name is resolved against the work folder and then against the root:
        // "../src/a.cpp" from /root/work is /root/src/a.cpp, which becomes "src/a.cpp". The second
        // location has no file name and takes over the one before it.
        const QByteArray ts = "<TS><context><name>A</name>"
                              "<message><location filename=\"../src/a.cpp\" line=\"3\"/><source>One</source></message>"
                              "<message><location line=\"9\"/><source>Two &amp; three</source></message>"
                              "</context></TS>";
        // The output mixes a warning with a progress line. The "Updating" line must not turn up
        // among the warnings.
        const LupdateResult result = ReadLupdate(ts, QStringLiteral("/root/work"),
                                                 QStringLiteral("/root/src/b.cpp:7: tr() cannot be called "
                                                                "without context\nUpdating 'x.ts'...\n"),
                                                 QStringLiteral("/root"));
        // Each entry is path, tab and text, with XML entities already decoded. Being a set, it
        // says nothing about order or about how often a text occurs.
        QCOMPARE(result.found, (QSet<QString>{"src/a.cpp\tOne", "src/a.cpp\tTwo & three"}));
        QCOMPARE(result.warnings, QStringList{"src/b.cpp:7: tr() cannot be called without context"});
    }

    // lupdate keeps a carriage return as a <byte/> element inside the text; a list that cannot
    // be read past it is said so, not taken for texts lupdate missed.
    void aListReadInPartIsAWarning()
    {
        const QByteArray ts = "<TS><context><name>A</name>"
                              "<message><location filename=\"../src/a.cpp\" line=\"3\"/><source>One</source></message>"
                              "<message><location line=\"9\"/><source><byte value=\"xd\"/>\nTwo</source></message>"
                              "<message><location line=\"12\"/><source>Three</source></message>"
                              "</context></TS>";
        // The output passed in is empty, so the warning expected below can come from the list
        // alone.
        const LupdateResult result = ReadLupdate(ts, QStringLiteral("/root/work"), QString(), QStringLiteral("/root"));
        QCOMPARE(result.warnings.size(), 1);
        // Only the start is compared, as the rest is the XML reader's own wording. The line is 1
        // because the single line break in the list comes after the <byte/> element.
        QVERIFY2(result.warnings.front().startsWith(QStringLiteral("lupdate's list cannot be read at line 1: ")),
                 qPrintable(result.warnings.front()));
    }

    // The whole check with lupdate: a folder whose texts are all marked passes; an unmarked
    // text and marks without a context lupdate cannot read fail it, each named.
    void theCheckRunsLupdate()
    {
        const Run clean = Check(QStringLiteral("clean"));
        // The status is checked before the output: a run that never started has empty output too,
        // but its status is -1.
        QCOMPARE(clean.status, 0);
        QCOMPARE(clean.out, QString());
        const Run faulty = Check(QStringLiteral("faulty"));
        QCOMPARE(faulty.status, 1);
        const QStringList findings = faulty.out.split(u'\n', Qt::SkipEmptyParts);
        // Compared as a whole list, so an additional finding or another order fails as well as a
        // missing one.
        QCOMPARE(findings,
                 (QStringList{"faulty/Faulty.cpp:5: tr() cannot be called without context",
                              "faulty/Faulty.cpp:12: \"Not ready\" (setText) is not marked for translation"}));
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included after the class, or the
// program does not link.
QTEST_MAIN(TestUnmarkedTexts)
#include "tst_unmarkedtexts.moc"
