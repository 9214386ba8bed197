#pragma once
// The font the text-effect tests lay out: bold, Arial unless a face is named.

#include "platform/LogFont.h"

inline LogFont BoldFont(int height, const QString& face = QStringLiteral("Arial"))
{
    LogFont lf;
    lf.lfHeight = height;
    lf.lfWeight = FW_BOLD;
    lf.lfFaceName = face;
    return lf;
}
