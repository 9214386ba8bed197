// How the pages look: every control inside its page, no two overlapping, captions never
// clipped, labels to the left of the control they name, and the Tab key visiting the controls
// in the order of the page's dialog.

#include "SheetDriver.h"

#include "model/ControlType.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>

// Opens real property sheets through SheetDriver and measures the widgets that result. One
// table-driven test checks the geometry of a page's direct children, with and without an
// application style sheet; another presses Tab from the first control and compares the object
// names visited with a written list. The last test needs no sheet: it checks the conversion from
// dialog units to pixels on which the page positions rest. Each sheet test builds its own driver,
// so no record or widget is carried from one row to the next.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data to fill the table, then runs the slot of the same name
    // once for each row.
    void pagesAreLaidOutCleanly_data();
    void pagesAreLaidOutCleanly();
    void tabOrderFollowsTheDialog_data();
    void tabOrderFollowsTheDialog();
    void dialogUnitsFollowTheFont();
};

// Seven pages, each in two variants, give fourteen rows. The page column is the tab index: row
// "border" is tab 1 of the text element's sheet, the other rows use tab 0.
void TestLayout::pagesAreLaidOutCleanly_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("styled");

    // The program's looks set an application style sheet, which changes how fonts reach the
    // controls of a page.
    for (const bool styled : {false, true}) {
        const char* look = styled ? "styled" : "plain";
        QTest::addRow("text, %s", look) << int(enmText) << 0 << styled;
        QTest::addRow("border, %s", look) << int(enmText) << 1 << styled;
        QTest::addRow("image, %s", look) << int(enumImage) << 0 << styled;
        QTest::addRow("table field, %s", look) << int(enumField) << 0 << styled;
        QTest::addRow("computed, %s", look) << int(enumComputed) << 0 << styled;
        QTest::addRow("text art, %s", look) << int(enumOutlinedText) << 0 << styled;
        QTest::addRow("QSO field, %s", look) << int(enumQSOFieldCall) << 0 << styled;
    }
}

void TestLayout::pagesAreLaidOutCleanly()
{
    QFETCH(int, elementType);
    QFETCH(int, page);
    QFETCH(bool, styled);

    // The rule names a label called Caption; what matters to the pages is that an application
    // style sheet is set at all.
    qApp->setStyleSheet(styled ? QStringLiteral("QLabel#Caption { font-size: 8pt; color: navy; }") : QString());
    // A failing QVERIFY returns from the function at once, so the style sheet is taken off by a
    // guard; otherwise it would stay on for the rows and tests that follow.
    const auto unstyle = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    SheetDriver d;
    d.record.bArtShadow = true;
    QVERIFY(d.Open(elementType));
    if (page > 0)
        d.ClickTab(page);
    PropertyPage* shown = d.Current();
    QVERIFY(shown->isVisible());

    QList<QWidget*> controls;
    // Direct children only: the inner parts of a compound control, such as the line edit of an
    // editable combo box, lie inside their parent and would count as overlaps.
    for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo leaves out controls the page keeps hidden, whose geometry does not matter.
        // Windows owned by the page are left out too, since their geometry is not in page
        // coordinates.
        if (child->isVisibleTo(shown) && !child->isWindow())
            controls << child;
    }
    // Guards against a hollow pass: with an empty list the loop below would check nothing and the
    // test would succeed.
    QVERIFY(controls.size() >= 5);

    const QRect area = shown->rect();
    for (QWidget* control : controls) {
        // Used in the failure messages. Controls without an object name are identified by their
        // text instead, which is empty for widgets that have no such property.
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(control->metaObject()->className(),
                     control->objectName().isEmpty() ? control->property("text").toString() : control->objectName());
        QVERIFY2(area.contains(control->geometry()), qPrintable(what + QStringLiteral(" leaves the page")));

        // These three kinds draw their caption themselves and cut it off when narrower than their
        // size hint, so the hint is the lower limit for the width.
        const bool captioned =
            qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        if (captioned)
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(what + QStringLiteral(" is clipped")));
        // Push buttons are drawn narrower than the style's preferred width; their text must fit.
        if (auto* button = qobject_cast<QPushButton*>(control); button && !qobject_cast<ColorButton*>(control))
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8,
                     qPrintable(what + QStringLiteral(" is clipped")));
        // An editable box is exempt, as its text can scroll. A fixed list has to be at least as
        // wide as its minimum size hint.
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable())
            QVERIFY2(control->width() >= combo->minimumSizeHint().width(),
                     qPrintable(what + QStringLiteral(" is too narrow")));

        // A label stands just left of its control, or just above it.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
            // Both rectangles are in the page's coordinates because label and buddy are direct
            // children of it. Labels without a buddy name no control and are skipped.
            const QRect named = label->buddy()->geometry();
            const QRect at = label->geometry();
            // The gap must be under 12 pixels and the control's middle must fall within the
            // label's height. A label ending at x = 50 beside a control starting at 58 passes with
            // a gap of 8; one starting at 62 does not.
            const bool beside = at.right() < named.left() && named.left() - at.right() < 12 &&
                                at.top() <= named.center().y() && named.center().y() <= at.bottom();
            // For a label on top the gap may be up to 23 pixels, and the label has to start
            // somewhere within the control's width.
            const bool above = at.bottom() < named.top() && named.top() - at.bottom() < 24 &&
                               at.left() >= named.left() && at.left() < named.right();
            QVERIFY2(beside || above, qPrintable(what + QStringLiteral(" is not next to its control")));
        }
        // Rectangles that merely touch do not intersect, so controls may stand edge to edge; one
        // shared pixel row or column is enough to fail.
        for (QWidget* other : controls) {
            if (other != control && control->geometry().intersects(other->geometry()))
                QFAIL(qPrintable(QStringLiteral("%1 overlaps %2 \"%3\"")
                                     .arg(what, other->metaObject()->className(),
                                          other->objectName().isEmpty() ? other->property("text").toString()
                                                                        : other->objectName())));
        }
    }
}

// The lists hold object names in the expected order of focus. Controls that cannot take the focus
// are absent: the QSO rows, for example, have no "text", because that box is hidden and disabled
// there.
void TestLayout::tabOrderFollowsTheDialog_data()
{
    QTest::addColumn<int>("elementType");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("text") << int(enmText) << 0 << QStringList{"text",         "insertField", "font",      "textColor",
                                                              "backColor",    "horzAlign",   "vertAlign", "singleLine",
                                                              "transparency", "shrinkToFit", "dateStyle"};
    QTest::newRow("QSO field") << int(enumQSOFieldMode) << 0
                               << QStringList{"row",       "font",       "textColor",    "backColor",  "horzAlign",
                                              "vertAlign", "singleLine", "transparency", "shrinkToFit"};
    QTest::newRow("QSO date field") << int(enumQSOFieldDate) << 0
                                    << QStringList{"row",         "font",      "textColor",  "backColor",
                                                   "horzAlign",   "vertAlign", "singleLine", "transparency",
                                                   "shrinkToFit", "dateStyle"};
    QTest::newRow("QSO grid") << int(enumQSOGRID) << 0
                              << QStringList{"font",      "textColor",  "backColor",   "horzAlign",
                                             "vertAlign", "singleLine", "transparency"};
    // Six radio buttons form one group, and Tab enters a group at its checked button, so only
    // "noBorder" is listed.
    QTest::newRow("border") << int(enumRect) << 0 << QStringList{"noBorder", "lineSize", "lineColor", "fillColor"};
    QTest::newRow("image") << int(enumImage) << 0
                           << QStringList{"imagePath", "browse", "originalSize", "setAsBackground", "monochrome"};
    QTest::newRow("computed") << int(enumComputed) << 0
                              << QStringList{"expression", "font",      "textColor", "backColor",
                                             "horzAlign",  "vertAlign", "singleLine"};
    QTest::newRow("table field") << int(enumField) << 0
                                 << QStringList{"query",      "field",       "row",       "font",
                                                "textColor",  "backColor",   "horzAlign", "vertAlign",
                                                "singleLine", "shrinkToFit", "dateStyle"};
    QTest::newRow("text art") << int(enumOutlinedText) << 0
                              << QStringList{"text",
                                             "insertField",
                                             "effect",
                                             "font",
                                             "textColor",
                                             "textColor2",
                                             "backColor",
                                             "outlineColor1",
                                             "outlineThickness1",
                                             "outlineColor2",
                                             "outlineThickness2",
                                             "shadowColor",
                                             "shadowThickness",
                                             "shadowOffsetX",
                                             "shadowOffsetY",
                                             "enableShadow",
                                             "diffusedShadow",
                                             "extrudedText"};
}

void TestLayout::tabOrderFollowsTheDialog()
{
    QFETCH(int, elementType);
    QFETCH(int, page);
    QFETCH(QStringList, order);

    SheetDriver d;
    // Tab skips disabled controls. With the shadow off, the shadow controls of the text art page
    // would be disabled and missing from the order.
    d.record.bArtShadow = true;
    // Makes "noBorder" the checked button, the one the border row expects to start from.
    d.record.BorderType = BorderNone;
    QVERIFY(d.Open(elementType));
    if (page > 0)
        d.ClickTab(page);
    d.sheet->activateWindow();
    // QApplication has a focus widget only while one of its windows is active; without this wait
    // focusWidget could be null when the keys are sent.
    QVERIFY(QTest::qWaitForWindowActive(d.sheet.get()));
    PropertyPage* shown = d.Current();
    QWidget* first = shown->findChild<QWidget*>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);

    // The control of the page that holds the focus (an editable box's line edit counts as the box).
    const auto focusedControl = [shown]() -> QString {
        // Climbs from the focus widget until it reaches a direct child of the page. Focus on the
        // sheet's own buttons, or on nothing, ends the climb with the placeholder text.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (w->parentWidget() == shown)
                return w->objectName();
        }
        return QStringLiteral("(outside the page)");
    };
    QStringList visited{focusedControl()};
    // The first name was recorded before any key, so a list of eleven names takes ten presses.
    // Where Tab goes after the last control is not checked.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl();
    }
    // Comparing the whole lists, rather than stopping at the first difference, lets the visited
    // order be read in one go.
    QCOMPARE(visited, order);
}

void TestLayout::dialogUnitsFollowTheFont()
{
    // One unit is a quarter of the average character width and an eighth of the line height,
    // so a page grows with its font.
    QFont small = PropertyPage::PageFont();
    QFont large = small;
    large.setPointSize(16);
    const DialogUnits smallUnits{QFontMetrics(small)};
    const DialogUnits largeUnits{QFontMetrics(large)};
    // Eight vertical units are by definition one line height, so this must be exact.
    QCOMPARE(smallUnits.Y(8), QFontMetrics(small).height());
    // Average character width need not grow in strict proportion to the point size, so the 16
    // point font only has to exceed one and a half times the page font's result.
    QVERIFY(largeUnits.X(387) > smallUnits.X(387) * 3 / 2);
    QVERIFY(largeUnits.Y(129) > smallUnits.Y(129) * 3 / 2);

    // Adjacent controls stay adjacent whatever the rounding.
    const QRect left = smallUnits.Rect(7, 30, 275, 14);
    // The left rectangle starts at 7 and is 275 wide, so in units it ends where this one starts,
    // at 282. In pixels that only holds if edges are converted, not widths. QRect::right() is the
    // last pixel inside, hence the + 1.
    const QRect right = smallUnits.Rect(282, 30, 24, 14);
    QCOMPARE(left.right() + 1, right.left());
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// at the end of this file.
QTEST_MAIN(TestLayout)
#include "tst_props_layout.moc"
