// The one render entry: a card lands at the same places and its text at the same size (scaled)
// at 96, 300 and 600 dpi; drawing changes nothing in the design; text art is sized when it is
// laid out, never by whatever draws it first; a bound contact fills the QSO fields.

#include "FixtureFiles.h"
#include "Ink.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "fields/QsoFieldControl.h"
#include "model/ControlRect.h"
#include "qso/Qso.h"
#include "qso/Qsos.h"
#include "textfx/OutlinedText.h"

#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
// A filled red rectangle and a text box with a capital H of 24 points, at zoom 1.
void Fill(Design& design)
{
    design.SetZoom(1);
    auto box = design.Factory().Create(enumRect);
    box->m_rect = {100, 60, 300, 160};
    box->_Properties.BorderType = BorderSingleLine;
    box->_Properties.FillColor = 0x0000FF;
    box->_Properties.LineColor = 0x0000FF;
    design.AddWithoutHistory(std::move(box));
    auto text = design.Factory().Create(enmText);
    text->m_rect = {350, 200, 500, 300};
    text->_Properties.Text = QStringLiteral("H");
    text->_Properties.lf.lfHeight = -24;
    design.AddWithoutHistory(std::move(text));
}

std::unique_ptr<CControlRect> Field(Design& design, int type, const Rect& rect)
{
    auto field = design.Factory().Create(type);
    static_cast<QSOFieldControl&>(*field).InitField(QStringLiteral("placeholder"), rect);
    return field;
}
}  // namespace

class TestRender : public QObject {
    Q_OBJECT

private slots:
    void theCardScalesWithTheResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("96 dpi") << 96;
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }
    void theCardScalesWithTheResolution()
    {
        QFETCH(int, dpi);
        Design design;
        Fill(design);
        RenderOptions printed;
        printed.printing = true;
        const QImage image = RenderCardImage(design, dpi, printed);
        const double scale = dpi / 96.0;
        QCOMPARE(image.size(), QSize(qRound(550 * scale), qRound(350 * scale)));

        // The red box covers (100, 60)-(300, 160) in card pixels, whatever the resolution.
        auto red = [&](double x, double y) {
            return (image.pixel(int(x * scale), int(y * scale)) & 0xFFFFFF) == 0xFF0000u;
        };
        QVERIFY(red(101, 61) && red(299, 159) && red(200, 110));
        QVERIFY(!red(98, 110) && !red(302, 110) && !red(200, 58) && !red(200, 162));

        // The H is as tall, relative to the card, at every resolution: 32 pixels of em at 96 dpi.
        const QRect ink = InkBox(image, QRect(int(350 * scale), int(200 * scale), int(150 * scale), int(100 * scale)));
        const double capHeight = ink.height() / scale;
        QVERIFY2(std::abs(capHeight - 32 * 0.716) < 1.5, qPrintable(QString::number(capHeight)));
        QVERIFY2(std::abs(ink.left() / scale - 351) < 3, qPrintable(QString::number(ink.left() / scale)));
    }

    void drawingChangesNothing()
    {
        Design design;
        Fill(design);
        auto art = design.Factory().Create(enumOutlinedText);
        art->m_rect = {20, 20, 230, 75};
        design.AddWithoutHistory(std::move(art));
        design.SetZoom(2);
        const QByteArray before = design.ToBytes();
        for (int dpi : {96, 300}) {
            RenderCardImage(design, dpi, RenderOptions{});
            RenderOptions printed;
            printed.printing = true;
            RenderCardImage(design, dpi, printed);
        }
        QCOMPARE(design.ToBytes(), before);
    }

    void textArtIsSizedBeforeAnythingDrawsIt()
    {
        // The same design file opened three times, then first drawn on the canvas, exported at
        // 96 dpi or printed at 600 dpi: the element has the same rectangle every time.
        Design source;
        source.SetZoom(1);
        auto art = source.Factory().Create(enumOutlinedText);
        art->_Properties.Text = QStringLiteral("DL1ABC");
        art->m_rect = {40, 30, 250, 85};
        source.AddWithoutHistory(std::move(art));
        const QByteArray file = source.ToBytes();

        QList<Rect> rects;
        for (int dpi : {96, 96, 600}) {
            Design design;
            QVERIFY(design.LoadBytes(file).Ok());
            RenderOptions options;
            options.printing = dpi == 600;
            RenderCardImage(design, dpi, options);
            rects << design.Elements().At(0)->m_rect;
        }
        QCOMPARE(rects[1], rects[0]);
        QCOMPARE(rects[2], rects[0]);
        QVERIFY(rects[0] != (Rect{40, 30, 250, 85}));  // it was laid out to its text
        QCOMPARE(rects[0].left, 40);
    }

    void aBoundContactFillsTheQsoFields_data()
    {
        QTest::addColumn<bool>("bind");
        QTest::addColumn<bool>("withContact");
        QTest::addColumn<bool>("inked");
        QTest::newRow("as designed") << false << false << true;
        QTest::newRow("a contact") << true << true << true;
        QTest::newRow("no contact: blank fields") << true << false << false;
    }
    void aBoundContactFillsTheQsoFields()
    {
        QFETCH(bool, bind);
        QFETCH(bool, withContact);
        QFETCH(bool, inked);
        Design design;
        design.SetZoom(1);
        design.AddWithoutHistory(Field(design, enumQSOFieldCall, {10, 10, 200, 40}));
        design.AddWithoutHistory(Field(design, enumQSOFieldTnxPseQSL, {10, 50, 200, 80}));
        QSO qso;
        qso.Call = QStringLiteral("W1AW");
        qso.QslRcvd = true;
        RenderOptions options;
        options.printing = true;
        options.bindContact = bind;
        options.contact = withContact ? &qso : nullptr;
        const QImage image = RenderCardImage(design, 96, options);
        QCOMPARE(!InkBox(image, QRect(10, 10, 190, 30)).isNull(), inked);

        if (bind && withContact) {
            // The call sign is narrower than the word "placeholder" in the same font.
            RenderOptions asDesigned;
            asDesigned.printing = true;
            const QImage designed = RenderCardImage(design, 96, asDesigned);
            QVERIFY(InkBox(image, QRect(10, 10, 190, 30)).width() < InkBox(designed, QRect(10, 10, 190, 30)).width());
        }
        // Binding draws, it does not store.
        QCOMPARE(design.Elements().At(0)->_Properties.Text, QStringLiteral("placeholder"));
    }

    void fieldsShowTheValueOfTheirKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("qslReceived");
        QTest::addColumn<QString>("shown");
        QTest::newRow("call") << int(enumQSOFieldCall) << false << "W1AW";
        QTest::newRow("date") << int(enumQSOFieldDate) << false << "15Mar2024";
        QTest::newRow("time") << int(enumQSOFieldGMT) << false << "14:30";
        QTest::newRow("frequency") << int(enumQSOFieldFrequency) << false << "14.074";
        QTest::newRow("rst") << int(enumQSOFieldRST) << false << "599";
        QTest::newRow("mode") << int(enumQSOFieldMode) << false << "FT8";
        QTest::newRow("qsl received") << int(enumQSOFieldTnxPseQSL) << true << "TNX QSL";
        QTest::newRow("qsl not received") << int(enumQSOFieldTnxPseQSL) << false << "PSE QSL";
    }
    void fieldsShowTheValueOfTheirKind()
    {
        QFETCH(int, type);
        QFETCH(bool, qslReceived);
        QFETCH(QString, shown);
        const QSO qso{QStringLiteral("W1AW"),
                      QStringLiteral("15Mar2024"),
                      QStringLiteral("14:30"),
                      QStringLiteral("14.074"),
                      QStringLiteral("FT8"),
                      QStringLiteral("599"),
                      qslReceived,
                      {}};
        Design design;
        auto field = design.Factory().Create(type);
        QCOMPARE(static_cast<QSOFieldControl&>(*field).ValueFor(qso), shown);
    }

    // What a card prints is in the card's own form, never the locale's: a log's date, time and
    // frequency, read and printed, and the day and time the card is printed on read and draw
    // alike whatever locale the program runs in, its digits too.
    void cardTextsKeepTheirFormInAnyLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }
    void cardTextsKeepTheirFormInAnyLocale()
    {
        QFETCH(QLocale, locale);
        const auto printedUnder = [](const QLocale& user) {
            QLocale::setDefault(user);
            QTemporaryDir dir;
            Qsos qsos;
            const QString log = WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                                             "<EOH><CALL:4>W1AW<QSO_DATE:8>20240601<TIME_ON:6>123456"
                                             "<FREQ:9>14.074000<MODE:3>FT8<RST_SENT:3>-05<EOR>");
            QStringList texts;
            if (!qsos.ReadAdif(log).Ok() || qsos.GetCount() != 1)
                return std::pair{texts, QImage()};
            Design design;
            int top = 10;
            for (const int type :
                 {enumQSOFieldDate, enumQSOFieldGMT, enumQSOFieldFrequency, enumComputed, enumComputed}) {
                auto element = design.Factory().Create(type);
                element->m_rect = {10, top, 300, top + 40};
                if (type == enumComputed)
                    element->_Properties.Text = top < 200 ? QStringLiteral("Today()") : QStringLiteral("Now()");
                else
                    texts << static_cast<QSOFieldControl&>(*element).ValueFor(qsos.GetAt(0));
                design.AddWithoutHistory(std::move(element));
                top += 60;
            }
            RenderOptions printed;
            printed.printing = true;
            printed.bindContact = true;
            printed.contact = &qsos.GetAt(0);
            printed.printTime = QDateTime(QDate(2024, 6, 2), QTime(7, 5), QTimeZone::utc());
            return std::pair{texts, RenderCardImage(design, 96, printed)};
        };
        const auto english = printedUnder(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto local = printedUnder(locale);
        QLocale::setDefault(QLocale::system());
        QCOMPARE(english.first, (QStringList{"01Jun2024", "12:34", "14.074000"}));
        QCOMPARE(local.first, english.first);
        QVERIFY(!english.second.isNull());
        QVERIFY(local.second == english.second);
    }
};

QTEST_MAIN(TestRender)
#include "tst_render.moc"
