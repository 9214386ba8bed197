#pragma once
// The drop-down of a colour button: an optional automatic entry, the standard colours in ten
// columns and "Other..." for the full colour dialog. It closes as soon as a choice is made.

#include "platform/Color.h"

#include <QFrame>
#include <QString>
#include <array>
#include <optional>

class QToolButton;

struct PaletteColor {
    COLORREF color;
    const char* name;
};

class ColorPalette : public QFrame {
    Q_OBJECT

public:
    static constexpr int kColumns = 10;
    // The value of the automatic entry: no colour at all.
    static constexpr COLORREF kAutomatic = kNoColour;

    struct AutomaticEntry {
        QString text;
        COLORREF swatch;
        // The swatch is crossed out, so that "no colour" does not read as white.
        bool crossed = false;
    };

    static const std::array<PaletteColor, 40>& StandardColors();

    // The entry of `current` is shown pressed. The palette is a popup window owned by `owner`.
    ColorPalette(COLORREF current, const std::optional<AutomaticEntry>& automatic, QWidget* owner);

signals:
    void Picked(COLORREF color);
    void OtherRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* AddEntry(const QString& name, COLORREF swatch, bool current);
};
