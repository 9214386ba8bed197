#pragma once
// A device context over QPainter that keeps GDI's meaning for every call the card elements make:
// selected pen, brush and font, text and background colours, background mode, GDI's rectangle
// and text rules. Shapes are drawn without antialiasing, as GDI draws them; text is smoothed.

#include "Color.h"
#include "GdiFont.h"
#include "Rect.h"

#include <QPainter>
#include <QString>

enum PenStyle : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };

struct Pen {
    int style = PS_SOLID;
    int width = 1;  // 0 means one pixel, as in GDI
    COLORREF color = 0x000000;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum BrushStyle : int { BS_SOLID = 0, BS_NULL = 1 };

struct Brush {
    int style = BS_SOLID;
    COLORREF color = 0xFFFFFF;
    static constexpr Brush Null() { return {BS_NULL, 0}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// DrawText format flags.
enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
};

// DrawFrameControl.
enum : unsigned {
    DFC_BUTTON = 4,
    DFCS_BUTTONPUSH = 0x0010,
    DFCS_PUSHED = 0x0200,
    DFCS_ADJUSTRECT = 0x2000,
};

// GetDeviceCaps indexes.
enum : int { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

class Dc {
public:
    // Card pixels are screen pixels at 96 per inch. Whatever the device, the card is drawn in
    // those units and the painter's transform maps them onto the device once; so the logical
    // resolution the elements see (GetDeviceCaps LOGPIXELSX/Y) is 96 unless a caller that draws
    // unscaled onto a device of its own resolution says otherwise.
    static constexpr int kCardPixelsPerInch = 96;

    explicit Dc(QPainter& painter, int logPixelsPerInch = kCardPixelsPerInch);
    ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    QPainter& Painter() { return m_painter; }

    // Selecting returns what was selected before, so that the caller can restore it.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    GdiFont SelectFont(const GdiFont& font);

    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);

    bool Rectangle(const Rect& rect);
    bool RoundRect(const Rect& rect, int ellipseWidth, int ellipseHeight);
    // Button faces: pushed (sunken) or raised; DFCS_ADJUSTRECT shrinks *rect to the face's inside.
    bool DrawFrameControl(Rect* rect, unsigned type, unsigned state);
    void MoveTo(int x, int y);
    bool LineTo(int x, int y);
    void FillSolidRect(const Rect& rect, COLORREF color);

    // Returns the height of the text drawn (or measured with DT_CALCRECT, which also sets
    // rect->right and rect->bottom and draws nothing); 0 on failure.
    int DrawText(const QString& text, Rect* rect, unsigned format);

    int GetDeviceCaps(int index) const;

    // The width and height the text takes when drawn with the font into the rectangle as DrawText
    // lays it out (a single line may be wider than the rectangle, a word-broken text taller),
    // measured on no device: a card's text is sized in pixels, which are the same on any.
    static QSizeF TextExtent(const GdiFont& font, const QString& text, const Rect& rect, unsigned format);

private:
    QPen QtPen() const;
    QBrush QtBrush() const;
    void ApplyShapeState();

    QPainter& m_painter;
    Pen m_pen;
    Brush m_brush;
    GdiFont m_font;
    int m_bkMode = OPAQUE;
    COLORREF m_bkColor = 0xFFFFFF;
    COLORREF m_textColor = 0x000000;
    QPoint m_current;
    int m_logPixels;
};
