#pragma once
// A push button that shows a colour swatch and drops down a palette of the standard colours in
// ten columns, with "Other..." for the full colour dialog and, on request, an automatic entry
// whose value is "no colour" (ColorPalette::kAutomatic).

#include "ColorPalette.h"

#include "platform/Color.h"

#include <QPointer>
#include <QPushButton>
#include <optional>

class PropDialogs;

class ColorButton : public QPushButton {
    Q_OBJECT

public:
    ColorButton(PropDialogs& dialogs, QWidget* parent = nullptr);

    void SetColor(COLORREF color);
    COLORREF Color() const { return m_color; }

    // Adds the automatic entry with its text; its swatch shows `swatch` while it is chosen.
    void EnableAutomatic(const QString& text, COLORREF swatch);
    // Adds "No Colour": the element draws nothing there; its swatch is white, crossed out.
    void EnableNoColour();
    // What the swatch shows for the current value.
    QColor SwatchColor() const;

    // The palette while it is dropped down, else null.
    ColorPalette* OpenPalette() const { return m_palette; }

    QSize sizeHint() const override;

signals:
    void ColorChanged(COLORREF color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DropDown();
    void ChooseOther();
    void Pick(COLORREF color);

    PropDialogs& m_dialogs;
    COLORREF m_color = 0;
    std::optional<ColorPalette::AutomaticEntry> m_automatic;
    QPointer<ColorPalette> m_palette;
};
