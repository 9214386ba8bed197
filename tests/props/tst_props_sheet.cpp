// The sheet around the pages: which pages each element kind gets, initialisation on first
// show, apply on OK for shown pages only, the integer check on leaving a page, a failing apply
// keeping the sheet open, and Cancel.

#include "SheetDriver.h"

#include "model/ControlType.h"
#include "platform/Archive.h"
#include "props/TextStylePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>

namespace {

// Writes the record through its own Store(), so two snapshots compare what Store() saves in one
// step. A field that Store() left out would not show up in such a comparison.
QByteArray Stored(const ControlProperties& record)
{
    Archive ar;
    record.Store(ar);
    return ar.Data();
}

}  // namespace

class TestSheet : public QObject {
    Q_OBJECT

private slots:
    void pagesOfEachKind_data();
    void pagesOfEachKind();
    void sheetHasOkAndCancelOnly();
    void pagesInitialiseWhenFirstShown();
    void unopenedTabWritesNothing();
    void cancelWritesNothing();
    void escapeCancels();
    void altKeysWorkTheSheet();
    void leavingAPageNeedsAnInteger_data();
    void leavingAPageNeedsAnInteger();
    void okNeedsAnIntegerToo();
    void firstBadBoxOfTheTextArtPageGetsTheFocus();
    void sheetOpensInItsFirstField_data();
    void sheetOpensInItsFirstField();
    void enterInTheFirstFieldConfirms_data();
    void enterInTheFirstFieldConfirms();
    void integerForms_data();
    void integerForms();
};

// An empty tab list stands for a kind that gets no sheet; the page class is then not looked at.
// The enum values are cast to int because a streamed value must have the type its column was
// declared with.
void TestSheet::pagesOfEachKind_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("firstPageClass");

    const QStringList none;
    QTest::newRow("text") << int(enmText) << QStringList{"Text", "Border"} << "PropText";
    QTest::newRow("picture") << int(enumImage) << QStringList{"Image", "Border"} << "PropImage";
    QTest::newRow("query field") << int(enumField) << QStringList{"TableField", "Border"} << "PropField";
    QTest::newRow("computed") << int(enumComputed) << QStringList{"Computed", "Border"} << "PropComputed";
    QTest::newRow("grid") << int(enumGrid) << none << "";
    QTest::newRow("rectangle") << int(enumRect) << QStringList{"Border"} << "PropBorder";
    QTest::newRow("line") << int(enumLine) << none << "";
    QTest::newRow("text art") << int(enumOutlinedText) << QStringList{"Text", "Border"} << "PropertiesOutlinedText";
    QTest::newRow("QSO grid") << int(enumQSOGRID) << QStringList{"Text"} << "PropQSOField";
    // This relies on the QSO field kinds being consecutive numbers. A kind inserted between the
    // two ends is covered without a change here, one added after the last needs a new upper bound.
    // The number in the row name tells which kind failed.
    for (int type = enumQSOFieldCall; type <= enumQSOFieldTnxPseQSL; ++type)
        QTest::addRow("QSO field %d", type) << type << QStringList{"Text", "Border"} << "PropQSOField";
    QTest::newRow("0 (selection tool)") << 0 << none << "";
    QTest::newRow("17") << 17 << none << "";
}

void TestSheet::sheetOpensInItsFirstField_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<QString>("fieldClass");
    QTest::newRow("text") << int(enmText) << "QPlainTextEdit";
    QTest::newRow("picture") << int(enumImage) << "QLineEdit";
    QTest::newRow("query field") << int(enumField) << "QComboBox";
    QTest::newRow("computed") << int(enumComputed) << "QComboBox";
    QTest::newRow("rectangle") << int(enumRect) << "QRadioButton";
    QTest::newRow("text art") << int(enumOutlinedText) << "QLineEdit";
    // No text of its own: the Font button, and for a QSO field its contact row before it.
    QTest::newRow("QSO grid") << int(enumQSOGRID) << "QPushButton";
    QTest::newRow("QSO field") << int(enumQSOFieldCall) << "QSpinBox";
}

// Checks two things about the focus: that it lies inside the first page, so not on OK or a tab,
// and that the widget there is of the expected class.
void TestSheet::sheetOpensInItsFirstField()
{
    QFETCH(int, elementType);
    QFETCH(QString, fieldClass);
    SheetDriver d;
    QVERIFY(d.Open(elementType));
    d.sheet->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so without
    // this wait focusWidget() could still be null.
    QVERIFY(QTest::qWaitForWindowActive(d.sheet.get()));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(d.sheet->Page(0)->isAncestorOf(focus));
    // The name is that of the object's own class, not of a base, so a field replaced by a subclass
    // with its own Q_OBJECT fails here until the row is changed.
    QCOMPARE(QString::fromLatin1(focus->metaObject()->className()), fieldClass);
}

void TestSheet::enterInTheFirstFieldConfirms_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<bool>("confirms");
    // The query field opens in an editable list box, which keeps Enter unless the sheet takes it.
    QTest::newRow("query field") << int(enumField) << true;
    QTest::newRow("computed") << int(enumComputed) << true;
    QTest::newRow("picture") << int(enumImage) << true;
    QTest::newRow("text art") << int(enumOutlinedText) << true;
    // A text box's text has many lines: Enter starts the next one.
    QTest::newRow("text") << int(enmText) << false;
}

// Enter goes to whatever has the focus when the sheet opens, so this test also depends on the
// opening focus that sheetOpensInItsFirstField checks.
void TestSheet::enterInTheFirstFieldConfirms()
{
    QFETCH(int, elementType);
    QFETCH(bool, confirms);
    SheetDriver d;
    d.record.ImagePath = QStringLiteral("station.png");  // a picture's sheet needs a file name
    QVERIFY(d.Open(elementType));
    d.sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.sheet.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.Accepted(), confirms);
    // Accepted and still open have to be opposites: where Enter belongs to the text, the sheet
    // must stay up and not merely close without accepting.
    QCOMPARE(d.StillOpen(), !confirms);
}

void TestSheet::pagesOfEachKind()
{
    QFETCH(int, elementType);
    QFETCH(QStringList, tabs);
    QFETCH(QString, firstPageClass);

    SheetDriver d;
    const bool opened = d.Open(elementType);
    // Opening has to succeed exactly for the rows with tabs. For the others the test ends below,
    // before it touches a sheet that was not opened.
    QCOMPARE(opened, !tabs.isEmpty());
    if (!opened)
        return;
    QStringList captions;
    for (int i = 0; i < d.sheet->Tabs()->count(); ++i)
        captions << d.sheet->Tabs()->tabText(i);
    // Comparing whole lists checks the order of the tabs as well as their names.
    QCOMPARE(captions, tabs);
    QCOMPARE(d.sheet->PageCount(), tabs.size());
    QCOMPARE(d.sheet->Tabs()->currentIndex(), 0);
    QCOMPARE(QString::fromLatin1(d.Current()->metaObject()->className()), firstPageClass);
}

void TestSheet::sheetHasOkAndCancelOnly()
{
    SheetDriver d;
    QVERIFY(d.Open(enmText));
    QCOMPARE(d.sheet->windowTitle(), QStringLiteral("Properties"));
    const auto* box = d.sheet->findChild<QDialogButtonBox*>();
    QVERIFY(box);
    // Both checks are needed: standardButtons() reports just the standard ones, so an extra button
    // of the sheet's own would show up only in the count.
    QCOMPARE(box->buttons().size(), 2);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A font sized in pixels reports -1 here, so this also requires the page font to be set in
    // points.
    QCOMPARE(d.Current()->font().pointSize(), 8);
}

// Pages are filled from the record when they first come to the front, and once only. The record is
// changed between the steps so that the moment of reading can be seen in the boxes.
void TestSheet::pagesInitialiseWhenFirstShown()
{
    SheetDriver d;
    d.record.LineSize = 5;
    d.record.Text = QStringLiteral("hello");
    // Built directly rather than with Open(), so the first page can be looked at before the sheet
    // is shown.
    d.sheet = MakePropertySheet(enmText, d.record, d.queries, d.dialogs, d.prompts);
    QVERIFY(!d.sheet->Page(0)->IsInitialised());  // built, not shown yet

    d.sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.sheet.get()));
    QVERIFY(d.sheet->Page(0)->IsInitialised());
    QVERIFY(!d.sheet->Page(1)->IsInitialised());
    QCOMPARE(d.Find<QPlainTextEdit>("text")->toPlainText(), QStringLiteral("hello"));

    // A change to the record now is what the border page shows: it reads the record only when
    // it comes to the front for the first time.
    d.record.LineSize = 6;
    d.ClickTab(1);
    QVERIFY(d.sheet->Page(1)->IsInitialised());
    QCOMPARE(d.Find<QLineEdit>("lineSize")->text(), QStringLiteral("6"));

    // The box now says 9 while the record still holds 6, so a second reading on the way back to
    // this tab would show as 6.
    SheetDriver::Type(d.Find<QLineEdit>("lineSize"), QStringLiteral("9"));
    d.ClickTab(0);
    d.ClickTab(1);
    QCOMPARE(d.Find<QLineEdit>("lineSize")->text(), QStringLiteral("9"));  // not read again
}

// OK must apply just the pages that were shown. The border values are set beforehand because a
// border page applied without having been filled from the record would overwrite them.
void TestSheet::unopenedTabWritesNothing()
{
    SheetDriver d;
    d.record.TextFormat = 0x25;
    d.record.BorderType = 7;
    d.record.LineSize = 99;
    d.record.LineColor = RGB(1, 2, 3);
    d.record.FillColor = RGB(4, 5, 6);
    const QByteArray before = Stored(d.record);
    QVERIFY(d.Open(enmText));
    d.ClickOk();
    QVERIFY(d.Accepted());
    // OK must not fill the hidden page on its way either.
    QVERIFY(!d.sheet->Page(1)->IsInitialised());
    QCOMPARE(Stored(d.record), before);

    // The same with a change on the first page: only that change arrives.
    SheetDriver changed;
    // The first sheet left the record as it was, so the second starts from the same border values,
    // now under another element kind.
    changed.record = d.record;
    QVERIFY(changed.Open(enumComputed));
    QVERIFY(SheetDriver::Choose(changed.Find<QComboBox>("expression"), QStringLiteral("Today()")));
    changed.ClickOk();
    QVERIFY(changed.Accepted());
    QCOMPARE(changed.record.Text, QStringLiteral("Today()"));
    QCOMPARE(changed.record.BorderType, 7);
    QCOMPARE(changed.record.LineSize, 99);
    QCOMPARE(changed.record.LineColor, RGB(1, 2, 3));
    QCOMPARE(changed.record.FillColor, RGB(4, 5, 6));
}

// Both pages are shown and edited, so both would have something to write. The 200 is a valid
// integer; otherwise the click on the second tab would be refused and the border edits would not
// be reached.
void TestSheet::cancelWritesNothing()
{
    SheetDriver d;
    d.record.Text = QStringLiteral("73");
    const QByteArray before = Stored(d.record);
    QVERIFY(d.Open(enmText));
    SheetDriver::Toggle(d.Find<QCheckBox>("singleLine"));
    SheetDriver::Type(d.Find<QLineEdit>("transparency"), QStringLiteral("200"));
    QVERIFY(SheetDriver::PickFromPalette(d.Find<ColorButton>("textColor"), QStringLiteral("Green")));
    d.ClickTab(1);
    SheetDriver::Toggle(d.Find<QRadioButton>("raised"));
    SheetDriver::Type(d.Find<QLineEdit>("lineSize"), QStringLiteral("4"));
    d.ClickCancel();
    QVERIFY(!d.StillOpen());
    QCOMPARE(d.sheet->result(), int(QDialog::Rejected));
    QCOMPARE(Stored(d.record), before);
}

void TestSheet::escapeCancels()
{
    SheetDriver d;
    const QByteArray before = Stored(d.record);
    QVERIFY(d.Open(enumRect));
    SheetDriver::Toggle(d.Find<QRadioButton>("sunken"));
    // The key is sent to the edit box, not to the sheet: a line edit has no use for Escape and
    // lets it travel up to the dialog.
    QTest::keyClick(d.Find<QLineEdit>("lineSize"), Qt::Key_Escape);
    QVERIFY(!d.StillOpen());
    QCOMPARE(Stored(d.record), before);
}

// Alt and a caption's letter reach its field, or press its button, from inside a text: Alt+O
// confirms the sheet and types no "o".
void TestSheet::altKeysWorkTheSheet()
{
    SheetDriver d;
    d.record.Text = QStringLiteral("CQ");
    // With no format bits set at the start, the single-line bit found at the end can come only
    // from Alt+S.
    d.record.TextFormat = 0;
    QVERIFY(d.Open(enmText));
    d.sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.sheet.get()));
    auto* text = d.Find<QPlainTextEdit>("text");
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d.Find<QLineEdit>("transparency"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(d.Find<QCheckBox>("singleLine")->isChecked());  // the key presses it as a click would
    text->setFocus();
    QTest::keyClick(text, Qt::Key_O, Qt::AltModifier);
    // Waits like the check above, since a button pressed by its shortcut may finish its click only
    // after the event loop has run.
    QTRY_VERIFY(d.Accepted());
    QCOMPARE(d.record.Text, QStringLiteral("CQ"));
    QVERIFY(d.record.TextFormat & TextStylePage::kSingleLine);
}

// None of these may be read as a number, not even in part: 12abc is not taken as 12, nor 3.5 as 3.
// 99999999999 is all digits but lies above 2147483647, the largest int.
void TestSheet::leavingAPageNeedsAnInteger_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("letters") << "abc";
    QTest::newRow("digits then letters") << "12abc";
    QTest::newRow("empty") << "";
    QTest::newRow("decimal") << "3.5";
    QTest::newRow("beyond 32 bits") << "99999999999";
    QTest::newRow("sign alone") << "-";
}

void TestSheet::leavingAPageNeedsAnInteger()
{
    QFETCH(QString, typed);

    SheetDriver d;
    d.record.LineSize = 2;
    QVERIFY(d.Open(enmText));
    d.ClickTab(1);
    auto* box = d.Find<QLineEdit>("lineSize");
    SheetDriver::Type(box, typed);
    d.ClickTab(0);

    // Exactly one message: putting the tab back after the refusal must not run the check a second
    // time.
    QCOMPARE(d.prompts.messages.size(), 1);
    QCOMPARE(d.prompts.messages[0].text, QStringLiteral("Enter an integer."));
    QCOMPARE(d.sheet->Tabs()->currentIndex(), 1);
    QCOMPARE(d.Current()->Caption(), QStringLiteral("Border"));
    QVERIFY(box->hasFocus());
    // The bad text stays in the box for the user to correct; it is neither cleared nor replaced by
    // the record's 2.
    QCOMPARE(box->text(), typed);
    QCOMPARE(d.record.LineSize, 2);

    // Corrected, the page can be left; OK stores the value.
    SheetDriver::Type(box, QStringLiteral("3"));
    d.ClickTab(0);
    QCOMPARE(d.sheet->Tabs()->currentIndex(), 0);
    // Still the one message from before, so leaving with a good value is silent.
    QCOMPARE(d.prompts.messages.size(), 1);
    d.ClickOk();
    QVERIFY(d.Accepted());
    QCOMPARE(d.record.LineSize, 3);
}

void TestSheet::okNeedsAnIntegerToo()
{
    SheetDriver d;
    d.record.LineSize = 2;
    d.record.iTransparency = 10;
    QVERIFY(d.Open(enmText));
    // A valid change on the first page, which gets past the check when the tab changes. It is
    // there to show that OK checks the shown pages before it applies the first of them.
    SheetDriver::Type(d.Find<QLineEdit>("transparency"), QStringLiteral("50"));
    d.ClickTab(1);
    auto* box = d.Find<QLineEdit>("lineSize");
    SheetDriver::Type(box, QStringLiteral("wide"));
    d.ClickOk();

    QVERIFY(d.StillOpen());
    QCOMPARE(d.prompts.messages.size(), 1);
    QCOMPARE(d.prompts.messages[0].text, QStringLiteral("Enter an integer."));
    QCOMPARE(d.prompts.messages[0].caption, QStringLiteral("MevQSLPrint"));
    QVERIFY(box->hasFocus());
    // The whole text is selected, so the next key typed replaces it.
    QCOMPARE(box->selectedText(), QStringLiteral("wide"));
    // Nothing was applied, not even the page that was fine.
    QCOMPARE(d.record.iTransparency, 10);
    QCOMPARE(d.record.LineSize, 2);
}

// With two bad boxes on one page, the page's own order decides which is reported, not the order of
// typing: the shadow offset is spoiled first, yet the outline thickness gets the focus first.
void TestSheet::firstBadBoxOfTheTextArtPageGetsTheFocus()
{
    SheetDriver d;
    d.record.bArtShadow = true;
    QVERIFY(d.Open(enumOutlinedText));
    SheetDriver::Type(d.Find<QLineEdit>("shadowOffsetY"), QStringLiteral("x"));
    SheetDriver::Type(d.Find<QLineEdit>("outlineThickness2"), QStringLiteral("y"));
    d.ClickTab(1);
    QCOMPARE(d.sheet->Tabs()->currentIndex(), 0);
    QVERIFY(d.Find<QLineEdit>("outlineThickness2")->hasFocus());
    SheetDriver::Type(d.Find<QLineEdit>("outlineThickness2"), QStringLiteral("2"));
    d.ClickOk();
    QVERIFY(d.StillOpen());
    QVERIFY(d.Find<QLineEdit>("shadowOffsetY")->hasFocus());
    // One message for each refused attempt, not one for each bad box: the tab click gave the
    // first, OK the second.
    QCOMPARE(d.prompts.messages.size(), 2);
}

void TestSheet::integerForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("blanks around") << "  42 " << 42;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int, and the minus sign would be applied only afterwards.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
}

// Follows the number from the box through OK into the record. The finer cases of the reading rule
// are in integerBoxRule of the widget tests.
void TestSheet::integerForms()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);

    SheetDriver d;
    QVERIFY(d.Open(enumRect));
    SheetDriver::Type(d.Find<QLineEdit>("lineSize"), typed);
    d.ClickOk();
    QVERIFY(d.Accepted());
    QVERIFY(d.prompts.messages.isEmpty());
    QCOMPARE(d.record.LineSize, stored);
}

// The macro makes the QApplication the widgets need and runs the private slots. The moc file is
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestSheet)
#include "tst_props_sheet.moc"
