#pragma once
// Builds a card or label design element by element, with the program's own element kinds and its
// own design writer: what the template maker lays its templates out with.

#include "document/Design.h"
#include "model/ControlType.h"
#include "platform/Color.h"
#include "platform/Rect.h"
#include "qso/DateStyle.h"

#include <QImage>
#include <QString>

// How a piece of text art looks.
struct ArtStyle {
    QString face = QStringLiteral("Liberation Sans");
    int pixels = 64;
    int effect = 1;  // OutlinedText::Effect
    ARGB top = MakeArgb(255, 30, 80, 200);
    ARGB bottom = MakeArgb(255, 10, 30, 110);
    bool gradient = true;
    ARGB outline1 = MakeArgb(255, 255, 255, 255);
    ARGB outline2 = MakeArgb(255, 0, 0, 0);
    int thickness1 = 3;
    int thickness2 = 3;
    bool shadow = true;
    bool diffused = true;
    bool extruded = false;
    ARGB shadowColor = MakeArgb(255, 0, 0, 0);
    int shadowThickness = 6;
    int shadowX = 4;
    int shadowY = 4;
    bool italic = false;
};

// How a line of text looks.
struct TextStyle {
    QString face = QStringLiteral("Liberation Sans");
    int size = 11;  // points for text and QSO fields, pixels for log fields
    bool bold = false;
    bool italic = false;
    COLORREF color = RGB(0, 0, 0);
    unsigned format = 0x20;  // DT_SINGLELINE, left, top
    DateStyle dates = DateStyle::AsLogged;
};

class CardBuilder {
public:
    // A design of that face, the card unless told otherwise.
    explicit CardBuilder(const CardFace& face = {});

    // A filled rectangle; `line` kNoColour for none.
    void Box(Rect rect, COLORREF fill, COLORREF line = kNoColour, int lineSize = 1, bool rounded = false);
    // A text; one with fields shrinks to fit.
    void Text(Rect rect, const QString& text, const TextStyle& style);
    // Text art, laid out from the rectangle's top left; with fields, fitted into the rectangle on
    // every card.
    void Art(Rect rect, const QString& text, const ArtStyle& style);
    // A log field of the loaded log (for the station, STATION_CALLSIGN, MY_NAME, ...).
    void LogField(Rect rect, const QString& field, const TextStyle& style, int row = 1);
    void QsoField(ControlType kind, Rect rect, const TextStyle& style, int row = 1);
    // A QSO grid with a row of QSO fields for each of `rows` contacts under its captions; the
    // caption band takes a third of the grid's height, so the data rows share the rest. The
    // captions take their font from `captions` and their colour from the frame's.
    void QsoGrid(Rect rect, int rows, COLORREF frame, COLORREF tint, int alpha, const TextStyle& captions,
                 const TextStyle& fields);
    void Picture(Rect rect, const QImage& picture);
    // Gives the design its back: what is built after it goes onto the back.
    void BackSide();

    // Writes the design file; false after a message on stderr.
    bool Save(const QString& path);

private:
    Design m_design;
};
