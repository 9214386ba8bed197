// What `cmake --install` puts on a machine: every file of the desktop integration under the
// chosen prefix inside DESTDIR and nothing elsewhere; icons that are the window icon; a menu
// entry, file type and metainfo that agree with each other and pass the desktop's own checks;
// manual pages that describe the command lines the programs really have; and an install
// straight into a system that refreshes the desktop's caches.

#include "DrawnSvg.h"
#include "FixtureFiles.h"
#include "NeededTool.h"
#include "app/DocumentsFolder.h"
#include "app/Icons.h"
#include "platform/AppInfo.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

namespace {

// The build passes this id in as a string literal. The menu entry, MIME package, metainfo and
// program icons all take their file names from it.
const QString kId = QStringLiteral(MEV_DESKTOP_ID);
const QString kMimeType = QStringLiteral("application/x-mevqsl");
// The MIME type with its slash turned into a dash, which is how icon themes name the icon of a
// type.
const QString kMimeIcon = QStringLiteral("application-x-mevqsl");
// Each size stands for two PNGs, one for the program and one for the design file, so these nine
// sizes add 18 files to the expected list.
const QList<int> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// These helpers return paths relative to the prefix, with no slash in front. Callers put the
// install root and a slash before them, so the same path serves every prefix.
QString Bin(const QString& name) { return QStringLiteral(MEV_INSTALL_BINDIR "/") + name; }
QString Data(const QString& path) { return QStringLiteral(MEV_INSTALL_DATADIR "/") + path; }
QString Man(const QString& page) { return QStringLiteral(MEV_INSTALL_MANDIR "/man1/") + page; }
// For "48x48" and "png" this gives icons/hicolor/48x48/apps/, then the id and ".png", under the
// data folder.
QString AppIcon(const QString& size, const QString& suffix)
{
    return Data(QStringLiteral("icons/hicolor/%1/apps/%2.%3").arg(size, kId, suffix));
}
QString MimeIcon(const QString& size, const QString& suffix)
{
    return Data(QStringLiteral("icons/hicolor/%1/mimetypes/%2.%3").arg(size, kMimeIcon, suffix));
}
QString DesktopEntry() { return Data(QStringLiteral("applications/%1.desktop").arg(kId)); }
QString MimeXml() { return Data(QStringLiteral("mime/packages/%1.xml").arg(kId)); }
QString Metainfo() { return Data(QStringLiteral("metainfo/%1.metainfo.xml").arg(kId)); }

// Every file the install holds, relative to the prefix.
QStringList ExpectedFiles()
{
    QStringList files{Bin(QStringLiteral("mevqslprint")),
                      Bin(QStringLiteral("mevqslprint-cli")),
                      DesktopEntry(),
                      MimeXml(),
                      Metainfo(),
                      QStringLiteral(MEV_INSTALL_DOCDIR "/MevQslPrint.htm"),
                      Man(QStringLiteral("mevqslprint.1")),
                      Man(QStringLiteral("mevqslprint-cli.1")),
                      AppIcon(QStringLiteral("scalable"), QStringLiteral("svg")),
                      MimeIcon(QStringLiteral("scalable"), QStringLiteral("svg"))};
    for (const int size : kIconSizes) {
        // Both %1 marks take the same number, so 48 becomes "48x48".
        const QString folder = QStringLiteral("%1x%1").arg(size);
        files << AppIcon(folder, QStringLiteral("png")) << MimeIcon(folder, QStringLiteral("png"));
    }
    // Templates and translations are read from their source folders, so one added there is
    // expected in the install without a change here.
    for (const QString& name : QDir(QStringLiteral(MEV_TEMPLATE_SOURCE)).entryList({QStringLiteral("*.mevqsl")}))
        files << Data(QStringLiteral("mevqslprint/templates/") + name);
    // Each .ts source is installed as a compiled .qm with the same base name. Only the last suffix
    // is dropped, so dots earlier in the name stay.
    for (const QFileInfo& ts : QDir(QStringLiteral(MEV_TRANSLATION_SOURCE)).entryInfoList({QStringLiteral("*.ts")}))
        files << Data(QStringLiteral("mevqslprint/translations/%1.qm").arg(ts.completeBaseName()));
    // QCOMPARE on lists minds the order, so this list is sorted just as FilesUnder sorts what it
    // finds.
    files.sort();
    return files;
}

// The status stays -1 unless the program ended normally, so a check for 0 also catches a program
// that could not start, hung or crashed.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run Execute(const QString& program, const QStringList& args,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    Run run;
    // The wait is at most 60 seconds. It also fails when the program could not be started, and in
    // both cases the caller gets status -1 with the reason in err.
    if (!process.waitForFinished(60000)) {
        run.err = program + QStringLiteral(" did not finish");
        return run;
    }
    // After a crash the exit code means nothing, so it is replaced by -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Installs the build into destdir (none when empty); an empty prefix keeps the one the build
// was configured with.
Run Install(const QString& destdir, const QString& prefix)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A DESTDIR inherited from the caller's shell would redirect the install, so it is cleared
    // first and set again only when a folder was asked for.
    env.remove(QStringLiteral("DESTDIR"));
    if (!destdir.isEmpty())
        env.insert(QStringLiteral("DESTDIR"), destdir);
    QStringList args{QStringLiteral("--install"), QStringLiteral(MEV_BUILD_DIR)};
    if (!prefix.isEmpty())
        args << QStringLiteral("--prefix") << prefix;
    return Execute(QStringLiteral(MEV_CMAKE), args, env);
}

QStringList FilesUnder(const QString& root)
{
    QStringList files;
    // Hidden files are listed too, so a stray dot file in the install shows up as a difference.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The root must come without a slash at its end, as one more character is cut for the
    // separator: with root /tmp/x/usr, the file /tmp/x/usr/bin/a becomes bin/a.
    while (it.hasNext())
        files << it.next().mid(root.size() + 1);
    files.sort();
    return files;
}

// The [Desktop Entry] group's keys.
std::map<QString, QString> DesktopKeys(const QString& path)
{
    std::map<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(ReadFixture(path)).split(QLatin1Char('\n'))) {
        // The line is split at its first equals sign, so a value may hold more of them. Group
        // headers and blank lines have none and fall out, as does a line with nothing before the
        // sign. A key met twice keeps the later value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return keys;
}

// The text of every element of an XML file with this name, in document order, and the named
// attribute's values of those elements.
QStringList ElementTexts(const QString& path, const QString& name, const QString& attribute = {})
{
    QStringList found;
    QXmlStreamReader xml(ReadFixture(path));
    // A parse error ends the loop as the end of the file does, and what was found up to then is
    // returned.
    while (!xml.atEnd()) {
        // Reading the text moves the reader on to the element's end tag, with the text of child
        // elements included. An element that lacks the asked attribute adds an empty string, so it
        // still counts in comparisons.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            found << (attribute.isEmpty() ? xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                          : xml.attributes().value(attribute).toString());
    }
    return found;
}

// Both pictures over the same grey, as a desktop shows them, then counted: how many pixels
// differ clearly in some colour.
int ClearlyDifferentPixels(const QImage& a, const QImage& b)
{
    // Fully transparent pixels can hold any colour. Painting over one opaque background makes only
    // visible differences count.
    auto flatten = [](const QImage& image) {
        QImage out(image.size(), QImage::Format_RGB32);
        out.fill(QColor(0x80, 0x80, 0x80));
        QPainter(&out).drawImage(0, 0, image);
        return out;
    };
    const QImage fa = flatten(a), fb = flatten(b);
    int n = 0;
    // The loop runs over the first picture's size, so the second must be at least as large. The
    // caller checks the size of its rendering beforehand.
    for (int y = 0; y < fa.height(); ++y)
        for (int x = 0; x < fa.width(); ++x) {
            const QRgb p = fa.pixel(x, y), q = fb.pixel(x, y);
            // A pixel adds one at most, however many channels differ. The limit is exclusive: red
            // 128 against 192 differs by 64 and does not count, 128 against 193 does.
            n += qAbs(qRed(p) - qRed(q)) > 64 || qAbs(qGreen(p) - qGreen(q)) > 64 || qAbs(qBlue(p) - qBlue(q)) > 64;
        }
    return n;
}

}  // namespace

// The tests share one staged install, made once by initTestCase, and only read from it. Tests that
// need another prefix install into temporary folders of their own. If the staged install fails, Qt
// Test runs none of them.
class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileUnderThePrefix_data();
    void everyFileUnderThePrefix();
    void plainInstallRefreshesTheDesktopCaches();
    void themeIconsAreTheWindowIcon_data();
    void themeIconsAreTheWindowIcon();
    void scalableIconsAreThePictureFiles_data();
    void scalableIconsAreThePictureFiles();
    void entryFileTypeAndMetainfoAgree();
    void desktopToolsAcceptTheFiles_data();
    void desktopToolsAcceptTheFiles();
    void manPagesDescribeTheCommandLines_data();
    void manPagesDescribeTheCommandLines();
    void helpPageIsTheProgramsPage();

private:
    // An install with prefix /usr, as a package makes it.
    QString Usr(const QString& relative) const { return m_stage.path() + QStringLiteral("/usr/") + relative; }

    // Plays the part of DESTDIR for the shared install and is deleted together with the test
    // object.
    QTemporaryDir m_stage;
};

void TestInstall::initTestCase()
{
    // This must come before the install: a folder that could not be created has an empty path,
    // which Install takes as no DESTDIR, and the files would go to the real /usr.
    QVERIFY(m_stage.isValid());
    const Run run = Install(m_stage.path(), QStringLiteral("/usr"));
    QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
}

void TestInstall::everyFileUnderThePrefix_data()
{
    QTest::addColumn<QString>("prefix");  // empty: the prefix the build was configured with
    QTest::newRow("/usr") << QStringLiteral("/usr");
    QTest::newRow("configured prefix") << QString();
    QTest::newRow("/opt/mevqslprint") << QStringLiteral("/opt/mevqslprint");
}

void TestInstall::everyFileUnderThePrefix()
{
    QFETCH(QString, prefix);
    QTemporaryDir destdir;
    // The /usr row looks at the shared install; the other rows make their own below.
    QString root = m_stage.path() + QStringLiteral("/usr");
    if (prefix != QLatin1String("/usr")) {
        const Run run = Install(destdir.path(), prefix);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // DESTDIR goes in front of the absolute prefix: /tmp/d and /opt/mevqslprint give
        // /tmp/d/opt/mevqslprint.
        root = destdir.path() + (prefix.isEmpty() ? QStringLiteral(MEV_INSTALL_PREFIX) : prefix);
    }
    // Nothing may land outside the prefix, and the prefix holds exactly our files.
    const QString top = prefix == QLatin1String("/usr") ? m_stage.path() : destdir.path();
    // The root lies inside the top folder, so equal counts mean that no file is outside the root.
    QCOMPARE(FilesUnder(top).size(), FilesUnder(root).size());
    QCOMPARE(FilesUnder(root), ExpectedFiles());
    for (const QString& program : {QStringLiteral("mevqslprint"), QStringLiteral("mevqslprint-cli")})
        QVERIFY(QFileInfo(root + QLatin1Char('/') + Bin(program)).isExecutable());
    // The installed tool finds the installed templates, wherever the prefix is.
    const Run templates =
        Execute(root + QLatin1Char('/') + Bin(QStringLiteral("mevqslprint-cli")), {QStringLiteral("templates")});
    QCOMPARE(templates.status, 0);
    // The path is tidied of doubled slashes and dot parts, because it is compared as plain text
    // with what the tool prints.
    const QString folder = QDir::cleanPath(root + QLatin1Char('/') + Data(QStringLiteral("mevqslprint/templates")));
    const QStringList lines = templates.out.split(u'\n', Qt::SkipEmptyParts);
    // With no output the loop below would check nothing and pass.
    QVERIFY(!lines.isEmpty());
    // The path starts at the third tab-separated field. The slash added to the folder keeps a
    // sibling whose name merely begins the same from matching.
    for (const QString& line : lines)
        QVERIFY2(line.section(u'\t', 2).startsWith(folder + u'/'), qPrintable(line));
}

void TestInstall::plainInstallRefreshesTheDesktopCaches()
{
    REQUIRE_TOOL(QStringLiteral("update-mime-database"), "shared-mime-info");
    REQUIRE_TOOL(QStringLiteral("update-desktop-database"), "desktop-file-utils");
    QTemporaryDir prefix;
    // With no DESTDIR the files go straight to their prefix, and the caches must be there
    // afterwards. The staged installs must hold none, since ExpectedFiles does not list them.
    const Run run = Install(QString(), prefix.path());
    QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
    const QString data = prefix.path() + QStringLiteral("/" MEV_INSTALL_DATADIR);
    // A line of globs2 is weight, type and pattern with colons between, so starting at the first
    // colon accepts any weight.
    QVERIFY(ReadFixture(data + QStringLiteral("/mime/globs2")).contains(":application/x-mevqsl:*.mevqsl\n"));
    QVERIFY(ReadFixture(data + QStringLiteral("/applications/mimeinfo.cache"))
                .contains(QStringLiteral("application/x-mevqsl=%1.desktop;").arg(kId).toUtf8()));
}

void TestInstall::themeIconsAreTheWindowIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : kIconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::themeIconsAreTheWindowIcon()
{
    QFETCH(int, size);
    const QString folder = QStringLiteral("%1x%1").arg(size);
    const QImage app(Usr(AppIcon(folder, QStringLiteral("png"))));
    // A missing or unreadable PNG loads as a null image of size 0 x 0 and fails here, before the
    // pixels are compared.
    QCOMPARE(app.size(), QSize(size, size));
    // Images in different formats compare as unequal, so both sides are converted to one. The
    // ratio 1.0 asks for exactly size x size pixels, whatever the screen's scaling.
    QCOMPARE(app.convertToFormat(QImage::Format_ARGB32),
             Icons::ApplicationIcon().pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
    const QImage document(Usr(MimeIcon(folder, QStringLiteral("png"))));
    QCOMPARE(document.convertToFormat(QImage::Format_ARGB32),
             DrawnSvg(Icons::DesignDocumentPath(), size).convertToFormat(QImage::Format_ARGB32));
}

void TestInstall::scalableIconsAreThePictureFiles_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QString>("picture");
    QTest::newRow("program") << AppIcon(QStringLiteral("scalable"), QStringLiteral("svg")) << Icons::LogoPath();
    QTest::newRow("design file") << MimeIcon(QStringLiteral("scalable"), QStringLiteral("svg"))
                                 << Icons::DesignDocumentPath();
}

void TestInstall::scalableIconsAreThePictureFiles()
{
    QFETCH(QString, svg);
    QFETCH(QString, picture);
    // The theme gets the very file the program draws its own icons from.
    const QByteArray installed = ReadFixture(Usr(svg));
    // Two empty files would compare as equal, so emptiness is ruled out first.
    QVERIFY(!installed.isEmpty());
    QCOMPARE(installed, ReadFixture(picture));
    // Desktops draw it with librsvg, which must see the picture Qt's renderer sees.
    REQUIRE_TOOL(QStringLiteral("rsvg-convert"), "librsvg2-bin");
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("svg.png"));
    const Run run =
        Execute(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                                                 QStringLiteral("256"), Usr(svg), QStringLiteral("-o"), png});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QImage rendered(png);
    // The pixel count below relies on this size.
    QCOMPARE(rendered.size(), QSize(256, 256));
    // Antialiasing differs between renderers along edges; a missing or moved part does not.
    const int different = ClearlyDifferentPixels(rendered, DrawnSvg(picture, 256));
    // The limit is 65536 / 200 = 327 in whole numbers, so at most 326 pixels, about half a
    // percent, may differ.
    QVERIFY2(different < 256 * 256 / 200, qPrintable(QStringLiteral("%1 pixels differ").arg(different)));
}

void TestInstall::entryFileTypeAndMetainfoAgree()
{
    // Looking up a key that the file lacks gives an empty string, which the comparisons with
    // expected values then reject.
    auto entry = DesktopKeys(Usr(DesktopEntry()));
    // The menu starts the installed program with the file it is given, shows our icon and
    // offers the program for design files.
    QCOMPARE(entry[QStringLiteral("Exec")], QStringLiteral("mevqslprint %f"));
    QVERIFY(QFileInfo::exists(Usr(Bin(entry[QStringLiteral("TryExec")]))));
    QCOMPARE(entry[QStringLiteral("Icon")], kId);
    // Taskbars on X11 find the entry of a window by the class Qt gives it: the application name.
    QCOMPARE(entry[QStringLiteral("StartupWMClass")], QString::fromLatin1(AppInfo::kAppName));
    QCOMPARE(entry[QStringLiteral("Categories")], QStringLiteral("Graphics;Office;"));
    QCOMPARE(entry[QStringLiteral("MimeType")], kMimeType + QLatin1Char(';'));

    // Whole lists are compared here and below, so a second type, pattern or icon fails just as a
    // missing one does.
    QCOMPARE(ElementTexts(Usr(MimeXml()), QStringLiteral("mime-type"), QStringLiteral("type")), QStringList{kMimeType});
    QCOMPARE(ElementTexts(Usr(MimeXml()), QStringLiteral("glob"), QStringLiteral("pattern")),
             QStringList{QStringLiteral("*.mevqsl")});
    // Asking for value(0) gives an empty string when there is no such element, so the check fails
    // instead of reading past the list.
    QVERIFY(!ElementTexts(Usr(MimeXml()), QStringLiteral("comment")).value(0).isEmpty());
    QCOMPARE(ElementTexts(Usr(MimeXml()), QStringLiteral("icon"), QStringLiteral("name")), QStringList{kMimeIcon});

    QCOMPARE(ElementTexts(Usr(Metainfo()), QStringLiteral("id")), QStringList{kId});
    // The metainfo names the menu entry by its file name alone, so the folder is stripped from the
    // expected path.
    QCOMPARE(ElementTexts(Usr(Metainfo()), QStringLiteral("launchable")),
             QStringList{QFileInfo(DesktopEntry()).fileName()});
    QCOMPARE(ElementTexts(Usr(Metainfo()), QStringLiteral("mediatype")), QStringList{kMimeType});
    QCOMPARE(ElementTexts(Usr(Metainfo()), QStringLiteral("binary")),
             (QStringList{QStringLiteral("mevqslprint"), QStringLiteral("mevqslprint-cli")}));
    // Only the first release in the file has to be the version being built; older ones may follow
    // it.
    QCOMPARE(ElementTexts(Usr(Metainfo()), QStringLiteral("release"), QStringLiteral("version")).value(0),
             QStringLiteral(MEV_VERSION));
}

void TestInstall::desktopToolsAcceptTheFiles_data()
{
    // Plain string literals in the rows below are stored as QString, which is why these columns
    // are declared so.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    // With this option xmllint prints no document, only errors, so a good file leaves stderr
    // empty.
    const QStringList xml{QStringLiteral("--noout")};
    // The manual macros are loaded, all warnings are switched on and the formatted page is
    // suppressed, so that only complaints remain.
    const QStringList man{QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z")};
    // clang-format off
    QTest::newRow("desktop entry")      << "desktop-file-validate" << "desktop-file-utils" << QStringList{} << DesktopEntry();
    QTest::newRow("MIME type XML")      << "xmllint"      << "libxml2-utils" << xml << MimeXml();
    QTest::newRow("metainfo XML")       << "xmllint"      << "libxml2-utils" << xml << Metainfo();
    // Checks that need the network are left out, so the result does not depend on a connection.
    QTest::newRow("metainfo")           << "appstreamcli" << "appstream"
                                        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")} << Metainfo();
    QTest::newRow("mevqslprint(1)")     << "groff"        << "groff-base"    << man << Man(QStringLiteral("mevqslprint.1"));
    QTest::newRow("mevqslprint-cli(1)") << "groff"        << "groff-base"    << man << Man(QStringLiteral("mevqslprint-cli.1"));
    // clang-format on
}

void TestInstall::desktopToolsAcceptTheFiles()
{
    QFETCH(QString, tool);
    QFETCH(QString, package);
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    REQUIRE_TOOL(tool, qPrintable(package));
    // Warnings count as failures: groff only warns, and it warns on stderr.
    const Run run = Execute(tool, args << Usr(file));
    QVERIFY2(run.status == 0 && run.err.isEmpty(), qPrintable(run.out + run.err));
}

void TestInstall::manPagesDescribeTheCommandLines_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    // The help comes from the program in the build, the page from the staged install.
    QTest::newRow("mevqslprint") << QStringLiteral(MEV_GUI_PATH) << Man(QStringLiteral("mevqslprint.1"));
    QTest::newRow("mevqslprint-cli") << QStringLiteral(MEV_CLI_PATH) << Man(QStringLiteral("mevqslprint-cli.1"));
}

void TestInstall::manPagesDescribeTheCommandLines()
{
    QFETCH(QString, program);
    QFETCH(QString, page);
    // Either program must print its help and exit by itself. One that stayed open would run into
    // the time limit and return -1.
    const Run help = Execute(program, {QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    // Every option and every command the program's help lists is described on its page.
    QStringList names;
    // From "-h, --help" this takes "--help"; short options are not collected. Dashes inside a name
    // belong to it.
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (auto it = option.globalMatch(help.out); it.hasNext();)
        names << it.next().captured();
    // A command is a lower-case word indented by two spaces, then one space and a capital: "
    // templates List" gives "templates". The multiline option lets the pattern match at the start
    // of each line.
    const QRegularExpression command(QStringLiteral("^  ([a-z]+) [A-Z]"), QRegularExpression::MultilineOption);
    // The macro is put in front so that a command needs an entry of its own on the page; a mention
    // in running text is not enough.
    for (auto it = command.globalMatch(help.out); it.hasNext();)
        names << QStringLiteral(".BI ") + it.next().captured(1);
    names.removeDuplicates();
    // Guards the loop below: if the help went elsewhere or changed its form, the list could be
    // empty and every page would pass.
    QVERIFY(names.contains(QStringLiteral("--version")));
    // Roff source writes a literal dash as a backslash and a dash, so \-\-help has to become
    // --help before names are searched.
    const QString roff = QString::fromUtf8(ReadFixture(Usr(page))).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    for (const QString& name : names)
        QVERIFY2(roff.contains(name), qPrintable(name + QStringLiteral(" is not on ") + page));
    QVERIFY(roff.contains(QStringLiteral(".TH ")));
    QVERIFY(roff.contains(QStringLiteral(MEV_VERSION)));
}

void TestInstall::helpPageIsTheProgramsPage()
{
    // The contents must match byte for byte, so the installed page cannot drift from the one the
    // program carries.
    QCOMPARE(ReadFixture(Usr(QStringLiteral(MEV_INSTALL_DOCDIR "/MevQslPrint.htm"))),
             DocumentsFolder::HelpPageContents());
}

// The icon tests need pixmaps, which require a GUI application object; this main creates one
// before the tests run.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
