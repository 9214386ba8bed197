// Each page against the settings record: what it shows when first opened, and what OK stores,
// driven through the real widgets with the dialogs answered as a user would.

#include "SheetDriver.h"

#include "PaintElement.h"
#include "model/ControlType.h"
#include "props/ArtColors.h"
#include "props/PropertiesOutlinedText.h"
#include "textfx/OutlinedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

// Puts known values into a ControlProperties record, opens the sheet for an element type over it,
// works the widgets through SheetDriver and then compares the record with what should be stored.
// Most tests go through OK, which is when the pages write back their widgets; the font and browse
// buttons are the exceptions that write at once, and they have tests of their own. Answers for the
// colour, font, file and field dialogs must be set before the click that opens them, since the
// fakes return immediately. One test leaves the sheets aside and paints an element to compare its
// colours with the effect's name.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestPages : public QObject {
    Q_OBJECT

private slots:
    // A slot ending in _data supplies the rows for the slot of the same name without the ending; a
    // table-driven test needs both declared here.
    void textPageShowsAndRebuildsTheFormat_data();
    void textPageShowsAndRebuildsTheFormat();
    void textPageStoresChosenAlignment_data();
    void textPageStoresChosenAlignment();
    void textPageReadsTransparencyLikeAtoi_data();
    void textPageReadsTransparencyLikeAtoi();
    void textPageKeepsLineBreaks();
    void insertFieldPutsAFieldWhereTheCursorIs_data();
    void insertFieldPutsAFieldWhereTheCursorIs();
    void theContextMenuOffersInsertField();
    void textArtTakesAFieldToo();
    void datesAreOfferedInTheirStyles_data();
    void datesAreOfferedInTheirStyles();
    void textPageStoresPickedColours();
    void pointFontButton_data();
    void pointFontButton();
    void pointFontStaysAfterCancelledSheet();
    void pixelFontButton_data();
    void pixelFontButton();
    void qsoFieldPageHasNoTextBox_data();
    void qsoFieldPageHasNoTextBox();
    void borderPageChecksTheKind_data();
    void borderPageChecksTheKind();
    void borderPageStoresTheClickedKind_data();
    void borderPageStoresTheClickedKind();
    void borderPageLineSizeAlone();
    void noColourIsOffered_data();
    void noColourIsOffered();
    void imagePageStartsWithBackgroundOff();
    void imagePageStoresSwitches();
    void imagePagePathRules_data();
    void imagePagePathRules();
    void imageBrowseWritesAtOnce();
    void imageBrowseCancelledChangesNothing();
    void computedPageEntries();
    void computedPageStores_data();
    void computedPageStores();
    void fieldPageWithoutQueries();
    void fieldPageOffersTheChosenQuerysFields();
    void fieldPageTypedText_data();
    void fieldPageTypedText();
    void textArtShowsArgbAsOpaque();
    void textArtBackColour_data();
    void textArtBackColour();
    void textArtEffect_data();
    void textArtEffect();
    void effectNamesSayWhatTheyDraw_data();
    void effectNamesSayWhatTheyDraw();
    void textArtEnableShadow_data();
    void textArtEnableShadow();
    void textArtStoresMeasuresAndSwitches();
};

// ---- Text page ----

void TestPages::textPageShowsAndRebuildsTheFormat_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QString>("horz");
    QTest::addColumn<QString>("vert");
    QTest::addColumn<bool>("singleLine");
    QTest::addColumn<uint>("afterOk");

    QTest::newRow("0x25 centred single line") << 0x25u << "Center"
                                              << "Center" << true << 0x25u;
    // The page builds the format anew from its widgets, so 0x800, for which it has no widget, is
    // lost: 0x825 becomes 0x25.
    QTest::newRow("0x825 drops other bits") << 0x825u << "Center"
                                            << "Center" << true << 0x25u;
    QTest::newRow("0x20 new element") << 0x20u << "Left"
                                      << "Top" << true << 0x20u;
    QTest::newRow("right bottom word break") << 0x1Au << "Right"
                                             << "Bottom" << false << 0x1Au;
    // 0x03 carries centre and right together. Right is shown, so OK stores 0x02, plus 0x10 because
    // single line is off: 0x12.
    QTest::newRow("both horizontal bits: Right wins") << 0x03u << "Right"
                                                      << "Top" << false << 0x12u;
    // 0x0C carries middle and bottom together; bottom is kept and word break added, 0x08 + 0x10 =
    // 0x18.
    QTest::newRow("both vertical bits: Bottom wins") << 0x0Cu << "Left"
                                                     << "Bottom" << false << 0x18u;
    // OK stores either single line or word break, so an empty format comes back as 0x10 although
    // the user changed nothing.
    QTest::newRow("nothing set") << 0x00u << "Left"
                                 << "Top" << false << 0x10u;
}

void TestPages::textPageShowsAndRebuildsTheFormat()
{
    QFETCH(uint, stored);
    QFETCH(QString, horz);
    QFETCH(QString, vert);
    QFETCH(bool, singleLine);
    QFETCH(uint, afterOk);

    SheetDriver d;
    d.record.TextFormat = stored;
    QVERIFY(d.Open(enmText));
    QCOMPARE(d.Find<QComboBox>("horzAlign")->currentText(), horz);
    QCOMPARE(d.Find<QComboBox>("vertAlign")->currentText(), vert);
    QCOMPARE(d.Find<QCheckBox>("singleLine")->isChecked(), singleLine);
    // The full lists are compared as well, because a missing or reordered entry could go unnoticed
    // while the current text still matches.
    QCOMPARE(SheetDriver::Entries(d.Find<QComboBox>("horzAlign")), QStringList({"Left", "Center", "Right"}));
    QCOMPARE(SheetDriver::Entries(d.Find<QComboBox>("vertAlign")), QStringList({"Top", "Center", "Bottom"}));

    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.TextFormat, afterOk);
}

void TestPages::textPageStoresChosenAlignment_data()
{
    QTest::addColumn<QString>("horz");
    QTest::addColumn<QString>("vert");
    QTest::addColumn<bool>("toggleSingleLine");
    QTest::addColumn<uint>("afterOk");

    // Starting from 0x25 (centred, single line).
    QTest::newRow("SingleLine off gives word break") << "Center"
                                                     << "Center" << true << 0x15u;
    // Right and bottom replace both centre bits while single line stays: 0x20 + 0x08 + 0x02 =
    // 0x2A.
    QTest::newRow("right bottom") << "Right"
                                  << "Bottom" << false << 0x2Au;
    QTest::newRow("left top word break") << "Left"
                                         << "Top" << true << 0x10u;
}

void TestPages::textPageStoresChosenAlignment()
{
    QFETCH(QString, horz);
    QFETCH(QString, vert);
    QFETCH(bool, toggleSingleLine);
    QFETCH(uint, afterOk);

    SheetDriver d;
    d.record.TextFormat = 0x25;
    QVERIFY(d.Open(enmText));
    QVERIFY(SheetDriver::Choose(d.Find<QComboBox>("horzAlign"), horz));
    QVERIFY(SheetDriver::Choose(d.Find<QComboBox>("vertAlign"), vert));
    if (toggleSingleLine)
        SheetDriver::Toggle(d.Find<QCheckBox>("singleLine"));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.TextFormat, afterOk);
}

// The number is read as C's atoi reads it: blanks in front are skipped, a sign is allowed, reading
// stops at the first other character, and a text without digits gives 0. Out of "12abc" comes 12.
void TestPages::textPageReadsTransparencyLikeAtoi_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    QTest::newRow("300, no range check") << "300" << 300;
    QTest::newRow("-5") << "-5" << -5;
    QTest::newRow("12 then letters") << "12abc" << 12;
    QTest::newRow("letters alone") << "abc" << 0;
    QTest::newRow("leading blanks and sign") << "  +7" << 7;
    QTest::newRow("empty") << "" << 0;
}

void TestPages::textPageReadsTransparencyLikeAtoi()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);

    SheetDriver d;
    // Starts from 10, which none of the rows expects, so a value that was never written back
    // cannot pass.
    d.record.iTransparency = 10;
    QVERIFY(d.Open(enmText));
    auto* box = d.Find<QLineEdit>("transparency");
    QCOMPARE(box->text(), QStringLiteral("10"));
    SheetDriver::Type(box, typed);
    d.ClickOk();
    QVERIFY2(d.Accepted(), "the transparency box never refuses a text");
    QCOMPARE(d.record.iTransparency, stored);
    // No message either: odd input is converted silently, unlike an empty image path, which is
    // refused with a message.
    QVERIFY(d.prompts.messages.isEmpty());
}

// The edit box works with bare line feeds, the record with CR LF. An edited text is therefore
// converted on OK, while an unedited one must not be, or merely opening and confirming a sheet
// would alter the record.
void TestPages::textPageKeepsLineBreaks()
{
    SheetDriver typed;
    typed.record.Text = QStringLiteral("old");
    QVERIFY(typed.Open(enmText));
    auto* box = typed.Find<QPlainTextEdit>("text");
    QCOMPARE(box->toPlainText(), QStringLiteral("old"));
    box->setFocus();
    // Selecting everything first makes the typed text replace "old" instead of being added to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("Line1"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("Line2"));
    QVERIFY2(typed.StillOpen(), "Return in the text box starts a line, it does not confirm");
    typed.ClickOk();
    QVERIFY(typed.Accepted());
    QCOMPARE(typed.record.Text, QStringLiteral("Line1\r\nLine2"));

    // A text nobody edited goes back exactly, whatever form its line breaks have.
    SheetDriver untouched;
    // Mixed line breaks on purpose: converting the box's text back would give CR LF twice and lose
    // the bare line feed.
    untouched.record.Text = QStringLiteral("a\r\nb\nc");
    QVERIFY(untouched.Open(enmText));
    QCOMPARE(untouched.Find<QPlainTextEdit>("text")->toPlainText(), QStringLiteral("a\nb\nc"));
    untouched.ClickOk();
    QCOMPARE(untouched.record.Text, QStringLiteral("a\r\nb\nc"));
}

void TestPages::insertFieldPutsAFieldWhereTheCursorIs_data()
{
    QTest::addColumn<QString>("text");
    // std::optional<QString> can be a table column because it is declared as a metatype at the top
    // of the file. An empty one stands for a cancelled chooser.
    QTest::addColumn<std::optional<QString>>("picked");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shrinks");
    // Inserting the first field switches "shrink to fit" on, since the length of the text then
    // depends on the log. The box is ticked at once and stored with OK.
    QTest::newRow("the first field: shrinks from then on")
        << "via " << std::optional(QStringLiteral("QSL_VIA")) << "via {QSL_VIA}" << true;
    // A text that already holds a field has had its chance: the box stays as the user left it,
    // here off. The picked name is inserted as given, although QTH is not among the query's
    // fields.
    QTest::newRow("a text with fields keeps its choice")
        << "{NAME}, " << std::optional(QStringLiteral("QTH")) << "{NAME}, {QTH}" << false;
    QTest::newRow("the chooser cancelled") << "via " << std::optional<QString>() << "via " << false;
}

void TestPages::insertFieldPutsAFieldWhereTheCursorIs()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, picked);
    QFETCH(QString, stored);
    QFETCH(bool, shrinks);
    SheetDriver d;
    d.queries = {{QStringLiteral("ADIF"), {QStringLiteral("QSL_VIA"), QStringLiteral("NAME")}}};
    d.dialogs.fieldToPick = picked;
    QVERIFY(d.Open(enmText));
    auto* box = d.Find<QPlainTextEdit>("text");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Typing leaves the cursor behind the last character, which is where the field is expected to
    // appear.
    QTest::keyClicks(box, text);
    SheetDriver::Click(d.Find<QPushButton>("insertField"));
    QCOMPARE(d.dialogs.fieldDialogs, 1);
    // The log's fields and the station's call.
    QVERIFY(d.dialogs.fieldsOffered.contains(QStringLiteral("QSL_VIA")));
    // MY_CALL is not in the query above; the page adds it to the fields it offers.
    QVERIFY(d.dialogs.fieldsOffered.contains(QStringLiteral("MY_CALL")));
    // Looked at before OK, because the box itself has to change when the field is inserted, not
    // just the stored setting.
    QCOMPARE(d.Find<QCheckBox>("shrinkToFit")->isChecked(), shrinks);
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.Text, stored);
    QCOMPARE(d.record.textSettings.shrinkToFit, shrinks);
}

void TestPages::theContextMenuOffersInsertField()
{
    SheetDriver d;
    d.record.Text = QStringLiteral(", 73");
    d.dialogs.fieldToPick = QStringLiteral("NAME");
    QVERIFY(d.Open(enmText));
    auto* box = d.Find<QPlainTextEdit>("text");
    // The menu is chosen from once it shows, as a user would.
    QTimer pick;
    bool offered = false;
    // Opening the menu holds up the test function until the menu closes, so the choice has to come
    // from a timer that is already running.
    connect(&pick, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The first ticks may come before the menu is up; they do nothing and the timer tries
        // again 10 ms later.
        if (!menu)
            return;
        // Stopped before the action is triggered, so that no further tick can pick a second time
        // while this one is still being handled.
        pick.stop();
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Insert &Field…")) {
                offered = true;
                action->trigger();
            }
        // Closes the menu even when the entry was not found; otherwise the emit below would not
        // return and the test would hang instead of failing.
        menu->close();
    });
    pick.start(10);
    // Emitted directly, so the test does not depend on how a platform turns a right click into a
    // context menu request.
    emit box->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(offered);
    QCOMPARE(d.dialogs.fieldDialogs, 1);
    // Nobody moved the cursor, so it is still at the start and the field lands before the comma.
    QCOMPARE(box->toPlainText(), QStringLiteral("{NAME}, 73"));
}

void TestPages::textArtTakesAFieldToo()
{
    SheetDriver d;
    d.record.Text = QStringLiteral("73 de ");
    d.dialogs.fieldToPick = QStringLiteral("MY_CALL");
    QVERIFY(d.Open(enumOutlinedText));
    auto* text = d.Find<QLineEdit>("text");
    // Text art has a one-line box. The cursor is put at the end explicitly, because the insertion
    // follows the cursor. No queries are set here, yet MY_CALL is still offered.
    text->setCursorPosition(int(text->text().size()));
    SheetDriver::Click(d.Find<QPushButton>("insertField"));
    QVERIFY(d.dialogs.fieldsOffered.contains(QStringLiteral("MY_CALL")));
    d.ClickOk();
    QCOMPARE(d.record.Text, QStringLiteral("73 de {MY_CALL}"));
}

// The QSO date field has no "As logged", so its entries sit one place earlier: "2024-06-01" is
// index 2 for a text but 1 there. A page that took the list index for the style would store a
// wrong one for one of these kinds.
void TestPages::datesAreOfferedInTheirStyles_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<QStringList>("entries");
    const QStringList styles{"2024-06-01", "01.06.2024", "06/01/2024", "01-VI-2024", "1 Jun 2024"};
    QTest::newRow("a text") << int(enmText) << QStringList{"As logged", "01Jun2024"} + styles;
    QTest::newRow("a log field") << int(enumField) << QStringList{"As logged", "01Jun2024"} + styles;
    QTest::newRow("the QSO date field: its own form first")
        << int(enumQSOFieldDate) << QStringList{"01Jun2024"} + styles;
}

void TestPages::datesAreOfferedInTheirStyles()
{
    QFETCH(int, elementType);
    QFETCH(QStringList, entries);
    SheetDriver d;
    d.record.textSettings.dateStyle = DateStyle::Iso;
    QVERIFY(d.Open(elementType));
    auto* dates = d.Find<QComboBox>("dateStyle");
    QStringList shown;
    for (int i = 0; i < dates->count(); ++i)
        shown << dates->itemText(i);
    QCOMPARE(shown, entries);
    // Checks the way in, from stored style to entry; the end of the test checks the way back, with
    // a different style.
    QCOMPARE(dates->currentText(), QStringLiteral("2024-06-01"));
    dates->setCurrentIndex(dates->findText(QStringLiteral("01-VI-2024")));
    d.ClickOk();
    // Compared as a style, not as an index, so the row for the QSO date field also proves the
    // shifted list is mapped correctly.
    QCOMPARE(d.record.textSettings.dateStyle, DateStyle::RomanMonth);
}

void TestPages::textPageStoresPickedColours()
{
    SheetDriver d;
    d.record.TextColor = RGB(1, 2, 3);
    d.record.BackColor = RGB(4, 5, 6);
    QVERIFY(d.Open(enmText));
    auto* text = d.Find<ColorButton>("textColor");
    auto* back = d.Find<ColorButton>("backColor");
    QCOMPARE(text->Color(), RGB(1, 2, 3));
    QCOMPARE(back->Color(), RGB(4, 5, 6));

    QVERIFY(SheetDriver::PickFromPalette(text, QStringLiteral("Red")));
    // Has to be set before "Other..." is clicked, as the fake dialog answers within that click.
    d.dialogs.colorToPick = QColor(10, 20, 30);
    QVERIFY(SheetDriver::PickFromPalette(back, QStringLiteral("Other...")));
    // The dialog must open on the colour the button has now, not on a default.
    QCOMPARE(d.dialogs.colorShown, QColor(4, 5, 6));
    QCOMPARE(d.record.TextColor, RGB(1, 2, 3));  // nothing is written before OK

    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.TextColor, RGB(255, 0, 0));
    QCOMPARE(d.record.BackColor, RGB(10, 20, 30));
}

// ---- Font buttons ----

void TestPages::pointFontButton_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixelsShown");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("afterwards");

    QTest::newRow("cancelled turns -13 into 13") << int(enmText) << -13 << 96 << 17 << false << 13;
    QTest::newRow("cancelled keeps 13") << int(enmText) << 13 << 96 << 17 << false << 13;
    QTest::newRow("cancelled at 120 dpi") << int(enmText) << -13 << 120 << 22 << false << 13;
    // 11 * 120 / 72 = 18.33 is shown as 18, and the stored size still has to be 11.
    QTest::newRow("cancelled 11 at 120 dpi rounds") << int(enmText) << 11 << 120 << 18 << false << 11;
    QTest::newRow("20 pt picked") << int(enmText) << -13 << 96 << 17 << true << 20;
    QTest::newRow("20 pt picked at 120 dpi") << int(enmText) << 8 << 120 << 13 << true << 20;
    QTest::newRow("QSO field page") << int(enumQSOFieldCall) << -13 << 96 << 17 << true << 20;
    // 48 * 96 / 72 is exactly 64. The negative height becomes 48 here too, so text art follows the
    // same rule as the text page.
    QTest::newRow("text art page") << int(enumOutlinedText) << -48 << 96 << 64 << false << 48;
}

void TestPages::pointFontButton()
{
    QFETCH(int, elementType);
    QFETCH(int, stored);
    QFETCH(int, dpi);
    QFETCH(int, pixelsShown);
    QFETCH(bool, pick);
    QFETCH(int, afterwards);

    SheetDriver d;
    d.record.lf.lfHeight = stored;
    d.record.lf.lfFaceName = QStringLiteral("DejaVu Serif");
    d.dialogs.logPixelsY = dpi;
    // Without this the fake's answer stays empty, which the page takes as a cancelled dialog.
    if (pick) {
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(20);
        chosen.setWeight(QFont::Bold);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        d.dialogs.fontToPick = chosen;
    }
    QVERIFY(d.Open(elementType));
    SheetDriver::Click(d.Find<QPushButton>("font"));

    QCOMPARE(d.dialogs.fontDialogs, 1);
    QCOMPARE(d.dialogs.fontShown.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(d.dialogs.fontShown.pixelSize(), pixelsShown);
    // Read without clicking OK: the font button writes to the record straight away.
    QCOMPARE(d.record.lf.lfHeight, afterwards);
    if (pick) {
        QCOMPARE(d.record.lf.lfFaceName, QStringLiteral("DejaVu Sans"));
        // QFont::Bold is 700 on the LOGFONT weight scale. The flags are stored as 1 and 0.
        QCOMPARE(d.record.lf.lfWeight, 700);
        QCOMPARE(d.record.lf.lfItalic, 1);
        QCOMPARE(d.record.lf.lfUnderline, 1);
        QCOMPARE(d.record.lf.lfStrikeOut, 0);
    } else {
        // On cancel only the height may change form; the face has to remain the stored one.
        QCOMPARE(d.record.lf.lfFaceName, QStringLiteral("DejaVu Serif"));
    }
}

// Since the font goes into the record when the dialog closes, cancelling the sheet does not take
// it back. Colours and texts behave differently: they wait for OK.
void TestPages::pointFontStaysAfterCancelledSheet()
{
    SheetDriver d;
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(16);
    d.dialogs.fontToPick = chosen;
    QVERIFY(d.Open(enmText));
    SheetDriver::Click(d.Find<QPushButton>("font"));
    d.ClickCancel();
    QVERIFY(!d.StillOpen());
    QCOMPARE(d.record.lf.lfFaceName, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(d.record.lf.lfHeight, 16);
    QCOMPARE(d.record.lf.lfCharSet, std::uint8_t(161));  // what the dialog does not choose stays
}

// The field and computed pages keep a negative pixel height instead of points. 12 pt at 96 dpi is
// 12 * 96 / 72 = 16, stored as -16; on cancel the record's default of -13 stays untouched, sign
// included.
void TestPages::pixelFontButton_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("afterwards");

    QTest::newRow("field, picked 12 pt") << int(enumField) << true << -16;
    QTest::newRow("field, cancelled") << int(enumField) << false << -13;
    QTest::newRow("computed, picked 12 pt") << int(enumComputed) << true << -16;
    QTest::newRow("computed, cancelled") << int(enumComputed) << false << -13;
}

void TestPages::pixelFontButton()
{
    QFETCH(int, elementType);
    QFETCH(bool, pick);
    QFETCH(int, afterwards);

    SheetDriver d;
    if (pick) {
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(12);
        chosen.setStrikeOut(true);
        d.dialogs.fontToPick = chosen;
    }
    QVERIFY(d.Open(elementType));
    SheetDriver::Click(d.Find<QPushButton>("font"));
    QCOMPARE(d.dialogs.fontDialogs, 1);
    QCOMPARE(d.dialogs.fontShown.pixelSize(), 13);  // the stored character height, as drawn
    QCOMPARE(d.record.lf.lfHeight, afterwards);
    // Strikeout comes from the picked font; the other rows show that a cancelled dialog does not
    // set it.
    QCOMPARE(d.record.lf.lfStrikeOut, std::uint8_t(pick ? 1 : 0));
}

// ---- QSO field page ----

void TestPages::qsoFieldPageHasNoTextBox_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");

    QTest::newRow("call") << int(enumQSOFieldCall) << "CALL" << 2;
    QTest::newRow("tnx/pse") << int(enumQSOFieldTnxPseQSL) << "TNX QSL" << 2;
    QTest::newRow("QSO grid") << int(enumQSOGRID) << "QSOGrid" << 1;
}

void TestPages::qsoFieldPageHasNoTextBox()
{
    QFETCH(int, elementType);
    QFETCH(QString, text);
    QFETCH(int, pages);

    SheetDriver d;
    d.record.Text = text;
    // Carries a bit the page has no widget for, to show that the format is rebuilt on this page
    // just as on the text page: 0x825 becomes 0x25.
    d.record.TextFormat = 0x825;
    d.record.iTransparency = 10;
    QVERIFY(d.Open(elementType));
    QCOMPARE(d.sheet->PageCount(), pages);
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Text"));
    // The box exists in the page although it is not shown, so finding it succeeds; the test is
    // that it is both hidden and disabled.
    auto* box = d.Find<QPlainTextEdit>("text");
    QVERIFY(!box->isVisible());
    QVERIFY(!box->isEnabled());

    SheetDriver::Type(d.Find<QLineEdit>("transparency"), QStringLiteral("128"));
    d.ClickOk();
    QVERIFY(d.Accepted());
    // OK must not write the hidden box's content in any altered form.
    QCOMPARE(d.record.Text, text);
    QCOMPARE(d.record.TextFormat, 0x25u);
    QCOMPARE(d.record.iTransparency, 128);
}

// ---- Border page ----

namespace {
// The position in this array is the stored border value, 0 to 5.
const char* const kKindNames[] = {"noBorder", "singleLine", "doubleLine", "sunken", "raised", "roundRect"};
}

void TestPages::borderPageChecksTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("checked");

    QTest::newRow("0") << 0 << "noBorder";
    QTest::newRow("1") << 1 << "singleLine";
    QTest::newRow("2") << 2 << "doubleLine";
    QTest::newRow("3") << 3 << "sunken";
    QTest::newRow("4") << 4 << "raised";
    QTest::newRow("5") << 5 << "roundRect";
    // A value outside 0 to 5 leaves all six buttons clear. No name equals the empty string, so the
    // loop in the test then expects every button to be unchecked.
    QTest::newRow("7 checks nothing") << 7 << "";
    QTest::newRow("-1 checks nothing") << -1 << "";
}

void TestPages::borderPageChecksTheKind()
{
    QFETCH(int, kind);
    QFETCH(QString, checked);

    SheetDriver d;
    d.record.BorderType = kind;
    QVERIFY(d.Open(enumRect));
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Border"));
    for (const char* name : kKindNames)
        QCOMPARE(d.Find<QRadioButton>(name)->isChecked(), checked == QLatin1String(name));
    d.ClickOk();
    QVERIFY(d.Accepted());
    // Covers the odd values as well: 7 and -1 come back as they were instead of turning into 0.
    QCOMPARE(d.record.BorderType, kind);  // kept when nothing was clicked
}

void TestPages::borderPageStoresTheClickedKind_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("stored");

    QTest::newRow("raised") << 0 << "raised" << 4;
    QTest::newRow("no border") << 5 << "noBorder" << 0;
    // Starts from 7, where no button is checked, so the click must work without a previous choice
    // to replace.
    QTest::newRow("double line") << 7 << "doubleLine" << 2;
    QTest::newRow("sunken") << 1 << "sunken" << 3;
    QTest::newRow("single line") << 2 << "singleLine" << 1;
    QTest::newRow("round rect") << 3 << "roundRect" << 5;
}

void TestPages::borderPageStoresTheClickedKind()
{
    QFETCH(int, from);
    QFETCH(QString, click);
    QFETCH(int, stored);

    SheetDriver d;
    d.record.BorderType = from;
    QVERIFY(d.Open(enumRect));
    SheetDriver::Toggle(d.Find<QRadioButton>(click.toLatin1().constData()));
    // Counting the checked buttons shows that the click also cleared the old choice; checking the
    // clicked one alone would miss two being on together.
    int checkedCount = 0;
    for (const char* name : kKindNames)
        checkedCount += d.Find<QRadioButton>(name)->isChecked() ? 1 : 0;
    QCOMPARE(checkedCount, 1);
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.BorderType, stored);
}

// The tab column matters for the text box, whose fill is on the border page, tab 1. The other
// three have the colour on their first page.
void TestPages::noColourIsOffered_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::newRow("rectangle's fill") << int(enumRect) << 0 << "fillColor";
    QTest::newRow("text box's fill") << int(enmText) << 1 << "fillColor";
    QTest::newRow("date's background") << int(enumComputed) << 0 << "backColor";
    QTest::newRow("QSO grid's tint") << int(enumQSOGRID) << 0 << "backColor";
}

void TestPages::noColourIsOffered()
{
    QFETCH(int, elementType);
    QFETCH(int, tab);
    QFETCH(QString, button);
    SheetDriver d;
    // Both start as a real colour, so finding kNoColour afterwards can only come from the pick.
    d.record.FillColor = RGB(0, 20, 0);
    d.record.BackColor = RGB(0, 20, 0);
    QVERIFY(d.Open(elementType));
    d.ClickTab(tab);
    auto* colour = d.Find<ColorButton>(button.toLatin1().constData());
    QVERIFY(SheetDriver::PickFromPalette(colour, QStringLiteral("No Colour")));
    d.ClickOk();
    QVERIFY(d.Accepted());
    // The fill of a border and the background of a text are separate fields of the record; the
    // button's name decides which one has to have changed.
    QCOMPARE(button == QLatin1String("fillColor") ? d.record.FillColor : d.record.BackColor, kNoColour);

    // Stored, it opens as "No Colour" again.
    SheetDriver again;
    // A second sheet over a copy of the stored record shows that the value survives being read
    // back and is not taken for an ordinary colour.
    again.record = d.record;
    QVERIFY(again.Open(elementType));
    again.ClickTab(tab);
    QCOMPARE(again.Find<ColorButton>(button.toLatin1().constData())->Color(), kNoColour);
}

void TestPages::borderPageLineSizeAlone()
{
    SheetDriver d;
    d.record.BorderType = BorderDoubleLine;
    d.record.LineSize = 1;
    d.record.LineColor = RGB(10, 0, 0);
    d.record.FillColor = RGB(0, 20, 0);
    QVERIFY(d.Open(enumRect));
    QCOMPARE(d.Find<ColorButton>("lineColor")->Color(), RGB(10, 0, 0));
    QCOMPARE(d.Find<ColorButton>("fillColor")->Color(), RGB(0, 20, 0));
    auto* size = d.Find<QLineEdit>("lineSize");
    QCOMPARE(size->text(), QStringLiteral("1"));
    SheetDriver::Type(size, QStringLiteral("-3"));  // no range is enforced
    d.ClickOk();
    QVERIFY(d.Accepted());
    // The line size is the only thing edited. The checks that follow show OK writes both colours
    // and the border kind back unchanged.
    QCOMPARE(d.record.LineSize, -3);
    QCOMPARE(d.record.LineColor, RGB(10, 0, 0));
    QCOMPARE(d.record.FillColor, RGB(0, 20, 0));
    QCOMPARE(d.record.BorderType, 2);
}

// ---- Image page ----

void TestPages::imagePageStartsWithBackgroundOff()
{
    SheetDriver d;
    d.record.ImagePath = QStringLiteral("/pictures/card.png");
    d.record.bSetAsBackground = true;
    d.record.bOriginalSize = 1;
    d.record.bMonochrome = 0;
    QVERIFY(d.Open(enumImage));
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Image"));
    QCOMPARE(d.Find<QLineEdit>("imagePath")->text(), QStringLiteral("/pictures/card.png"));
    QVERIFY(!d.Find<QCheckBox>("setAsBackground")->isChecked());
    QVERIFY(d.Find<QCheckBox>("originalSize")->isChecked());
    QVERIFY(!d.Find<QCheckBox>("monochrome")->isChecked());
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.bSetAsBackground, false);
    QCOMPARE(d.record.bOriginalSize, 1);
}

void TestPages::imagePageStoresSwitches()
{
    // Toggling, then browsing, then OK: the switches keep the state they were toggled to.
    SheetDriver d;
    d.record.ImagePath = QStringLiteral("/pictures/old.bmp");
    d.record.bMonochrome = 0;
    d.record.bOriginalSize = 1;
    d.dialogs.fileToPick = QStringLiteral("/pictures/new.jpg");
    QVERIFY(d.Open(enumImage));
    // All three start in a known state: monochrome off, original size on, background off because
    // it opens that way. Each toggle therefore has one definite result.
    SheetDriver::Toggle(d.Find<QCheckBox>("monochrome"));
    SheetDriver::Toggle(d.Find<QCheckBox>("originalSize"));
    SheetDriver::Toggle(d.Find<QCheckBox>("setAsBackground"));
    SheetDriver::Click(d.Find<QPushButton>("browse"));
    // Browsing updates the page's path box; this makes sure it does not reload the switches from
    // the record and undo the clicks.
    QVERIFY(d.Find<QCheckBox>("monochrome")->isChecked());
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.ImagePath, QStringLiteral("/pictures/new.jpg"));
    QCOMPARE(d.record.bMonochrome, 1);
    QCOMPARE(d.record.bOriginalSize, 0);
    QCOMPARE(d.record.bSetAsBackground, true);
}

// Only a completely empty path is refused. Blanks are not trimmed, and the page does not look
// whether the file exists.
void TestPages::imagePagePathRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty fails") << "" << false;
    QTest::newRow("blanks only are a path") << "   " << true;
    QTest::newRow("a missing file is accepted here") << "/nowhere/x.png" << true;
}

void TestPages::imagePagePathRules()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    SheetDriver d;
    d.record.ImagePath = QStringLiteral("/pictures/old.bmp");
    d.record.bMonochrome = 0;
    d.record.BorderType = BorderNone;
    QVERIFY(d.Open(enumImage));
    SheetDriver::Type(d.Find<QLineEdit>("imagePath"), typed);
    SheetDriver::Toggle(d.Find<QCheckBox>("monochrome"));
    d.ClickTab(1);  // the failure brings the image page back to the front
    // Changes a second page too, to show whether its value is written when the first page refuses.
    SheetDriver::Toggle(d.Find<QRadioButton>("sunken"));
    d.ClickOk();

    if (accepted) {
        QVERIFY(d.Accepted());
        QCOMPARE(d.record.ImagePath, typed);
        QCOMPARE(d.record.bMonochrome, 1);
        QCOMPARE(d.record.BorderType, 3);
        QVERIFY(d.prompts.messages.isEmpty());
        return;
    }
    // A refused page keeps the sheet open, is brought to the front and reports once. The message
    // is compared in full, with caption and icon.
    QVERIFY(d.StillOpen());
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Image"));
    QCOMPARE(d.prompts.messages.size(), 1);
    QCOMPARE(d.prompts.messages[0].text, QStringLiteral("FileName is Required!"));
    QCOMPARE(d.prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
    QCOMPARE(d.prompts.messages[0].icon, UserPrompts::Icon::Error);
    QCOMPARE(d.record.ImagePath, QStringLiteral("/pictures/old.bmp"));
    // The page's other values stay unwritten too, so a refusal leaves the record as it was before
    // OK.
    QCOMPARE(d.record.bMonochrome, 0);
    QCOMPARE(d.record.BorderType, 0);  // the image page comes first, so nothing was applied

    // The user can go on: browse a file and confirm.
    d.dialogs.fileToPick = QStringLiteral("/pictures/new.png");
    SheetDriver::Click(d.Find<QPushButton>("browse"));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.ImagePath, QStringLiteral("/pictures/new.png"));
    // Sunken was clicked before the failed attempt. The widgets kept their state, so the second OK
    // stores it without another click.
    QCOMPARE(d.record.BorderType, 3);
}

void TestPages::imageBrowseWritesAtOnce()
{
    SheetDriver d;
    d.record.ImagePath = QStringLiteral("/pictures/old.bmp");
    d.dialogs.fileToPick = QStringLiteral("/pictures/new.gif");
    QVERIFY(d.Open(enumImage));
    SheetDriver::Click(d.Find<QPushButton>("browse"));
    QCOMPARE(d.dialogs.fileDialogs, 1);
    // Filters use Qt's form, groups separated by two semicolons. Together with the suffix below
    // they are what the page passes to the file dialog.
    QCOMPARE(d.dialogs.filters, QStringLiteral("Images (*.bmp *.jpg *.gif *.png);;All Files (*)"));
    QCOMPARE(d.dialogs.defaultSuffix, QStringLiteral("bmp"));
    QCOMPARE(d.Find<QLineEdit>("imagePath")->text(), QStringLiteral("/pictures/new.gif"));
    // Already in the record while the sheet is open, and still there after Cancel: browsing is not
    // undone, just like a choice in the font dialog of the text page.
    QCOMPARE(d.record.ImagePath, QStringLiteral("/pictures/new.gif"));
    d.ClickCancel();
    QVERIFY(!d.StillOpen());
    QCOMPARE(d.record.ImagePath, QStringLiteral("/pictures/new.gif"));
}

void TestPages::imageBrowseCancelledChangesNothing()
{
    SheetDriver d;
    d.record.ImagePath = QStringLiteral("/pictures/old.bmp");
    QVERIFY(d.Open(enumImage));
    // Typed text stays in the box until OK. A cancelled browse must neither wipe it nor push it
    // into the record.
    SheetDriver::Type(d.Find<QLineEdit>("imagePath"), QStringLiteral("/typed.png"));
    SheetDriver::Click(d.Find<QPushButton>("browse"));  // fileToPick is empty: cancelled
    QCOMPARE(d.dialogs.fileDialogs, 1);
    QCOMPARE(d.Find<QLineEdit>("imagePath")->text(), QStringLiteral("/typed.png"));
    QCOMPARE(d.record.ImagePath, QStringLiteral("/pictures/old.bmp"));
}

// ---- Computed page ----

void TestPages::computedPageEntries()
{
    SheetDriver d;
    QVERIFY(d.Open(enumComputed));
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Computed"));
    QCOMPARE(SheetDriver::Entries(d.Find<QComboBox>("expression")), QStringList({"Now()", "Today()"}));
}

void TestPages::computedPageStores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<uint>("storedFormat");

    // The placeholder matches no entry, so the box opens blank, and a blank box leaves the stored
    // text alone. The single line switch opens cleared, so 0x20 turns into 0x10.
    QTest::newRow("new element keeps its placeholder") << "<Computed>" << 0x20u << ""
                                                       << ""
                                                       << "<Computed>" << 0x10u;
    QTest::newRow("Now() chosen") << "<Computed>" << 0x20u << ""
                                  << "Now()"
                                  << "Now()" << 0x10u;
    // 0x25 keeps its two centre bits, 0x04 + 0x01, and trades 0x20 for 0x10: 0x15.
    QTest::newRow("Today() shown, bit 32 becomes 16") << "Today()" << 0x25u << "Today()"
                                                      << ""
                                                      << "Today()" << 0x15u;
    // "now()" is not taken for "Now()": nothing is selected and the text goes back as it was.
    QTest::newRow("case matters") << "now()" << 0x0u << ""
                                  << ""
                                  << "now()" << 0x10u;
}

void TestPages::computedPageStores()
{
    QFETCH(QString, text);
    QFETCH(uint, format);
    QFETCH(QString, shown);
    QFETCH(QString, choose);
    QFETCH(QString, storedText);
    QFETCH(uint, storedFormat);

    SheetDriver d;
    d.record.Text = text;
    d.record.TextFormat = format;
    QVERIFY(d.Open(enumComputed));
    auto* box = d.Find<QComboBox>("expression");
    QCOMPARE(box->currentText(), shown);
    // Holds for the rows with 0x20 set as well; on this page the stored single line bit is not
    // shown.
    QVERIFY(!d.Find<QCheckBox>("singleLine")->isChecked());
    // An empty choice means the row leaves the list alone and tests what a plain OK does.
    if (!choose.isEmpty())
        QVERIFY(SheetDriver::Choose(box, choose));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.Text, storedText);
    QCOMPARE(d.record.TextFormat, storedFormat);
}

// ---- Query-field page ----

void TestPages::fieldPageWithoutQueries()
{
    SheetDriver d;
    d.record.Text = QStringLiteral("<Field>");
    d.record.QueryName = QStringLiteral("Stations");
    QVERIFY(d.Open(enumField));
    QCOMPARE(d.Current()->Caption(), QStringLiteral("TableField"));
    QCOMPARE(d.Find<QComboBox>("query")->count(), 0);
    QCOMPARE(d.Find<QComboBox>("field")->count(), 0);
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.Text, QStringLiteral("<Field>"));
    QCOMPARE(d.record.QueryName, QStringLiteral("Stations"));
}

void TestPages::fieldPageOffersTheChosenQuerysFields()
{
    SheetDriver d;
    // Queries and fields are given out of order on purpose; the page shows both lists sorted.
    d.queries = {{QStringLiteral("Zulu"), {QStringLiteral("Name"), QStringLiteral("Call")}},
                 {QStringLiteral("Alpha"), {QStringLiteral("Zone"), QStringLiteral("Band"), QStringLiteral("Age")}}};
    d.record.QueryName = QStringLiteral("Zulu");
    d.record.Text = QStringLiteral("Name");
    QVERIFY(d.Open(enumField));
    auto* query = d.Find<QComboBox>("query");
    auto* field = d.Find<QComboBox>("field");
    QCOMPARE(SheetDriver::Entries(query), QStringList({"Alpha", "Zulu"}));
    QCOMPARE(query->currentText(), QStringLiteral("Zulu"));
    QCOMPARE(SheetDriver::Entries(field), QStringList({"Call", "Name"}));
    QCOMPARE(field->currentText(), QStringLiteral("Name"));

    // Going to Alpha, back to Zulu and to Alpha again shows that the field list is replaced at
    // each change and does not pile up entries.
    QVERIFY(SheetDriver::Choose(query, QStringLiteral("Alpha")));
    QCOMPARE(SheetDriver::Entries(field), QStringList({"Age", "Band", "Zone"}));
    QVERIFY(SheetDriver::Choose(query, QStringLiteral("Zulu")));
    QCOMPARE(SheetDriver::Entries(field), QStringList({"Call", "Name"}));
    QVERIFY(SheetDriver::Choose(query, QStringLiteral("Alpha")));
    QVERIFY(SheetDriver::Choose(field, QStringLiteral("Band")));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.QueryName, QStringLiteral("Alpha"));
    QCOMPARE(d.record.Text, QStringLiteral("Band"));
}

void TestPages::fieldPageTypedText_data()
{
    QTest::addColumn<QString>("typedQuery");
    QTest::addColumn<QString>("storedQuery");

    // A typed name counts only when it is the name of a query; "Bravo" is dropped and the stored
    // "Zulu" stays.
    QTest::newRow("no such query") << "Bravo"
                                   << "Zulu";
    QTest::newRow("an entry's name") << "Alpha"
                                     << "Alpha";
}

void TestPages::fieldPageTypedText()
{
    QFETCH(QString, typedQuery);
    QFETCH(QString, storedQuery);

    SheetDriver d;
    // Alpha has no fields, so there is nothing to choose from and the stored field "Call" is kept
    // even when the query changes.
    d.queries = {{QStringLiteral("Zulu"), {QStringLiteral("Call")}}, {QStringLiteral("Alpha"), {}}};
    d.record.QueryName = QStringLiteral("Zulu");
    d.record.Text = QStringLiteral("Call");
    QVERIFY(d.Open(enumField));
    // The query box is editable; typing into its line edit is a different path from choosing an
    // entry in the list.
    SheetDriver::Type(d.Find<QComboBox>("query")->lineEdit(), typedQuery);
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.QueryName, storedQuery);
    QCOMPARE(d.record.Text, QStringLiteral("Call"));
}

// ---- Text-art page ----

void TestPages::textArtShowsArgbAsOpaque()
{
    SheetDriver d;
    d.record.ArtTextColor1 = 0x80FF0000;  // half-transparent red
    d.record.ArtTextColor2 = 0x0000FF00;
    d.record.ArtOutlineColor1 = 0xFF0000FF;
    d.record.ArtOutlineColor2 = 0x12345678;
    d.record.ArtShadowColor = 0x7F808080;
    QVERIFY(d.Open(enumOutlinedText));
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Text"));
    QCOMPARE(d.Find<ColorButton>("textColor")->Color(), RGB(255, 0, 0));
    QCOMPARE(d.Find<ColorButton>("textColor2")->Color(), RGB(0, 255, 0));
    QCOMPARE(d.Find<ColorButton>("outlineColor1")->Color(), RGB(0, 0, 255));
    QCOMPARE(d.Find<ColorButton>("outlineColor2")->Color(), RGB(0x34, 0x56, 0x78));
    QCOMPARE(d.Find<ColorButton>("shadowColor")->Color(), RGB(128, 128, 128));
    // One colour is picked so that both ways are covered: the other four are stored from what was
    // loaded, this one from the palette.
    QVERIFY(SheetDriver::PickFromPalette(d.Find<ColorButton>("textColor2"), QStringLiteral("Blue")));

    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.ArtTextColor1, 0xFFFF0000u);
    QCOMPARE(d.record.ArtTextColor2, 0xFF0000FFu);
    QCOMPARE(d.record.ArtOutlineColor1, 0xFF0000FFu);
    QCOMPARE(d.record.ArtOutlineColor2, 0xFF345678u);
    QCOMPARE(d.record.ArtShadowColor, 0xFF808080u);
}

// Unlike the art colours, the background is stored with red in the lowest byte and without an
// opaque alpha: 0x00336699 is red 0x99, green 0x66, blue 0x33. 0xFFFFFFFF stands for no fill and
// 0x00FFFFFF for white.
void TestPages::textArtBackColour_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QColor>("swatchBefore");
    QTest::addColumn<uint>("afterOk");

    QTest::newRow("No Fill") << 0x00FFFFFFu << "No Fill" << QColor(255, 255, 255) << 0xFFFFFFFFu;
    // The swatch for no fill is 0xFFFFFE, one step of blue away from white, so the two states can
    // be told apart.
    QTest::newRow("White") << 0xFFFFFFFFu << "White" << QColor(0xFF, 0xFF, 0xFE) << 0x00FFFFFFu;
    QTest::newRow("No Fill kept") << 0xFFFFFFFFu << "" << QColor(0xFF, 0xFF, 0xFE) << 0xFFFFFFFFu;
    QTest::newRow("stored as is, no alpha") << 0x00336699u << "" << QColor(0x99, 0x66, 0x33) << 0x00336699u;
}

void TestPages::textArtBackColour()
{
    QFETCH(uint, stored);
    QFETCH(QString, pick);
    QFETCH(QColor, swatchBefore);
    QFETCH(uint, afterOk);

    SheetDriver d;
    d.record.BackColor = stored;
    QVERIFY(d.Open(enumOutlinedText));
    auto* back = d.Find<ColorButton>("backColor");
    // Compared before anything is picked: this is how the stored value is displayed.
    QCOMPARE(back->SwatchColor(), swatchBefore);
    if (!pick.isEmpty())
        QVERIFY(SheetDriver::PickFromPalette(back, pick));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.BackColor, afterOk);
}

// The stored number is the position in the list of names. A number without an entry, such as 9,
// shows a blank box, and OK then stores the blank box's index, -1.
void TestPages::textArtEffect_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<int>("afterOk");

    QTest::newRow("9 shows nothing, stores -1") << 9 << ""
                                                << "" << -1;
    QTest::newRow("-1 shows nothing") << -1 << ""
                                      << "" << -1;
    QTest::newRow("0") << 0 << "Text Glow"
                       << "" << 0;
    QTest::newRow("6") << 6 << "Double Text Glow"
                       << "" << 6;
    QTest::newRow("choose Gradient Outline") << 9 << ""
                                             << "Gradient Outline" << 3;
    QTest::newRow("choose Just Outline") << 0 << "Text Glow"
                                         << "Just Outline" << 5;
}

void TestPages::textArtEffect()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choose);
    QFETCH(int, afterOk);

    SheetDriver d;
    d.record.ArtEffect = stored;
    QVERIFY(d.Open(enumOutlinedText));
    auto* effect = d.Find<QComboBox>("effect");
    // Taken from the page class itself, so the list has one source; the rows pin down the numbers
    // of the names they use.
    QCOMPARE(SheetDriver::Entries(effect), PropertiesOutlinedText::EffectNames());
    QCOMPARE(effect->currentText(), shown);
    if (!choose.isEmpty())
        QVERIFY(SheetDriver::Choose(effect, choose));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.ArtEffect, afterOk);
}

void TestPages::effectNamesSayWhatTheyDraw_data()
{
    // What a user reads in the list, and the colours the effect then puts on the card: the
    // fill, the first outline colour, the second (-1: either, the gradient runs between them).
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("glow") << "Text Glow" << true << true << 0;
    QTest::newRow("single") << "Single Outline" << true << true << 0;
    QTest::newRow("double") << "Double Outline" << true << true << 1;
    QTest::newRow("gradient") << "Gradient Outline" << true << true << -1;
    QTest::newRow("no outline") << "No Outline" << true << false << 0;
    QTest::newRow("just outline") << "Just Outline" << false << true << 0;
    QTest::newRow("double glow") << "Double Text Glow" << true << true << 1;
}

void TestPages::effectNamesSayWhatTheyDraw()
{
    QFETCH(QString, name);
    QFETCH(bool, fill);
    QFETCH(bool, first);
    QFETCH(int, second);
    // The position of the name is the value stored in ArtEffect, so a name moved within the list
    // would here be drawn with another effect and fail.
    const qsizetype effect = PropertiesOutlinedText::EffectNames().indexOf(name);
    QVERIFY(effect >= 0);

    OutlinedText art;
    ControlProperties& p = art._Properties;
    p.Text = QStringLiteral("W");
    p.lf.lfHeight = -120;
    p.ArtEffect = static_cast<std::int32_t>(effect);
    // One fill colour, even where the element fills with a gradient.
    p.ArtTextColor1 = 0xFFFF0000;
    p.ArtTextColor2 = 0xFFFF0000;
    p.ArtOutlineColor1 = 0xFF00FF00;
    p.ArtOutlineColor2 = 0xFF0000FF;
    p.ArtOutlineThickness1 = 6;
    p.ArtOutlineThickness2 = 6;
    // Without a shadow, the fill and the two outlines are the only colours drawn, and no mixed
    // shadow tones can disturb the counts.
    p.bArtShadow = false;
    art.m_rect = Rect{20, 20, 300, 250};
    art.Layout();
    QImage card(550, 350, QImage::Format_ARGB32_Premultiplied);
    // White is far from all three colours looked for: to pure red the difference is 255 + 255 =
    // 510, well above the limit of 60.
    card.fill(Qt::white);
    PaintElement(card, art, false, true);

    auto pixelsOf = [&card](QRgb colour) {
        int n = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) {
                const QRgb c = card.pixel(x, y);
                // Adds 1 when the three channel differences sum to less than 60. (230, 20, 10)
                // against red gives 25 + 20 + 10 = 55 and counts; a half-blended edge pixel, about
                // (255, 128, 128), gives 256 and does not.
                n += qAbs(qRed(c) - qRed(colour)) + qAbs(qGreen(c) - qGreen(colour)) + qAbs(qBlue(c) - qBlue(colour)) <
                     60;
            }
        return n;
    };
    // A colour counts when it covers more than a few anti-aliased edge pixels.
    constexpr int kSeen = 40;
    QCOMPARE(pixelsOf(qRgb(255, 0, 0)) > kSeen, fill);
    QCOMPARE(pixelsOf(qRgb(0, 255, 0)) > kSeen, first);
    // Skipped for the gradient, where the share of pure second colour is not fixed; for the others
    // it must be clearly present or absent.
    if (second >= 0)
        QCOMPARE(pixelsOf(qRgb(0, 0, 255)) > kSeen, second == 1);
}

// Two rows check the state on opening, two check that a click switches the controls while the
// sheet is open.
void TestPages::textArtEnableShadow_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("off") << false << false << false;
    QTest::newRow("on") << true << false << true;
    QTest::newRow("off, clicked on") << false << true << true;
    QTest::newRow("on, clicked off") << true << true << false;
}

void TestPages::textArtEnableShadow()
{
    QFETCH(bool, stored);
    QFETCH(bool, click);
    QFETCH(bool, enabled);

    SheetDriver d;
    d.record.bArtShadow = stored;
    // Every shadow setting gets a value of its own, so the comparisons at the end can tell whether
    // a disabled control still hands back what was loaded.
    d.record.bArtDiffusedShadow = true;
    d.record.bArtExtruded = true;
    d.record.bArtGradient = true;
    d.record.ArtShadowColor = 0xFF112233;
    d.record.ArtShadowThickness = 4;
    d.record.ArtShadowOffsetX = -2;
    d.record.ArtShadowOffsetY = 7;
    QVERIFY(d.Open(enumOutlinedText));
    if (click)
        SheetDriver::Toggle(d.Find<QCheckBox>("enableShadow"));

    // The labels are switched along with their controls, so they are listed here by name as well.
    const char* const switched[] = {
        "shadowColor",  "shadowThickness",  "shadowOffsetX",        "shadowOffsetY",      "diffusedShadow",
        "extrudedText", "shadowColorLabel", "shadowThicknessLabel", "shadowOffsetXLabel", "shadowOffsetYLabel"};
    for (const char* name : switched)
        QVERIFY2(d.Find<QWidget>(name)->isEnabled() == enabled, name);
    const char* const always[] = {"text",          "effect",
                                  "font",          "textColor",
                                  "textColor2",    "backColor",
                                  "outlineColor1", "outlineThickness1",
                                  "outlineColor2", "outlineThickness2",
                                  "enableShadow"};
    for (const char* name : always)
        QVERIFY2(d.Find<QWidget>(name)->isEnabled(), name);

    d.ClickOk();
    QVERIFY(d.Accepted());
    // Only the switch itself changes. With the shadow off its details are kept, so turning it on
    // again later brings back the same shadow.
    QCOMPARE(d.record.bArtShadow, enabled);
    QCOMPARE(d.record.bArtDiffusedShadow, true);
    QCOMPARE(d.record.bArtExtruded, true);
    QCOMPARE(d.record.bArtGradient, true);
    QCOMPARE(d.record.ArtShadowColor, 0xFF112233u);
    QCOMPARE(d.record.ArtShadowThickness, 4);
    QCOMPARE(d.record.ArtShadowOffsetX, -2);
    QCOMPARE(d.record.ArtShadowOffsetY, 7);
}

void TestPages::textArtStoresMeasuresAndSwitches()
{
    SheetDriver d;
    d.record.Text = QStringLiteral("CQ");
    // The shadow controls are disabled while the shadow is off and would not take the typing and
    // clicks below.
    d.record.bArtShadow = true;
    d.record.bArtGradient = false;
    // This value and the gradient flag are not edited in the test; they have to come through OK
    // unchanged.
    d.record.ArtSpare = 77;
    QVERIFY(d.Open(enumOutlinedText));
    QCOMPARE(d.Find<QLineEdit>("text")->text(), QStringLiteral("CQ"));
    SheetDriver::Type(d.Find<QLineEdit>("text"), QStringLiteral("DX de DL1ABC"));
    SheetDriver::Type(d.Find<QLineEdit>("outlineThickness1"), QStringLiteral("0"));
    SheetDriver::Type(d.Find<QLineEdit>("outlineThickness2"), QStringLiteral("-4"));
    // The measures accept blanks around the number, a leading plus and negative values: " 12 " is
    // stored as 12, "+3" as 3, and no range is applied to -4.
    SheetDriver::Type(d.Find<QLineEdit>("shadowThickness"), QStringLiteral(" 12 "));
    SheetDriver::Type(d.Find<QLineEdit>("shadowOffsetX"), QStringLiteral("+3"));
    SheetDriver::Type(d.Find<QLineEdit>("shadowOffsetY"), QStringLiteral("-9"));
    SheetDriver::Toggle(d.Find<QCheckBox>("diffusedShadow"));
    SheetDriver::Toggle(d.Find<QCheckBox>("extrudedText"));
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.Text, QStringLiteral("DX de DL1ABC"));
    QCOMPARE(d.record.ArtOutlineThickness1, 0);
    QCOMPARE(d.record.ArtOutlineThickness2, -4);
    QCOMPARE(d.record.ArtShadowThickness, 12);
    QCOMPARE(d.record.ArtShadowOffsetX, 3);
    QCOMPARE(d.record.ArtShadowOffsetY, -9);
    QCOMPARE(d.record.bArtDiffusedShadow, true);
    QCOMPARE(d.record.bArtExtruded, true);
    QCOMPARE(d.record.bArtGradient, false);
    QCOMPARE(d.record.ArtSpare, 77);
}

// Supplies main with a QApplication, which the widgets need. The include that follows brings in
// the code moc generates for the class declared in this file.
QTEST_MAIN(TestPages)
#include "tst_props_pages.moc"
