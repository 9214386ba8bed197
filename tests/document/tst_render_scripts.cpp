// Text in any script is drawn by every element kind that shows text, on the canvas at both zooms
// and printed at 300 dpi, with or without a font for it: Qt's own fallback glyphs, or its
// missing-glyph boxes, never a crash and never nothing. CTest runs this program twice, once with
// the machine's fonts and once with fontconfig shown only the Liberation fonts every install has
// (FONTCONFIG_FILE), where no font covers most of these scripts.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "model/ControlRect.h"
#include "qso/Qso.h"
#include "qso/StationDetails.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

namespace {

enum class Kind { TextBox, TextArt, QsoField, LogField, QsoGrid, Computed };

const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::TextBox: return "text box";
    case Kind::TextArt: return "text art";
    case Kind::QsoField: return "QSO field";
    case Kind::LogField: return "log field";
    case Kind::QsoGrid: return "QSO grid";
    case Kind::Computed: return "computed field";
    }
    return "";
}

// A printed card of one element of the kind showing `text`: as its own text, as the contact's
// call (a QSO field, the call cell of a QSO grid) or as the station's call (a log field), drawn
// as the template gallery draws its cards.
struct ScriptCard {
    Design design;
    QSO contact;
    StationDetails station;
    int shown = 0;  // the index of the element that shows the text

    ScriptCard(Kind kind, const QString& text)
    {
        design.SetZoom(1);
        const ElementFactory& factory = design.Factory();
        std::vector<std::unique_ptr<CControlRect>> made;
        std::int32_t serial = 1;
        const QPoint click(40, 60);
        switch (kind) {
        case Kind::TextBox: made = factory.CreateForTool(enmText, click, 1, QSize(550, 350), serial); break;
        case Kind::TextArt: made = factory.CreateForTool(enumOutlinedText, click, 1, QSize(550, 350), serial); break;
        case Kind::QsoField: made = factory.CreateForTool(enumQSOFieldCall, click, 1, QSize(550, 350), serial); break;
        case Kind::LogField: made = factory.CreateLogField(QStringLiteral("STATION_CALLSIGN"), click, 1); break;
        case Kind::QsoGrid:
            made = factory.CreateForTool(enumQSOGRID, click, 1, QSize(550, 350), serial);
            shown = 1;  // the call cell
            break;
        case Kind::Computed: made = factory.CreateForTool(enumComputed, click, 1, QSize(550, 350), serial); break;
        }
        for (std::unique_ptr<CControlRect>& element : made) {
            if (kind == Kind::TextBox || kind == Kind::TextArt || kind == Kind::Computed)
                element->_Properties.Text = text;
            element->Layout();
            design.AddWithoutHistory(std::move(element));
        }
        contact.Call = text;
        contact.Date = QStringLiteral("15Mar2024");
        station.call = text;
    }

    const CControlRect& Shown() const { return *design.Elements().At(shown); }

    QImage Render(int zoom, int dpi)
    {
        design.SetZoom(zoom);
        return TemplatePicture(design, contact, station, dpi);
    }
};

// The pixels of the area where two pictures differ by more than faint antialiasing.
int Differing(const QImage& a, const QImage& b, const QRect& area)
{
    int differing = 0;
    const QRect inside = area & a.rect() & b.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            differing += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48;
    return differing;
}

}  // namespace

class TestRenderScripts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The run without fonts must really be without them, or it shows nothing.
        if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
            return;
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        // Fontconfig's generic names (Sans Serif, Monospace) stay, standing for Liberation faces.
        for (const QString& family : families) {
            const QString face = QFontInfo(QFont(family)).family();
            QVERIFY2(face.startsWith(QLatin1String("Liberation")), qPrintable(family + " is " + face));
        }
    }

    void everyScriptIsDrawnByEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // clang-format off
        const struct { const char* script; const char* text; } scripts[] = {
            {"Devanagari",       "\u0928\u092E\u0938\u094D\u0924\u0947"},
            {"one Devanagari letter", "\u0915"},
            {"Malayalam",        "\u0D2E\u0D32\u0D2F\u0D3E\u0D33\u0D02"},
            {"Thai",             "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"},
            {"Arabic",           "\u0645\u0631\u062D\u0628\u0627"},
            {"Hebrew",           "\u05E9\u05DC\u05D5\u05DD"},
            {"CJK",              "\u65E5\u672C\u8A9E"},
            {"emoji",            "\U0001F4FB\U0001F600"},
            {"a Latin call and Devanagari", "VU2ABC \u0915\u0916"},
        };
        // clang-format on
        for (Kind kind : {Kind::TextBox, Kind::TextArt, Kind::QsoField, Kind::LogField, Kind::QsoGrid, Kind::Computed})
            for (const auto& s : scripts)
                QTest::addRow("%s, %s", Name(kind), s.script) << int(kind) << QString::fromUtf8(s.text);
    }

    void everyScriptIsDrawnByEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        ScriptCard card(Kind(kind), text);
        const Rect laidOut = card.Shown().m_rect;
        // Text art sizes itself to what it draws: boxes are something to size to.
        if (Kind(kind) == Kind::TextArt)
            QVERIFY(laidOut.Width() > 20 && laidOut.Height() > 20);

        ScriptCard blank(Kind(kind), QString{});
        for (const auto& [zoom, dpi] : {std::pair(1, 96), std::pair(2, 96), std::pair(1, 300)}) {
            const QImage image = card.Render(zoom, dpi);
            const QImage without = blank.Render(zoom, dpi);
            const Rect& r = card.Shown().m_rect;
            const double scale = dpi / 96.0;
            const QRect area =
                QRectF(QPointF(r.left, r.top) * scale, QPointF(r.right, r.bottom) * scale).toAlignedRect();
            // Where the text is, the card differs from the same card without it: its frames and
            // captions do not count.
            const int drawn = Differing(image, without, area);
            QVERIFY2(
                drawn > 20,
                qPrintable(
                    QStringLiteral("zoom %1, %2 dpi: %3 pixels drawn for the text").arg(zoom).arg(dpi).arg(drawn)));
        }
    }
};

QTEST_MAIN(TestRenderScripts)
#include "tst_render_scripts.moc"
