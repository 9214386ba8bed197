// Templates opened in a card language: the shipped ones in German read German words, captions of
// the QSO grid too, which the grid keeps through its file; in English a template is its own file
// byte for byte. Only a text box's, text art's or caption's whole text is a word: QSO fields, log
// fields, call signs, units and words among others never change. A word longer than its box
// takes the translator's shorter form, or else a smaller font, so that it is never cut.

#include "document/CardWords.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "fields/QsoGridControl.h"
#include "model/ControlRect.h"
#include "platform/GdiFont.h"
#include "qso/FieldText.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kSource = QStringLiteral(MEV_TEMPLATE_SOURCE);

QString Shipped(const QString& name) { return QDir(kSource).filePath(name + QStringLiteral(".mevqsl")); }

// Every source word "translated" as that word in angle brackets: as if a translator had put
// something into every entry, so that whatever changes beyond the card words shows.
CardWords Bracketing()
{
    return CardWords([](const char* source, const char*) { return u'<' + QString::fromUtf8(source) + u'>'; });
}

// A translator's forms of every word, long and short.
CardWords WithForms(const QString& forms)
{
    return CardWords([forms](const char*, const char*) { return forms; });
}

QStringList TextsOf(const Design& design, std::int32_t type)
{
    QStringList texts;
    for (const CControlRect* element : design.Elements().Elements())
        if (element->_nType == type)
            texts << element->_Properties.Text;
    return texts;
}

const QSOGridControl* GridOf(const Design& design)
{
    for (const CControlRect* element : design.Elements().Elements())
        if (element->_nType == enumQSOGRID)
            return static_cast<const QSOGridControl*>(element);
    return nullptr;
}

// A design of the elements, as a template file in the folder.
QString SaveTemplate(const QTemporaryDir& dir, std::vector<std::unique_ptr<CControlRect>> elements)
{
    Design design;
    design.Clear();
    design.SetZoom(1);
    for (auto& element : elements)
        design.AddWithoutHistory(std::move(element));
    QString path = dir.filePath(QStringLiteral("fixture.mevqsl"));
    if (!design.Save(path).Ok())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

std::unique_ptr<CControlRect> Element(const Design& maker, std::int32_t type, const QString& text, Rect rect)
{
    std::unique_ptr<CControlRect> element = maker.Factory().Create(type);
    element->_nZoom = 1;
    element->m_rect = rect;
    element->_Properties.Text = text;
    // Text art's height is pixels, a text box's points.
    element->_Properties.lf.lfHeight = type == enumOutlinedText ? -40 : -12;
    element->Layout();
    return element;
}

// The text's width in the element's font as the card draws it at zoom 1 (96 pixels per inch).
double DrawnWidth(const CControlRect& element)
{
    LogFont font = element._Properties.lf;
    font.lfHeight = -MulDiv(std::abs(font.lfHeight), 96, 72);
    GdiFont made;
    made.CreateFontIndirect(font);
    QImage device(1, 1, QImage::Format_ARGB32);
    return QFontMetricsF(made.ToQFont(), &device).horizontalAdvance(element._Properties.Text);
}
}  // namespace

class TestCardWords : public QObject {
    Q_OBJECT

private slots:
    void shippedTemplateInGerman_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("caption over the call") << "Classic Blue" << int(enmText) << "To Radio"
                                               << "An Station";
        QTest::newRow("greeting") << "Classic Blue" << int(enmText) << "73 and good DX!"
                                  << "73 und gutes DX!";
        QTest::newRow("station caption") << "Classic Blue" << int(enmText) << "Country"
                                         << "Land";
        QTest::newRow("line before the contact") << "Telegraph" << int(enmText) << "Confirming QSO with your station on"
                                                 << "Bestätigt QSO mit Ihrer Station am";
        QTest::newRow("heading") << "Telegraph" << int(enmText) << "Radio Amateur Station"
                                 << "Amateurfunkstelle";
        QTest::newRow("label caption") << "Label 70 x 36 mm" << int(enmText) << "Date"
                                       << "Datum";
        QTest::newRow("sign-off") << "Label 70 x 36 mm" << int(enmText) << "Tnx for the QSO, 73 de"
                                  << "Tnx für das QSO, 73 de";
    }
    void shippedTemplateInGerman()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const CardWords words = CardWords::Of(QStringLiteral("de"));
        QVERIFY(!words.IsEnglish());
        Design design;
        QVERIFY(LoadTemplate(design, Shipped(name), words).Ok());
        const QStringList texts = TextsOf(design, type);
        QVERIFY2(texts.contains(german), qPrintable(texts.join(u'|')));
        QVERIFY(!texts.contains(english));
        // Nothing a contact or the station fills in took a word.
        Design english_;
        QVERIFY(LoadTemplate(english_, Shipped(name)).Ok());
        for (const std::int32_t kind : {enumField, enumQSOFieldMode, enumQSOFieldFrequency, enumQSOFieldDate})
            QCOMPARE(TextsOf(design, kind), TextsOf(english_, kind));
    }

    // The grid's captions are the design's own from then on: they are written to its file and
    // read back, and an English one draws as it always did.
    void gridCaptionsInGerman()
    {
        Design design;
        QVERIFY(
            LoadTemplate(design, Shipped(QStringLiteral("Classic Blue")), CardWords::Of(QStringLiteral("de"))).Ok());
        const QSOGridControl* grid = GridOf(design);
        QVERIFY(grid);
        const QSOGridControl::Captions captions = grid->ShownCaptions();
        QCOMPARE(captions[0], QStringLiteral("Bestätigt QSO mit"));
        QCOMPARE(captions[1], QStringLiteral("Datum"));
        QCOMPARE(captions[2], QStringLiteral("UTC"));
        QCOMPARE(captions[3], QStringLiteral("Frequenz"));
        QCOMPARE(captions[4], QStringLiteral("RST"));
        QVERIFY2(captions[5] == QStringLiteral("Betriebsart") || captions[5] == QStringLiteral("Mode"),
                 qPrintable(captions[5]));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("german.mevqsl"));
        QVERIFY(design.Save(path).Ok());
        Design reread;
        QVERIFY(reread.Load(path).Ok());
        QCOMPARE(GridOf(reread)->ShownCaptions(), captions);

        Design english;
        QVERIFY(LoadTemplate(english, Shipped(QStringLiteral("Classic Blue"))).Ok());
        QCOMPARE(GridOf(english)->ShownCaptions(), QSOGridControl::EnglishCaptions());
        // The German captions are drawn, not only kept.
        QVERIFY(RenderCardImage(design, 96, {}) != RenderCardImage(english, 96, {}));
    }

    // A grid's text is captions only when it holds six lines; "QSOGrid", a damaged file's
    // text or one of other lines draws the English ones.
    void gridTextThatIsNoCaptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("the insert tool's") << "QSOGrid";
        QTest::newRow("empty") << "";
        QTest::newRow("five lines") << "a\nb\nc\nd\ne";
        QTest::newRow("seven lines") << "a\nb\nc\nd\ne\nf\ng";
    }
    void gridTextThatIsNoCaptions()
    {
        QFETCH(QString, text);
        QSOGridControl grid;
        grid._Properties.Text = text;
        QCOMPARE(grid.ShownCaptions(), QSOGridControl::EnglishCaptions());
    }

    // No card language, English or an unknown one: the design is the template file itself.
    void englishIsTheTemplateByteForByte_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("code");
        for (const QString& file : QDir(kSource).entryList({QStringLiteral("*.mevqsl")}, QDir::Files, QDir::Name))
            for (const char* code : {"en", "xx"})
                QTest::addRow("%s, %s", qPrintable(file), code) << QDir(kSource).filePath(file) << code;
    }
    void englishIsTheTemplateByteForByte()
    {
        QFETCH(QString, path);
        QFETCH(QString, code);
        const CardWords words = CardWords::Of(code);
        QVERIFY(words.IsEnglish());
        Design design;
        QVERIFY(LoadTemplate(design, path, words).Ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(design.BytesAtZoomOne(), file.readAll());
    }

    // Even where a translation held every word, only the whole text of a text box, text art or
    // a grid's caption changes.
    void wordsNeverTouchWhatIsNoCardWord_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text box") << int(enmText) << "Date"
                                  << "<Date>";
        QTest::newRow("text art") << int(enumOutlinedText) << "To Radio"
                                  << "<To Radio>";
        QTest::newRow("mode field") << int(enumQSOFieldMode) << "Mode"
                                    << "Mode";
        QTest::newRow("frequency field") << int(enumQSOFieldFrequency) << "Frequency"
                                         << "Frequency";
        QTest::newRow("computed") << int(enumComputed) << "Date"
                                  << "Date";
        QTest::newRow("call stand-in") << int(enumOutlinedText) << FieldText::kCallStandIn << FieldText::kCallStandIn;
        QTest::newRow("call sign") << int(enmText) << "W1AW"
                                   << "W1AW";
        QTest::newRow("unit") << int(enmText) << "MHz"
                              << "MHz";
        QTest::newRow("word among others") << int(enmText) << "Date and time"
                                           << "Date and time";
        QTest::newRow("other case") << int(enmText) << "DATE"
                                    << "DATE";
        QTest::newRow("spaces around") << int(enmText) << " Date"
                                       << " Date";
        QTest::newRow("field in braces") << int(enmText) << "{Date}"
                                         << "{Date}";
    }
    void wordsNeverTouchWhatIsNoCardWord()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        Design maker;
        std::vector<std::unique_ptr<CControlRect>> elements;
        elements.push_back(Element(maker, type, text, {10, 10, 540, 60}));
        // A log field shows its ADIF field's value, whatever the field is called.
        elements.push_back(std::move(maker.Factory().CreateLogField(QStringLiteral("COUNTRY"), {10, 100}, 1).front()));
        const QString logFieldText = elements.back()->_Properties.Text;
        const QString logField = elements.back()->_Properties.QueryName;
        const QString path = SaveTemplate(dir, std::move(elements));

        Design design;
        QVERIFY(LoadTemplate(design, path, Bracketing()).Ok());
        const auto made = design.Elements().Elements();
        QCOMPARE(made.size(), std::size_t(2));
        QCOMPARE(made[0]->_Properties.Text, expected);
        QCOMPARE(made[1]->_Properties.Text, logFieldText);
        QCOMPARE(made[1]->_Properties.QueryName, logField);
    }

    // A grid whose captions are the user's already keeps them.
    void gridWithOwnCaptionsKeepsThem()
    {
        QTemporaryDir dir;
        Design maker;
        std::vector<std::unique_ptr<CControlRect>> elements;
        const QString own = QStringLiteral("An\nDatum\nUTC\nMHz\nRST\nMode");
        elements.push_back(Element(maker, enumQSOGRID, own, {10, 200, 540, 340}));
        const QString path = SaveTemplate(dir, std::move(elements));
        Design design;
        QVERIFY(LoadTemplate(design, path, Bracketing()).Ok());
        QCOMPARE(design.Elements().At(0)->_Properties.Text, own);
    }

    // A word takes the first of the translator's forms its room holds; where none fits, the last
    // is drawn smaller, to the room's width. A text box's room is its box; text art spans its
    // text, so its room is the width the template's word took, which keeps it off its neighbours.
    void wordFitsItsRoom_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("smaller");
        const int art = enumOutlinedText;
        const int box = enmText;
        const QString both = QStringLiteral("Long word\u009cShort");
        QTest::newRow("text box, room for the long form") << box << 500 << both << "Long word" << false;
        QTest::newRow("text box, room for the short") << box << 60 << both << "Short" << false;
        QTest::newRow("text box, room for neither") << box << 24 << both << "Short" << true;
        QTest::newRow("text art, a shorter word") << art << 0 << "Rad"
                                                  << "Rad" << false;
        QTest::newRow("text art, room for the short") << art << 0 << "Much longer word\u009cShort"
                                                      << "Short" << false;
        QTest::newRow("text art, room for neither") << art << 0 << "Much longer word"
                                                    << "Much longer word" << true;
    }
    void wordFitsItsRoom()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(QString, forms);
        QFETCH(QString, expected);
        QFETCH(bool, smaller);
        QTemporaryDir dir;
        Design maker;
        std::vector<std::unique_ptr<CControlRect>> elements;
        elements.push_back(Element(maker, type, QStringLiteral("To Radio"), {10, 10, 10 + width, 60}));
        const LogFont before = elements.front()->_Properties.lf;
        const QString path = SaveTemplate(dir, std::move(elements));
        Design english;
        QVERIFY(LoadTemplate(english, path).Ok());
        const int room = english.Elements().At(0)->m_rect.Width();

        Design design;
        QVERIFY(LoadTemplate(design, path, WithForms(forms)).Ok());
        const CControlRect& made = *design.Elements().At(0);
        QCOMPARE(made._Properties.Text, expected);
        QCOMPARE(std::abs(made._Properties.lf.lfHeight) < std::abs(before.lfHeight), smaller);
        const double drawn = type == enumOutlinedText ? made.m_rect.Width() : DrawnWidth(made);
        QVERIFY2(drawn <= room, qPrintable(QStringLiteral("%1 of %2").arg(drawn).arg(room)));
    }
};

QTEST_MAIN(TestCardWords)
#include "tst_cardwords.moc"
