// Writes the templates shipped with the program into a folder:
//   mevqsl-make-templates FOLDER
// Every template is laid out here with the program's own elements and written by its own design
// writer: the cards, whose call sign is the field "{MY_CALL}", which every card fills with the
// log's or My Station's call, fitted into the room its text art is given here, among them cards
// of two sides; the backs of cards whose fronts came printed; and the labels made for the label
// products QSL labels are printed on, which go on the back of cards printed elsewhere. Those backs
// and labels hold the contact, not the station's lines.

#include "CardBuilder.h"
#include "Pictures.h"
#include "model/ControlProperties.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr unsigned kLeft = 0x24;    // DT_SINGLELINE | DT_VCENTER
constexpr unsigned kCentre = 0x25;  // and DT_CENTER
constexpr unsigned kRight = 0x26;   // and DT_RIGHT
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kCall = QStringLiteral("{MY_CALL}");

TextStyle Style(int size, COLORREF color, bool bold = false, unsigned format = kLeft, const QString& face = kSans,
                bool italic = false)
{
    return {face, size, bold, italic, color, format};
}

// The same, its dates written in a style of their own.
TextStyle Dated(TextStyle style, DateStyle dates)
{
    style.dates = dates;
    return style;
}

// The station's lines: a label and the log field it names, one under the other, then the zones
// on one line.
struct StationLines {
    int x = 0;
    int y = 0;
    int labelWidth = 58;
    int valueWidth = 150;
    int lineHeight = 17;
    TextStyle label;
    TextStyle value;
};

void Station(CardBuilder& card, const StationLines& s, bool withCountry = true)
{
    struct Line {
        const char* label;
        const char* field;
    };
    std::vector<Line> lines = {{"Op.", "MY_NAME"}, {"QTH", "MY_CITY"}};
    if (withCountry)
        lines.push_back({"Country", "MY_COUNTRY"});
    lines.push_back({"Locator", "MY_GRIDSQUARE"});
    int y = s.y;
    for (const Line& line : lines) {
        card.Text({s.x, y, s.x + s.labelWidth, y + s.lineHeight}, QString::fromLatin1(line.label), s.label);
        card.LogField({s.x + s.labelWidth, y, s.x + s.labelWidth + s.valueWidth, y + s.lineHeight},
                      QString::fromLatin1(line.field), s.value);
        y += s.lineHeight;
    }
    card.Text({s.x, y, s.x + s.labelWidth, y + s.lineHeight}, QStringLiteral("CQ zone"), s.label);
    card.LogField({s.x + s.labelWidth, y, s.x + s.labelWidth + 28, y + s.lineHeight}, QStringLiteral("MY_CQ_ZONE"),
                  s.value);
    // The label's own width and a gap, so that the zone does not run into it.
    const int itu = s.x + s.labelWidth + 30;
    card.Text({itu, y, itu + 50, y + s.lineHeight}, QStringLiteral("ITU zone"), s.label);
    card.LogField({itu + 54, y, itu + 88, y + s.lineHeight}, QStringLiteral("MY_ITU_ZONE"), s.value);
}

// A closing phrase with the station's call sign (STATION_CALLSIGN) right where the phrase ends:
// "73 de G4ABC", whatever call the log or My Station gives.
// How wide the text and a space after it are in the style, in card pixels.
int WidthOf(const QString& text, const TextStyle& style)
{
    QFont font(style.face);
    font.setPixelSize(MulDiv(style.size, 96, 72));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return QFontMetrics(font).horizontalAdvance(text + u' ');
}

void SignOff(CardBuilder& card, Rect rect, const QString& phrase, const TextStyle& text, const TextStyle& call)
{
    const int end = rect.left + WidthOf(phrase, text);
    card.Text({rect.left, rect.top, end, rect.bottom}, phrase, text);
    card.LogField({end, rect.top, rect.right, rect.bottom}, QStringLiteral("STATION_CALLSIGN"), call);
}

// "To Radio" over the contact's call sign.
void ToRadio(CardBuilder& card, int x, int y, int width, const TextStyle& caption, const TextStyle& call)
{
    card.Text({x, y, x + width, y + 18}, QStringLiteral("To Radio"), caption);
    card.QsoField(enumQSOFieldCall, {x, y + 18, x + width, y + 50}, call);
}

void ClassicBlue(CardBuilder& card)
{
    const COLORREF navy = RGB(20, 45, 110);
    card.Box({0, 0, 550, 350}, RGB(255, 255, 255));
    card.Box({6, 6, 544, 112}, RGB(226, 236, 251));
    card.Box({6, 6, 544, 344}, kNoColour, navy, 3);
    ArtStyle art;
    art.pixels = 72;
    card.Art({24, 16, 330, 100}, kCall, art);
    Station(card, {.x = 338,
                   .y = 14,
                   .labelWidth = 56,
                   .valueWidth = 146,
                   .lineHeight = 16,
                   .label = Style(8, RGB(90, 100, 130)),
                   .value = Style(9, navy, true)});
    ToRadio(card, 24, 124, 290, Style(11, RGB(90, 100, 130), false, kLeft, kSans, true), Style(22, navy, true));
    // The contact's QSL manager, a line no card of a contact without one has.
    card.Text({150, 124, 314, 142}, QStringLiteral("via {QSL_VIA}"),
              Style(11, RGB(90, 100, 130), false, kRight, kSans, true));
    card.Text({24, 182, 320, 204}, QStringLiteral("73 and good DX!"), Style(11, navy, false, kLeft, kSans, true));
    card.QsoField(enumQSOFieldTnxPseQSL, {360, 150, 530, 178}, Style(16, RGB(190, 30, 40), true, kCentre));
    card.QsoGrid({20, 222, 530, 330}, 1, navy, RGB(200, 220, 250), 90, Style(10, navy, true),
                 Style(12, RGB(0, 0, 0), true, kCentre));
}

// The call sign of the sunset cards: white to warm gold in a serif face, glowing orange.
ArtStyle SunsetArt(int pixels)
{
    ArtStyle art;
    art.face = kSerif;
    art.pixels = pixels;
    art.effect = 0;  // glow
    art.top = MakeArgb(255, 255, 255, 255);
    art.bottom = MakeArgb(255, 255, 226, 150);
    art.outline1 = MakeArgb(255, 255, 120, 40);
    art.thickness1 = 7;
    art.shadow = false;
    return art;
}

// The call sign of the night-sky cards: pale gold with a double blue glow.
ArtStyle NightSkyArt(int pixels)
{
    ArtStyle art;
    art.pixels = pixels;
    art.effect = 6;  // double glow
    art.top = MakeArgb(255, 255, 255, 230);
    art.bottom = MakeArgb(255, 255, 230, 120);
    art.outline1 = MakeArgb(255, 90, 220, 255);
    art.outline2 = MakeArgb(255, 30, 80, 220);
    art.thickness1 = 4;
    art.thickness2 = 9;
    art.shadow = false;
    return art;
}

void SunsetMast(CardBuilder& card)
{
    card.Picture({0, 0, 550, 350}, SunsetPicture({550, 350}));
    card.Art({22, 12, 360, 100}, kCall, SunsetArt(76));
    Station(card, {.x = 26,
                   .y = 100,
                   .labelWidth = 56,
                   .valueWidth = 170,
                   .lineHeight = 16,
                   .label = Style(8, RGB(255, 215, 225)),
                   .value = Style(9, RGB(255, 255, 255), true)});
    ToRadio(card, 262, 100, 160, Style(11, RGB(255, 235, 240), false, kLeft, kSerif, true),
            Style(22, RGB(255, 240, 160), true, kLeft, kSerif));
    card.QsoField(enumQSOFieldTnxPseQSL, {262, 154, 422, 180}, Style(14, RGB(255, 255, 255), true, kLeft, kSerif));
    card.QsoGrid({20, 246, 530, 336}, 1, RGB(90, 40, 80), RGB(255, 250, 240), 190, Style(10, RGB(90, 40, 80), true),
                 Style(12, RGB(40, 10, 40), true, kCentre));
}

void NightSky(CardBuilder& card)
{
    card.Picture({0, 0, 550, 350}, NightSkyPicture({550, 350}));
    card.Art({24, 18, 340, 100}, kCall, NightSkyArt(70));
    Station(card, {.x = 340,
                   .y = 18,
                   .labelWidth = 56,
                   .valueWidth = 140,
                   .lineHeight = 16,
                   .label = Style(8, RGB(150, 200, 255)),
                   .value = Style(9, RGB(255, 255, 255), true)});
    ToRadio(card, 28, 126, 280, Style(11, RGB(150, 200, 255), false, kLeft, kSans, true),
            Style(22, RGB(255, 240, 150), true));
    card.QsoField(enumQSOFieldTnxPseQSL, {340, 150, 530, 178}, Style(15, RGB(120, 230, 255), true, kCentre));
    card.QsoGrid({20, 232, 530, 330}, 1, RGB(150, 220, 255), RGB(10, 20, 60), 170, Style(10, RGB(170, 225, 255), true),
                 Style(12, RGB(255, 255, 255), true, kCentre));
}

void FieldDay(CardBuilder& card)
{
    const COLORREF green = RGB(28, 100, 56);
    card.Box({0, 0, 550, 350}, RGB(250, 252, 248));
    card.Box({0, 0, 550, 92}, green);
    card.Box({0, 92, 550, 96}, RGB(235, 190, 60));
    ArtStyle art;
    art.pixels = 62;
    art.effect = 2;  // double outline
    art.top = MakeArgb(255, 255, 255, 255);
    art.bottom = MakeArgb(255, 200, 240, 200);
    art.outline1 = MakeArgb(255, 10, 60, 30);
    art.outline2 = MakeArgb(255, 235, 190, 60);
    art.thickness1 = 3;
    art.thickness2 = 3;
    art.shadowThickness = 4;
    card.Art({18, 12, 330, 88}, kCall, art);
    Station(card, {.x = 338,
                   .y = 6,
                   .labelWidth = 54,
                   .valueWidth = 150,
                   .lineHeight = 16,
                   .label = Style(8, RGB(200, 235, 205)),
                   .value = Style(9, RGB(255, 255, 255), true)});
    ToRadio(card, 18, 104, 300, Style(11, green, false, kLeft, kSans, true), Style(20, green, true));
    card.Text({330, 110, 532, 150}, QStringLiteral("Thanks for the contacts!"), Style(11, green, true, kRight));
    card.QsoGrid({14, 166, 536, 304}, 3, green, RGB(215, 240, 220), 110, Style(10, green, true),
                 Style(11, RGB(0, 0, 0), true, kCentre));
    card.QsoField(enumQSOFieldTnxPseQSL, {14, 312, 220, 340}, Style(15, RGB(180, 40, 30), true));
    SignOff(card, {356, 312, 536, 340}, QStringLiteral("73 de"), Style(16, green, true, kLeft, kSerif, true),
            Style(16, green, true, kLeft, kSerif));
}

void Telegraph(CardBuilder& card)
{
    const COLORREF brown = RGB(92, 52, 22);
    card.Picture({0, 0, 550, 350}, PaperPicture({550, 350}));
    card.Box({10, 10, 540, 340}, kNoColour, brown, 2);
    card.Box({16, 16, 534, 334}, kNoColour, brown, 1);
    ArtStyle art;
    art.face = kSerif;
    art.pixels = 70;
    art.effect = 1;
    art.top = MakeArgb(255, 140, 80, 30);
    art.bottom = MakeArgb(255, 70, 35, 10);
    art.outline1 = MakeArgb(255, 250, 236, 205);
    art.thickness1 = 2;
    art.extruded = true;
    art.diffused = false;
    art.shadowColor = MakeArgb(255, 90, 50, 20);
    art.shadowThickness = 5;
    art.shadowX = 3;
    art.shadowY = 3;
    card.Art({30, 24, 330, 100}, kCall, art);
    const TextStyle serif = Style(10, brown, false, kLeft, kSerif, true);
    card.Text({344, 28, 524, 46}, QStringLiteral("Radio Amateur Station"), serif);
    card.LogField({344, 48, 524, 66}, QStringLiteral("MY_NAME"), Style(11, brown, true, kLeft, kSerif));
    card.LogField({344, 66, 524, 84}, QStringLiteral("MY_CITY"), Style(11, brown, false, kLeft, kSerif));
    card.LogField({344, 84, 524, 102}, QStringLiteral("MY_COUNTRY"), Style(11, brown, false, kLeft, kSerif));

    card.Text({30, 120, 104, 146}, QStringLiteral("To Radio"), Style(12, brown, false, kLeft, kSerif, true));
    card.QsoField(enumQSOFieldCall, {106, 114, 330, 146}, Style(20, brown, true, kLeft, kSerif));
    card.Box({106, 146, 330, 147}, brown);
    card.Text({30, 160, 330, 180}, QStringLiteral("Confirming QSO with your station on"), serif);

    struct Column {
        ControlType kind;
        const char* label;
        int left, right;
    };
    const Column columns[] = {{enumQSOFieldDate, "Date", 30, 136},
                              {enumQSOFieldGMT, "UTC", 146, 216},
                              {enumQSOFieldFrequency, "MHz", 226, 322},
                              {enumQSOFieldRST, "RST", 332, 402},
                              {enumQSOFieldMode, "Mode", 412, 520}};
    // The month in Roman numerals, as telegraph-era cards wrote the date.
    const TextStyle cell = Dated(Style(13, RGB(30, 20, 10), true, kCentre, kSerif), DateStyle::RomanMonth);
    for (const Column& c : columns) {
        card.QsoField(c.kind, {c.left, 184, c.right, 208}, cell);
        card.Box({c.left, 208, c.right, 209}, brown);
        card.Text({c.left, 210, c.right, 226}, QString::fromLatin1(c.label),
                  Style(9, brown, false, kCentre, kSerif, true));
    }
    card.Text({30, 244, 90, 262}, QStringLiteral("Locator"), serif);
    card.LogField({90, 244, 170, 262}, QStringLiteral("MY_GRIDSQUARE"), Style(11, brown, true, kLeft, kSerif));
    card.Text({180, 244, 240, 262}, QStringLiteral("CQ zone"), serif);
    card.LogField({240, 244, 270, 262}, QStringLiteral("MY_CQ_ZONE"), Style(11, brown, true, kLeft, kSerif));
    card.Text({280, 244, 340, 262}, QStringLiteral("ITU zone"), serif);
    card.LogField({340, 244, 370, 262}, QStringLiteral("MY_ITU_ZONE"), Style(11, brown, true, kLeft, kSerif));
    card.QsoField(enumQSOFieldTnxPseQSL, {30, 286, 220, 316}, Style(16, RGB(150, 30, 20), true, kLeft, kSerif));
    card.Text({330, 286, 372, 316}, QStringLiteral("73,"), Style(14, brown, false, kLeft, kSerif, true));
    card.LogField({372, 286, 524, 316}, QStringLiteral("MY_NAME"), Style(14, brown, false, kLeft, kSerif));
}

void PhotoCard(CardBuilder& card)
{
    const COLORREF red = RGB(160, 20, 30);
    card.Box({0, 0, 550, 350}, RGB(255, 255, 255));
    card.Picture({14, 14, 204, 336}, PhotoPlaceholderPicture({190, 322}));
    card.Box({216, 14, 220, 336}, red);
    ArtStyle art;
    art.pixels = 60;
    art.top = MakeArgb(255, 230, 50, 50);
    art.bottom = MakeArgb(255, 130, 0, 10);
    art.outline1 = MakeArgb(255, 255, 255, 255);
    art.shadowThickness = 5;
    card.Art({230, 16, 540, 88}, kCall, art);
    Station(card, {.x = 232,
                   .y = 90,
                   .labelWidth = 56,
                   .valueWidth = 240,
                   .lineHeight = 16,
                   .label = Style(8, RGB(120, 120, 120)),
                   .value = Style(9, RGB(30, 30, 30), true)});
    ToRadio(card, 232, 178, 300, Style(10, RGB(120, 120, 120), false, kLeft, kSans, true), Style(18, red, true));
    card.Text({232, 228, 536, 244}, QStringLiteral("Confirming QSO with your station on"),
              Style(9, RGB(120, 120, 120), false, kLeft, kSans, true));
    struct Cell {
        ControlType kind;
        const char* label;
    };
    const Cell cells[] = {{enumQSOFieldDate, "Date"},
                          {enumQSOFieldGMT, "UTC"},
                          {enumQSOFieldFrequency, "MHz"},
                          {enumQSOFieldRST, "RST"},
                          {enumQSOFieldMode, "Mode"}};
    const int widths[] = {84, 52, 64, 44, 52};
    int x = 230;
    for (int i = 0; i < 5; ++i) {
        card.Box({x, 248, x + widths[i] - 4, 276}, RGB(250, 232, 232));
        card.QsoField(cells[i].kind, {x, 248, x + widths[i] - 4, 276}, Style(11, RGB(0, 0, 0), true, kCentre));
        card.Text({x, 277, x + widths[i] - 4, 292}, QString::fromLatin1(cells[i].label), Style(8, red, false, kCentre));
        x += widths[i];
    }
    card.QsoField(enumQSOFieldTnxPseQSL, {228, 306, 536, 334}, Style(15, red, true, kCentre));
}

void GlobeDx(CardBuilder& card)
{
    const COLORREF navy = RGB(16, 40, 90);
    card.Box({0, 0, 550, 350}, RGB(236, 243, 251));
    card.Picture({384, 8, 544, 168}, GlobePicture(320));
    ArtStyle art;
    art.pixels = 66;
    art.effect = 3;  // gradient outline
    art.top = MakeArgb(255, 255, 214, 80);
    art.bottom = MakeArgb(255, 240, 130, 20);
    art.outline1 = MakeArgb(255, 16, 40, 90);
    art.outline2 = MakeArgb(255, 120, 180, 240);
    art.thickness1 = 3;
    art.thickness2 = 3;
    art.shadowThickness = 5;
    card.Art({18, 12, 370, 90}, kCall, art);
    Station(card, {.x = 22,
                   .y = 92,
                   .labelWidth = 58,
                   .valueWidth = 190,
                   .lineHeight = 16,
                   .label = Style(8, RGB(90, 110, 140)),
                   .value = Style(9, navy, true)});
    card.Text({270, 100, 380, 118}, QStringLiteral("To Radio"),
              Style(10, RGB(90, 110, 140), false, kLeft, kSans, true));
    card.QsoField(enumQSOFieldCall, {270, 118, 384, 146}, Style(17, navy, true));
    card.QsoField(enumQSOFieldTnxPseQSL, {384, 176, 544, 200}, Style(14, RGB(200, 70, 10), true, kCentre));
    card.LogField({22, 180, 370, 200}, QStringLiteral("MY_QSL_VIA"), Style(9, navy, false, kLeft, kSans, true));
    card.QsoGrid({14, 206, 536, 338}, 3, navy, RGB(190, 215, 245), 120, Style(10, navy, true),
                 Style(11, RGB(0, 0, 0), true, kCentre));
}

void MonoPrint(CardBuilder& card)
{
    const COLORREF black = RGB(0, 0, 0);
    card.Box({0, 0, 550, 350}, RGB(255, 255, 255));
    card.Box({8, 8, 542, 342}, kNoColour, black, 2);
    card.Box({8, 108, 542, 110}, black);
    ArtStyle art;
    art.pixels = 80;
    art.effect = 4;  // fill only
    // A "gradient" of one colour: plain black.
    art.top = MakeArgb(255, 0, 0, 0);
    art.bottom = art.top;
    art.shadow = false;
    card.Art({20, 14, 340, 104}, kCall, art);
    Station(card, {.x = 344,
                   .y = 18,
                   .labelWidth = 54,
                   .valueWidth = 140,
                   .lineHeight = 16,
                   .label = Style(8, black),
                   .value = Style(9, black, true)});
    ToRadio(card, 22, 120, 300, Style(11, black, false, kLeft, kSans, true), Style(22, black, true));
    card.QsoField(enumQSOFieldTnxPseQSL, {360, 146, 528, 172}, Style(15, black, true, kCentre));
    SignOff(card, {22, 180, 340, 204}, QStringLiteral("Thanks for the QSO, 73 de"),
            Style(11, black, false, kLeft, kSans, true), Style(11, black, true, kLeft, kSans, true));
    card.QsoGrid({20, 226, 530, 330}, 1, black, kNoColour, 0, Style(10, black, true), Style(12, black, true, kCentre));
}

// One contact a label: "To Radio" over the call, large; the contact's row under captions; "PSE
// QSL" or "TNX QSL"; the station's call sign last. Laid out for any label of about 150 by 110
// to 280 by 150 pixels, a line of text a fifth of its height.
struct LabelStyle {
    COLORREF ink = RGB(20, 45, 110);
    COLORREF rule = RGB(150, 170, 210);
    int callSize = 18;
    int fieldSize = 8;
    int captionSize = 6;
};

void OneContactLabel(CardBuilder& label, QSize face, const LabelStyle& s)
{
    const int w = face.width();
    const int h = face.height();
    const int pad = std::max(4, w / 40);
    const TextStyle caption = Style(s.captionSize, RGB(90, 100, 130));
    label.Box({2, 2, w - 2, h - 2}, kNoColour, s.rule, 1, true);
    // The call takes the top third, its "To Radio" before it.
    const int callBottom = h * 36 / 100;
    label.Text({pad, pad, pad + 60, pad + 12}, QStringLiteral("To Radio"),
               Style(s.captionSize + 1, RGB(90, 100, 130), false, kLeft, kSans, true));
    label.QsoField(enumQSOFieldCall, {pad, pad + 10, w * 62 / 100, callBottom}, Style(s.callSize, s.ink, true));
    label.QsoField(enumQSOFieldTnxPseQSL, {w * 62 / 100, pad, w - pad - 2, pad + 18},
                   Style(s.fieldSize + 1, RGB(190, 30, 40), true, kRight));
    // The contact's row: its captions, then its values, ruled above and below.
    struct Column {
        ControlType kind;
        const char* caption;
        int share;  // of the row's width, in percent
    };
    const Column columns[] = {{enumQSOFieldDate, "Date", 27},
                              {enumQSOFieldGMT, "UTC", 16},
                              {enumQSOFieldFrequency, "MHz", 22},
                              {enumQSOFieldMode, "Mode", 18},
                              {enumQSOFieldRST, "RST", 17}};
    const int rowTop = callBottom + pad / 2;
    const int captionBottom = rowTop + h * 11 / 100;
    const int rowBottom = captionBottom + h * 15 / 100;
    label.Box({pad, rowTop, w - pad, rowTop + 1}, s.rule);
    label.Box({pad, rowBottom, w - pad, rowBottom + 1}, s.rule);
    int x = pad;
    for (const Column& column : columns) {
        const int right = column.kind == enumQSOFieldRST ? w - pad : x + (w - 2 * pad) * column.share / 100;
        label.Text({x, rowTop + 1, right, captionBottom}, QString::fromLatin1(column.caption),
                   Style(s.captionSize, caption.color, false, kCentre));
        label.QsoField(column.kind, {x, captionBottom, right, rowBottom},
                       Style(s.fieldSize, RGB(0, 0, 0), true, kCentre));
        x = right;
    }
    const int lineHeight = h * 15 / 100;
    const int signTop = rowBottom + (h - 2 * pad - rowBottom - lineHeight) / 2;
    SignOff(label, {pad, signTop, w - pad, signTop + lineHeight}, QStringLiteral("Tnx for the QSO, 73 de"),
            Style(s.fieldSize, s.ink, false, kLeft, kSans, true), Style(s.fieldSize + 1, s.ink, true));
}

// Three contacts with one station a label: the call over a QSO grid of three rows, which a run
// that groups a station's contacts fills as it fills the cards; the station's call sign last.
void ThreeContactLabel(CardBuilder& label, QSize face, const LabelStyle& s)
{
    const int w = face.width();
    const int h = face.height();
    const int pad = std::max(4, w / 60);
    label.Box({2, 2, w - 2, h - 2}, kNoColour, s.rule, 1, true);
    const int callBottom = h * 20 / 100;
    const TextStyle toRadio = Style(s.captionSize + 1, RGB(90, 100, 130), false, kLeft, kSans, true);
    const int callLeft = pad + WidthOf(QStringLiteral("To Radio"), toRadio) + pad;
    label.Text({pad, pad, callLeft, callBottom}, QStringLiteral("To Radio"), toRadio);
    label.QsoField(enumQSOFieldCall, {callLeft, pad / 2, w * 60 / 100, callBottom + pad / 2},
                   Style(s.callSize, s.ink, true));
    label.QsoField(enumQSOFieldTnxPseQSL, {w * 60 / 100, pad, w - pad - 2, callBottom},
                   Style(s.fieldSize + 1, RGB(190, 30, 40), true, kRight));
    // The grid's columns follow its right edge (QSOGridControl::ColumnEdges): it starts near the
    // label's left edge so that they share its width as on a card.
    const int gridBottom = h * 80 / 100;
    label.QsoGrid({pad, callBottom + pad, w - pad, gridBottom}, 3, s.ink, RGB(225, 235, 250), 90,
                  Style(s.captionSize, s.ink, true), Style(s.fieldSize, RGB(0, 0, 0), true, kCentre));
    SignOff(label, {pad, gridBottom + 2, w - pad, h - pad}, QStringLiteral("Tnx for the QSOs, 73 de"),
            Style(s.fieldSize, s.ink, false, kLeft, kSans, true), Style(s.fieldSize + 1, s.ink, true));
}

void RedBanner(CardBuilder& card)
{
    const COLORREF red = RGB(175, 25, 30);
    card.Box({0, 0, 550, 350}, RGB(255, 255, 255));
    card.Box({0, 0, 550, 98}, red);
    ArtStyle art;
    art.pixels = 70;
    art.effect = 4;  // fill only, with an extruded shadow
    art.top = MakeArgb(255, 255, 255, 255);
    art.bottom = MakeArgb(255, 255, 225, 215);
    art.extruded = true;
    art.diffused = false;
    art.shadowColor = MakeArgb(255, 80, 0, 0);
    art.shadowThickness = 6;
    art.shadowX = 4;
    art.shadowY = 4;
    card.Art({20, 10, 340, 94}, kCall, art);
    Station(card, {.x = 344,
                   .y = 10,
                   .labelWidth = 54,
                   .valueWidth = 146,
                   .lineHeight = 16,
                   .label = Style(8, RGB(255, 205, 205)),
                   .value = Style(9, RGB(255, 255, 255), true)});
    ToRadio(card, 20, 106, 290, Style(11, red, false, kLeft, kSans, true), Style(20, red, true));
    card.LogField({330, 124, 530, 146}, QStringLiteral("MY_QSL_VIA"), Style(10, RGB(60, 60, 60), false, kRight));
    card.QsoGrid({14, 164, 536, 302}, 3, red, RGB(255, 230, 225), 110, Style(10, red, true),
                 Style(11, RGB(0, 0, 0), true, kCentre));
    card.QsoField(enumQSOFieldTnxPseQSL, {14, 310, 220, 340}, Style(15, red, true));
    card.LogField({300, 310, 536, 340}, QStringLiteral("MY_EMAIL"), Style(10, RGB(60, 60, 60), false, kRight));
}
// The back of a card whose front came printed, which is all a run prints onto such cards: "To
// Radio" and the contact's call, a QSO grid of `rows` contacts, "PSE QSL" or "TNX QSL" and the
// station's call sign, in the boxes most pre-printed backs leave blank. The front stays empty, so
// that a run of this design prints its back, and the design opens on it; a guide picture of the
// real card laid under it shows where its boxes are.
void PrePrintedBack(CardBuilder& card, int rows)
{
    const COLORREF ink = RGB(20, 30, 60);
    card.BackSide();
    ToRadio(card, 24, 24, 300, Style(11, RGB(90, 100, 130), false, kLeft, kSans, true), Style(22, ink, true));
    card.QsoField(enumQSOFieldTnxPseQSL, {360, 40, 530, 70}, Style(16, RGB(190, 30, 40), true, kCentre));
    const int gridTop = rows == 1 ? 150 : 96;
    card.QsoGrid({20, gridTop, 530, 290}, rows, ink, kNoColour, 0, Style(10, ink, true),
                 Style(rows == 1 ? 13 : 11, RGB(0, 0, 0), true, kCentre));
    SignOff(card, {24, 304, 530, 334},
            rows == 1 ? QStringLiteral("Tnx for the QSO, 73 de") : QStringLiteral("Tnx for the QSOs, 73 de"),
            Style(12, ink, false, kLeft, kSans, true), Style(13, ink, true));
}

// A card of two sides: a picture across the front with the call sign in text art, and on the
// back the station's lines, the contact's call, a QSO grid and the closing.
void TwoSidedBack(CardBuilder& card, COLORREF ink, COLORREF tint, int rows)
{
    card.BackSide();
    card.Box({0, 0, 550, 350}, RGB(255, 255, 255));
    card.Box({8, 8, 542, 342}, kNoColour, ink, 2);
    card.LogField({22, 16, 330, 44}, QStringLiteral("STATION_CALLSIGN"), Style(20, ink, true));
    Station(card, {.x = 340,
                   .y = 16,
                   .labelWidth = 54,
                   .valueWidth = 140,
                   .lineHeight = 16,
                   .label = Style(8, RGB(100, 100, 110)),
                   .value = Style(9, ink, true)});
    ToRadio(card, 22, 60, 300, Style(11, RGB(100, 100, 110), false, kLeft, kSans, true), Style(22, ink, true));
    card.QsoGrid({16, 124, 534, 300}, rows, ink, tint, 110, Style(10, ink, true),
                 Style(11, RGB(0, 0, 0), true, kCentre));
    card.QsoField(enumQSOFieldTnxPseQSL, {16, 308, 220, 336}, Style(15, RGB(180, 30, 30), true));
    SignOff(card, {330, 308, 534, 336}, QStringLiteral("73 de"), Style(14, ink, false, kLeft, kSerif, true),
            Style(14, ink, true, kLeft, kSerif));
}

void TwoSidedNightSky(CardBuilder& card)
{
    card.Picture({0, 0, 550, 350}, NightSkyPicture({550, 350}));
    card.Art({40, 110, 510, 230}, kCall, NightSkyArt(96));
    TwoSidedBack(card, RGB(20, 40, 100), RGB(200, 220, 250), 1);
}

void TwoSidedSunset(CardBuilder& card)
{
    card.Picture({0, 0, 550, 350}, SunsetPicture({550, 350}));
    card.Art({30, 20, 420, 130}, kCall, SunsetArt(90));
    TwoSidedBack(card, RGB(90, 40, 80), RGB(255, 235, 225), 3);
}
}  // namespace

int main(int argc, char** argv)
{
    // Text art is measured with the fonts; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mevqsl-make-templates FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, std::function<void(CardBuilder&)>> cards[] = {
        {"Classic Blue", ClassicBlue},
        {"Sunset Mast", SunsetMast},
        {"Night Sky", NightSky},
        {"Field Day", FieldDay},
        {"Telegraph", Telegraph},
        {"Photo Card", PhotoCard},
        {"Globe DX", GlobeDx},
        {"Mono Print", MonoPrint},
        {"Red Banner", RedBanner},
        {"Back for pre-printed cards, 1 QSO", [](CardBuilder& card) { PrePrintedBack(card, 1); }},
        {"Back for pre-printed cards, 3 QSOs", [](CardBuilder& card) { PrePrintedBack(card, 3); }},
        {"Two-sided Night Sky", TwoSidedNightSky},
        {"Two-sided Sunset, 3 QSOs", TwoSidedSunset},
    };
    for (const auto& [name, lay] : cards) {
        CardBuilder card;
        lay(card);
        if (!card.Save(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".mevqsl"))))
            return 1;
    }
    // The labels, by the size of the products they are made for: Avery L7160 and its kind, the
    // 70 by 36 mm sheets of Zweckform 3475, Avery L7163, Avery 5163 and Brother's DK-11209 roll.
    const LabelStyle navy;
    const LabelStyle green{RGB(20, 90, 50), RGB(150, 200, 165)};
    const LabelStyle roll{RGB(0, 0, 0), RGB(120, 120, 120), 14, 7, 5};
    LabelStyle large;
    large.callSize = 20;
    large.fieldSize = 9;
    large.captionSize = 7;
    struct Label {
        const char* name;
        QSizeF mm;
        void (*lay)(CardBuilder&, QSize, const LabelStyle&);
        const LabelStyle& style;
    };
    const Label labels[] = {
        {"Label 63.5 x 38.1 mm", {63.5, 38.1}, OneContactLabel, navy},
        {"Label 70 x 36 mm", {70, 36}, OneContactLabel, green},
        {"Label 99.1 x 38.1 mm, 3 QSOs", {99.1, 38.1}, ThreeContactLabel, navy},
        {"Label 4 x 2 in, 3 QSOs", {101.6, 50.8}, ThreeContactLabel, large},
        {"Roll label 62 x 29 mm", {62, 29}, OneContactLabel, roll},
    };
    for (const Label& made : labels) {
        const CardFace face = *CardFace::FromMm(made.mm.width(), made.mm.height());
        CardBuilder label(face);
        made.lay(label, face.Pixels(), made.style);
        if (!label.Save(folder.filePath(QString::fromLatin1(made.name) + QStringLiteral(".mevqsl"))))
            return 1;
    }
    return 0;
}
