/*
 * Starts from LookSpec's defaults, which describe Office 2007, and overrides only what the given
 * look changes.
 */
#include "LookTable.h"

#include "actions/CommandIds.h"

bool IsKnownLook(int look) { return look >= cmd::LookFirst && look <= cmd::LookLast; }

LookSpec LookFor(int look)
{
    LookSpec spec;
    switch (look) {
    case cmd::LookWindows2000: spec.visual = Visual::Windows2000; break;
    case cmd::LookOfficeXP: spec.visual = Visual::OfficeXP; break;
    case cmd::LookWindowsXP: spec.visual = Visual::WindowsXP; break;
    case cmd::LookOffice2003: spec.visual = Visual::Office2003; break;
    case cmd::LookVS2005: spec.visual = Visual::VisualStudio2005; break;
    // The four Office 2007 looks leave visual at its default, so only the style is set.
    case cmd::LookOffice2007Blue: spec.style = Office2007Style::Blue; break;
    case cmd::LookOffice2007Black: spec.style = Office2007Style::Black; break;
    case cmd::LookOffice2007Silver: spec.style = Office2007Style::Silver; break;
    case cmd::LookOffice2007Aqua: spec.style = Office2007Style::Aqua; break;
    case cmd::LookWindows7: spec.visual = Visual::Windows7; break;
    case cmd::LookWindows10: spec.visual = Visual::Windows10; break;
    default: break;  // Office 2007 in the style last selected
    }
    // The bounds must enclose nothing but looks that show the picture: a look numbered between
    // them gets it too.
    spec.buttonPicture = look == cmd::LookWindows7 || (look >= cmd::LookWindows2000 && look <= cmd::LookVS2005);
    if (look == cmd::LookWindows10)
        spec.buttonSize = QSize(56, 45);
    // A known look without the mode gets an explicit false, which switches the ribbon's mode off.
    if (IsKnownLook(look))
        spec.windows7Mode = look == cmd::LookWindows7 || look == cmd::LookWindows10;
    return spec;
}
