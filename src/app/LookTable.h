#pragma once
// What each look number means: which visual manager draws the frame, what the application
// button shows and how large it is, and whether the ribbon uses its Windows 7 mode.

#include <QSize>
#include <QString>
#include <optional>

enum class Visual { Windows2000, OfficeXP, WindowsXP, Office2003, VisualStudio2005, Office2007, Windows7, Windows10 };
enum class Office2007Style { Blue, Black, Silver, Aqua };

struct LookSpec {
    Visual visual = Visual::Office2007;
    // Set for 215..218; empty otherwise, so the style selected before stays.
    std::optional<Office2007Style> style;
    bool buttonPicture = false;  // bitmap 112 on the application button
    QString buttonText = QStringLiteral("f");
    QSize buttonSize{45, 45};
    // Empty for a number outside 210..220: the ribbon keeps the mode it has.
    std::optional<bool> windows7Mode;
};

LookSpec LookFor(int look);
bool IsKnownLook(int look);
