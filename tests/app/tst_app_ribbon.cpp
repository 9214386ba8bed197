// The ribbon as built: every element, in order, with the numbers, texts and pictures of the
// ribbon tables; which commands are live, shown alike wherever a command appears; and how the
// panels give way in a narrow window.

#include "AppTestSupport.h"

#include "app/ApplicationButton.h"
#include "app/ApplicationMenu.h"
#include "app/CommandActions.h"
#include "app/Icons.h"
#include "app/QuickAccessBar.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonPanel.h"
#include "platform/Languages.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>

namespace {

// Reads an icon back as pixels so that a test can compare it with a drawing of the expected file.
// QImage equality also compares the format, so both this helper and Expected use premultiplied
// ARGB.
QImage Shown(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The named picture as its file draws it at `pixels` square.
QImage Expected(const QString& name, int size, int pixels)
{
    // The size goes into the choice of the file, while `pixels` sets the canvas it is drawn on.
    // The two differ where a small picture is shown enlarged: Expected("undo", 16, 32) draws the
    // 16-pixel file over 32 by 32 pixels.
    QSvgRenderer svg(Icons::Path(name, size));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, the parts the picture leaves
    // uncovered would differ at random from the icon.
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    return image;
}
// The usual case, where a picture is drawn at the same size its file was chosen for.
QImage Expected(const QString& name, int size) { return Expected(name, size, size); }

// Every button that stands for the command: on a panel, in the File menu, on the quick-access
// toolbar and in the tab row.
std::vector<QAbstractButton*> PlacesOf(Ribbon* ribbon, int command)
{
    // The places are added in a fixed order: panel, File menu, recent designs, quick access, tab
    // row. A command found nowhere gives an empty list, so callers check for that before they
    // loop.
    std::vector<QAbstractButton*> places;
    if (RibbonButton* b = ribbon->FindButton(command))
        places.push_back(b);
    // A command without a File menu button gives null here and adds nothing. Undo, for example, is
    // found only on its panel and on the quick-access toolbar.
    if (QToolButton* b = ribbon->MainMenu()->ButtonFor(command))
        places.push_back(b);
    // The recent designs are found by object name and told apart by their "command" property, as
    // the toolbar and tab row buttons are. A button without the property reads as 0, which matches
    // no real command.
    for (QToolButton* b : ribbon->MainMenu()->findChildren<QToolButton*>(QStringLiteral("ApplicationMenuRecentDesign")))
        if (b->property("command").toInt() == command)
            places.push_back(b);
    for (QToolButton* b : ribbon->QuickAccess()->Buttons())
        if (b->property("command").toInt() == command)
            places.push_back(b);
    for (QToolButton* b : ribbon->TabRowButtons())
        if (b->property("command").toInt() == command)
            places.push_back(b);
    return places;
}

// A translation of a few texts of the command surface, as a German one would give them.
class GermanCommands : public QTranslator {
public:
    // Looks the source text up in a fixed table. A null string tells Qt that this translator has
    // nothing for the text, so Qt goes on to other translators and in the end to the source text
    // itself.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The keys must match the source texts to the letter, ampersands and line breaks included.
        // The clipboard entry carries label and key tip in one string, split by the line break,
        // while Paste has its key tip "v" as an entry of its own. "%1 rückgängig" puts the step
        // before the verb, which shows that the placeholder is filled in after translation.
        static const QHash<QByteArray, QString> texts = {
            {"&New", QStringLiteral("&Neu")},
            {"&Home", QStringLiteral("&Start")},
            {"Clipboard\nd", QStringLiteral("Zwischenablage\nw")},
            {"Paste", QStringLiteral("Einfügen")},
            {"v", QStringLiteral("e")},
            {"Undo %1", QStringLiteral("%1 rückgängig")},
            {"Preview: %1 of %2", QStringLiteral("Vorschau: %1 von %2")},
            {"Quick Print", QStringLiteral("Schnelldruck")},
            {"Send the design straight to the printer without making changes",
             QStringLiteral("Den Entwurf ohne Änderungen gleich drucken")},
            {"File", QStringLiteral("Datei")},
        };
        // Texts of other contexts stay untranslated even when the wording is the same. Within
        // "Commands", a text missing from the table gives a null string as well.
        return qstrcmp(context, "Commands") == 0 ? texts.value(source) : QString();
    }
    // A QTranslator that has loaded no file reports itself as empty, and Qt then announces no
    // language change when it is installed. The table here stands in place of a file.
    bool isEmpty() const override { return false; }
};

}  // namespace

// Each test function, and each data row of one, runs against an application of its own, so window
// size, menu state and received commands never carry over. Tests that need a particular canvas
// state or language replace the application that init made.
class TestRibbon : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app = std::make_unique<StartedApp>(); }
    void cleanup() { m_app.reset(); }

    void categoriesAndPanelsInOrder();
    void categoryButtons_data();
    void categoryButtons();
    void fileMenuItems_data();
    void fileMenuItems();
    void applicationButton();
    void quickAccessToolbar();
    void tabRow();
    void dropDownMenus_data();
    void dropDownMenus();
    void commandsShowTheirStateEverywhere_data();
    void commandsShowTheirStateEverywhere();
    void stateShowsEverywhereAfterOneRefresh_data();
    void stateShowsEverywhereAfterOneRefresh();
    void undoAndRedoNameTheStep();
    void commandTextsReadInTheUsersLanguage();
    void largeButtonsHoldTheirLabelsInJapanese();
    void qsoFieldButtonOnlyOpensItsMenu();
    void narrowWindowFoldsTheLeastUsedPanelsFirst_data();
    void narrowWindowFoldsTheLeastUsedPanelsFirst();
    void aFoldedPanelDropsItsButtonsDown();

private:
    // Looked up anew on each call because tests replace m_app. A ribbon, panel or button pointer
    // taken before such a replacement is no longer valid after it.
    Ribbon* ribbon() const { return m_app->Frame()->GetRibbon(); }
    // Assigning a new StartedApp builds the new one before the old one is destroyed. Tests that
    // change the language therefore reset this first, so that no window exists while the
    // translation is installed.
    std::unique_ptr<StartedApp> m_app;
};

void TestRibbon::categoriesAndPanelsInOrder()
{
    QCOMPARE(ribbon()->CategoryCount(), 2);
    QCOMPARE(ribbon()->Tab(0)->text(), QStringLiteral("&Home"));
    QCOMPARE(ribbon()->Tab(1)->text(), QStringLiteral("Format"));
    const QStringList home = {"Undo", "Clipboard", "Insert", "Side", "QSOs"};
    const QStringList format = {"Arrange",        "Align", "Make Same Size", "Space Evenly",
                                "Center in Page", "Card",  "Back Side",      "Guide Picture"};
    const QStringList homeIcons = {"undo", "panel-tools", "panel-insert", "side-back", "panel-insert"};
    // Both picture lists run parallel to the name lists above, so a panel added to one has to be
    // added to the other at the same position.
    const QStringList formatIcons = {"panel-tools", "panel-tools", "panel-tools", "panel-tools",
                                     "panel-tools", "panel-tools", "side-back",   "guide-picture"};
    for (int c = 0; c < 2; ++c) {
        const QStringList& names = c == 0 ? home : format;
        const auto& panels = ribbon()->Category(c)->Panels();
        // Checked before the inner loop because QCOMPARE leaves the function on failure. A missing
        // panel is thus reported as a wrong count and never read past the end.
        QCOMPARE(int(panels.size()), int(names.size()));
        for (int p = 0; p < names.size(); ++p) {
            QCOMPARE(panels[p]->Label(), names[p]);
            const QString icon = c == 0 ? homeIcons[p] : formatIcons[p];
            // The picture sits on the button that stands for the panel when it is folded. It is
            // compared here without folding the panel first.
            QCOMPARE(Shown(panels[p]->CollapsedButton()->icon(), 16), Expected(icon, 16));
        }
    }
    // Panel key tips are compared in upper case. The language test shows the same rule: a "w" in
    // the translated text comes out as "W".
    QCOMPARE(ribbon()->Category(0)->Panels()[0]->KeyTip(), QStringLiteral("U"));
    QCOMPARE(ribbon()->Category(0)->Panels()[1]->KeyTip(), QStringLiteral("D"));
}

void TestRibbon::categoryButtons_data()
{
    // The columns are declared in the order in which the rows stream their values below, and the
    // types have to agree as well.
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("keyTip");  // as the table gives it; empty where it gives none
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("large");

    struct Row {
        int c, p, pos, command;
        const char* label;
        const char* tip;
        const char* icon;
        bool large;
    };
    // The first three numbers are the address of a button: category, panel, position, each counted
    // from 0. {0, 1, 3, 57642, …} is thus the fourth button of the Clipboard panel on the Home
    // tab, Select All.
    const Row rows[] = {
        {0, 0, 0, 57643, "Undo", "Z", "undo", false},
        {0, 0, 1, 57644, "Redo", "Y", "redo", false},
        {0, 1, 0, 57637, "Paste", "V", "paste", true},
        {0, 1, 1, 57635, "Cut", "X", "cut", false},
        {0, 1, 2, 57634, "Copy", "C", "copy", false},
        {0, 1, 3, 57642, "Select All", "A", "select-all", false},
        {0, 1, 4, 32795, "Delete", "", "delete", false},
        {0, 1, 5, 32797, "ZoomIn", "", "zoom-in", false},
        {0, 1, 6, 32798, "ZoomOut", "", "zoom-out", false},
        {0, 1, 7, 32866, "Zoom to Fit", "", "zoom-to-fit", false},
        {0, 1, 8, 32799, "Properties", "", "properties", false},
        {0, 2, 0, 32796, "Select", "", "select", true},
        {0, 2, 1, 32771, "Picture", "", "insert-picture", true},
        {0, 2, 2, 32800, "Text Art", "", "insert-text-art", true},
        {0, 2, 3, 32772, "Text Box", "", "insert-text-box", true},
        {0, 2, 4, 32775, "Date", "", "insert-date", true},
        {0, 2, 5, 32801, "Qso Grid", "", "insert-qso-grid", true},
        {0, 2, 6, 32776, "QSO Field", "", "insert-qso-field", true},
        {0, 2, 7, 32773, "Line", "", "insert-line", true},
        {0, 2, 8, 32774, "Rect", "", "insert-rect", true},
        {0, 3, 0, 32870, "Front", "", "side-front", true},
        {0, 3, 1, 32871, "Back", "", "side-back", true},
        {0, 4, 0, 32811, "Load QSOs ADIF", "", "load-qsos", true},
        {0, 4, 1, 32813, "Clear QSOs", "", "clear-qsos", true},
        {0, 4, 2, 32812, "Print Qsos to QSLs", "", "print-qsos", true},
        {1, 0, 0, 32783, "Send To Back", "", "send-to-back", true},
        {1, 0, 1, 32782, "Bring To Front", "", "bring-to-front", true},
        {1, 1, 0, 32777, "Left", "", "align-left", true},
        {1, 1, 1, 32781, "Right", "", "align-right", true},
        {1, 1, 2, 32779, "Top", "", "align-top", true},
        {1, 1, 3, 32780, "Bottom", "", "align-bottom", true},
        {1, 2, 0, 32785, "Width", "", "same-width", false},
        {1, 2, 1, 32784, "Height", "", "same-height", false},
        {1, 2, 2, 32786, "Both", "", "space-across", false},
        {1, 3, 0, 32787, "Across", "", "space-across", false},
        {1, 3, 1, 32788, "Down", "", "space-down", false},
        {1, 4, 0, 32789, "Horizontal", "", "center-horizontal", true},
        {1, 4, 1, 32790, "Vertical", "", "center-vertical", true},
        {1, 5, 0, 32865, "Card Size…", "", "card-size", true},
        {1, 6, 0, 32872, "Add Back Side", "", "add-back-side", true},
        {1, 6, 1, 32873, "Remove Back Side", "", "remove-back-side", true},
        {1, 7, 0, 32874, "Guide Picture…", "", "guide-picture", true},
        {1, 7, 1, 32875, "Remove Guide Picture", "", "remove-guide-picture", true},
    };
    // Labels are read as UTF-8 because some hold an ellipsis character, while key tips and picture
    // names are plain ASCII. Passing the label through "%s" keeps it from being taken as a format
    // string.
    for (const Row& r : rows)
        QTest::addRow("%s", r.label) << r.c << r.p << r.pos << r.command << QString::fromUtf8(r.label)
                                     << QString::fromLatin1(r.tip) << QString::fromLatin1(r.icon) << r.large;
}

void TestRibbon::categoryButtons()
{
    QFETCH(int, category);
    QFETCH(int, panel);
    QFETCH(int, position);
    QFETCH(int, command);
    QFETCH(QString, label);
    QFETCH(QString, keyTip);
    QFETCH(QString, icon);
    QFETCH(bool, large);

    const RibbonPanel* p = ribbon()->Category(category)->Panels().at(panel);
    // Guards the lookup below: a panel with too few buttons fails here with a clear message
    // instead of being read past its end.
    QVERIFY(position < int(p->Buttons().size()));
    const RibbonButton* b = p->Buttons().at(position);
    QCOMPARE(b->Command(), command);
    QCOMPARE(b->Label(), label);
    // Where the table gives a key tip it has to be that one. Elsewhere any tip will do, as long as
    // there is one, so the ribbon is free to choose it.
    if (!keyTip.isEmpty())
        QCOMPARE(b->KeyTip(), keyTip);
    else
        QVERIFY2(!b->KeyTip().isEmpty(), "every button is reachable by a key tip");
    QCOMPARE(Shown(b->SmallIcon(), 16), Expected(icon, 16));
    // HasLarge tells whether the button has a large picture of its own. The 32-pixel picture is
    // compared only for those that do.
    QCOMPARE(b->HasLarge(), large);
    if (large)
        QCOMPARE(Shown(b->LargeIcon(), 32), Expected(icon, 32));
    // Undo and Redo are drawn large from their small pictures, sharp at 32 pixels.
    const bool undoOrRedo = command == cmd::EditUndo || command == cmd::EditRedo;
    // Both rows say `large` is false, yet the buttons are shown large. The expected image is the
    // 16-pixel file drawn as vectors on 32 pixels, so a picture scaled up from 16-pixel dots would
    // not match.
    if (undoOrRedo) {
        QVERIFY(b->AlwaysLarge());
        QCOMPARE(b->CurrentDisplay(), RibbonButton::Display::Large);
        QCOMPARE(Shown(b->icon(), 32), Expected(icon, 16, 32));
    }
}

void TestRibbon::fileMenuItems_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    using K = MainItemKind;
    struct Row {
        K kind;
        int command;
        const char* text;
        const char* icon;
    };
    // The rows list the menu flat, with the entries of a sub-menu right after the item that opens
    // it: Print is row 7, its caption row 8 and its commands rows 9 to 11. Separators, captions
    // and the Language item carry command 0 because they run nothing themselves.
    const Row rows[] = {
        {K::Button, 57600, "&New", "new"},
        {K::Button, 32860, "New from &Template...", "new-from-template"},
        {K::Button, 32864, "New &Label…", "new-label"},
        {K::Button, 57601, "&Open...", "open"},
        {K::Button, 57603, "&Save", "save"},
        {K::Button, 57604, "Save &As...", "save-as"},
        {K::Button, 32861, "Save as Te&mplate...", "save-as-template"},
        {K::ButtonWithSubMenu, 57607, "Print", "print"},
        {K::SubMenuCaption, 0, "Preview and print the document", ""},
        {K::SubMenuButton, 57608, "&Quick Print", "quick-print"},
        {K::SubMenuButton, 57609, "Print Pre&view", "print-preview"},
        {K::SubMenuButton, 57606, "Print Set&up", "print-setup"},
        {K::Separator, 0, "", ""},
        {K::Button, 57602, "&Close", "close"},
        {K::Button, 32863, "&Recovery Copies…", "recovery-copies"},
        {K::Separator, 0, "", ""},
        {K::Button, 32862, "M&y Station…", "my-station"},
        {K::SubMenu, 0, "Lan&guage", "language"},
        {K::SubMenuCaption, 0, "The language of the program from its next start", ""},
        {K::SubMenuButton, 32900, "System language", ""},
        {K::SubMenuButton, 32901, "English", ""},
        {K::SubMenuButton, 32902, "Deutsch", ""},
        {K::SubMenuButton, 32903, "日本語", ""},
        {K::SubMenuButton, 32904, "Español", ""},
        {K::SubMenuButton, 32905, "Italiano", ""},
        {K::SubMenuButton, 32906, "Français", ""},
        {K::SubMenuButton, 32907, "Polski", ""},
        {K::SubMenuButton, 32908, "Português (Brasil)", ""},
        {K::Separator, 0, "", ""},
        {K::Button, 32822, "Technical Support", "technical-support"},
        {K::Button, 32821, "Report a Bug", "report-bug"},
        {K::Button, 32820, "Web Location", "web-location"},
        {K::Separator, 0, "", ""},
        {K::BottomButton, 57665, "E&xit", "exit"},
    };
    // The running number in the tag does two jobs: it keeps the rows with empty text apart, and
    // the test reads it back as the position in the menu.
    int i = 0;
    for (const Row& r : rows)
        QTest::addRow("%d %s", i++, r.text)
            << int(r.kind) << r.command << QString::fromUtf8(r.text) << QString::fromLatin1(r.icon);
}

void TestRibbon::fileMenuItems()
{
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    const auto& items = ribbon()->MainMenu()->Items();
    // The same number as the rows of the table, so an item added to the menu without a row is
    // noticed. It also keeps the index taken from the tag within the list.
    QCOMPARE(int(items.size()), 34);
    // Takes the part of the tag before the first space, so "7 Print" gives 7. Texts outside
    // Latin-1 are garbled by the conversion, but the digits in front of them are not.
    const int index =
        QTest::currentDataTag() ? QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0).toInt() : 0;
    const ApplicationMenu::Item& item = items[index];
    QCOMPARE(int(item.kind), kind);
    QCOMPARE(item.command, command);
    QVERIFY(item.widget);
    // Separators have no text in the table and are checked by kind, command and widget alone.
    if (!text.isEmpty())
        QCOMPARE(item.text, text);
    // The picture each item shows is the one it names: large, but for the bottom button.
    auto* button = qobject_cast<QToolButton*>(item.widget);
    // The cast gives null for an item that is not a tool button, such as a separator. Those rows
    // name no picture, so neither branch touches the pointer. Sub-menu buttons take neither branch
    // either.
    if (item.kind == MainItemKind::BottomButton)
        QCOMPARE(Shown(button->icon(), 16), Expected(icon, 16));
    else if (!icon.isEmpty() && item.kind != MainItemKind::SubMenuButton)
        QCOMPARE(Shown(button->icon(), 32), Expected(icon, 32));
}

void TestRibbon::applicationButton()
{
    ApplicationButton* app = ribbon()->AppButton();
    QCOMPARE(app->KeyTip(), QStringLiteral("f"));
    QCOMPARE(app->toolTip(), QStringLiteral("File"));

    // A click drops the File menu down under the button; Escape closes it again.
    QTest::mousePress(app, Qt::LeftButton);
    QTest::mouseRelease(app, Qt::LeftButton);
    ApplicationMenu* menu = ribbon()->MainMenu();
    QTRY_VERIFY(menu->isVisible());
    // The menu may overlap the lower edge of the button by one pixel, but must not start higher.
    // With that edge at y = 40 on the screen, a top of 39 passes and 38 fails.
    QVERIFY(menu->geometry().top() >= app->mapToGlobal(QPoint(0, app->height())).y() - 1);
    // A screen with room for the items shows them in one column.
    QCOMPARE(menu->ColumnCount(), 1);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // Letters pick items as in any menu; the Print sub-menu opens on its own key tip "w".
    ribbon()->ShowMainMenu();
    QVERIFY(menu->isVisible());
    // ShownSubMenu gives -1 while no sub-menu is open. Otherwise it counts sub-menus and not
    // items: Print is the eighth item of the menu but sub-menu 0.
    QCOMPARE(menu->ShownSubMenu(), -1);
    QTest::keyClick(menu, Qt::Key_W);
    QCOMPARE(menu->ShownSubMenu(), 0);
    // With the Print sub-menu open, V picks "Print Pre&view" from it, and picking a command closes
    // the whole menu.
    QTest::keyClick(menu, Qt::Key_V);
    QTRY_VERIFY(!menu->isVisible());
    // The comparison covers everything the session has received, so it also shows that the first
    // opening, Escape and the W key sent no command.
    QCOMPARE(m_app->session.received, std::vector<int>{cmd::FilePrintPreview});
}

void TestRibbon::quickAccessToolbar()
{
    const QuickAccessBar* bar = ribbon()->QuickAccess();
    // Tests elsewhere rely on these positions: index 3 is Quick Print, clicked below, and index 4
    // is Undo, used where the step is named.
    QCOMPARE(bar->Commands(), (std::vector<int>{57600, 57601, 57603, 57608, 57643, 57644}));
    const QStringList pictures = {"new", "open", "save", "quick-print", "undo", "redo"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(Shown(bar->Buttons()[i]->icon(), 16), Expected(pictures[i], 16));
    QTest::mouseClick(bar->Buttons()[3], Qt::LeftButton);
    // One click gives exactly one command. The toolbar's 57608 arrives under the name
    // FilePrintDirect.
    QCOMPARE(m_app->session.received, std::vector<int>{cmd::FilePrintDirect});
}

void TestRibbon::tabRow()
{
    const auto& buttons = ribbon()->TabRowButtons();
    QCOMPARE(int(buttons.size()), 3);
    QToolButton* style = buttons[0];
    QVERIFY(style->text().startsWith(QStringLiteral("Style")));
    // The same menu object whose entries are compared in dropDownMenus.
    QCOMPARE(style->menu(), ribbon()->StyleMenu());
    QVERIFY(style->toolTip().contains(QStringLiteral("Modify Visual Style")));
    QVERIFY(style->toolTip().contains(QStringLiteral("Choose one of the Office 2007 themes")));
    // Right end of the tab row, in this order: Style, About, Help.
    QVERIFY(style->x() < buttons[1]->x() && buttons[1]->x() < buttons[2]->x());
    // x() counts from the parent widget, so these comparisons hold only for widgets placed side by
    // side in the same row.
    QVERIFY(ribbon()->Tab(1)->x() < style->x());

    QCOMPARE(buttons[1]->property("command").toInt(), cmd::AppAbout);
    QCOMPARE(buttons[2]->property("command").toInt(), cmd::HelpFinder);
    // About and Help show a picture alone, so the tool tip is where their text can be read.
    QVERIFY(buttons[1]->text().isEmpty() && buttons[2]->text().isEmpty());
    QCOMPARE(Shown(buttons[1]->icon(), 16), Expected("about", 16));
    QCOMPARE(Shown(buttons[2]->icon(), 16), Expected("help", 16));
    QVERIFY(buttons[2]->toolTip().contains(QStringLiteral("Displays the Help")));
}

void TestRibbon::dropDownMenus_data()
{
    QTest::addColumn<int>("menu");
    // A command of 0 stands for a separator, and its text in the next column is empty.
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QStringList>("texts");
    // 0: the separator between the QSO fields and the log fields.
    QTest::newRow("QSO Field (320)")
        << 320
        << QList<int>{32802, 32803, 32804, 32805, 32806, 32809, 32808, 0, 32830, 32831, 32832, 32833, 32834, 32835}
        << QStringList{"Call", "Date", "GMT",  "Frequency", "RST",         "Mode",    "QSL Rcvd or Not",
                       "",     "Band", "Name", "QTH",       "Grid Square", "QSL Via", "Other Log Field…"};
    // The number in the first column only selects the menu to look at: 200 is the Style menu,
    // anything else the menu of the QSO Field button.
    QTest::newRow("Style (200)") << 200 << QList<int>{215, 216, 217, 218, 219, 220}
                                 << QStringList{"Office 2007 (&Blue Style)",
                                                "Office 2007 (B&lack Style)",
                                                "Office 2007 (&Silver Style)",
                                                "Office 2007 (&Aqua Style)",
                                                "Windows 7",
                                                "Office 365"};
}

void TestRibbon::dropDownMenus()
{
    QFETCH(int, menu);
    QFETCH(QList<int>, commands);
    QFETCH(QStringList, texts);
    QMenu* m = menu == 200 ? ribbon()->StyleMenu() : ribbon()->FindButton(cmd::InsertQsoField)->menu();
    QVERIFY(m);
    const QList<QAction*> actions = m->actions();
    // Compared before the loop, which uses one index for the actions, the commands and the texts.
    QCOMPARE(actions.size(), commands.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->isSeparator(), commands[i] == 0);
        // A separator carries no data, which reads as 0 and so matches the 0 in its row.
        QCOMPARE(actions[i]->data().toInt(), commands[i]);
        QCOMPARE(actions[i]->text(), texts[i]);
    }
}

void TestRibbon::commandsShowTheirStateEverywhere_data()
{
    QTest::addColumn<int>("command");
    // The stand-in canvas with elements selected, a log and a history, or with nothing at all.
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("enabled");
    // The first list holds commands that need something to work on, so for them `enabled` equals
    // `busy`. The second holds commands that stay live even on an empty canvas. With 14 and 17
    // commands in two states each, this makes 62 rows.
    for (const bool busy : {true, false}) {
        for (const int id :
             {57634, 57635, 57637, 57642, 32784, 32785, 32786, 57643, 57644, 32795, 32812, 32813, 32777, 32790})
            QTest::addRow("%d, %s", id, busy ? "busy" : "empty") << id << busy << busy;
        for (const int id : {57600, 57601, 57602, 57603, 57604, 57607, 57608, 57609, 32797, 32811, 57606, 57664, 57665,
                             32828, 32820, 32821, 32822})
            QTest::addRow("%d always, %s", id, busy ? "busy" : "empty") << id << busy << true;
    }
}

void TestRibbon::commandsShowTheirStateEverywhere()
{
    QFETCH(int, command);
    QFETCH(bool, busy);
    QFETCH(bool, enabled);
    // Replaces the application made by init with one that starts in the wanted state. A default
    // CommandContext is the case with nothing selected, loaded or to undo.
    m_app = std::make_unique<StartedApp>(busy ? BusyCanvas() : CommandContext{});
    CMainFrame* frame = m_app->Frame();
    // Refreshes the commands at once, so the checks do not depend on when the window would do it
    // by itself.
    frame->UpdateCommandUI();
    QCOMPARE(frame->Actions()->Action(command)->isEnabled(), enabled);

    // Every place the command appears shows the same state.
    const std::vector<QAbstractButton*> places = PlacesOf(ribbon(), command);
    // Without this, a command that appears nowhere would pass, since the loop below would have
    // nothing to check.
    QVERIFY(!places.empty());
    for (QAbstractButton* b : places)
        QCOMPARE(b->isEnabled(), enabled);
}

void TestRibbon::stateShowsEverywhereAfterOneRefresh_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("places");
    // The second value is how many buttons PlacesOf has to find. Undo and Redo have no File menu
    // item, which leaves two places each.
    QTest::newRow("Undo: panel and quick access") << int(cmd::EditUndo) << 2;
    QTest::newRow("Redo: panel and quick access") << int(cmd::EditRedo) << 2;
    QTest::newRow("Recent design: File menu") << int(cmd::FileMruFirst) << 1;
    QTest::newRow("Rect tool: panel") << int(cmd::InsertRect) << 1;
}

void TestRibbon::stateShowsEverywhereAfterOneRefresh()
{
    QFETCH(int, command);
    QFETCH(int, places);
    CommandContext busy = BusyCanvas();
    // A recent design has a button only when the list names one, so a path is added to the busy
    // state for that row.
    busy.recentDesigns = {QStringLiteral("/home/ham/card.mevqsl")};
    m_app = std::make_unique<StartedApp>(busy);
    CMainFrame* frame = m_app->Frame();
    frame->UpdateCommandUI();
    // The buttons are collected once and checked again after the state has changed. They therefore
    // have to be updated in place. Even the recent design's button must outlast the emptied list.
    const std::vector<QAbstractButton*> buttons = PlacesOf(ribbon(), command);
    QCOMPARE(int(buttons.size()), places);
    for (QAbstractButton* b : buttons)
        QVERIFY(b->isEnabled());

    // The File menu is closed: its items follow all the same.
    QVERIFY(!ribbon()->MainMenu()->isVisible());
    // A reference to the canvas's own state and not a copy, so the changes below are what the next
    // refresh reads.
    CommandContext& state = m_app->canvas->state;
    // The Rect tool does not go grey when the history is emptied. What changes for it is the mark
    // of the active tool, so this row checks that and ends here.
    if (command == cmd::InsertRect) {
        state.toolCommand = command;
        frame->UpdateCommandUI();
        for (QAbstractButton* b : buttons)
            QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
        return;
    }
    // Clears what any of the three remaining rows depends on, so one piece of code serves Undo,
    // Redo and the recent design.
    state.undoStep.reset();
    state.redoStep.reset();
    state.recentDesigns.clear();
    // A single refresh has to reach all places. Nothing is waited for afterwards, so a button that
    // followed only later would fail.
    frame->UpdateCommandUI();
    QVERIFY(!frame->Actions()->Action(command)->isEnabled());
    for (QAbstractButton* b : buttons)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
}

void TestRibbon::undoAndRedoNameTheStep()
{
    CommandContext state = BusyCanvas();
    // Undo keeps the step of the busy canvas, "Move", while Redo has none. One refresh thus shows
    // both forms: "Undo Move" and plain "Redo".
    state.redoStep.reset();
    m_app = std::make_unique<StartedApp>(state);
    CMainFrame* frame = m_app->Frame();
    QAction* undo = frame->Actions()->Action(cmd::EditUndo);
    QAction* redo = frame->Actions()->Action(cmd::EditRedo);
    // Position 4 on the toolbar is Undo, as quickAccessToolbar checks.
    QToolButton* quickUndo = ribbon()->QuickAccess()->Buttons()[4];
    RibbonButton* panelUndo = ribbon()->FindButton(cmd::EditUndo);

    frame->UpdateCommandUI();
    QCOMPARE(undo->text(), QStringLiteral("Undo Move"));
    QVERIFY(undo->toolTip().startsWith(QStringLiteral("<b>Undo Move (Ctrl+Z)</b>")));
    // The description stays under the step's name.
    QVERIFY(undo->toolTip().contains(QStringLiteral("Undo the last change to the design")));
    // Toolbar and panel take over the whole tool tip of the action, so the step's name appears
    // there without wording of their own.
    QCOMPARE(quickUndo->toolTip(), undo->toolTip());
    QCOMPARE(panelUndo->toolTip(), undo->toolTip());
    // The panel keeps its label, so the ribbon does not change its layout with every step.
    QCOMPARE(panelUndo->Label(), QStringLiteral("Undo"));
    QCOMPARE(redo->text(), QStringLiteral("Redo"));
    QVERIFY(redo->toolTip().startsWith(QStringLiteral("<b>Redo (Ctrl+Y)</b>")));

    // Nothing left to undo: no step is named and the command's own text returns.
    m_app->canvas->state.undoStep.reset();
    frame->UpdateCommandUI();
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QVERIFY(quickUndo->toolTip().startsWith(QStringLiteral("<b>Undo (Ctrl+Z)</b>")));
    QVERIFY(!quickUndo->isEnabled());
}

// Every place reads a command's texts, the ribbon's own and the rules' in the language of the
// translation installed; a text shown as the table wrote it would stay English.
void TestRibbon::commandTextsReadInTheUsersLanguage()
{
    // The window made by init has already read its texts in English, so it goes before the
    // translation is installed and a new one is built after it.
    m_app.reset();
    // A QTranslator removes itself from the application when it is destroyed, so the German texts
    // end with this function and do not reach the tests that follow.
    GermanCommands german;
    QCoreApplication::installTranslator(&german);
    CommandContext state = BusyCanvas();
    // Contacts are counted from 0 in the state and from 1 for the user, so 1 is shown as "2 von
    // 4".
    state.previewContact = 1;
    m_app = std::make_unique<StartedApp>(state);
    const CommandActions& actions = *m_app->Frame()->Actions();

    QCOMPARE(actions.Action(cmd::FileNew)->text(), QStringLiteral("&Neu"));
    QCOMPARE(ribbon()->MainMenu()->ButtonFor(cmd::FileNew)->text(), QStringLiteral("&Neu"));
    QCOMPARE(ribbon()->Tab(0)->text(), QStringLiteral("&Start"));
    // Found by position, because the label itself is what the translation changes.
    const RibbonPanel* clipboard = ribbon()->Category(0)->Panels()[1];
    QCOMPARE(clipboard->Label(), QStringLiteral("Zwischenablage"));
    // The part after the line break in "Zwischenablage\nw", turned to upper case. Paste gets its
    // "E" from the separate entry for "v".
    QCOMPARE(clipboard->KeyTip(), QStringLiteral("W"));
    QCOMPARE(ribbon()->FindButton(cmd::EditPaste)->Label(), QStringLiteral("Einfügen"));
    QCOMPARE(ribbon()->FindButton(cmd::EditPaste)->KeyTip(), QStringLiteral("E"));
    // The name of the step comes from the canvas and has no entry in the table, so "Move" stays as
    // it is inside the German phrase.
    QCOMPARE(actions.Action(cmd::EditUndo)->text(), QStringLiteral("Move rückgängig"));
    QCOMPARE(actions.Action(cmd::PreviewContact)->text(), QStringLiteral("Vorschau: 2 von 4"));
    // The closing tag follows the name at once, so this command shows no shortcut in its title,
    // unlike "Undo (Ctrl+Z)".
    QVERIFY(actions.Action(cmd::FilePrintDirect)->toolTip().startsWith(QStringLiteral("<b>Schnelldruck</b>")));
    QCOMPARE(actions.Action(cmd::FilePrintDirect)->statusTip(),
             QStringLiteral("Den Entwurf ohne Änderungen gleich drucken"));
    QCOMPARE(ribbon()->AppButton()->toolTip(), QStringLiteral("Datei"));
}

// Japanese lines are taller than Latin ones: every large button holds its picture and both lines
// of its label whole.
void TestRibbon::largeButtonsHoldTheirLabelsInJapanese()
{
    m_app.reset();
    Translations japanese;
    japanese.Install(Languages::Find(QStringLiteral("ja")));
    m_app = std::make_unique<StartedApp>();
    // Counts the buttons checked. If none were shown large, the loop would pass without having
    // tested anything.
    int large = 0;
    for (const RibbonButton* button : m_app->Frame()->findChildren<RibbonButton*>()) {
        if (button->CurrentDisplay() != RibbonButton::Display::Large)
            continue;
        ++large;
        // Measures the label with the button's own font and its own line breaks. The box is far
        // larger than any label, and the alignment only moves the text inside it without changing
        // its height.
        const QRect text = button->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, button->text());
        // This is the least height, without margins: a 32-pixel picture over text 40 pixels high
        // needs at least 72. The message gives both figures when a language needs more room.
        QVERIFY2(button->height() >= button->iconSize().height() + text.height(),
                 qPrintable(QStringLiteral("%1: %2 high, needs %3")
                                .arg(button->text())
                                .arg(button->height())
                                .arg(button->iconSize().height() + text.height())));
    }
    QVERIFY(large > 0);
}

void TestRibbon::qsoFieldButtonOnlyOpensItsMenu()
{
    RibbonButton* field = ribbon()->FindButton(cmd::InsertQsoField);
    QVERIFY(field->isEnabled());
    QMenu* menu = field->menu();
    // Noted from inside the menu's loop, because the menu is closed again by the time the click
    // returns and could no longer be seen open.
    bool opened = false;
    // The menu runs a loop of its own; pick "Mode" from inside it, as the user would.
    QTimer::singleShot(50, menu, [&] {
        opened = menu->isVisible();
        // Index 5 is Mode, after Call, Date, GMT, Frequency and RST; the separator comes later and
        // does not shift it.
        menu->actions()[5]->trigger();
        // Triggering an action from code does not close the menu. Without this call its loop would
        // go on and the click below would not return.
        menu->close();
    });
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(opened);
    // The field command goes to the canvas, not to the session that receives the print commands.
    // Being the only entry, it also shows that the button sends nothing of its own.
    QCOMPARE(m_app->canvas->received, std::vector<int>{cmd::QsoFieldMode});
}

void TestRibbon::narrowWindowFoldsTheLeastUsedPanelsFirst_data()
{
    QTest::addColumn<int>("category");
    // Each list has to name every panel of its category under its exact label, since the last
    // check compares the count of folded panels with the length of the list.
    QTest::addColumn<QStringList>("foldOrder");
    // The history first (its commands are on the quick-access bar), then the sides (only a card
    // with a back uses them), the log's commands last.
    QTest::newRow("Home") << 0 << QStringList{"Undo", "Side", "Clipboard", "Insert", "QSOs"};
    // The panels of the whole card first, each used once or twice a design, arranging last.
    QTest::newRow("Format") << 1 << QStringList{"Card",           "Guide Picture",  "Back Side", "Space Evenly",
                                                "Make Same Size", "Center in Page", "Align",     "Arrange"};
}

void TestRibbon::narrowWindowFoldsTheLeastUsedPanelsFirst()
{
    QFETCH(int, category);
    QFETCH(QStringList, foldOrder);
    CMainFrame* frame = m_app->Frame();
    ribbon()->SetActiveCategory(category);
    RibbonCategory* shown = ribbon()->Category(category);
    const auto& panels = shown->Panels();
    // The result of the search is used without a check, so the label has to be one of this
    // category's panels. Here it is called only with the first and last names of the fold order.
    const auto named = [&](const QString& label) {
        return *std::ranges::find_if(panels, [&](const RibbonPanel* p) { return p->Label() == label; });
    };

    frame->resize(1600, 900);
    // Resizing may take effect only after events have run, so the test waits for the first panel
    // and then checks the rest directly.
    QTRY_COMPARE(panels[0]->CurrentMode(), RibbonPanel::Mode::Large);
    for (RibbonPanel* p : panels)
        QCOMPARE(p->CurrentMode(), RibbonPanel::Mode::Large);

    // Narrowing step by step, the panels fold one after the other and stay folded. The ribbon never
    // runs past the window, and the room a fold leaves goes back to the panels still shown: the
    // most used group gets its large buttons again once the least used has folded.
    qsizetype foldedBefore = 0;
    bool roomGivenBack = false;
    // Goes from 1600 down to 300 in steps of 10, which makes 131 widths. Small steps let the
    // panels fold one by one and test the widths between two folds as well.
    for (int width = 1600; width >= 300; width -= 10) {
        frame->resize(width, 900);
        // Waits until the window really has the new width. The window must therefore allow a width
        // of 300, or the last steps would time out here.
        QTRY_COMPARE(frame->width(), width);
        QVERIFY(shown->width() <= width);
        QStringList folded;
        for (RibbonPanel* p : panels)
            if (p->CurrentMode() == RibbonPanel::Mode::Collapsed)
                folded << p->Label();
        // The panels are collected from left to right, which is not the order of folding. On Home,
        // "Undo", "Clipboard", "Side" becomes "Undo", "Side", "Clipboard" before the comparison.
        std::ranges::sort(
            folded, [&](const QString& a, const QString& b) { return foldOrder.indexOf(a) < foldOrder.indexOf(b); });
        // The folded panels have to be the first ones of the fold order without a gap. "Undo" with
        // "Side" passes; "Undo" with "Clipboard" fails, because Side should have gone before it.
        QCOMPARE(folded, foldOrder.mid(0, folded.size()));
        QVERIFY2(folded.size() >= foldedBefore, qPrintable(QString::number(width)));
        foldedBefore = folded.size();
        // Stays true once it has been seen, since at the narrowest widths the last panel folds too
        // and the condition no longer holds.
        roomGivenBack = roomGivenBack || (named(foldOrder.front())->CurrentMode() == RibbonPanel::Mode::Collapsed &&
                                          named(foldOrder.back())->CurrentMode() == RibbonPanel::Mode::Large);
    }
    // At 300 pixels every panel has folded, so the loop has been through the whole order.
    QCOMPARE(foldedBefore, foldOrder.size());
    QVERIFY(roomGivenBack);
    ribbon()->SetActiveCategory(0);
}

// A collapsed panel drops its buttons down; a command picked there closes the drop-down.
void TestRibbon::aFoldedPanelDropsItsButtonsDown()
{
    CMainFrame* frame = m_app->Frame();
    const auto& panels = ribbon()->Category(0)->Panels();
    // The last panel of the Home tab. The label is checked next, so that a changed order shows up
    // there and not in the steps that follow.
    RibbonPanel* qsos = panels.back();
    QCOMPARE(qsos->Label(), QStringLiteral("QSOs"));
    frame->resize(300, 900);
    QTRY_COMPARE(qsos->CurrentMode(), RibbonPanel::Mode::Collapsed);
    QTest::mouseClick(qsos->CollapsedButton(), Qt::LeftButton);
    QTRY_VERIFY(qsos->Popup()->isVisible());
    // The same button object serves both forms of the panel: FindButton finds it while the panel
    // is folded, and it is visible as long as the drop-down is open.
    RibbonButton* load = ribbon()->FindButton(cmd::LoadQsosAdif);
    QVERIFY(load->isVisible());
    QTest::mouseClick(load, Qt::LeftButton);
    QTRY_VERIFY(!qsos->Popup()->isVisible());
    QCOMPARE(m_app->session.received, std::vector<int>{cmd::LoadQsosAdif});

    frame->resize(1400, 900);
    QTRY_COMPARE(qsos->CurrentMode(), RibbonPanel::Mode::Large);
    QVERIFY(load->isVisible());
    // Once the panel unfolds, its buttons have to move back out of the drop-down. The grandparent
    // shows this: the panel itself is again two levels above the button.
    QCOMPARE(load->parentWidget()->parentWidget(), qsos);
    // Insert sits beside the panel used here and has to return to large buttons as well once there
    // is room.
    QCOMPARE(ribbon()->FindButton(cmd::InsertPicture)->CurrentDisplay(), RibbonButton::Display::Large);
}

// Supplies main() with the application object the widgets need. The test class is declared in this
// source file, so the moc output for its Q_OBJECT has to be included here, after the class.
QTEST_MAIN(TestRibbon)
#include "tst_app_ribbon.moc"
