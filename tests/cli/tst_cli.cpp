// The command-line tool on design files written by hand from the byte format: listing,
// rendering, writing back, and its answers to broken files and wrong usage.

#include "DistinctProperties.h"
#include "FixtureFiles.h"
#include "HostileFiles.h"
#include "PdfText.h"
#include "PictureBytes.h"
#include "SmallDisk.h"
#include "platform/Archive.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What one run of the tool left behind. The tests expect status 0 for success, 1 for a file that
// cannot be read or written, 2 for wrong usage or a stock that cannot be used, and 3 from check
// when a value is cut.
struct CliRun {
    int status;
    QString out;
    QString err;
};

// Whether the file holds a JPEG from its start marker to its end marker. Checked by its bytes:
// decoding it here loads the JPEG plugin into this process, and in a sanitized build
// LeakSanitizer's scan of the threads' storage at exit then crashed.
bool IsWholeJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("\xFF\xD8\xFF") && bytes.endsWith("\xFF\xD9");
}

// Runs the tool; with dataHome, its data folder (and the user's card stocks) lies there, and the
// only label database is the one there, so that the stocks are the same on every machine.
CliRun Run(const QStringList& args, const QString& dataHome = {})
{
    QProcess process;
    if (!dataHome.isEmpty()) {
        // Starts from the environment of the test itself, so the tool still finds its libraries
        // and its display settings; only the three folders are changed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        // Names a folder the tests do not make, which keeps label databases installed on the
        // machine out of the stock list.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataHome + QStringLiteral("/system"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
        process.setProcessEnvironment(environment);
    }
    // The arguments go to the tool as a list and through no shell, so names with blanks, commas or
    // braces arrive as they are.
    process.start(QStringLiteral(MEV_CLI_PATH), args);
    // Waits up to 30 seconds for the end; the output is read afterwards, as a whole, and taken as
    // UTF-8.
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// An element record as another program might write it: an 8-bit text, a red fill, a 2-pixel
// border, everything else zero.
void WriteElement(Archive& ar, std::int32_t type, const QByteArray& text, const Rect& rect)
{
    // The order of the writes is the file format: a field left out or moved shifts all that
    // follow. The font's fields go by the alphabet, from lfCharSet to lfWidth, which is not the
    // order dump lists them in.
    ar.WriteInt32(type);
    // The text's length goes into one byte before its bytes, so the texts given here must be
    // short: \"Box\" is written as 3, B, o, x.
    ar.WriteByte(std::uint8_t(text.size()));
    ar.WriteRaw(text.constData(), text.size());  // Text, 8-bit form
    ar.WriteInt32(0);                            // TextColor
    ar.WriteInt32(0xFFFFFF);                     // BackColor
    ar.WriteByte(0);
    ar.WriteByte(0);   // lfCharSet, lfClipPrecision
    ar.WriteInt32(0);  // lfEscapement
    ar.WriteString(QStringLiteral("Arial"));
    ar.WriteInt32(-13);  // lfHeight
    ar.WriteByte(0);     // lfItalic
    ar.WriteInt32(0);    // lfOrientation
    // Five single bytes: the output precision, pitch and family, quality, strike-out and
    // underline.
    for (int i = 0; i < 5; ++i)
        ar.WriteByte(0);        // lfOutPrecision .. lfUnderline
    ar.WriteInt32(400);         // lfWeight
    ar.WriteInt32(0);           // lfWidth
    ar.WriteInt32(0x20);        // TextFormat
    ar.WriteInt32(1);           // BorderType single
    ar.WriteInt32(0x000000);    // LineColor
    // Red is the low byte of a colour in the file, so 0x0000FF is drawn as the pixel 0xFF0000 that
    // the render tests look for.
    ar.WriteInt32(0x0000FF);    // FillColor red
    ar.WriteInt32(2);           // LineSize
    ar.WriteString(QString());  // ImagePath
    ar.WriteInt32(0);           // bOriginalSize
    ar.WriteRect({});           // rcCode
    ar.WriteString(QString());  // QueryName
    // These are the fields dump lists from ArtTextColor1 to ArtSpare: four colours, two
    // thicknesses, the effect, the shadow's thickness, colour and two offsets, and the spare one.
    for (int i = 0; i < 12; ++i)
        ar.WriteInt32(0);  // text-art integers
    // The four switches of the text art, from bArtShadow to bArtExtruded, and bSetAsBackground.
    for (int i = 0; i < 5; ++i)
        ar.WriteBool(false);
    ar.WriteInt32(0);    // iImageSizeInBytes
    ar.WriteInt32(255);  // iTransparency
    ar.WriteInt32(0);    // bMonochrome
    ar.WriteRect(rect);
}

// Twelve bytes: the version, the zoom and the number of records. The tests on damaged files count
// on these places, with the zoom at byte 4 and the count at byte 8.
void WriteHeader(Archive& ar, std::int32_t count)
{
    ar.WriteInt32(12);
    ar.WriteInt32(1);
    ar.WriteInt32(count);
}

// A rectangle "Box" and an element of a kind this program does not know (the code alone).
QByteArray HandWrittenDesign()
{
    Archive ar;
    WriteHeader(ar, 2);
    WriteElement(ar, 6, "Box", {100, 50, 300, 150});
    // Nothing follows this code that would tell how long its record is, so it can only stand last.
    // The header still counts it: the file says 2 and one element can be listed.
    ar.WriteInt32(17);
    return ar.Data();
}

// The area after the records holding one block: "MEVX", the tag, the length, the payload.
QByteArray AreaOfOneBlock(const char (&tag)[5], const QByteArray& payload)
{
    // The tag is taken as an array of five characters, so the compiler accepts only a literal of
    // four letters and its closing zero. Areas can be nested: a back's payload ends in an area of
    // its own that holds the guide.
    Archive ar;
    ar.WriteRaw("MEVX", 4);
    ar.WriteRaw(tag, 4);
    ar.WriteInt32(std::int32_t(payload.size()));
    ar.WriteRaw(payload.constData(), payload.size());
    return ar.Data();
}

// The hand-written design's front, and a back with a red box "Back" of its own at (300, 200,
// 500, 300) over a green guide picture at half opacity.
QByteArray TwoSidedDesign()
{
    Archive back;
    // A back has no version and no zoom of its own; its payload starts with the number of its
    // records.
    back.WriteInt32(1);
    WriteElement(back, 6, "Back", {300, 200, 500, 300});
    Archive guide;
    // The guide's payload is its opacity in percent and then the picture file's bytes as they are.
    guide.WriteInt32(50);
    const QByteArray png = SolidPictureBytes({8, 5}, QColor(0, 200, 0));
    guide.WriteRaw(png.constData(), png.size());
    // The guide's area is appended to the back's records, inside the BACK block, so it belongs to
    // the back and not to the front.
    return HandWrittenDesign() + AreaOfOneBlock("BACK", back.Data() + AreaOfOneBlock("GUID", guide.Data()));
}

// Cards whose sides print a word each: a text "Front" at the front's top left, and on the back a
// text "Back" at (300, 200, 500, 300) over the green guide picture.
QByteArray TwoSidedCards()
{
    // Uses elements of type 1, which print as words a PDF reader can find, where TwoSidedDesign
    // uses filled boxes to be found by their colour.
    Archive front;
    WriteHeader(front, 1);
    WriteElement(front, 1, "Front", {20, 20, 150, 60});
    Archive back;
    back.WriteInt32(1);
    WriteElement(back, 1, "Back", {300, 200, 500, 300});
    Archive guide;
    guide.WriteInt32(50);
    const QByteArray png = SolidPictureBytes({8, 5}, QColor(0, 200, 0));
    guide.WriteRaw(png.constData(), png.size());
    return front.Data() + AreaOfOneBlock("BACK", back.Data() + AreaOfOneBlock("GUID", guide.Data()));
}

bool Green(const QImage& card, int x, int y)
{
    // The guide's green at half opacity over white comes to about (127, 227, 127), which is 100
    // above red and blue and well past the margin of 50. White, black and the red boxes do not
    // pass.
    const QRgb c = card.pixel(x, y);
    return qGreen(c) - qRed(c) > 50 && qGreen(c) - qBlue(c) > 50;
}

// A QSO Call field and a TNX/PSE QSL field holding these texts.
QByteArray QsoFieldsDesign(const QByteArray& call, const QByteArray& qsl)
{
    Archive ar;
    WriteHeader(ar, 2);
    // The two rectangles stay the same whatever the texts, so a card filled from a log can be
    // compared pixel by pixel with one that holds the same values as plain texts.
    WriteElement(ar, 10, call, {50, 100, 350, 160});
    WriteElement(ar, 16, qsl, {50, 200, 350, 260});
    return ar.Data();
}

// A text "QSL" and a call-sign field, as cards to print.
QByteArray CardDesign()
{
    Archive ar;
    WriteHeader(ar, 2);
    // The fixed word is drawn on each card, blank or not, so counting it counts the cards, while
    // the call-sign field tells which contacts were printed.
    WriteElement(ar, 1, "QSL", {20, 20, 150, 60});
    WriteElement(ar, 10, "CALL", {150, 150, 400, 200});
    return ar.Data();
}

// The same on a label of 63.5 by 38.1 mm: its face is a block after the records.
QByteArray LabelDesign()
{
    Archive ar;
    WriteHeader(ar, 2);
    WriteElement(ar, 1, "QSL", {10, 10, 100, 40});
    WriteElement(ar, 10, "CALL", {10, 60, 240, 100});
    // The marker and the tag are written in one go, then a length of 8 bytes and the width and
    // height in thousandths of a millimetre: 63500 is 63.5 mm.
    ar.WriteRaw("MEVXFACE", 8);
    ar.WriteInt32(8);
    ar.WriteInt32(63500);
    ar.WriteInt32(38100);
    return ar.Data();
}

// A text box reading the text, alone on the card.
QByteArray TextDesign(const QByteArray& text)
{
    Archive ar;
    WriteHeader(ar, 1);
    WriteElement(ar, 1, text, {20, 20, 300, 80});
    return ar.Data();
}

// Five contacts, one more than a sheet of four holds, so a run has a second page with a single
// card on it.
const QByteArray kFiveContacts = "<EOH>\n"
                                 "<CALL:4>DX1A<EOR><CALL:4>DX2B<EOR><CALL:4>DX3C<EOR>\n"
                                 "<CALL:4>DX4D<EOR><CALL:4>DX5E<EOR>\n";

// The user's stocks file in a data folder.
QString WriteStocks(const QTemporaryDir& dir, const QByteArray& text)
{
    // The path must be the one the tool looks for inside the data folder that Run sets. It is
    // handed back because the tool's messages name the file by it.
    QDir(dir.path()).mkpath(QStringLiteral("MevSoft/MevQSLPrint"));
    return WriteFixture(dir.filePath(QStringLiteral("MevSoft/MevQSLPrint/stocks.txt")), text);
}

// A label database of two products and one that is none, and a file that is no database.
void WriteLabelDatabase(const QTemporaryDir& dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("libglabels-3.0/templates"));
    // The first product's cells reach 15 + 95 + 85 = 195 mm across and 13.5 + 5 × 54 = 283.5 mm
    // down, so they fit on A4. The second takes its layout from the first and has a tab in its
    // name; the third is round and cannot be a stock.
    WriteFixture(dir.filePath(QStringLiteral("libglabels-3.0/templates/test-templates.xml")),
                 "<Glabels-templates>\n"
                 "  <Template brand=\"Test\" part=\"BC-10\" size=\"A4\">\n"
                 "    <Meta category=\"business-card\"/>\n"
                 "    <Label-rectangle id=\"0\" width=\"85mm\" height=\"54mm\">\n"
                 "      <Layout nx=\"2\" ny=\"5\" x0=\"15mm\" y0=\"13.5mm\" dx=\"95mm\" dy=\"54mm\"/>\n"
                 "    </Label-rectangle>\n"
                 "  </Template>\n"
                 "  <Template brand=\"Test\" part=\"BC&#9;TEN\" equiv=\"BC-10\"/>\n"
                 "  <Template brand=\"Test\" part=\"CD-2\" size=\"A4\">\n"
                 "    <Label-cd id=\"0\" radius=\"58mm\" hole=\"20mm\"><Layout nx=\"1\" ny=\"2\" x0=\"47mm\" "
                 "y0=\"21mm\" dx=\"0\" dy=\"137mm\"/></Label-cd>\n"
                 "  </Template>\n"
                 "</Glabels-templates>\n");
    // Ends inside its second tag. The text is 19 + 9 = 28 characters long, which is the column the
    // error message gives.
    WriteFixture(dir.filePath(QStringLiteral("libglabels-3.0/templates/broken.xml")), "<Glabels-templates><Template");
}

// Two cells side by side, so the five contacts need three sheets.
const QByteArray kOwnStock = "[Two across]\npage = A5 landscape\ncell = 90 x 140\ngrid = 2 x 1\n"
                             "margin = 10 x 4\npitch = 100 x 140\nturned = yes\n";

}  // namespace

// Starts the tool as a process of its own for each command and judges it by exit status, output
// and files. The class has no members, so no test leans on another's files and they can run alone.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void dumpListsHeaderAndFields()
    {
        QTemporaryDir dir;
        const CliRun r =
            Run({QStringLiteral("dump"), WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), HandWrittenDesign())});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        // The header comes first and in this order. The file has no face block, so its face is the
        // card; the count is the file's own and includes the unknown element.
        QVERIFY(r.out.startsWith(QStringLiteral("version 12\nzoom 1\nface card 140 x 90 mm\ncount 2\n")));
        QVERIFY(r.out.contains(QStringLiteral("element 0: type 6 RectControl rect (100, 50, 300, 150)\n")));
        // A sample of the fields that differ from zero. dumpShowsEveryFieldUnderItsName compares a
        // whole record.
        for (const char* line : {"  Text = \"Box\"\n", "  FillColor = 0x0000FF\n", "  LineSize = 2\n",
                                 "  lf.lfFaceName = \"Arial\"\n", "  iTransparency = 255\n", "  bMonochrome = 0\n"})
            QVERIFY2(r.out.contains(QLatin1String(line)), line);
        // The element with the unknown code is passed over in the listing.
        QVERIFY(!r.out.contains(QStringLiteral("element 1")));
    }

    // A back side is listed after a line reading back, and drawn with --side back; its guide
    // picture is named in the listing and drawn only with --guide.
    void aBackIsListedAndDrawnOnRequest_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("guide");
        QTest::newRow("the front") << QStringList{} << false << false;
        QTest::newRow("the front with its guide, which it has not")
            << QStringList{QStringLiteral("--guide")} << false << false;
        QTest::newRow("the back") << QStringList{QStringLiteral("--side"), QStringLiteral("back")} << true << false;
        QTest::newRow("the back with its guide")
            << QStringList{QStringLiteral("--guide"), QStringLiteral("--side"), QStringLiteral("back")} << true << true;
        QTest::newRow("the back at 300 dpi with its guide")
            << QStringList{QStringLiteral("--side"), QStringLiteral("back"), QStringLiteral("--guide"),
                           QStringLiteral("--dpi"), QStringLiteral("300")}
            << true << true;
    }
    void aBackIsListedAndDrawnOnRequest()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, back);
        QFETCH(bool, guide);
        QTemporaryDir dir;
        const QString design = WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), TwoSidedDesign());
        const CliRun dump = Run({QStringLiteral("dump"), design});
        QCOMPARE(dump.status, 0);
        QVERIFY(dump.err.isEmpty());
        // The search text spans four lines, so finding it shows that the guide stands right after
        // the word back and before the back's first element.
        const qsizetype backAt = dump.out.indexOf(QStringLiteral("\nback\nguide 8x5 opacity 50\nelement 0: type 6 "
                                                                 "RectControl rect (300, 200, 500, 300)\n"));
        // indexOf gives -1 when the text is missing, and then this comparison fails as well, so no
        // separate check is needed.
        QVERIFY2(backAt > dump.out.indexOf(QStringLiteral("element 0: type 6 RectControl rect (100, 50, 300, 150)")),
                 qPrintable(dump.out));
        // The texts of the two sides differ, which shows that the fields after the line come from
        // the back's record.
        QVERIFY(dump.out.indexOf(QStringLiteral("  Text = \"Back\"\n")) > backAt);
        QCOMPARE(dump.out.count(QStringLiteral("guide ")), 1);

        const QString png = dir.filePath(QStringLiteral("card.png"));
        const CliRun r = Run(QStringList{QStringLiteral("render"), design, png} + options);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QImage card(png);
        // The element places are given in canvas pixels, 550 across. At 300 dpi the picture is
        // 1654 wide, so the factor is about 3 and the same points can be asked at both sizes.
        const double scale = card.width() / 550.0;
        // The mask takes off the alpha byte, leaving red, green and blue.
        const auto at = [&](int x, int y) { return card.pixel(int(x * scale), int(y * scale)) & 0xFFFFFF; };
        // Each point lies inside one side's box and outside the other's, (200, 100) on the front
        // and (400, 250) on the back, so the two lines together show that one side was drawn and
        // not the other.
        QCOMPARE(at(200, 100) == 0xFF0000u, !back);  // the front's box
        QCOMPARE(at(400, 250) == 0xFF0000u, back);   // the back's box
        // This point lies clear of both boxes, so the guide would be seen here.
        QCOMPARE(Green(card, int(50 * scale), int(300 * scale)), guide);
        QCOMPARE(Green(card, int(400 * scale), int(250 * scale)), false);  // under the box
    }

    // A two-sided label: the face follows the zoom in the listing, and the back is drawn at the
    // label's printed size, its guide stretched over the whole label.
    void aTwoSidedLabelIsListedAndDrawnAtItsSize()
    {
        QTemporaryDir dir;
        Archive face;
        face.WriteInt32(148000);
        face.WriteInt32(105000);
        // The marker stands once before all blocks. The face's area already brings it, so the back
        // is taken from TwoSidedDesign without the records and without the marker's 4 bytes.
        const QByteArray twoSided = TwoSidedDesign();
        const QByteArray label =
            HandWrittenDesign() + AreaOfOneBlock("FACE", face.Data()) + twoSided.mid(HandWrittenDesign().size() + 4);
        const QString design = WriteFixture(dir.filePath(QStringLiteral("label.mevqsl")), label);
        const CliRun dump = Run({QStringLiteral("dump"), design});
        QCOMPARE(dump.status, 0);
        QVERIFY2(dump.out.startsWith(QStringLiteral("version 12\nzoom 1\nface 148 x 105 mm\ncount 2\n")),
                 qPrintable(dump.out));
        QVERIFY(dump.out.contains(QStringLiteral("\nback\nguide 8x5 opacity 50\n")));

        const QString png = dir.filePath(QStringLiteral("back.png"));
        const CliRun r = Run({QStringLiteral("render"), design, png, QStringLiteral("--side"), QStringLiteral("back"),
                              QStringLiteral("--guide"), QStringLiteral("--dpi"), QStringLiteral("300")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QImage card(png);
        // 148 / 25.4 × 300 = 1748 and 105 / 25.4 × 300 = 1240, rounded.
        QCOMPARE(card.size(), QSize(1748, 1240));                                        // 148 by 105 mm at 300 dpi
        // The canvas has 550 pixels for 140 mm, so 148 mm take 581.
        const double scale = card.width() / 581.0;                                       // the label's pixels across
        QCOMPARE(card.pixel(int(400 * scale), int(250 * scale)) & 0xFFFFFF, 0xFF0000u);  // the back's box
        // A point in the last corner shows that the guide reaches the label's far edges and does
        // not stop at the size of a card.
        QVERIFY(Green(card, card.width() - 3, card.height() - 3));
    }

    // A back that cannot be read is left out: the command says so on stderr, does its work on
    // the front, and a back asked for is not there.
    void aDamagedBackIsLeftOutAndSaidSo()
    {
        QTemporaryDir dir;
        // The payload has two bytes where the back's count needs four, so reading fails at its
        // very start. That is 12 bytes into the area, after the marker, the tag and the length,
        // which gives the byte in the message.
        const QString design = WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")),
                                            HandWrittenDesign() + AreaOfOneBlock("BACK", QByteArray(2, '\0')));
        const QString said =
            design + QStringLiteral(": left out the back side: Unexpected end of file while reading a 32-bit integer "
                                    "at byte %1\n")
                         .arg(HandWrittenDesign().size() + 12);
        const CliRun dump = Run({QStringLiteral("dump"), design});
        // The warning does not change the exit status as long as the front can do the work.
        QCOMPARE(dump.status, 0);
        QCOMPARE(dump.err, said);
        QVERIFY(dump.out.contains(QStringLiteral("element 0: type 6 RectControl")));
        QVERIFY(!dump.out.contains(QStringLiteral("\nback\n")));

        const CliRun back = Run({QStringLiteral("render"), design, dir.filePath(QStringLiteral("card.png")),
                                 QStringLiteral("--side"), QStringLiteral("back")});
        QCOMPARE(back.status, 1);
        // Both messages appear in order: first that the back was left out, then that there is none
        // to draw.
        QCOMPARE(back.err, said + design + QStringLiteral(": has no back side\n"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("card.png"))));

        const QString out = dir.filePath(QStringLiteral("out.mevqsl"));
        const CliRun resave = Run({QStringLiteral("resave"), design, out});
        QCOMPARE(resave.status, 0);
        QCOMPARE(resave.err, said);
        // What is written is the front alone.
        const QString frontOnly = WriteFixture(dir.filePath(QStringLiteral("front.mevqsl")), HandWrittenDesign());
        const QString frontOut = dir.filePath(QStringLiteral("front out.mevqsl"));
        QCOMPARE(Run({QStringLiteral("resave"), frontOnly, frontOut}).status, 0);
        // The damaged block is not carried along: the result equals what the front alone would
        // give. Both files go through resave, because the hand-written one stores its text in the
        // 8-bit form.
        QCOMPARE(ReadFixture(out), ReadFixture(frontOut));
    }

    // The names a log field can show, each with the contacts that have a value for it; an empty
    // value does not count.
    void fieldsListsTheLogsNamesWithTheirCounts()
    {
        QTemporaryDir dir;
        // The second contact spells its tag in small letters and has a name of length 0, so CALL
        // counts 2 and NAME 1. The program's name stands in the header and is not a field of a
        // contact.
        const QString log =
            WriteFixture(dir.filePath(QStringLiteral("log.adi")), "<PROGRAMID:4>Test<EOH>\n"
                                                                  "<CALL:4>DX1A<NAME:3>Bob<EOR>\n"
                                                                  "<call:4>DX2B<NAME:0><GRIDSQUARE:4>FN31<EOR>\n");
        const CliRun r = Run({QStringLiteral("fields"), log});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        QCOMPARE(r.out, QStringLiteral("FIELD\tCONTACTS\nCALL\t2\nNAME\t1\nGRIDSQUARE\t1\n"));

        const CliRun missing = Run({QStringLiteral("fields"), dir.filePath(QStringLiteral("gone.adi"))});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.contains(QStringLiteral("gone.adi")));
    }

    void dumpShowsEveryFieldUnderItsName()
    {
        Archive ar;
        WriteHeader(ar, 1);
        ar.WriteInt32(1);
        // Each field gets a value of its own, so two fields read or printed in each other's place
        // show up in the comparison.
        DistinctProperties().Store(ar);
        ar.WriteRect({1, 2, 3, 4});
        QTemporaryDir dir;
        const CliRun r =
            Run({QStringLiteral("dump"), WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), ar.Data())});
        QCOMPARE(r.status, 0);
        // Compares the whole output and not single lines, so an extra, missing or moved field
        // fails too.
        QCOMPARE(r.out, QStringLiteral("version 12\nzoom 1\nface card 140 x 90 mm\ncount 1\n"
                                       "element 0: type 1 TextControl rect (1, 2, 3, 4)\n"
                                       "  Text = \"Tx\"\n"
                                       "  TextColor = 0x010203\n"
                                       "  BackColor = 0x040506\n"
                                       "  lf.lfHeight = -21\n"
                                       "  lf.lfWidth = 22\n"
                                       "  lf.lfEscapement = 900\n"
                                       "  lf.lfOrientation = 450\n"
                                       "  lf.lfWeight = 700\n"
                                       "  lf.lfItalic = 1\n"
                                       "  lf.lfUnderline = 2\n"
                                       "  lf.lfStrikeOut = 3\n"
                                       "  lf.lfCharSet = 4\n"
                                       "  lf.lfOutPrecision = 5\n"
                                       "  lf.lfClipPrecision = 6\n"
                                       "  lf.lfQuality = 9\n"
                                       "  lf.lfPitchAndFamily = 0x38\n"
                                       "  lf.lfFaceName = \"Face\"\n"
                                       "  TextFormat = 0x00000025\n"
                                       "  BorderType = 5\n"
                                       "  LineColor = 0x070809\n"
                                       "  FillColor = 0x0A0B0C\n"
                                       "  LineSize = 11\n"
                                       "  ImagePath = \"p.png\"\n"
                                       "  bOriginalSize = 12\n"
                                       "  rcCode = (13, 14, 15, 16)\n"
                                       "  QueryName = \"Q\"\n"
                                       "  ArtTextColor1 = 0x11000001\n"
                                       "  ArtTextColor2 = 0x22000002\n"
                                       "  ArtOutlineColor1 = 0x33000003\n"
                                       "  ArtOutlineColor2 = 0x44000004\n"
                                       "  ArtOutlineThickness1 = 17\n"
                                       "  ArtOutlineThickness2 = 18\n"
                                       "  ArtEffect = 19\n"
                                       "  ArtShadowThickness = 20\n"
                                       "  ArtShadowColor = 0x55000005\n"
                                       "  ArtShadowOffsetX = -23\n"
                                       "  ArtShadowOffsetY = 24\n"
                                       "  ArtSpare = 25\n"
                                       "  bArtShadow = 1\n"
                                       "  bArtDiffusedShadow = 0\n"
                                       "  bArtGradient = 1\n"
                                       "  bArtExtruded = 0\n"
                                       "  bSetAsBackground = 1\n"
                                       "  iImageSizeInBytes = 26\n"
                                       "  iTransparency = 27\n"
                                       "  bMonochrome = 28\n"));
    }

    // Without --dpi the canvas's own pixels; with it the printed card, 140 by 90 mm at that dpi.
    void renderDrawsTheCardAsPrinted_data()
    {
        QTest::addColumn<QStringList>("zoomArgs");
        QTest::addColumn<QSize>("size");
        QTest::newRow("default zoom") << QStringList{} << QSize(550, 350);
        // The zoom multiplies the canvas of 550 by 350 pixels.
        QTest::newRow("zoom 2") << QStringList{QStringLiteral("--zoom"), QStringLiteral("2")} << QSize(1100, 700);
        // 140 / 25.4 × 300 = 1653.5 and 90 / 25.4 × 300 = 1063, rounded to whole pixels.
        QTest::newRow("300 dpi") << QStringList{QStringLiteral("--dpi"), QStringLiteral("300")} << QSize(1654, 1063);
        // 140 / 25.4 × 192 = 1058.3: once a resolution is given it alone sets the picture's size,
        // and the zoom no longer does.
        QTest::newRow("zoom 2 at 192 dpi") << QStringList{QStringLiteral("--dpi"), QStringLiteral("192"),
                                                          QStringLiteral("--zoom"), QStringLiteral("2")}
                                           << QSize(1058, 680);
    }
    void renderDrawsTheCardAsPrinted()
    {
        QFETCH(QStringList, zoomArgs);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("card.png"));
        const CliRun r =
            Run(QStringList{QStringLiteral("render"),
                            WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), HandWrittenDesign()), png} +
                zoomArgs);
        QCOMPARE(r.status, 0);
        const QImage card(png);
        QCOMPARE(card.size(), size);
        // Picture pixels per canvas pixel at zoom 1, across and down.
        const double across = size.width() / 550.0;
        const double down = size.height() / 350.0;
        QCOMPARE(card.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(card.pixel(int(200 * across), int(100 * down)) & 0xFFFFFF, 0xFF0000u);  // red fill
        // x = 100 is the left edge of the box, where the 2-pixel border runs; the point before it
        // lies well inside the fill.
        QCOMPARE(card.pixel(int(100 * across), int(100 * down)) & 0xFFFFFF, 0x000000u);  // black border
    }

    // Bytes that only start like a design file are none, for every command that reads one: the
    // file is named with the byte where it stops being a design, and nothing is listed or written.
    void aFileThatIsNoDesignIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("damageAt");
        Archive zoom;
        // Three numbers in the places of version, zoom and count. The refusal names byte 4, so it
        // is the zoom that gives the file away.
        zoom.WriteInt32(69329950);
        zoom.WriteInt32(-1142634917);
        zoom.WriteInt32(-1288145203);
        Archive count;
        // Version and zoom are right here, so the reader gets as far as the count at byte 8.
        WriteHeader(count, -1);
        // Four bytes that are not the marker of an area; they are named by the place where the
        // last record ends.
        const QByteArray trailer = QsoFieldsDesign("CALL", "TnxQSL") + "junk";
        // The block says it holds 16 bytes and 3 follow. The damage is placed at its length, 8
        // bytes past the records after the marker and the tag. The literal's 15 bytes are counted
        // out because it contains zeros.
        const QByteArray area = QsoFieldsDesign("CALL", "TnxQSL") + QByteArray("MEVXZZZZ\x10\0\0\0abc", 15);
        const qsizetype end = QsoFieldsDesign("CALL", "TnxQSL").size();
        // The words with @ stand for paths that exist only once the test has made its folder; the
        // test replaces them.
        const QStringList dump{QStringLiteral("dump"), QStringLiteral("@bad")};
        QTest::newRow("dump, a zoom from random bytes") << dump << zoom.Data() << 4;
        QTest::newRow("dump, a negative count") << dump << count.Data() << 8;
        QTest::newRow("dump, bytes after the last record") << dump << trailer << int(end);
        QTest::newRow("dump, a block past the end") << dump << area << int(end + 8);
        QTest::newRow("render") << QStringList{QStringLiteral("render"), QStringLiteral("@bad"), QStringLiteral("@out")}
                                << trailer << int(end);
        QTest::newRow("resave") << QStringList{QStringLiteral("resave"), QStringLiteral("@bad"), QStringLiteral("@out")}
                                << trailer << int(end);
        QTest::newRow("print") << QStringList{QStringLiteral("print"), QStringLiteral("@bad"), QStringLiteral("@out")}
                               << trailer << int(end);
        // export gets a log that can be read, so the design is the one thing it can refuse.
        QTest::newRow("export") << QStringList{QStringLiteral("export"), QStringLiteral("@bad"),
                                               QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi"),
                                               QStringLiteral("@out")}
                                << trailer << int(end);
    }
    void aFileThatIsNoDesignIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, bytes);
        QFETCH(int, damageAt);
        QTemporaryDir dir;
        const QString bad = WriteFixture(dir.filePath(QStringLiteral("bad.mevqsl")), bytes);
        const QString out = dir.filePath(QStringLiteral("out"));
        args.replaceInStrings(QStringLiteral("@bad"), bad);
        args.replaceInStrings(QStringLiteral("@out"), out);
        const CliRun r = Run(args);
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        // The message is compared whole: one line with the file and the byte, and no usage text
        // after it.
        QCOMPARE(r.err, QStringLiteral("%1: not a design file at byte %2\n").arg(bad).arg(damageAt));
        // The output name is free beforehand, so this shows that the design was refused before
        // anything was put there.
        QVERIFY(!QFile::exists(out));
    }

    void resaveWritesTheSameBytes()
    {
        QTemporaryDir dir;
        // The writer uses UTF-16 for every string, so take a design it wrote as the reference.
        const QString first = dir.filePath(QStringLiteral("first.mevqsl"));
        QCOMPARE(Run({QStringLiteral("resave"),
                      WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), HandWrittenDesign()), first})
                     .status,
                 0);
        // Writing back what the tool itself wrote must change nothing, which makes resave stable
        // from its second run on.
        const QString second = dir.filePath(QStringLiteral("second.mevqsl"));
        QCOMPARE(Run({QStringLiteral("resave"), first, second}).status, 0);
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QCOMPARE(b.readAll(), bytes);
        QCOMPARE(bytes.size(), 12 + 195 - 2);  // "Box" is one unit shorter than "None"; the unknown code is gone
    }

    void renderShowsAContactOfTheLog_data()
    {
        QTest::addColumn<QStringList>("indexArgs");
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QByteArray>("qsl");
        // The log has two contacts. Their QSL fields read differently as well, so both fields show
        // which contact was taken.
        QTest::newRow("the first contact by default") << QStringList{} << QByteArray("ZZ9ABC") << QByteArray("TNX QSL");
        QTest::newRow("index 1") << QStringList{QStringLiteral("--index"), QStringLiteral("1")} << QByteArray("ZZ8XY")
                                 << QByteArray("PSE QSL");
    }
    void renderShowsAContactOfTheLog()
    {
        QFETCH(QStringList, indexArgs);
        QFETCH(QByteArray, call);
        QFETCH(QByteArray, qsl);
        QTemporaryDir dir;
        const QString log = QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi");
        const QString bound = dir.filePath(QStringLiteral("bound.png"));
        const CliRun r =
            Run(QStringList{QStringLiteral("render"),
                            WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), QsoFieldsDesign("CALL", "TnxQSL")),
                            bound, QStringLiteral("--qso"), log} +
                indexArgs);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));

        // The card is the one whose fields hold the contact's values as their own texts.
        const QString expected = dir.filePath(QStringLiteral("expected.png"));
        // The expected card is rendered without a log, with the contact's values typed into the
        // design. This checks the binding by itself, as both cards go through the same drawing.
        QCOMPARE(Run({QStringLiteral("render"),
                      WriteFixture(dir.filePath(QStringLiteral("e.mevqsl")), QsoFieldsDesign(call, qsl)), expected})
                     .status,
                 0);
        QVERIFY(QImage(bound) == QImage(expected));
        // The card without a contact must look different; otherwise the match above would also
        // hold for a tool that ignores the log.
        const QString unbound = dir.filePath(QStringLiteral("unbound.png"));
        QCOMPARE(Run({QStringLiteral("render"), dir.filePath(QStringLiteral("d.mevqsl")), unbound}).status, 0);
        QVERIFY(QImage(bound) != QImage(unbound));
    }

    // new writes a design of the face asked for, and nothing else: dump tells the face after the
    // zoom, render draws it at the face's pixels and at its printed size.
    void newWritesADesignOfTheFace_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QSize>("pixels");    // render at zoom 1
        QTest::addColumn<QSize>("at300dpi");  // render --dpi 300
        // The canvas has 550 / 140 = 3.93 pixels for a millimetre: 63.5 mm give 249 and 38.1 mm
        // give 150. At 300 dpi, 63.5 / 25.4 × 300 = 750.
        QTest::newRow("a size") << QStringList{"--face", "63.5x38.1"} << "63.5 x 38.1 mm" << QSize(249, 150)
                                << QSize(750, 450);
        // The size may have blanks, the multiplication sign and the unit, and a width smaller than
        // the height stays that way.
        QTest::newRow("a size written out, upright")
            << QStringList{"--face", "38.1 × 63.5 mm"} << "38.1 x 63.5 mm" << QSize(150, 249) << QSize(450, 750);
        // The stock's name is typed in small letters; the design takes the size of one of its
        // cells.
        QTest::newRow("a label sheet") << QStringList{"--stock", "avery l7163"} << "99.1 x 38.1 mm" << QSize(389, 150)
                                       << QSize(1170, 450);
        QTest::newRow("a roll of upright labels")
            << QStringList{"--stock", "Brother DK-11208"} << "90 x 38 mm" << QSize(354, 149) << QSize(1063, 449);
        // Cells of 90 × 140 mm hold the card turned, so the design gets the card's own face and
        // not an upright one.
        QTest::newRow("a stock of cards") << QStringList{"--stock", "A4, 4 cards 90 × 140 mm"} << "card 140 x 90 mm"
                                          << QSize(550, 350) << QSize(1654, 1063);
        QTest::newRow("a template") << QStringList{"--template", "classic blue"} << "card 140 x 90 mm"
                                    << QSize(550, 350) << QSize(1654, 1063);
    }
    void newWritesADesignOfTheFace()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, face);
        QFETCH(QSize, pixels);
        QFETCH(QSize, at300dpi);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.mevqsl"));
        const CliRun made = Run(QStringList{QStringLiteral("new"), path} + options);
        QCOMPARE(made.status, 0);
        QVERIFY2(made.err.isEmpty(), qPrintable(made.err));
        QCOMPARE(made.out, QStringLiteral("New design %1: face %2\n").arg(path, face));

        const CliRun dump = Run({QStringLiteral("dump"), path});
        QCOMPARE(dump.status, 0);
        QVERIFY2(dump.out.startsWith(QStringLiteral("version 12\nzoom 1\nface %1\ncount ").arg(face)),
                 qPrintable(dump.out));
        // A template is copied byte for byte. For the other rows the design must be empty, so the
        // listing ends with the count.
        if (options.front() == QLatin1String("--template"))
            QCOMPARE(ReadFixture(path), ReadFixture(QStringLiteral(MEV_TEMPLATE_SOURCE "/Classic Blue.mevqsl")));
        else
            QVERIFY(dump.out.endsWith(QStringLiteral("\ncount 0\n")));

        const QString png = dir.filePath(QStringLiteral("face.png"));
        QCOMPARE(Run({QStringLiteral("render"), path, png}).status, 0);
        QCOMPARE(QImage(png).size(), pixels);
        QCOMPARE(Run({QStringLiteral("render"), path, png, QStringLiteral("--zoom"), QStringLiteral("4")}).status, 0);
        // Zooming multiplies the whole pixels of zoom 1: 249 becomes 996, while reckoning from
        // 63.5 mm anew would give 998.
        QCOMPARE(QImage(png).size(), pixels * 4);
        QCOMPARE(Run({QStringLiteral("render"), path, png, QStringLiteral("--dpi"), QStringLiteral("300")}).status, 0);
        QCOMPARE(QImage(png).size(), at300dpi);
    }

    // One line a template: its name, its face as dump shows it, and a path the card commands read.
    void templatesListsTheShippedOnes()
    {
        const CliRun r = Run({QStringLiteral("templates")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QStringList names;
        QStringList paths;
        for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(u'\t');
            // Three parts between tabs; the indexes used below rely on this check.
            QCOMPARE(parts.size(), 3);
            names << parts[0];
            paths << parts[2];
            // The listed path is handed to dump, and the face dump reports must be the one in the
            // list.
            const CliRun dump = Run({QStringLiteral("dump"), parts[2]});
            QVERIFY2(dump.out.contains(QStringLiteral("\nface ") + parts[1] + u'\n'), qPrintable(line));
        }
        QStringList shipped;
        for (const QFileInfo& file :
             QDir(QStringLiteral(MEV_TEMPLATE_SOURCE)).entryInfoList({QStringLiteral("*.mevqsl")}))
            shipped << file.completeBaseName();
        // The tool's order is not what is tested here, so the names are sorted before they are
        // compared with the folder's.
        names.sort();
        QCOMPARE(names, shipped);
        QCOMPARE(Run({QStringLiteral("dump"), paths.front()}).status, 0);
    }

    // The station's call sign takes the place of a template's "MYCALL", as on a card opened
    // from the template: render, export and print draw the card that reads the call sign.
    void stationCallSignTakesThePlaceOfMycall()
    {
        QTemporaryDir dir;
        const QString station = WriteFixture(dir.filePath(QStringLiteral("station.ini")), "[Station]\nCall=ZZ2ST\n");
        const QString standIn = WriteFixture(dir.filePath(QStringLiteral("mycall.mevqsl")), TextDesign("MYCALL"));
        const QString own = WriteFixture(dir.filePath(QStringLiteral("own.mevqsl")), TextDesign("ZZ2ST"));
        const QString log = WriteFixture(dir.filePath(QStringLiteral("log.adi")), "<EOH>\n<CALL:4>DX1A<EOR>\n");
        // A failed render gives a null picture and not an error. Two null pictures are equal,
        // which is why the first result is checked for null before the comparison.
        const auto picture = [&](const QString& design, const QString& name, const QStringList& extra) {
            const QString out = dir.filePath(name);
            const CliRun r = Run(QStringList{QStringLiteral("render"), design, out} + extra);
            // Pictures of different pixel formats count as unequal in Qt, so they are brought to
            // one format first.
            return r.status == 0 ? QImage(out).convertToFormat(QImage::Format_RGB32) : QImage();
        };
        const QStringList withStation{QStringLiteral("--station"), station};
        const QImage shown = picture(standIn, QStringLiteral("shown.png"), withStation);
        QVERIFY(!shown.isNull());
        QVERIFY(shown == picture(own, QStringLiteral("own.png"), withStation));
        // Without the station the two designs must differ, which shows that the match above comes
        // from the call sign put in.
        QVERIFY(picture(standIn, QStringLiteral("plain.png"), {}) != picture(own, QStringLiteral("own-plain.png"), {}));

        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QCOMPARE(Run({QStringLiteral("export"), standIn, log, folder, QStringLiteral("--format"), QStringLiteral("png"),
                      QStringLiteral("--dpi"), QStringLiteral("96"), QStringLiteral("--quiet"),
                      QStringLiteral("--station"), station})
                     .status,
                 0);
        const QFileInfoList exported = QDir(folder).entryInfoList(QDir::Files);
        QVERIFY(!exported.isEmpty());
        // The exported card is bound to the log's contact, so the picture it is compared with
        // needs the same log and resolution.
        QVERIFY(QImage(exported.front().filePath()).convertToFormat(QImage::Format_RGB32) ==
                picture(own, QStringLiteral("contact.png"),
                        withStation +
                            QStringList{QStringLiteral("--qso"), log, QStringLiteral("--dpi"), QStringLiteral("96")}));

        // Stands after the pictures, as pdftotext is needed for the PDF alone.
        REQUIRE_PDFTOTEXT();
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(Run(QStringList{QStringLiteral("print"), standIn, log, pdf} + withStation).status, 0);
        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QVERIFY(text.Count(QStringLiteral("ZZ2ST")) > 0);
        QCOMPARE(text.Count(QStringLiteral("MYCALL")), 0);
    }

    // check binds every card of the log and measures it: one line per value cut and per empty
    // field, the counts last, exit status 3 when a value is cut and 0 when none is.
    void checkSaysWhatTheCardsWouldCut()
    {
        QTemporaryDir dir;
        Archive ar;
        WriteHeader(ar, 1);
        // A box 100 pixels wide and 20 high: the short name fits in it, the 27 letters of the
        // second contact do not.
        WriteElement(ar, 1, "{NAME}", {20, 20, 120, 40});
        const QString design = WriteFixture(dir.filePath(QStringLiteral("name.mevqsl")), ar.Data());
        const QString log = WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                                         "<EOH>\n<CALL:4>DX1A<NAME:4>Hans<EOR>\n"
                                         "<CALL:5>DL2AB<NAME:27>Gwendolyn Featherstonehaugh<EOR>\n"
                                         "<CALL:4>W1AW<EOR>\n");
        const CliRun found = Run({QStringLiteral("check"), design, log});
        // An empty field alone does not lead to status 3; it is the value cut on card 2.
        QCOMPARE(found.status, 3);
        // The first card has nothing to report and so no line. Cards are numbered from 1 in the
        // order of the log, and the last line counts cards.
        QCOMPARE(found.out.split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("card 2, DL2AB: NAME \"Gwendolyn Featherstonehaugh\" is cut"),
                              QStringLiteral("card 3, W1AW: NAME is empty"),
                              QStringLiteral("3 cards checked: 1 cut a value, 1 have an empty field")}));

        const QString station = WriteFixture(dir.filePath(QStringLiteral("station.ini")), "[Station]\nName=Erika\n");
        WriteFixture(dir.filePath(QStringLiteral("my.mevqsl")), TextDesign("{MY_NAME}"));
        // A field of the station has the same value on each card and is checked like one of the
        // log.
        const CliRun clean = Run({QStringLiteral("check"), dir.filePath(QStringLiteral("my.mevqsl")), log,
                                  QStringLiteral("--station"), station});
        QCOMPARE(clean.status, 0);
        QCOMPARE(clean.out, QStringLiteral("3 cards checked: 0 cut a value, 0 have an empty field\n"));

        // Without a log, or with an option check does not take, the command is used wrongly, which
        // is status 2. A log that is named but missing is a failure to read, status 1.
        QCOMPARE(Run({QStringLiteral("check"), design}).status, 2);
        QCOMPARE(Run({QStringLiteral("check"), design, log, QStringLiteral("--dpi"), QStringLiteral("300")}).status, 2);
        QCOMPARE(Run({QStringLiteral("check"), design, dir.filePath(QStringLiteral("gone.adi"))}).status, 1);
    }

    // The station's details fill a card's station fields on render and print.
    void stationFileFillsTheStationFields()
    {
        QTemporaryDir dir;
        const QString design = QStringLiteral(MEV_TEMPLATE_SOURCE "/Classic Blue.mevqsl");
        const QString station = WriteFixture(dir.filePath(QStringLiteral("station.ini")),
                                             "[Station]\nCall=ZZ2ST\nName=Station Name\nCity=Springfield\n");
        // A second station file with another name: the picture has to follow the file's values and
        // not just the fact that a file was given.
        const QString other = WriteFixture(dir.filePath(QStringLiteral("other.ini")), "[Station]\nName=Other Name\n");
        const auto render = [&](const QString& out, const QStringList& extra) {
            return Run(QStringList{QStringLiteral("render"), design, dir.filePath(out)} + extra).status;
        };
        QCOMPARE(render(QStringLiteral("station.png"), {QStringLiteral("--station"), station}), 0);
        QCOMPARE(render(QStringLiteral("other.png"), {QStringLiteral("--station"), other}), 0);
        QCOMPARE(render(QStringLiteral("plain.png"), {}), 0);
        // Compared with two others: the card of another station and the card without any.
        const QImage withStation(dir.filePath(QStringLiteral("station.png")));
        QVERIFY(withStation != QImage(dir.filePath(QStringLiteral("other.png"))));
        QVERIFY(withStation != QImage(dir.filePath(QStringLiteral("plain.png"))));

        const CliRun printed =
            Run({QStringLiteral("print"), design, QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi"),
                 dir.filePath(QStringLiteral("cards.pdf")), QStringLiteral("--station"), station});
        QCOMPARE(printed.status, 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cards.pdf"))));

        // Exported pictures carry them too: each is the card render draws for its contact.
        const QString log = QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi");
        QList<QImage> rendered;
        // One card for each of the log's two contacts, drawn at the resolution the export below
        // uses.
        for (const char* const index : {"0", "1"}) {
            const QString out = QStringLiteral("contact%1.png").arg(QLatin1String(index));
            QCOMPARE(render(out, {QStringLiteral("--qso"), log, QStringLiteral("--index"), QLatin1String(index),
                                  QStringLiteral("--station"), station, QStringLiteral("--dpi"), QStringLiteral("96")}),
                     0);
            rendered << QImage(dir.filePath(out)).convertToFormat(QImage::Format_RGB32);
        }
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QCOMPARE(Run({QStringLiteral("export"), design, log, folder, QStringLiteral("--format"), QStringLiteral("png"),
                      QStringLiteral("--dpi"), QStringLiteral("96"), QStringLiteral("--station"), station,
                      QStringLiteral("--quiet")})
                     .status,
                 0);
        const QFileInfoList pictures = QDir(folder).entryInfoList(QDir::Files);
        QCOMPARE(pictures.size(), 2);
        // Each picture has to match one of the cards, whichever it is, so the test does not depend
        // on how the files are named or sorted.
        for (const QFileInfo& picture : pictures)
            QVERIFY2(rendered.contains(QImage(picture.filePath()).convertToFormat(QImage::Format_RGB32)),
                     qPrintable(picture.fileName()));
    }

    void printMakesAPdfOfCards_data()
    {
        QTest::addColumn<bool>("withLog");
        QTest::addColumn<QStringList>("extraArgs");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("cardsDrawn");  // every card shows "QSL"
        // Five contacts fill one sheet and one place of the next; blank cards take the other
        // three, which makes 8 cards.
        QTest::newRow("a log, 300 dpi") << true << QStringList{} << 2 << 8;
        QTest::newRow("a log, 600 dpi") << true << QStringList{QStringLiteral("--dpi"), QStringLiteral("600")} << 2
                                        << 8;
        QTest::newRow("no log: blank cards") << false << QStringList{} << 1 << 4;
        // Without the fill the second sheet keeps its empty places, so just the five contacts'
        // cards are drawn.
        QTest::newRow("a log, no blank fill") << true << QStringList{QStringLiteral("--no-blank-fill")} << 2 << 5;
        // With no contacts at all, leaving out the blank cards would leave nothing, so the option
        // does not apply and the page of four is printed.
        QTest::newRow("no log, no blank fill: still the design's page")
            << false << QStringList{QStringLiteral("--no-blank-fill")} << 1 << 4;
    }
    void printMakesAPdfOfCards()
    {
        QFETCH(bool, withLog);
        QFETCH(QStringList, extraArgs);
        QFETCH(int, pages);
        QFETCH(int, cardsDrawn);
        REQUIRE_PDFTOTEXT();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QStringList args{QStringLiteral("print"),
                         WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign())};
        // The log stands between the design and the PDF. Without it the tool gets two files and
        // takes the second as the output.
        if (withLog)
            args << WriteFixture(dir.filePath(QStringLiteral("log.adi")), kFiveContacts);
        const CliRun r = Run(args << pdf << extraArgs);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        QVERIFY(r.out.contains(pdf));

        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QCOMPARE(text.pages, pages);
        QCOMPARE(text.Count(QStringLiteral("QSL")), cardsDrawn);
        // The field's placeholder must appear neither on a contact's card nor on a blank one,
        // which prints its fields empty.
        QCOMPARE(text.Count(QStringLiteral("CALL")), 0);
        QCOMPARE(text.Count(QStringLiteral("DX1A")), withLog ? 1 : 0);
        // The fifth contact is the first of the second sheet. Pages count from 0, so its word has
        // to be on page 1.
        const auto fifth =
            std::find_if(text.words.begin(), text.words.end(), [](const PdfWord& w) { return w.text == "DX5E"; });
        QCOMPARE(fifth != text.words.end(), withLog);
        if (withLog)
            QCOMPARE(fifth->page, 1);
    }

    // The print options choose the contacts and place the cards: each expected card is its call
    // and where it lies, page from 0 and position 1 to 4 (left top, right top, left bottom, right
    // bottom), or 0 for the one card of a postcard page.
    void printOptionsChooseAndPlaceTheCards_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("as in the log") << QStringList{} << 1
                                       << QStringList{"DX3C 0 1", "DX1A 0 2", "DX2B 0 3", "AB1A 0 4"};
        // A contact with N and one without the field both count as unsent; only the one marked Y
        // is left out.
        QTest::newRow("only unsent, by call")
            << QStringList{"--only-unsent", "--sort", "call"} << 1 << QStringList{"AB1A 0 1", "DX1A 0 2", "DX2B 0 3"};
        QTest::newRow("bureau order") << QStringList{"--sort", "bureau"} << 1
                                      << QStringList{"AB1A 0 1", "DX1A 0 2", "DX2B 0 3", "DX3C 0 4"};
        // The first two places of the first sheet stay free, as for a sheet already used in part:
        // two cards go to 3 and 4, the rest to the next page.
        QTest::newRow("start at position 3")
            << QStringList{"--start", "3"} << 2 << QStringList{"DX3C 0 3", "DX1A 0 4", "DX2B 1 1", "AB1A 1 2"};
        // Layout 1up has one card a page, so each contact gets its own page, here in the order of
        // the log.
        QTest::newRow("postcards") << QStringList{"--layout", "1up", "--only-unsent"} << 3
                                   << QStringList{"DX1A 0 0", "DX2B 1 0", "AB1A 2 0"};
        // A shift by a few millimetres does not bring a word into another quarter of the page, so
        // the same places are expected.
        QTest::newRow("offsets move nothing out of place")
            << QStringList{"--offset", "-3.5,2"} << 1 << QStringList{"DX3C 0 1", "DX1A 0 2", "DX2B 0 3", "AB1A 0 4"};
    }
    void printOptionsChooseAndPlaceTheCards()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QStringList, cards);
        REQUIRE_PDFTOTEXT();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        const QString log = WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                                         "<EOH>\n<CALL:4>DX3C<QSL_SENT:1>Y<EOR><CALL:4>DX1A<EOR>"
                                         "<CALL:4>DX2B<QSL_SENT:1>N<EOR><CALL:4>AB1A<EOR>\n");
        const CliRun r =
            Run(QStringList{QStringLiteral("print"),
                            WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()), log, pdf} +
                options);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));

        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QCOMPARE(text.pages, pages);
        QStringList found;
        for (const PdfWord& word : text.words) {
            // Leaves out the word that is on each card and keeps the call signs, which in this log
            // begin with DX or AB.
            if (!word.text.startsWith(QLatin1String("DX")) && !word.text.startsWith(QLatin1String("AB")))
                continue;
            // A word's centre is given in shares of the page. The right half adds 1 and the lower
            // half 2, so (0.25, 0.75) is 1 + 0 + 2 = place 3, left bottom.
            const int position = options.contains(QStringLiteral("1up"))
                                     ? 0
                                     : 1 + (word.centre.x() >= 0.5 ? 1 : 0) + (word.centre.y() >= 0.5 ? 2 : 0);
            found << QStringLiteral("%1 %2 %3").arg(word.text).arg(word.page).arg(position);
        }
        // The order of the words in a PDF says nothing about the cards, so both lists are sorted
        // before they are compared.
        found.sort();
        cards.sort();
        QCOMPARE(found, cards);
    }

    // Both sides into a PDF, five contacts on two sheets of four: a duplex run follows each front
    // page with its sheet's backs, each behind its front for the edge asked (the second sheet's
    // one card, left top, has its back at the right top for the long edge and at the left bottom
    // for the short one); manual prints all fronts, then the backs from the last sheet; backs
    // alone go where the fronts go. Each page is its words ("Front" on a front, "Back" on a back)
    // and how many; nothing of the back's green guide picture is printed.
    void printBothSides_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QPointF>("loneBack");  // the second sheet's back, as shares of the page
        // Turned over the long edge, left and right change places, so the lone card at (0.25,
        // 0.25) has its back at (0.75, 0.25).
        QTest::newRow("duplex, long edge by default")
            << QStringList{"--sides", "both"} << QStringList{"Front 4", "Back 4", "Front 1", "Back 1"}
            << QPointF(0.75, 0.25);
        // Over the short edge top and bottom change places, and the same back lies at (0.25,
        // 0.75).
        QTest::newRow("duplex, short edge")
            << QStringList{"--sides", "both", "--duplex", "short"}
            << QStringList{"Front 4", "Back 4", "Front 1", "Back 1"} << QPointF(0.25, 0.75);
        // The backs come out from the last sheet to the first, and each is placed as for the long
        // edge.
        QTest::newRow("manual, the backs from the last sheet")
            << QStringList{"--sides", "both", "--duplex", "manual"}
            << QStringList{"Front 4", "Front 1", "Back 1", "Back 4"} << QPointF(0.75, 0.25);
        QTest::newRow("backs alone, where the fronts go")
            << QStringList{"--sides", "back"} << QStringList{"Back 4", "Back 1"} << QPointF(0.25, 0.25);
    }
    void printBothSides()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, pages);
        QFETCH(QPointF, loneBack);
        REQUIRE_PDFTOTEXT();
        REQUIRE_TOOL(QStringLiteral("pdftoppm"), "poppler-utils");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        // Without blank cards the second sheet holds a single card, and the place of its back
        // shows how the sheet is turned.
        const CliRun r = Run(QStringList{QStringLiteral("print"),
                                         WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), TwoSidedCards()),
                                         WriteFixture(dir.filePath(QStringLiteral("log.adi")), kFiveContacts), pdf,
                                         QStringLiteral("--no-blank-fill")} +
                             options);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY2(r.out.contains(QStringLiteral("on %1 pages").arg(pages.size())), qPrintable(r.out));

        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QStringList found;
        for (int page = 0; page < text.pages; ++page) {
            // Words are counted page by page. The map sorts them, so a page that had both a front
            // and a back would give one fixed text with both counts and not match.
            QMap<QString, int> words;
            for (const PdfWord& word : text.words)
                if (word.page == page)
                    ++words[word.text];
            QStringList counted;
            for (auto it = words.begin(); it != words.end(); ++it)
                counted << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
            found << counted.join(u',');
        }
        QCOMPARE(found, pages);
        // Found by its count, as the lone back is on page 1, 2 or 3 depending on the run.
        const int loneBackPage = int(pages.indexOf(QStringLiteral("Back 1")));
        const auto back = std::find_if(text.words.begin(), text.words.end(),
                                       [&](const PdfWord& w) { return w.page == loneBackPage; });
        QVERIFY(back != text.words.end());
        // Only the half of the page matters, since a word's centre is not the centre of its card.
        QCOMPARE(back->centre.x() >= 0.5, loneBack.x() >= 0.5);
        QCOMPARE(back->centre.y() >= 0.5, loneBack.y() >= 0.5);

        QProcess raster;
        // 20 dots per inch are enough to show a guide that covers whole cards and keep the look at
        // each pixel short.
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf, dir.filePath("page")});
        // pdftoppm writes a picture a page into the test's folder; their number is checked first,
        // so an empty result cannot pass for a page without green.
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files);
        QCOMPARE(pictures.size(), pages.size());
        for (const QString& name : pictures) {
            const QImage page(dir.filePath(name));
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    QVERIFY2(!Green(page, x, y), qPrintable(name));
        }
    }

    // A label prints on a stock whose cells take it, which is named: no label stock is the default.
    void aLabelPrintsOnTheStockNamed_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // The sheet has 21 cells, so the five labels fit on one page.
        QTest::newRow("its stock") << QStringList{"--stock", "Avery L7160"} << 0
                                   << QStringLiteral("Printed 5 cards on 1 page into ");
        QTest::newRow("another size's stock")
            << QStringList{"--stock", "Avery L7163"} << 2
            << QStringLiteral("Avery L7163: its labels are 99.1 × 38.1 mm, the design is 63.5 × 38.1 mm.");
        QTest::newRow("no stock") << QStringList{} << 2 << QStringLiteral("Name the stock it prints on with --stock");
    }
    void aLabelPrintsOnTheStockNamed()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        // The test's folder is also the data folder, so the stocks are the built-in ones, whatever
        // the user of the machine has.
        const CliRun r = Run(QStringList{QStringLiteral("print"),
                                         WriteFixture(dir.filePath(QStringLiteral("label.mevqsl")), LabelDesign()),
                                         WriteFixture(dir.filePath(QStringLiteral("log.adi")), kFiveContacts), pdf} +
                                 options,
                             dir.path());
        QCOMPARE(r.status, status);
        // What was printed is told on the output and a refusal among the errors, so the row's
        // status decides where to look.
        QVERIFY2((status == 0 ? r.out : r.err).contains(said), qPrintable(r.out + r.err));
        // A refused stock is found before anything is drawn, and no PDF is left.
        QCOMPARE(QFile::exists(pdf), status == 0);
        if (status != 0)
            return;
        REQUIRE_PDFTOTEXT();
        const PdfText text = ReadPdf(pdf);
        QCOMPARE(text.Count(QStringLiteral("DX5E")), 1);
        // The 5 contacts and 16 blank labels, each with the fixed word.
        QCOMPARE(text.Count(QStringLiteral("QSL")), 21);  // blank labels fill the sheet
    }

    // A run on a stock: the PDF has the stock's paper, and the cards lie in its cells, counted
    // row by row from 1.
    void printOnAStock_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("points");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("cards");
        // A Letter sheet of 8.5 by 11 inches is 612 by 792 points. Each card is written as its
        // call, its page from 0 and its cell from 1.
        QTest::newRow("US Letter") << QStringList{"--stock", "us letter, 4 cards 3.5 × 5.5 in"} << QSize(612, 792) << 2
                                   << 2 << QStringList{"DX1A 0 1", "DX2B 0 2", "DX3C 0 3", "DX4D 0 4", "DX5E 1 1"};
        // Starting at cell 2, the first sheet takes two of the five cards and the second the other
        // three.
        QTest::newRow("three upright, from 2")
            << QStringList{"--stock", "A4, 3 cards 140 × 90 mm upright", "--start", "2"} << QSize(595, 842) << 1 << 3
            << QStringList{"DX1A 0 2", "DX2B 0 3", "DX3C 1 1", "DX4D 1 2", "DX5E 1 3"};
        QTest::newRow("photo paper") << QStringList{"--stock", "Photo paper 6 × 4 in, 1 card", "--no-fit"}
                                     << QSize(432, 288) << 1 << 1
                                     << QStringList{"DX1A 0 1", "DX2B 1 1", "DX3C 2 1", "DX4D 3 1", "DX5E 4 1"};
        // A5 landscape is 210 by 148 mm, which is 595 by 420 points; two cells a sheet need pages
        // 0, 1 and 2.
        QTest::newRow("one's own") << QStringList{"--stock", "Two across"} << QSize(595, 420) << 2 << 1
                                   << QStringList{"DX1A 0 1", "DX2B 0 2", "DX3C 1 1", "DX4D 1 2", "DX5E 2 1"};
        // 140 by 90 mm are 397 by 255 points: the paper is the card itself.
        QTest::newRow("the postcard stock, as --layout 1up")
            << QStringList{"--stock", "Postcard 140 × 90 mm, 1 card"} << QSize(397, 255) << 1 << 1
            << QStringList{"DX1A 0 1", "DX2B 1 1", "DX3C 2 1", "DX4D 3 1", "DX5E 4 1"};
    }
    void printOnAStock()
    {
        QFETCH(QStringList, options);
        QFETCH(QSize, points);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QStringList, cards);
        REQUIRE_PDFTOTEXT();
        QTemporaryDir dir;
        // Written for all rows though one uses it; the built-in stocks must be found next to one's
        // own.
        WriteStocks(dir, kOwnStock);
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        const CliRun r = Run(QStringList{QStringLiteral("print"),
                                         WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()),
                                         WriteFixture(dir.filePath(QStringLiteral("log.adi")), kFiveContacts), pdf} +
                                 options,
                             dir.path());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));

        // The paper in points, as the PDF's first page gives it.
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The digits may have a fraction, as sizes in millimetres seldom give whole points; the
        // comparison below rounds them. The file is read as Latin-1, which keeps each byte a
        // character of its own.
        static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
        const QRegularExpressionMatch paper = box.match(QString::fromLatin1(file.readAll()));
        QVERIFY(paper.hasMatch());
        QCOMPARE(QSize(qRound(paper.captured(1).toDouble()), qRound(paper.captured(2).toDouble())), points);
        const PdfText text = ReadPdf(pdf);
        QVERIFY(text.read);
        QStringList found;
        // The column and the row come from the centre's share of the page: with 2 by 2 cells,
        // (0.75, 0.25) gives 1 + int(1.5) + 2 × int(0.5) = cell 2.
        for (const PdfWord& word : text.words)
            if (word.text.startsWith(QLatin1String("DX")))
                found << QStringLiteral("%1 %2 %3")
                             .arg(word.text)
                             .arg(word.page)
                             .arg(1 + int(word.centre.x() * columns) + columns * int(word.centre.y() * rows));
        found.sort();
        QCOMPARE(found, cards);
    }

    void stocksListsEveryStock()
    {
        QTemporaryDir dir;
        WriteStocks(dir, kOwnStock);
        const CliRun r = Run({QStringLiteral("stocks")}, dir.path());
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The 16 built-in stocks, which aDamagedStocksFileIsNamed counts by themselves, and one's
        // own.
        QCOMPARE(lines.size(), 17);
        // Four parts between tabs: the name, the paper, the cells and the kind. A paper without a
        // name of its own is given by its size, as for the photo paper below.
        QCOMPARE(lines[0],
                 QStringLiteral("A4, 4 cards 90 × 140 mm\tA4\t2 x 2 cells of 90 x 140 mm, turned\tloose paper"));
        QVERIFY(lines.contains(QStringLiteral(
            "US Letter, 4 cards 3.5 × 5.5 in\tLetter\t2 x 2 cells of 88.9 x 139.7 mm, turned\tcard sheet")));
        QVERIFY(lines.contains(
            QStringLiteral("Photo paper 6 × 4 in, 1 card\t152.4 x 101.6 mm\t1 x 1 cells of 140 x 89 mm\tloose paper")));
        QVERIFY(lines.contains(QStringLiteral("Avery L7163\tA4\t2 x 7 cells of 99.1 x 38.1 mm\tlabel sheet")));
        QVERIFY(lines.contains(QStringLiteral("Brother DK-11209\t62 x 29 mm\t1 x 1 cells of 62 x 29 mm\troll")));
        // One's own stocks come after the built-in ones.
        QCOMPARE(lines.last(),
                 QStringLiteral("Two across\tA5 landscape\t2 x 1 cells of 90 x 140 mm, turned\tloose paper"));
    }

    // The label database's products are stocks too: listed, found by a search, named by
    // --stock with their equivalents, each file that cannot be read named once.
    void labelProductsAreStocks_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("err");
        const QString broken = QStringLiteral("broken.xml: not read: line 1, column 28: Premature end of document.");
        // The search finds the product and its equivalent, which has the same cells. The tab in
        // the equivalent's name is gone, as it would break the list's columns.
        QTest::newRow("by part") << "bc"
                                 << QStringList{"Test BC-10\tA4\t2 x 5 cells of 85 x 54 mm\tcard sheet",
                                                "Test BCTEN\tA4\t2 x 5 cells of 85 x 54 mm\tcard sheet"}
                                 << broken;
        QTest::newRow("words in any order, any case")
            << "7160 AVERY" << QStringList{"Avery L7160\tA4\t3 x 7 cells of 63.5 x 38.1 mm\tlabel sheet"} << broken;
        // Nothing is listed, but the errors say why the product is missing; the command still
        // succeeds.
        QTest::newRow("a product that is none")
            << "cd-2" << QStringList{}
            << "mevqslprint-cli: Test CD-2 is not offered: its labels are CD, not rectangular";
    }
    void labelProductsAreStocks()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, lines);
        QFETCH(QString, err);
        QTemporaryDir dir;
        WriteLabelDatabase(dir);
        const CliRun r = Run({QStringLiteral("stocks"), QStringLiteral("--search"), search}, dir.path());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        // The file that cannot be read is named a single time, however many products are looked
        // at.
        QCOMPARE(r.err.count(QStringLiteral("broken.xml")), 1);

        // The business cards have the card's shape: print takes them, by the equivalent's name.
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        // The cells are smaller than the card but have its proportions, 85 / 54 = 1.57 as 140 /
        // 89.1 = 1.57. Two columns of five rows give the 10 blank cards.
        const CliRun printed =
            Run({QStringLiteral("print"), WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()), pdf,
                 QStringLiteral("--stock"), QStringLiteral("test bcten")},
                dir.path());
        QCOMPARE(printed.status, 0);
        QCOMPARE(printed.out, QStringLiteral("Printed 10 blank cards on 1 page into %1\n").arg(pdf));
        // The labels of this stock have another shape than the card, so print refuses it and gives
        // both sizes.
        const CliRun other = Run({QStringLiteral("print"), dir.filePath(QStringLiteral("cards.mevqsl")), pdf,
                                  QStringLiteral("--stock"), QStringLiteral("Avery L7163")},
                                 dir.path());
        QCOMPARE(other.status, 2);
        QVERIFY2(other.err.startsWith(QStringLiteral("mevqslprint-cli: Avery L7163: its labels are 99.1 × 38.1 mm, "
                                                     "the design is 140 × 89.1 mm.\n")),
                 qPrintable(other.err));
        // A product that is known but cannot be used gets its reason, and not the message for a
        // name that does not exist.
        const CliRun none = Run({QStringLiteral("print"), dir.filePath(QStringLiteral("cards.mevqsl")), pdf,
                                 QStringLiteral("--stock"), QStringLiteral("Test CD-2")},
                                dir.path());
        QCOMPARE(none.status, 2);
        QVERIFY2(none.err.startsWith(QStringLiteral(
                     "mevqslprint-cli: the label product \"Test CD-2\" is not offered: its labels are CD, not "
                     "rectangular.\n")),
                 qPrintable(none.err));
        QCOMPARE(Run({QStringLiteral("adif"), pdf, QStringLiteral("--search"), QStringLiteral("x")}).status, 2);
    }

    // A damaged file of one's own stocks: the built-in ones stay, and the message names the file
    // and the line.
    void aDamagedStocksFileIsNamed()
    {
        QTemporaryDir dir;
        const QString path = WriteStocks(dir, kOwnStock + "grid = 0 x 1\n");
        const CliRun listed = Run({QStringLiteral("stocks")}, dir.path());
        // The status reports the damaged file although the list of the built-in stocks is printed
        // in full.
        QCOMPARE(listed.status, 2);
        QCOMPARE(listed.out.count(QLatin1Char('\n')), 16);
        QVERIFY2(
            listed.err.contains(path + QStringLiteral(": line 1: The stock \"Two across\": there is at least one")),
            qPrintable(listed.err));

        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        const QStringList print{QStringLiteral("print"),
                                WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()), pdf,
                                QStringLiteral("--stock")};
        const CliRun own = Run(print + QStringList{QStringLiteral("Two across")}, dir.path());
        QCOMPARE(own.status, 2);
        // The message speaks of the file and not of an unknown stock, so the user learns why the
        // name is missing.
        QVERIFY2(own.err.contains(path + QStringLiteral(": line 1")), qPrintable(own.err));
        QVERIFY(!QFile::exists(pdf));
        // A built-in stock does not need the file, so the damage does not stop this run.
        QCOMPARE(Run(print + QStringList{QStringLiteral("A4, 3 cards 140 × 90 mm upright")}, dir.path()).status, 0);
    }

    void markSentWritesThePrintedContacts()
    {
        QTemporaryDir dir;
        const QString sent = dir.filePath(QStringLiteral("sent.adi"));
        const QString log =
            WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                         "<EOH>\n<CALL:4>DX3C<QSL_SENT:1>Y<EOR><CALL:4>DX1A<NAME:3>Bob<EOR><CALL:4>DX2B<EOR>\n");
        const CliRun r =
            Run({QStringLiteral("print"), WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()), log,
                 dir.filePath(QStringLiteral("cards.pdf")), QStringLiteral("--only-unsent"),
                 QStringLiteral("--mark-sent"), sent});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QStringLiteral("Marked 2 contacts as sent in ")));
        QFile file(sent);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        // The new log holds the printed contacts alone: two records, each with the mark, today's
        // date and the route.
        QCOMPARE(written.count(QStringLiteral("<EOR>"), Qt::CaseInsensitive), 2);
        QCOMPARE(written.count(QStringLiteral("<QSL_SENT:1>Y")), 2);
        QCOMPARE(written.count(QStringLiteral("<QSL_SENT_DATE:8>") + today), 2);
        // B is the route when none is given for a print.
        QCOMPARE(written.count(QStringLiteral("<QSL_SENT_VIA:1>B")), 2);
        // The other fields of a contact are carried over to the new log.
        QVERIFY(written.contains(QStringLiteral("<NAME:3>Bob")));
        QVERIFY(!written.contains(QStringLiteral("DX3C")));

        // --sent-via says how they went, in either letter case.
        QCOMPARE(Run({QStringLiteral("print"), dir.filePath(QStringLiteral("cards.mevqsl")), log,
                      dir.filePath(QStringLiteral("direct.pdf")), QStringLiteral("--mark-sent"), sent,
                      QStringLiteral("--sent-via"), QStringLiteral("m")})
                     .status,
                 0);
        // This run prints all three contacts, and the small m is written as a capital.
        QCOMPARE(ReadFixture(sent).count("<QSL_SENT_VIA:1>M"), 3);

        // The log being printed is never the one written.
        const CliRun again = Run({QStringLiteral("print"), dir.filePath(QStringLiteral("cards.mevqsl")), log,
                                  dir.filePath(QStringLiteral("again.pdf")), QStringLiteral("--mark-sent"), log});
        QCOMPARE(again.status, 1);
        QVERIFY(again.err.contains(QStringLiteral("is the log being printed")));
        // The names are compared before the printing starts, so the refusal leaves no PDF.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("again.pdf"))));
    }

    // Export of the sides: the pictures' names, and each the side render draws, or both side by
    // side on a picture twice as wide.
    void exportPicturesTheSides_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("files");  // the first contact's, each with the sides it shows
        // The letters after the blank are the test's own sign for what the picture shows: F for
        // the front, B for the back, FB for both beside each other.
        QTest::newRow("the back") << QStringList{"--sides", "back"} << QStringList{"ZZ9ABC_20240315_20M_FT8.png B"};
        QTest::newRow("both, two files") << QStringList{"--sides", "both"}
                                         << QStringList{"ZZ9ABC_20240315_20M_FT8_back.png B",
                                                        "ZZ9ABC_20240315_20M_FT8_front.png F"};
        QTest::newRow("both, side by side")
            << QStringList{"--sides", "both", "--side-by-side"} << QStringList{"ZZ9ABC_20240315_20M_FT8.png FB"};
    }
    void exportPicturesTheSides()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        const QString design = WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), TwoSidedCards());
        const QString log = QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi");
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        // A resolution of 100 dpi keeps the pictures small; the renders they are compared with use
        // the same.
        const CliRun r = Run(QStringList{QStringLiteral("export"), design, log, folder, QStringLiteral("--format"),
                                         QStringLiteral("png"), QStringLiteral("--dpi"), QStringLiteral("100"),
                                         QStringLiteral("--quiet")} +
                             options);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // Draws a side for the log's first contact, as render takes that one when no index is
        // given.
        const auto rendered = [&](const QString& side) {
            const QString png = dir.filePath(side + QStringLiteral(".png"));
            const CliRun render =
                Run({QStringLiteral("render"), design, png, QStringLiteral("--dpi"), QStringLiteral("100"),
                     QStringLiteral("--qso"), log, QStringLiteral("--side"), side});
            return render.status == 0 ? QImage(png).convertToFormat(QImage::Format_RGB32) : QImage();
        };
        const QImage front = rendered(QStringLiteral("front"));
        const QImage back = rendered(QStringLiteral("back"));
        // The two sides must differ, or a picture of the wrong side would match too.
        QVERIFY(!front.isNull() && front != back);
        QStringList firstContacts;
        // The folder is listed by name, which puts \"_back\" before \"_front\"; the expected files
        // stand in the same order.
        for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name))
            if (file.startsWith(QLatin1String("ZZ9ABC")))
                firstContacts << file;
        QStringList names;
        for (const QString& file : files)
            names << file.section(u' ', 0, 0);
        QCOMPARE(firstContacts, names);
        for (const QString& file : files) {
            const QImage picture =
                QImage(QDir(folder).filePath(file.section(u' ', 0, 0))).convertToFormat(QImage::Format_RGB32);
            const QString shows = file.section(u' ', 1);
            if (shows == QLatin1String("FB")) {
                QCOMPARE(picture.size(), QSize(2 * front.width(), front.height()));
                // The right half, from the front's width on, is cut out and must be the back,
                // pixel for pixel.
                QVERIFY(picture.copy(QRect(QPoint(front.width(), 0), back.size())) == back);
            } else {
                QVERIFY2(picture == (shows == QLatin1String("F") ? front : back), qPrintable(file));
            }
        }
    }

    // Each picture is the card render draws for its contact, pixel for pixel, named from its
    // fields and carrying them in its text; the folder's pictures are replaced only when asked.
    void exportWritesTheCardsRenderDraws()
    {
        QTemporaryDir dir;
        const QString design =
            WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), QsoFieldsDesign("CALL", "TnxQSL"));
        const QString log = QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi");
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        // The names are made of the call, the date, the band and the mode, in the order of the
        // log's contacts.
        const QStringList names{QStringLiteral("ZZ9ABC_20240315_20M_FT8"), QStringLiteral("ZZ8XY_20240316_40M_CW")};

        const CliRun png =
            Run({QStringLiteral("export"), design, log, folder, QStringLiteral("--format"), QStringLiteral("png"),
                 QStringLiteral("--dpi"), QStringLiteral("150"), QStringLiteral("--jobs"), QStringLiteral("1")});
        QCOMPARE(png.status, 0);
        QVERIFY2(png.err.isEmpty(), qPrintable(png.err));
        QStringList lines = png.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (int index = 0; index < 2; ++index) {
            // The output has a line for each picture with its path, which is used below to open
            // it.
            QCOMPARE(QFileInfo(lines[index]).fileName(), names[index] + QStringLiteral(".png"));
            const QString rendered = dir.filePath(QStringLiteral("render%1.png").arg(index));
            QCOMPARE(
                Run({QStringLiteral("render"), design, rendered, QStringLiteral("--qso"), log,
                     QStringLiteral("--index"), QString::number(index), QStringLiteral("--dpi"), QStringLiteral("150")})
                    .status,
                0);
            QCOMPARE(QImage(lines[index]).convertToFormat(QImage::Format_RGB32),
                     QImage(rendered).convertToFormat(QImage::Format_RGB32));
        }

        const QString sent = dir.filePath(QStringLiteral("sent.adi"));
        // Without options export makes JPEG pictures at 300 dpi, which the size read below
        // confirms: 1654 by 1063 for the card.
        const QStringList jpegArgs{QStringLiteral("export"), design, log, folder, QStringLiteral("--mark-sent"), sent};
        const CliRun jpeg = Run(jpegArgs);
        QCOMPARE(jpeg.status, 0);
        QVERIFY(jpeg.out.contains(QStringLiteral("Marked 2 contacts as sent")));
        QVERIFY(ReadFixture(sent).contains("<QSL_SENT:1>Y"));
        // Pictures go out electronically unless --sent-via says otherwise.
        QCOMPARE(ReadFixture(sent).count("<QSL_SENT_VIA:1>E"), 2);
        // The contact's fields are stored as texts in the picture, and QImageReader gives them out
        // by their log names.
        QImageReader reader(QDir(folder).filePath(names[1] + QStringLiteral(".jpg")));
        QCOMPARE(reader.text(QStringLiteral("CALL")), QStringLiteral("ZZ8XY"));
        QCOMPARE(reader.text(QStringLiteral("QSO_DATE")), QStringLiteral("20240316"));
        QCOMPARE(reader.text(QStringLiteral("TIME_ON")), QStringLiteral("0905"));
        QCOMPARE(reader.text(QStringLiteral("BAND")), QStringLiteral("40M"));
        QCOMPARE(reader.text(QStringLiteral("MODE")), QStringLiteral("CW"));
        QCOMPARE(reader.size(), QSize(1654, 1063));

        // The first four arguments are the command, the design, the log and the folder, so this
        // run marks nothing. It meets the two JPEG files of the run before and stops.
        const CliRun again = Run(jpegArgs.mid(0, 4));
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains(QStringLiteral("2 of the pictures exist already")), qPrintable(again.err));
        const CliRun replaced =
            Run(jpegArgs.mid(0, 4) + QStringList{QStringLiteral("--replace"), QStringLiteral("--quiet")});
        QCOMPARE(replaced.status, 0);
        QVERIFY(replaced.out.isEmpty());
        // Two PNG and two JPEG files. Hidden files are counted as well, so a temporary file left
        // behind would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4);

        // A field no contact has leaves its part of the names empty, with a warning.
        const QString named = dir.filePath(QStringLiteral("named"));
        // The names then consist of the call alone; the missing field gives a warning and the run
        // still succeeds.
        const CliRun warned = Run({QStringLiteral("export"), design, log, named, QStringLiteral("--name"),
                                   QStringLiteral("{CALL}{NOSUCH}"), QStringLiteral("--quiet")});
        QCOMPARE(warned.status, 0);
        QVERIFY2(warned.err.contains(QStringLiteral("no contact has the field NOSUCH")), qPrintable(warned.err));
        QCOMPARE(QDir(named).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("ZZ8XY.jpg"), QStringLiteral("ZZ9ABC.jpg")}));
    }

    // A picture that cannot be written ends the run with status 1 and its name; the pictures
    // written before it stay.
    void exportNamesThePictureItCannotWrite()
    {
        QTemporaryDir dir;
        const QString design =
            WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), QsoFieldsDesign("CALL", "TnxQSL"));
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        // A folder lies where the second contact's picture should go. Even --replace cannot put a
        // file in its place, which makes the writing fail on any machine.
        QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("ZZ8XY.jpg"))));
        // With one job the first contact's picture is finished before the second is tried, so the
        // test knows which one remains.
        const CliRun r = Run({QStringLiteral("export"), design, QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi"),
                              folder, QStringLiteral("--name"), QStringLiteral("{CALL}"), QStringLiteral("--jobs"),
                              QStringLiteral("1"), QStringLiteral("--replace")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("The picture ") + QDir(folder).filePath(QStringLiteral("ZZ8XY.jpg")) +
                                QStringLiteral(" could not be written")),
                 qPrintable(r.err));
        QVERIFY(IsWholeJpeg(QDir(folder).filePath(QStringLiteral("ZZ9ABC.jpg"))));
        // The listing takes files and hidden files but no folders: the one whole picture is there
        // and no half-written one.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZZ9ABC.jpg")});
    }

    // A link in the export folder, pointing at a file outside it: --replace replaces the link
    // with the picture, and the file outside stays as it was.
    void exportReplacesALinkNotTheFileItPointsAt()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        // Kept in a second temporary folder, so the link really points out of the export folder.
        const QString kept = WriteFixture(outside.filePath(QStringLiteral("notes.txt")), "the user's own notes");
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(folder));
        const QString name = QDir(folder).filePath(QStringLiteral("ZZ8XY.jpg"));
        QVERIFY(QFile::link(kept, name));
        const QStringList args{
            QStringLiteral("export"),
            WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), QsoFieldsDesign("CALL", "TnxQSL")),
            QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi"),
            folder,
            QStringLiteral("--name"),
            QStringLiteral("{CALL}"),
            QStringLiteral("--quiet")};

        // The link counts as an existing picture, so without --replace the export stops and says
        // so.
        const CliRun asked = Run(args);
        QCOMPARE(asked.status, 1);
        QVERIFY2(asked.err.contains(QStringLiteral("1 of the pictures exist already")), qPrintable(asked.err));
        const CliRun replaced = Run(args + QStringList{QStringLiteral("--replace")});
        QCOMPARE(replaced.status, 0);
        QCOMPARE(ReadFixture(kept), QByteArray("the user's own notes"));
        // The name now belongs to a file of its own. Had the picture been written through the
        // link, the notes would hold it.
        QVERIFY(!QFileInfo(name).isSymLink());
        QVERIFY(IsWholeJpeg(name));
    }

    // Printing onto a disk that is full: no "Printed" and no "Marked", status 1 and the system's
    // reason, and no file that only looks written.
    void aFullDiskIsAFailure_data()
    {
        QTest::addColumn<bool>("sentLogOnTheDisk");  // else the PDF
        QTest::newRow("the PDF") << false;
        QTest::newRow("the log of sent cards") << true;
    }
    void aFullDiskIsAFailure()
    {
        QFETCH(bool, sentLogOnTheDisk);
        // A file system of 256 KB of the test's own, which can be filled up without touching the
        // machine's disk.
        SmallDisk disk(256 * 1024);
        MEV_REQUIRE_SMALL_DISK(disk);
        QTemporaryDir dir;
        // Just one of the two files goes onto the full disk and the other into an ordinary folder,
        // so a row shows which write failed.
        const QString pdf =
            (sentLogOnTheDisk ? dir.filePath(QStringLiteral("cards.pdf")) : disk.FilePath(QStringLiteral("cards.pdf")));
        const QString sent =
            (sentLogOnTheDisk ? disk.FilePath(QStringLiteral("sent.adi")) : dir.filePath(QStringLiteral("sent.adi")));
        QVERIFY(disk.FillLeaving(0));
        const CliRun r =
            Run({QStringLiteral("print"), WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()),
                 WriteFixture(dir.filePath(QStringLiteral("log.adi")), kFiveContacts), pdf,
                 QStringLiteral("--mark-sent"), sent});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
        QVERIFY(!r.out.contains(QStringLiteral("Marked")));
        // Printing comes before marking. When the log of sent cards fails, the cards are printed,
        // told and kept; when the PDF fails, nothing is told and nothing is left.
        QCOMPARE(r.out.contains(QStringLiteral("Printed 5 cards")), sentLogOnTheDisk);
        QCOMPARE(QFile::exists(pdf), sentLogOnTheDisk);
        // Neither row leaves a log: it is not begun after a failed print, and not left
        // half-written on the full disk.
        QVERIFY(!QFile::exists(sent));
    }

    // A stocks file that is no file (a pipe, a link to /dev/zero) or far too large is not read:
    // neither stocks nor print --stock waits or runs out of memory, and both name the file.
    void stocksSkipWhatIsNoStocksFile_data() { AddHostileRows(QStringLiteral("too large (more than 1 MiB)")); }
    void stocksSkipWhatIsNoStocksFile()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Writes an empty file first to have the folders made and the path known, then removes it
        // so that the row's own kind of file can take its place.
        const QString path = WriteStocks(dir, {});
        QVERIFY(QFile::remove(path));
        QVERIFY(PutHostile(hostile, path, 1024 * 1024));

        const CliRun listed = Run({QStringLiteral("stocks")}, dir.path());
        QCOMPARE(listed.status, 2);
        // The whole of the error output is this line, so the reason is given once and the list
        // goes on without the file.
        QCOMPARE(listed.err, QStringLiteral("mevqslprint-cli: %1: %2\n").arg(path, reason));
        QVERIFY(listed.out.startsWith(QStringLiteral("A4, 4 cards")));

        // print looks for a stock that could only be in that file, so it must tell why the file
        // was not read.
        const CliRun printed =
            Run({QStringLiteral("print"), WriteFixture(dir.filePath(QStringLiteral("cards.mevqsl")), CardDesign()),
                 dir.filePath(QStringLiteral("cards.pdf")), QStringLiteral("--stock"), QStringLiteral("Two across")},
                dir.path());
        QCOMPARE(printed.status, 2);
        QVERIFY2(printed.err.contains(path + QStringLiteral(": ") + reason), qPrintable(printed.err));
    }

    void errorsAndUsage_data()
    {
        // The rows hold words with @ for files the test makes in its folder, and the message is a
        // part of the error output to look for. Status 2 is a command used wrongly, 1 a right
        // command that failed.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The design is cut to 70 bytes, in the middle of its first record, and the message names
        // the byte where the reading ran out.
        QTest::newRow("cut file") << QStringList{QStringLiteral("dump"), QStringLiteral("@cut")} << 1
                                  << QStringLiteral("at byte 70");
        QTest::newRow("missing file") << QStringList{QStringLiteral("render"), QStringLiteral("/nonexistent/x.mevqsl"),
                                                     QStringLiteral("/tmp/x.png")}
                                      << 1 << QStringLiteral("cannot open");
        // The file first, then what went wrong with it.
        QTest::newRow("cut file, worded") << QStringList{QStringLiteral("dump"), QStringLiteral("@cut")} << 1
                                          << QStringLiteral("cut.mevqsl: Unexpected end of file");
        QTest::newRow("missing file, worded")
            << QStringList{QStringLiteral("dump"), QStringLiteral("/nonexistent/x.mevqsl")} << 1
            << QStringLiteral("/nonexistent/x.mevqsl: cannot open: ");
        QTest::newRow("no command") << QStringList{} << 2 << QStringLiteral("usage");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("print")} << 2 << QStringLiteral("usage");
        QTest::newRow("print without files")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design")} << 2 << QStringLiteral("usage");
        QTest::newRow("print with too many files")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@log"),
                           QStringLiteral("@log"), QStringLiteral("@out")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("print dpi too low")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--dpi"), QStringLiteral("50")}
            << 2 << QStringLiteral("from 72 to 600");
        QTest::newRow("print with a zoom")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--zoom"), QStringLiteral("2")}
            << 2 << QStringLiteral("usage");
        // Both the design and the output are bad, and the message is about the output: it is tried
        // before the design is read.
        QTest::newRow("print, output first")
            << QStringList{QStringLiteral("print"), QStringLiteral("/nonexistent/x.mevqsl"),
                           QStringLiteral("@unwritable")}
            << 1 << QStringLiteral("cannot be written");
        QTest::newRow("print, unreadable design")
            << QStringList{QStringLiteral("print"), QStringLiteral("@cut"), QStringLiteral("@out")} << 1
            << QStringLiteral("at byte 70");
        // A design is given in the place of the log, a file that can be opened but is no log.
        QTest::newRow("print, unreadable log") << QStringList{QStringLiteral("print"), QStringLiteral("@design"),
                                                              QStringLiteral("@design"), QStringLiteral("@out")}
                                               << 1 << QStringLiteral("not an ADIF log");
        QTest::newRow("print, log without contacts") << QStringList{QStringLiteral("print"), QStringLiteral("@design"),
                                                                    QStringLiteral("@emptylog"), QStringLiteral("@out")}
                                                     << 1 << QStringLiteral("no contacts");
        // Puts options behind a complete and valid print command, so each row has one thing wrong.
        // The options are read as Latin-1; rows whose stock names have a multiplication sign add
        // them as QStrings.
        const auto printWith = [](std::initializer_list<const char*> options) {
            QStringList args{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@log"),
                             QStringLiteral("@out")};
            for (const char* option : options)
                args << QString::fromLatin1(option);
            return args;
        };
        QTest::newRow("print, unknown order")
            << printWith({"--sort", "date"}) << 2 << QStringLiteral("log, call or bureau");
        // Positions count from 1, so 0 and 5 are the values just outside a sheet of four.
        QTest::newRow("print, start 0") << printWith({"--start", "0"}) << 2 << QStringLiteral("from 1 to 4");
        QTest::newRow("print, start 5") << printWith({"--start", "5"}) << 2 << QStringLiteral("from 1 to 4");
        QTest::newRow("print, start on a postcard")
            << printWith({"--layout", "1up", "--start", "2"}) << 2 << QStringLiteral("no other start position");
        QTest::newRow("print, unknown layout") << printWith({"--layout", "2up"}) << 2 << QStringLiteral("4up or 1up");
        QTest::newRow("print, unknown stock")
            << printWith({"--stock", "Napkin"}) << 2 << QStringLiteral("no stock is named \"Napkin\"");
        // A layout and a stock would each name the paper, so the two together are refused even
        // where they agree.
        QTest::newRow("print, stock and layout")
            << printWith({"--layout", "4up"}) + QStringList{"--stock", "A4, 4 cards 90 × 140 mm"} << 2
            << QStringLiteral("give one");
        // The limit follows the stock: 4 is a place on the default sheet but not on one with three
        // cards.
        QTest::newRow("print, start past the stock's cards")
            << printWith({"--start", "4"}) + QStringList{"--stock", "A4, 3 cards 140 × 90 mm upright"} << 2
            << QStringLiteral("from 1 to 3");
        QTest::newRow("stocks with a file")
            << QStringList{QStringLiteral("stocks"), QStringLiteral("@design")} << 2 << QStringLiteral("usage");
        QTest::newRow("print, one offset") << printWith({"--offset", "1"}) << 2 << QStringLiteral("X,Y in millimetres");
        QTest::newRow("print, offset too far")
            << printWith({"--offset", "0,30"}) << 2 << QStringLiteral("from -25 to 25");
        QTest::newRow("print, offset not a number") << printWith({"--offset", "a,b"}) << 2 << QStringLiteral("X,Y");
        // Qt reads nan as a number, so this value gets past the conversion and has to be refused
        // on its own. It gets the message on the form X,Y.
        QTest::newRow("print, offset nan") << printWith({"--offset", "nan,0"}) << 2 << QStringLiteral("X,Y");
        QTest::newRow("print, group 7") << printWith({"--group", "7"}) << 2 << QStringLiteral("from 1 to 6");
        // The choice of unsent cards needs contacts to choose from, which a run of blank cards has
        // not.
        QTest::newRow("print, only unsent without a log")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--only-unsent")}
            << 2 << QStringLiteral("give the log");
        QTest::newRow("print, mark sent without a log")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--mark-sent"), QStringLiteral("x.adi")}
            << 2 << QStringLiteral("give the log");
        QTest::newRow("print, unknown route")
            << printWith({"--mark-sent", "x.adi", "--sent-via", "X"}) << 2 << QStringLiteral("B, D, M or E");
        QTest::newRow("print, route without a sent log")
            << printWith({"--sent-via", "D"}) << 2 << QStringLiteral("give --mark-sent");
        // The log's one contact is marked with a small y, which counts as sent, so nothing is
        // left. The command is right and the status 1.
        QTest::newRow("print, nothing unsent")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@sentlog"),
                           QStringLiteral("@out"), QStringLiteral("--only-unsent")}
            << 1 << QStringLiteral("nothing to print");
        // The place for the sent log is tried before the cards are printed; the last check of the
        // test sees that there is no PDF.
        QTest::newRow("print, mark sent unwritable")
            << printWith({"--mark-sent", "@unwritable"}) << 1 << QStringLiteral("cannot be written");
        // The files a and b do not exist. The message is about the options, so they are checked
        // before a file is opened.
        QTest::newRow("print options for render")
            << QStringList{QStringLiteral("render"), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("--group"), QStringLiteral("2")}
            << 2 << QStringLiteral("the print options are for print");
        QTest::newRow("print options for dump")
            << QStringList{QStringLiteral("dump"), QStringLiteral("a"), QStringLiteral("--only-unsent")} << 2
            << QStringLiteral("usage");
        // The same for export, with a log and a folder that are right.
        const auto exportWith = [](std::initializer_list<const char*> options) {
            QStringList args{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("@log"),
                             QStringLiteral("@folder")};
            for (const char* option : options)
                args << QString::fromLatin1(option);
            return args;
        };
        QTest::newRow("export, unknown format")
            << exportWith({"--format", "gif"}) << 2 << QStringLiteral("jpeg or png");
        QTest::newRow("export, dpi too high") << exportWith({"--dpi", "1200"}) << 2 << QStringLiteral("from 72 to 600");
        QTest::newRow("export, quality 0") << exportWith({"--quality", "0"}) << 2 << QStringLiteral("from 1 to 100");
        // PNG has no quality to set, so the option is refused and not passed over in silence.
        QTest::newRow("export, quality of a PNG")
            << exportWith({"--format", "png", "--quality", "80"}) << 2 << QStringLiteral("for JPEG pictures");
        QTest::newRow("export, transparent JPEG") << exportWith({"--transparent"}) << 2 << QStringLiteral("for PNG");
        // A name without a field would be the same for all contacts.
        QTest::newRow("export, pattern without a field")
            << exportWith({"--name", "card"}) << 2 << QStringLiteral("names no log field");
        QTest::newRow("export, unclosed brace")
            << exportWith({"--name", "{CALL"}) << 2 << QStringLiteral("without its }");
        QTest::newRow("export, no jobs") << exportWith({"--jobs", "0"}) << 2 << QStringLiteral("from 1 to 64");
        // Pictures have no sheet, so options for layout, stock or duplex are refused with the
        // reason.
        QTest::newRow("export, a page option")
            << exportWith({"--layout", "1up"}) << 2 << QStringLiteral("place cards on paper");
        QTest::newRow("export, a stock") << exportWith({"--stock", "A6 photo paper, 1 card"}) << 2
                                         << QStringLiteral("place cards on paper");
        QTest::newRow("export, unknown order")
            << exportWith({"--sort", "date"}) << 2 << QStringLiteral("log, call or bureau");
        QTest::newRow("export without a log")
            << QStringList{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("@folder")} << 2
            << QStringLiteral("usage");
        QTest::newRow("export options for print") << QStringList{QStringLiteral("print"), QStringLiteral("@design"),
                                                                 QStringLiteral("@out"), QStringLiteral("--quiet")}
                                                  << 2 << QStringLiteral("the export options are for export");
        QTest::newRow("export options for render")
            << QStringList{QStringLiteral("render"), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("--format"), QStringLiteral("png")}
            << 2 << QStringLiteral("the export options are for export");
        QTest::newRow("export, unreadable log")
            << QStringList{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("/nonexistent/log.adi"),
                           QStringLiteral("@folder")}
            << 1 << QStringLiteral("/nonexistent/log.adi: no such file");
        // The folder is asked for beneath the design, which is a file, so it cannot be made.
        QTest::newRow("export, folder under a file")
            << QStringList{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("@log"),
                           QStringLiteral("@design/cards")}
            << 1 << QStringLiteral("could not be made");
        QTest::newRow("export, nothing unsent")
            << QStringList{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("@sentlog"),
                           QStringLiteral("@folder"), QStringLiteral("--only-unsent")}
            << 1 << QStringLiteral("nothing to print");
        // The output name is free in these rows, so the options alone decide.
        const auto newWith = [](const QStringList& options) { return QStringList{"new", "@out"} + options; };
        // new needs exactly one source for the face: none and two get the same message.
        QTest::newRow("new without a face")
            << newWith({}) << 2 << QStringLiteral("one of --face, --stock and --template");
        QTest::newRow("new with two faces")
            << newWith({"--face", "63.5x38.1", "--template", "Classic Blue"}) << 2 << QStringLiteral("one of --face");
        QTest::newRow("new, a face too small")
            << newWith({"--face", "15x15"}) << 2 << QStringLiteral("from 20 × 10 mm to 300 × 300 mm");
        QTest::newRow("new, a face in words") << newWith({"--face", "large"}) << 2 << QStringLiteral("WxH");
        QTest::newRow("new, an unknown stock")
            << newWith({"--stock", "Napkin"}) << 2 << QStringLiteral("no stock is named \"Napkin\"");
        QTest::newRow("new, an unknown template")
            << newWith({"--template", "Nope"}) << 2 << QStringLiteral("no template is named \"Nope\"");
        QTest::newRow("new with a zoom") << newWith({"--face", "63.5x38.1", "--zoom", "2"}) << 2
                                         << QStringLiteral("one of --face");
        // A design that exists is not written over; new has no option to replace it.
        QTest::newRow("new over a design")
            << QStringList{"new", "@design", "--face", "63.5x38.1"} << 1 << QStringLiteral("is there already");
        QTest::newRow("a face for dump") << QStringList{"dump", "@design", "--face", "63.5x38.1"} << 2
                                         << QStringLiteral("are for new");
        QTest::newRow("bad zoom") << QStringList{QStringLiteral("render"), QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("--zoom"), QStringLiteral("5")}
                                  << 2 << QStringLiteral("usage");
        QTest::newRow("dpi out of range")
            << QStringList{QStringLiteral("render"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--dpi"),
                           QStringLiteral("100000")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("dpi without value")
            << QStringList{QStringLiteral("render"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--dpi")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("dump"), QStringLiteral("a"),
                                                       QStringLiteral("--all")}
                                        << 2 << QStringLiteral("Unknown option 'all'");
        // Contacts count from 0, so in a log of two the index 2 is the first one past the end.
        QTest::newRow("contact past the log's end")
            << QStringList{QStringLiteral("render"), QStringLiteral("@design"), QStringLiteral("@png"),
                           QStringLiteral("--qso"),  QStringLiteral("@log"),    QStringLiteral("--index"),
                           QStringLiteral("2")}
            << 1 << QStringLiteral("has 2 contacts, so no contact 2");
        QTest::newRow("missing log") << QStringList{QStringLiteral("render"), QStringLiteral("@design"),
                                                    QStringLiteral("@png"), QStringLiteral("--qso"),
                                                    QStringLiteral("/nonexistent/log.adi")}
                                     << 1 << QStringLiteral("/nonexistent/log.adi: no such file");
        // The number itself is wrong, whatever the log holds, so this is wrong usage and not a
        // missing contact.
        QTest::newRow("negative index") << QStringList{QStringLiteral("render"), QStringLiteral("a"),
                                                       QStringLiteral("b"),      QStringLiteral("--qso"),
                                                       QStringLiteral("@log"),   QStringLiteral("--index"),
                                                       QStringLiteral("-1")}
                                        << 2 << QStringLiteral("the index is a whole number from 0");
        QTest::newRow("index without a log")
            << QStringList{QStringLiteral("render"), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("--index"), QStringLiteral("1")}
            << 2 << QStringLiteral("--index names a contact of the --qso log");
        QTest::newRow("log for another command")
            << QStringList{QStringLiteral("dump"), QStringLiteral("a"), QStringLiteral("--qso"), QStringLiteral("@log")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("station file missing")
            << QStringList{QStringLiteral("render"), QStringLiteral("@design"), QStringLiteral("@png"),
                           QStringLiteral("--station"), QStringLiteral("/nonexistent/station.ini")}
            << 1 << QStringLiteral("/nonexistent/station.ini: no such file");
        QTest::newRow("station file far too large")
            << QStringList{QStringLiteral("render"), QStringLiteral("@design"), QStringLiteral("@png"),
                           QStringLiteral("--station"), QStringLiteral("@hugestation")}
            << 1 << QStringLiteral("station.ini: is larger than 64 KB");
        // The first bytes of a PNG file: 0x89, P, N, G, a line end of two bytes and then the
        // control character 0x1A, which is byte 6 counted from 0.
        QTest::newRow("station file that is a picture")
            << QStringList{QStringLiteral("export"),  QStringLiteral("@design"),   QStringLiteral("@log"),
                           QStringLiteral("@folder"), QStringLiteral("--station"), QStringLiteral("@picturestation")}
            << 1 << QStringLiteral("station.png: not a station file (not text) at byte 6");
        // Text that can be read but has no group for the station; the message names what is
        // missing.
        QTest::newRow("station file without its group")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--station"), QStringLiteral("@passwdstation")}
            << 1 << QStringLiteral("passwd: no [Station] group");
        QTest::newRow("station for another command")
            << QStringList{QStringLiteral("dump"), QStringLiteral("a"), QStringLiteral("--station"),
                           QStringLiteral("s.ini")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("templates takes no file")
            << QStringList{QStringLiteral("templates"), QStringLiteral("a")} << 2 << QStringLiteral("usage");
        QTest::newRow("a side that is none")
            << QStringList{QStringLiteral("render"), QStringLiteral("@design"), QStringLiteral("@png"),
                           QStringLiteral("--side"), QStringLiteral("edge")}
            << 2 << QStringLiteral("the side is front or back.");
        // The usage is right and the design can be read; it has no back, which is known only once
        // the file is open, hence status 1.
        QTest::newRow("the back of a card without one")
            << QStringList{QStringLiteral("render"), QStringLiteral("@design"), QStringLiteral("@png"),
                           QStringLiteral("--side"), QStringLiteral("back")}
            << 1 << QStringLiteral("d.mevqsl: has no back side");
        // From here on the rows concern the sides of print and export: first a value that is none,
        // then options that need both sides and get one.
        QTest::newRow("print, sides sideways")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--sides"), QStringLiteral("sideways")}
            << 2 << QStringLiteral("the sides are front, back or both.");
        QTest::newRow("print, duplex of one side")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--duplex"), QStringLiteral("long")}
            << 2 << QStringLiteral("--duplex is for printing both sides; give --sides both.");
        // Printing the back alone has no front to line up with, so an offset for the back has no
        // meaning there.
        QTest::newRow("print, back offset of the back alone")
            << QStringList{QStringLiteral("print"),   QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--sides"), QStringLiteral("back"),    QStringLiteral("--back-offset"),
                           QStringLiteral("1,1")}
            << 2 << QStringLiteral("--back-offset is for printing both sides; give --sides both.");
        QTest::newRow("print, duplex on no edge")
            << QStringList{QStringLiteral("print"),   QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--sides"), QStringLiteral("both"),    QStringLiteral("--duplex"),
                           QStringLiteral("diagonal")}
            << 2 << QStringLiteral("the duplex is long, short or manual.");
        // 26 mm is one past the limit. One bad value of the pair is enough.
        QTest::newRow("print, back offset past what a printer needs")
            << QStringList{QStringLiteral("print"),   QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--sides"), QStringLiteral("both"),    QStringLiteral("--back-offset"),
                           QStringLiteral("1,26")}
            << 2 << QStringLiteral("the back offset is X,Y in millimetres, each from -25 to 25.");
        QTest::newRow("print, the back of a design without one")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--sides"), QStringLiteral("both")}
            << 1 << QStringLiteral("d.mevqsl: has no back side");
        QTest::newRow("export, one side side by side")
            << QStringList{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("@log"),
                           QStringLiteral("@folder"), QStringLiteral("--side-by-side")}
            << 2 << QStringLiteral("--side-by-side puts both sides on one picture; give --sides both.");
        // Like print, export reads the design before it can tell that the side is missing.
        QTest::newRow("export, the back of a design without one")
            << QStringList{QStringLiteral("export"),  QStringLiteral("@design"), QStringLiteral("@log"),
                           QStringLiteral("@folder"), QStringLiteral("--sides"), QStringLiteral("back")}
            << 1 << QStringLiteral("d.mevqsl: has no back side");
        QTest::newRow("export, duplex") << QStringList{QStringLiteral("export"),   QStringLiteral("@design"),
                                                       QStringLiteral("@log"),     QStringLiteral("@folder"),
                                                       QStringLiteral("--sides"),  QStringLiteral("both"),
                                                       QStringLiteral("--duplex"), QStringLiteral("short")}
                                        << 2 << QStringLiteral("place cards on paper; export makes pictures.");
        QTest::newRow("side for another command")
            << QStringList{QStringLiteral("print"), QStringLiteral("@design"), QStringLiteral("@out"),
                           QStringLiteral("--side"), QStringLiteral("back")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("guide for another command")
            << QStringList{QStringLiteral("export"), QStringLiteral("@design"), QStringLiteral("@log"),
                           QStringLiteral("@folder"), QStringLiteral("--guide")}
            << 2 << QStringLiteral("usage");
        QTest::newRow("zoom for another command")
            << QStringList{QStringLiteral("dump"), QStringLiteral("a"), QStringLiteral("--zoom"), QStringLiteral("2")}
            << 2 << QStringLiteral("usage");
    }
    void errorsAndUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Puts real paths in place of the words with @. The loop takes the arguments by reference,
        // and a file is written only for a row that names it.
        for (QString& arg : args)
            if (arg == QLatin1String("@cut"))
                arg = WriteFixture(dir.filePath(QStringLiteral("cut.mevqsl")), HandWrittenDesign().left(70));
            else if (arg == QLatin1String("@design"))
                arg = WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), QsoFieldsDesign("CALL", "TnxQSL"));
            else if (arg == QLatin1String("@png"))
                arg = dir.filePath(QStringLiteral("card.png"));
            else if (arg == QLatin1String("@log"))
                arg = QStringLiteral(MEV_TEST_DATA "/adif/lotw-report.adi");
            else if (arg == QLatin1String("@sentlog"))
                arg = WriteFixture(dir.filePath(QStringLiteral("sent.adi")), "<EOH><CALL:4>DX1A<QSL_SENT:1>y<EOR>");
            else if (arg == QLatin1String("@emptylog"))
                arg = WriteFixture(dir.filePath(QStringLiteral("empty.adi")), "<EOH>\n");
            else if (arg == QLatin1String("@out"))
                arg = dir.filePath(QStringLiteral("cards.pdf"));
            else if (arg == QLatin1String("@unwritable"))
                arg = dir.filePath(QStringLiteral("no folder/cards.pdf"));
            else if (arg == QLatin1String("@hugestation")) {
                arg = WriteFixture(dir.filePath(QStringLiteral("station.ini")), "[Station]\nCall=ZZ2ST\n");
                // Filled up to 1 MiB, far over the 64 KB allowed; its beginning is a proper
                // station file, so the size is what must be refused.
                QFile::resize(arg, 1 << 20);
            } else if (arg == QLatin1String("@picturestation"))
                arg = WriteFixture(dir.filePath(QStringLiteral("station.png")), QByteArray("\x89PNG\r\n\x1a\n", 8));
            else if (arg == QLatin1String("@passwdstation"))
                arg = WriteFixture(dir.filePath(QStringLiteral("passwd")), "root:x:0:0:root:/root:/bin/bash\n");
            else if (arg == QLatin1String("@folder"))
                arg = dir.filePath(QStringLiteral("pictures"));
            else if (arg == QLatin1String("@design/cards"))
                arg = WriteFixture(dir.filePath(QStringLiteral("d.mevqsl")), QsoFieldsDesign("CALL", "TnxQSL")) +
                      QStringLiteral("/cards");
        const CliRun r = Run(args);
        QCOMPARE(r.status, status);
        // Whatever went wrong, the output stays empty and all that is said stands among the
        // errors.
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A failure with a file is told in one line. For wrong usage the number of lines is left
        // open, as the usage text may follow.
        if (status == 1)
            QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        // A print that fails leaves no PDF behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("cards.pdf"))));
    }
};

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
