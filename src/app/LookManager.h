#pragma once
// The visual managers: one set of colours per look, turned into the application's palette
// and style sheet for frame, ribbon, menus, tooltips and status bar. Making a look current
// replaces the previous one everywhere at once.

#include "LookTable.h"

#include <QColor>
#include <QPalette>
#include <QString>

struct LookColors {
    QColor window, text;
    QColor caption, captionText;
    QColor tabRow, tabText, tabHover, tabSelected, tabSelectedText, tabBorder;
    QColor ribbonTop, ribbonBottom, ribbonBorder;
    QColor panelTop, panelBottom, panelBorder, panelLabel, panelLabelText;
    QColor hoverTop, hoverBottom, hoverBorder;
    QColor pressTop, pressBottom, pressBorder;
    QColor disabledText;
    QColor menuBack, menuText, menuSelected, menuSelectedText, menuBorder, menuGutter;
    QColor tipTop, tipBottom, tipText, tipBorder;
    QColor statusBack, statusText;
    QColor appTop, appBottom, appBorder, appText;
    QColor accent;            // selection colour of dialogs and lists
    int radius = 0;           // corner rounding of panels, tabs and buttons
    bool flatPanels = false;  // panels separated by a line rather than framed
};

class LookManager {
public:
    // The colours of a visual manager; the Office 2007 one in the given style.
    static LookColors ColorsFor(Visual visual, Office2007Style style);
    static QString StyleSheetFor(const LookColors& colors);
    static QPalette PaletteFor(const LookColors& colors);

    // Makes the look current for the whole application. A number outside 210..220 gives the
    // Office 2007 look in whatever style was selected last (blue at first).
    const LookColors& Apply(int look);

    const LookColors& Current() const { return m_current; }
    Office2007Style CurrentOffice2007Style() const { return m_office2007Style; }
    Visual CurrentVisual() const { return m_visual; }

private:
    Office2007Style m_office2007Style = Office2007Style::Blue;
    Visual m_visual = Visual::Office2007;
    LookColors m_current = ColorsFor(Visual::Office2007, Office2007Style::Blue);
};
