#pragma once
// An element record with a value of its own in every field, so that a field written in another
// field's place, written twice or left out shows in the bytes, in a read-back or in a listing.
// (The five flags cannot all differ; they alternate.)

#include "model/ControlProperties.h"

inline ControlProperties DistinctProperties()
{
    ControlProperties p;
    p.Text = QStringLiteral("Tx");
    p.TextColor = 0x010203;
    p.BackColor = 0x040506;
    p.lf = {-21, 22, 900, 450, 700, 1, 2, 3, 4, 5, 6, 9, 0x38, QStringLiteral("Face")};
    p.TextFormat = 0x25;
    p.BorderType = BorderRoundRect;
    p.LineColor = 0x070809;
    p.FillColor = 0x0A0B0C;
    p.LineSize = 11;
    p.ImagePath = QStringLiteral("p.png");
    p.bOriginalSize = 12;
    p.rcCode = {13, 14, 15, 16};
    p.QueryName = QStringLiteral("Q");
    p.ArtTextColor1 = 0x11000001;
    p.ArtTextColor2 = 0x22000002;
    p.ArtOutlineColor1 = 0x33000003;
    p.ArtOutlineColor2 = 0x44000004;
    p.ArtOutlineThickness1 = 17;
    p.ArtOutlineThickness2 = 18;
    p.ArtEffect = 19;
    p.ArtShadowThickness = 20;
    p.ArtShadowColor = 0x55000005;
    p.ArtShadowOffsetX = -23;
    p.ArtShadowOffsetY = 24;
    p.ArtSpare = 25;
    p.bArtShadow = true;
    p.bArtDiffusedShadow = false;
    p.bArtGradient = true;
    p.bArtExtruded = false;
    p.bSetAsBackground = true;
    p.iImageSizeInBytes = 26;
    p.iTransparency = 27;
    p.bMonochrome = 28;
    return p;
}
