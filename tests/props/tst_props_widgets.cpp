// The pieces the pages are built from: the colour button and its palette, the LogFont/QFont
// conversion the Font buttons use, the two number readers and the text-art colour forms; and the
// dialogs beside the sheets: the log field chooser and the guide picture chooser.

#include "FakePrompts.h"
#include "FakePropDialogs.h"
#include "FixtureFiles.h"
#include "PictureBytes.h"

#include "props/ArtColors.h"
#include "props/ColorButton.h"
#include "props/ColorPalette.h"
#include "props/FontConversion.h"
#include "props/GuidePictureDialog.h"
#include "props/LogFieldDialog.h"
#include "props/TextNumbers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Each test takes one piece by itself, without a property sheet around it. The colour button tests
// share ButtonFixture, the conversions and number readers are plain calls fed from rows, and the
// two choosers are shown as real dialogs and worked by key and mouse. Fakes answer in place of the
// system dialogs and message boxes and count or record what they were asked, so no test waits for
// a user.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void paletteHasTenColumns();
    void paletteMarksTheCurrentColour();
    void pickingFromThePalette();
    void otherOpensTheColourDialog_data();
    void otherOpensTheColourDialog();
    void escapeClosesThePalette();
    void automaticEntry();
    void logFieldSearch_data();
    void logFieldSearch();
    void guidePictureChooser_data();
    void guidePictureChooser();
    void guidePreviewHasTheShapeOfTheFace_data();
    void guidePreviewHasTheShapeOfTheFace();
    void logFontRoundTrips_data();
    void logFontRoundTrips();
    void positiveHeightIsACellHeight();
    void pointSizesBecomePixels_data();
    void pointSizesBecomePixels();
    void assignKeepsWhatAFontDoesNotChoose();
    void integerBoxRule_data();
    void integerBoxRule();
    void atoiRule_data();
    void atoiRule();
    void artColourForms_data();
    void artColourForms();

private:
    // A shown button of its own window, as on a page.
    struct ButtonFixture {
        // Declared before the window, so it is destroyed after it: the button inside the window
        // was handed this object and must not outlive it.
        FakePropDialogs dialogs;
        QWidget window;
        // Owned by the window as its child, so it is not deleted here.
        ColorButton* button = nullptr;

        ButtonFixture()
        {
            button = new ColorButton(dialogs, &window);
            // The window has no layout, so the button needs a place and size of its own before a
            // mouse click can hit it.
            button->setGeometry(10, 10, 75, 23);
            window.resize(200, 100);
            window.show();
        }
        // Opens the palette as a user does, with a click. The result can be null when no palette
        // opened, so callers check it before use.
        ColorPalette* DropDown()
        {
            QTest::mouseClick(button, Qt::LeftButton);
            return button->OpenPalette();
        }
    };
};

// Entries are found by object name, which is the colour's name. The grid is measured, not asked
// for: the number of different x positions gives the columns and the number of different y
// positions the rows.
void TestWidgets::paletteHasTenColumns()
{
    ButtonFixture f;
    ColorPalette* palette = f.DropDown();
    QVERIFY(palette);
    QVERIFY(palette->isVisible());
    QVERIFY(palette->isWindow());

    QSet<int> columns;
    QSet<int> rows;
    QStringList names;
    for (const PaletteColor& entry : ColorPalette::StandardColors()) {
        auto* swatch = palette->findChild<QToolButton*>(QString::fromLatin1(entry.name));
        // The colour's name is the failure message, since the loop would otherwise not tell which
        // entry is missing.
        QVERIFY2(swatch, entry.name);
        QVERIFY(swatch->isVisible());
        columns << swatch->x();
        rows << swatch->y();
        names << QString::fromLatin1(entry.name);
    }
    QCOMPARE(columns.size(), ColorPalette::kColumns);
    QCOMPARE(rows.size(), 4);
    // Names have to be unique because findChild() returns one match: with a doubled name the loop
    // above would look at the same button twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(palette->findChild<QToolButton*>(QStringLiteral("Other...")));
    // The entry for an automatic colour appears only after EnableAutomatic(), which the fixture
    // does not call.
    QVERIFY(!palette->findChild<QToolButton*>(QStringLiteral("No Fill")));
    QVERIFY(names.contains(QStringLiteral("Black")) && names.contains(QStringLiteral("White")));
}

void TestWidgets::paletteMarksTheCurrentColour()
{
    ButtonFixture f;
    f.button->SetColor(RGB(255, 0, 0));
    ColorPalette* palette = f.DropDown();
    QVERIFY(palette);
    QStringList marked;
    // Looks through all the tool buttons, Other... included, so a second mark anywhere in the
    // palette would fail the comparison.
    for (QToolButton* entry : palette->findChildren<QToolButton*>()) {
        if (entry->isChecked())
            marked << entry->objectName();
    }
    QCOMPARE(marked, QStringList{"Red"});
}

// One click has to do three things: close the palette, set the colour and announce the change
// once, with no colour dialog on the way.
void TestWidgets::pickingFromThePalette()
{
    ButtonFixture f;
    f.button->SetColor(RGB(1, 1, 1));
    // Attached after SetColor(), so a signal from setting the starting colour would not be
    // counted.
    QSignalSpy changed(f.button, &ColorButton::ColorChanged);
    ColorPalette* palette = f.DropDown();
    QVERIFY(palette);
    QTest::mouseClick(palette->findChild<QToolButton*>(QStringLiteral("Sky Blue")), Qt::LeftButton);
    QVERIFY(!palette->isVisible());
    // A COLORREF keeps red in its lowest byte, so this is 0x00FFCC00 as a number, while QColor
    // below takes red, green and blue as separate arguments.
    QCOMPARE(f.button->Color(), RGB(0x00, 0xCC, 0xFF));
    QCOMPARE(f.button->SwatchColor(), QColor(0x00, 0xCC, 0xFF));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.dialogs.colorDialogs, 0);
}

void TestWidgets::otherOpensTheColourDialog_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<uint>("after");

    QTest::newRow("picked") << true << uint(RGB(10, 20, 30));
    QTest::newRow("cancelled") << false << uint(RGB(200, 100, 50));
}

void TestWidgets::otherOpensTheColourDialog()
{
    QFETCH(bool, answer);
    QFETCH(uint, after);

    ButtonFixture f;
    f.button->SetColor(RGB(200, 100, 50));
    // Without a colour to pick the fake answers like a cancelled dialog, and the button must keep
    // its old colour.
    if (answer)
        f.dialogs.colorToPick = QColor(10, 20, 30, 40);  // the dialog's alpha is not a COLORREF's
    ColorPalette* palette = f.DropDown();
    QVERIFY(palette);
    QTest::mouseClick(palette->findChild<QToolButton*>(QStringLiteral("Other...")), Qt::LeftButton);
    QCOMPARE(f.dialogs.colorDialogs, 1);
    // The dialog starts from the button's present colour, not from a default.
    QCOMPARE(f.dialogs.colorShown, QColor(200, 100, 50));
    // The palette goes away whether the dialog was confirmed or cancelled.
    QVERIFY(!palette->isVisible());
    QCOMPARE(f.button->Color(), after);
}

void TestWidgets::escapeClosesThePalette()
{
    ButtonFixture f;
    f.button->SetColor(RGB(1, 2, 3));
    ColorPalette* palette = f.DropDown();
    QVERIFY(palette);
    // Sent to the palette itself, which is a window of its own, and not to the button under it.
    QTest::keyClick(palette, Qt::Key_Escape);
    QVERIFY(!palette->isVisible());
    QCOMPARE(f.button->Color(), RGB(1, 2, 3));
}

// The automatic entry has two values: the one Color() reports once it is chosen, 0xFFFFFFFF, and
// the one painted on the button, given to EnableAutomatic(). The test keeps them apart, and keeps
// both apart from plain white.
void TestWidgets::automaticEntry()
{
    ButtonFixture f;
    // As a COLORREF, 0xFEFFFF has red FF in the low byte, green FF and blue FE, which is why the
    // swatch is expected as QColor(0xFF, 0xFF, 0xFE).
    f.button->EnableAutomatic(QStringLiteral("No Fill"), 0xFEFFFF);
    f.button->SetColor(RGB(0, 0, 0));
    ColorPalette* palette = f.DropDown();
    QVERIFY(palette);
    auto* noFill = palette->findChild<QToolButton*>(QStringLiteral("No Fill"));
    QVERIFY(noFill);
    QCOMPARE(noFill->text(), QStringLiteral("No Fill"));
    // A smaller y is higher up: the entry stands above the row with Black.
    QVERIFY(noFill->y() < palette->findChild<QToolButton*>(QStringLiteral("Black"))->y());
    QTest::mouseClick(noFill, Qt::LeftButton);
    QCOMPARE(f.button->Color(), 0xFFFFFFFFu);
    QCOMPARE(f.button->SwatchColor(), QColor(0xFF, 0xFF, 0xFE));

    // The palette is asked for again after the pick; the earlier pointer is not used any more.
    palette = f.DropDown();
    QVERIFY(palette);
    QVERIFY(palette->findChild<QToolButton*>(QStringLiteral("No Fill"))->isChecked());
    // The automatic value 0xFFFFFFFF and white, 0x00FFFFFF, differ only in the top byte. A
    // comparison that masked that byte off would mark White as well.
    QVERIFY(!palette->findChild<QToolButton*>(QStringLiteral("White"))->isChecked());
    QTest::mouseClick(palette->findChild<QToolButton*>(QStringLiteral("White")), Qt::LeftButton);
    QCOMPARE(f.button->Color(), 0x00FFFFFFu);
}

// Heights are negative because a LOGFONT gives the character height in pixels that way. Weights
// run on the same scale as Qt's, with 400 normal and 700 bold, so they are expected back without
// conversion.
void TestWidgets::logFontRoundTrips_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");

    QTest::newRow("default") << "Arial" << -13 << 400 << false << false << false;
    QTest::newRow("bold italic") << "DejaVu Sans" << -24 << 700 << true << false << false;
    QTest::newRow("underline and strike-out") << "Liberation Serif" << -9 << 400 << false << true << true;
    QTest::newRow("light") << "DejaVu Sans" << -40 << 300 << false << false << false;
    QTest::newRow("heavy") << "DejaVu Serif" << -100 << 900 << true << true << false;
    // family() gives the name asked for, not the font Qt draws instead, so a record keeps its face
    // on a machine that lacks it.
    QTest::newRow("face not installed") << "Arial Rounded MT" << -48 << 700 << false << false << false;
}

void TestWidgets::logFontRoundTrips()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);

    LogFont lf;
    lf.lfFaceName = face;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;

    const QFont font = FontFromLogFont(lf);
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), -height);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(font.strikeOut(), strikeOut);

    LogFont back;
    // The font came with a size in pixels, so the 96 dpi must make no difference: -13 has to come
    // back as -13.
    AssignFont(back, font, 96);
    QCOMPARE(back, lf);
}

// A positive height measures the whole line cell, including the room above the characters, so the
// character height is smaller than 40. How much smaller depends on the font's metrics, hence a
// range and not one number.
void TestWidgets::positiveHeightIsACellHeight()
{
    LogFont lf;
    lf.lfFaceName = QStringLiteral("DejaVu Sans");
    lf.lfHeight = 40;
    const QFont font = FontFromLogFont(lf);
    QVERIFY2(font.pixelSize() < 40 && font.pixelSize() > 25, "a cell holds the character height and more");
}

// Pixels are points times dpi over 72, rounded to the nearest and stored negative. 10 pt at 96 dpi
// is 13.33 and gives -13, at 120 dpi it is 16.67 and gives -17; cutting off the fraction would
// give -16.
void TestWidgets::pointSizesBecomePixels_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("height");

    QTest::newRow("10 pt at 96") << 10.0 << 96 << -13;
    QTest::newRow("10 pt at 120") << 10.0 << 120 << -17;
    QTest::newRow("7.5 pt at 96") << 7.5 << 96 << -10;
    QTest::newRow("72 pt at 144") << 72.0 << 144 << -144;
}

void TestWidgets::pointSizesBecomePixels()
{
    QFETCH(double, points);
    QFETCH(int, dpi);
    QFETCH(int, height);

    QFont font(QStringLiteral("DejaVu Sans"));
    // A font sized in points has no pixel size of its own, and this is where the dpi argument
    // comes into play.
    font.setPointSizeF(points);
    LogFont lf;
    AssignFont(lf, font, dpi);
    QCOMPARE(lf.lfHeight, height);
}

// A font choice replaces the face, the height and the style, and resets width, escapement and
// orientation to 0, since a QFont chosen by the user says nothing of them. Character set,
// precisions, quality and pitch stay as the record had them. The starting values are not zero, so
// that a field kept and a field cleared can be told apart.
void TestWidgets::assignKeepsWhatAFontDoesNotChoose()
{
    LogFont lf;
    lf.lfWidth = 7;
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    lf.lfCharSet = 161;
    lf.lfOutPrecision = 7;
    lf.lfClipPrecision = 2;
    lf.lfQuality = 1;
    lf.lfPitchAndFamily = 0x22;

    QFont font(QStringLiteral("An Extraordinarily Long Family Name Beyond Any Limit"));
    font.setPixelSize(20);
    AssignFont(lf, font, 96);
    // The name is cut after 31 characters, one less than the capacity, which leaves room for the
    // closing zero. The 31st is the blank after Family, and it is kept: the name is cut, not
    // trimmed.
    QCOMPARE(lf.lfFaceName, QStringLiteral("An Extraordinarily Long Family "));
    QCOMPARE(lf.lfFaceName.size(), LogFont::kFaceNameCapacity - 1);
    QCOMPARE(lf.lfHeight, -20);
    QCOMPARE(lf.lfWidth, 0);
    QCOMPARE(lf.lfEscapement, 0);
    QCOMPARE(lf.lfOrientation, 0);
    QCOMPARE(lf.lfCharSet, std::uint8_t(161));
    QCOMPARE(lf.lfOutPrecision, std::uint8_t(7));
    QCOMPARE(lf.lfClipPrecision, std::uint8_t(2));
    QCOMPARE(lf.lfQuality, std::uint8_t(1));
    QCOMPARE(lf.lfPitchAndFamily, std::uint8_t(0x22));
}

// The strict reader: blanks and tabs around the number, one sign and leading zeros are fine,
// anything else makes the whole text invalid. For invalid rows the value column is a filler and is
// not compared.
void TestWidgets::integerBoxRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "17" << true << 17;
    QTest::newRow("negative") << "-17" << true << -17;
    QTest::newRow("plus") << "+17" << true << 17;
    QTest::newRow("blanks and tabs around") << " \t17\t " << true << 17;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
    // 2147483648 is the first number too large. It must be refused and not wrap round to the
    // smallest int.
    QTest::newRow("one beyond int max") << "2147483648" << false << 0;
    QTest::newRow("many digits") << "123456789012345678901234567890" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "+" << false << 0;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    QTest::newRow("decimal") << "1.0" << false << 0;
    QTest::newRow("blank after sign") << "- 1" << false << 0;
    // U+0661 is the Arabic-Indic digit one. Unicode counts it as a digit, and QChar::isDigit()
    // agrees, so the reader has to test for 0 to 9 itself.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0661") << false << 0;
}

void TestWidgets::integerBoxRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    const std::optional<int> parsed = ParseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    // Reading an empty optional is undefined, so the value is looked at only in the rows that
    // expect one.
    if (valid)
        QCOMPARE(*parsed, value);
}

// The lenient reader has no failure result: it skips white space, takes one sign, reads digits
// until something else comes, and gives 0 if there were none. So 12abc is 12 here, where
// ParseInteger refuses it.
void TestWidgets::atoiRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("300") << "300" << 300;
    QTest::newRow("-5") << "-5" << -5;
    QTest::newRow("12abc") << "12abc" << 12;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("white space then sign") << "\n\t +8" << 8;
    QTest::newRow("stops at a blank") << "1 2" << 1;
    // The second minus is not a digit, so reading ends before a number has begun.
    QTest::newRow("two signs") << "--3" << 0;
    // Too many digits stop at the nearest int limit instead of overflowing.
    QTest::newRow("beyond 32 bits stops at the limit") << "99999999999" << 2147483647;
    QTest::newRow("below 32 bits") << "-99999999999" << int(-2147483647 - 1);
}

void TestWidgets::atoiRule()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(AtoiValue(text), value);
}

// The text art colours are 0xAARRGGBB, a COLORREF is 0x00BBGGRR. In the mixed row 0x12345678 has
// red 34, green 56 and blue 78, so it becomes 0x00785634; on the way back the order is restored
// and the alpha is FF, giving 0xFF345678.
void TestWidgets::artColourForms_data()
{
    QTest::addColumn<uint>("argb");
    QTest::addColumn<uint>("colorRef");
    QTest::addColumn<uint>("storedBack");

    QTest::newRow("opaque red") << 0xFFFF0000u << 0x000000FFu << 0xFFFF0000u;
    QTest::newRow("half-transparent red") << 0x80FF0000u << 0x000000FFu << 0xFFFF0000u;
    QTest::newRow("transparent blue") << 0x000000FFu << 0x00FF0000u << 0xFF0000FFu;
    QTest::newRow("mixed") << 0x12345678u << 0x00785634u << 0xFF345678u;
}

// The round trip is not meant to be exact: a COLORREF has no room for alpha, so the 12 or 80 is
// lost and the colour comes back opaque.
void TestWidgets::artColourForms()
{
    QFETCH(uint, argb);
    QFETCH(uint, colorRef);
    QFETCH(uint, storedBack);
    QCOMPARE(ColorRefFromArgb(argb), colorRef);
    QCOMPARE(OpaqueArgbFromColorRef(ColorRefFromArgb(argb)), storedBack);
}

void TestWidgets::logFieldSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("downs");  // Down presses in the search box after typing
    // The list expected is sorted and holds NAME once, although the test hands the names over
    // unsorted and with NAME twice.
    const QStringList all = {"BAND", "GRIDSQUARE", "MY_GRIDSQUARE", "NAME", "QSL_VIA"};
    QTest::newRow("nothing typed: every field, the first chosen") << "" << all << "BAND" << 0;
    QTest::newRow("part of a name, any case")
        << "grid" << QStringList{"GRIDSQUARE", "MY_GRIDSQUARE"} << "GRIDSQUARE" << 0;
    QTest::newRow("Down moves on while typing")
        << "grid" << QStringList{"GRIDSQUARE", "MY_GRIDSQUARE"} << "MY_GRIDSQUARE" << 1;
    // With no field visible Chosen() has to be empty, not the field that was selected before
    // typing.
    QTest::newRow("no match: nothing to choose") << "zz" << QStringList{} << "" << 0;
}

void TestWidgets::logFieldSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, chosen);
    QFETCH(int, downs);
    // Unsorted and twice, as a log's names and the common ones may come.
    LogFieldDialog dialog({"QSL_VIA", "NAME", "MY_GRIDSQUARE", "GRIDSQUARE", "BAND", "NAME"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("fields"));
    QTest::keyClicks(search, typed);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(search, Qt::Key_Down);
    QStringList visible;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            visible << list->item(i)->text();
    QCOMPARE(visible, shown);
    QCOMPARE(dialog.Chosen(), chosen);
}

// The guide picture chooser reads the file as soon as it is chosen: a picture is taken, anything
// else is refused with the reason while the dialog stays open, and the side's own picture stays.
void TestWidgets::guidePictureChooser_data()
{
    QTest::addColumn<bool>("current");  // the side has a guide picture already
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("said");  // empty: the picture is taken
    const QByteArray png = SolidPictureBytes({30, 20}, Qt::yellow);
    const QString noPicture = QStringLiteral("guide.png: no picture this program can show.");
    QTest::newRow("a picture") << false << png << QString();
    QTest::newRow("a picture in place of the side's") << true << png << QString();
    QTest::newRow("no picture") << false << QByteArray("a letter") << noPicture;
    QTest::newRow("no picture, the side's stays") << true << QByteArray("a letter") << noPicture;
    // 10000 x 9000 is 90 million pixels, well over the limit. The message has to name the size and
    // not just call the file unreadable.
    QTest::newRow("too large to decode")
        << false << PpmHeader(10000, 9000)
        << QStringLiteral("guide.png: picture too large (10000 x 9000 pixels, more than 64 megapixels).");
    // The text ends at the colon because the reason after it comes from the system and can differ,
    // so the test compares just the beginning.
    QTest::newRow("gone") << true << QByteArray() << QStringLiteral("The picture guide.png could not be opened: ");
}

void TestWidgets::guidePictureChooser()
{
    QFETCH(bool, current);
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    QTemporaryDir dir;
    FakePrompts prompts;
    prompts.fileToPick = dir.filePath(QStringLiteral("guide.png"));
    // An empty file column means that nothing is written, so the path the fake picks leads to no
    // file.
    if (!file.isEmpty())
        WriteFixture(prompts.fileToPick, file);
    // The side's own picture differs from the chosen one in size and colour, so the bytes tell
    // which of the two the dialog holds.
    const GuidePicture own(EmbeddedPicture(SolidPictureBytes({4, 4}, Qt::blue)), 80);
    GuidePictureDialog dialog(current ? std::optional(own) : std::nullopt, QSize(550, 350), prompts);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* opacity = dialog.findChild<QSpinBox*>(QStringLiteral("opacity"));
    // OK needs a picture: it is enabled from the start only when the side has one already.
    QCOMPARE(ok->isEnabled(), current);
    QCOMPARE(opacity->value(), current ? 80 : GuidePicture::kDefaultOpacity);

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("choose")), Qt::LeftButton);
    QCOMPARE(prompts.fileDialogs, 1);
    if (said.isEmpty()) {
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(ok->isEnabled());
        // The picture keeps the bytes of the file as they were, not a newly encoded copy.
        QCOMPARE(dialog.Chosen()->Picture().Bytes(), file);
    } else {
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages[0].text.startsWith(said), qPrintable(prompts.messages[0].text));
        // A refused file changes nothing: OK and the choice stay as they were before the click.
        QCOMPARE(ok->isEnabled(), current);
        QCOMPARE(dialog.Chosen().has_value(), current);
        // Without a picture Chosen() is empty, and the lines below would read an empty optional.
        if (!current)
            return;
        QCOMPARE(dialog.Chosen()->Picture().Bytes(), own.Picture().Bytes());
    }
    // The opacity box acts on the choice at once, for a newly picked picture and for the side's
    // own alike.
    opacity->setValue(25);
    QCOMPARE(dialog.Chosen()->Opacity(), 25);
}

// The preview shows the guide stretched as the canvas stretches it: over a label's face, a label
// wide or upright, not over a card.
void TestWidgets::guidePreviewHasTheShapeOfTheFace_data()
{
    QTest::addColumn<QSize>("face");
    QTest::newRow("the card") << QSize(550, 350);
    QTest::newRow("a label") << QSize(249, 150);
    QTest::newRow("an upright label") << QSize(150, 249);
    QTest::newRow("a roll's label") << QSize(244, 114);
}

// The preview may take up to 275 x 175. A 249 x 150 label grows by 275 / 249, about 1.10, to
// roughly 275 x 166 and meets the width first; the upright 150 x 249 one shrinks to roughly 105 x
// 175 and meets the height.
void TestWidgets::guidePreviewHasTheShapeOfTheFace()
{
    QFETCH(QSize, face);
    FakePrompts prompts;
    // A square picture on faces that are not square shows whether it is really stretched, and full
    // opacity lets its blue be compared without blending.
    const GuidePicture own(EmbeddedPicture(SolidPictureBytes({4, 4}, Qt::blue)), 100);
    GuidePictureDialog dialog(own, face, prompts);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPixmap preview = dialog.findChild<QLabel*>(QStringLiteral("preview"))->pixmap();
    // On a scaled screen the pixmap can have more pixels than it takes up on the dialog, so the
    // size is compared in device-independent units.
    const QSize shown = preview.deviceIndependentSize().toSize();
    // As large as the dialog's half card holds it, in the face's proportions.
    QVERIFY(shown.width() <= 275 && shown.height() <= 175);
    // One side has to reach its limit; without this a preview far too small would pass.
    QVERIFY(shown.width() == 275 || shown.height() == 175);
    // The tolerance is for rounding to whole pixels: 275 / 166 is 1.657 where the label's own
    // ratio is 1.660.
    QVERIFY2(qAbs(double(shown.width()) / shown.height() - double(face.width()) / face.height()) < 0.02,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    // The guide covers the whole of it.
    const QImage pixels = preview.toImage();
    // The corner is found from the image's own size, in real pixels. A picture fitted in its
    // square shape, or set at the top left, would leave this corner without blue.
    QCOMPARE(pixels.pixelColor(pixels.width() - 1, pixels.height() - 1), QColor(Qt::blue));
}

QTEST_MAIN(TestWidgets)
#include "tst_props_widgets.moc"
