#include "ControlProperties.h"

#include "platform/Archive.h"

#include <cstdlib>

LogFont ControlProperties::DefaultLogFont()
{
    LogFont lf;
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 161;        // GREEK_CHARSET
    lf.lfOutPrecision = 3;     // OUT_STROKE_PRECIS
    lf.lfClipPrecision = 2;    // CLIP_STROKE_PRECIS
    lf.lfQuality = 1;          // DRAFT_QUALITY
    lf.lfPitchAndFamily = 0x22;  // FF_SWISS | VARIABLE_PITCH
    lf.lfFaceName = QStringLiteral("Arial");
    return lf;
}

ControlProperties::ControlProperties() : lf(DefaultLogFont()) {}

void ControlProperties::Store(Archive& ar) const
{
    ar.WriteString(Text);
    ar.WriteInt32(std::int32_t(TextColor));
    ar.WriteInt32(std::int32_t(BackColor));
    ar.WriteByte(lf.lfCharSet);
    ar.WriteByte(lf.lfClipPrecision);
    ar.WriteInt32(lf.lfEscapement);
    ar.WriteString(lf.lfFaceName);
    ar.WriteInt32(lf.lfHeight);
    ar.WriteByte(lf.lfItalic);
    ar.WriteInt32(lf.lfOrientation);
    ar.WriteByte(lf.lfOutPrecision);
    ar.WriteByte(lf.lfPitchAndFamily);
    ar.WriteByte(lf.lfQuality);
    ar.WriteByte(lf.lfStrikeOut);
    ar.WriteByte(lf.lfUnderline);
    ar.WriteInt32(lf.lfWeight);
    ar.WriteInt32(lf.lfWidth);
    ar.WriteInt32(std::int32_t(TextFormat));
    ar.WriteInt32(BorderType);
    ar.WriteInt32(std::int32_t(LineColor));
    ar.WriteInt32(std::int32_t(FillColor));
    ar.WriteInt32(LineSize);
    ar.WriteString(ImagePath);
    ar.WriteInt32(bOriginalSize);
    ar.WriteRect(rcCode);
    ar.WriteString(QueryName);
    for (ARGB c : {ArtTextColor1, ArtTextColor2, ArtOutlineColor1, ArtOutlineColor2})
        ar.WriteInt32(std::int32_t(c));
    ar.WriteInt32(ArtOutlineThickness1);
    ar.WriteInt32(ArtOutlineThickness2);
    ar.WriteInt32(ArtEffect);
    ar.WriteInt32(ArtShadowThickness);
    ar.WriteInt32(std::int32_t(ArtShadowColor));
    ar.WriteInt32(ArtShadowOffsetX);
    ar.WriteInt32(ArtShadowOffsetY);
    ar.WriteInt32(ArtSpare);
    ar.WriteBool(bArtShadow);
    ar.WriteBool(bArtDiffusedShadow);
    ar.WriteBool(bArtGradient);
    ar.WriteBool(bArtExtruded);
    ar.WriteBool(bSetAsBackground);
    ar.WriteInt32(iImageSizeInBytes);
    ar.WriteInt32(iTransparency);
    ar.WriteInt32(bMonochrome);
}

void ControlProperties::Load(Archive& ar)
{
    Text = ar.ReadString();
    TextColor = COLORREF(ar.ReadInt32());
    BackColor = COLORREF(ar.ReadInt32());
    lf.lfCharSet = ar.ReadByte();
    lf.lfClipPrecision = ar.ReadByte();
    lf.lfEscapement = ar.ReadInt32();
    // The in-memory face name holds 31 characters and its terminator.
    lf.lfFaceName = ar.ReadString().left(LogFont::kFaceNameCapacity - 1);
    lf.lfHeight = ar.ReadInt32();
    lf.lfItalic = ar.ReadByte();
    lf.lfOrientation = ar.ReadInt32();
    lf.lfOutPrecision = ar.ReadByte();
    lf.lfPitchAndFamily = ar.ReadByte();
    lf.lfQuality = ar.ReadByte();
    lf.lfStrikeOut = ar.ReadByte();
    lf.lfUnderline = ar.ReadByte();
    lf.lfWeight = ar.ReadInt32();
    lf.lfWidth = ar.ReadInt32();
    TextFormat = std::uint32_t(ar.ReadInt32());
    BorderType = ar.ReadInt32();
    LineColor = COLORREF(ar.ReadInt32());
    FillColor = COLORREF(ar.ReadInt32());
    LineSize = ar.ReadInt32();
    ImagePath = ar.ReadString();
    bOriginalSize = ar.ReadInt32();
    rcCode = ar.ReadRect();
    QueryName = ar.ReadString();
    for (ARGB* c : {&ArtTextColor1, &ArtTextColor2, &ArtOutlineColor1, &ArtOutlineColor2})
        *c = ARGB(ar.ReadInt32());
    ArtOutlineThickness1 = ar.ReadInt32();
    ArtOutlineThickness2 = ar.ReadInt32();
    ArtEffect = ar.ReadInt32();
    ArtShadowThickness = ar.ReadInt32();
    ArtShadowColor = ARGB(ar.ReadInt32());
    ArtShadowOffsetX = ar.ReadInt32();
    ArtShadowOffsetY = ar.ReadInt32();
    ArtSpare = ar.ReadInt32();
    bArtShadow = ar.ReadBool();
    bArtDiffusedShadow = ar.ReadBool();
    bArtGradient = ar.ReadBool();
    bArtExtruded = ar.ReadBool();
    bSetAsBackground = ar.ReadBool();
    iImageSizeInBytes = ar.ReadInt32();
    iTransparency = ar.ReadInt32();
    bMonochrome = ar.ReadInt32();
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    if (2 * std::llabs(product % c) >= std::llabs(c))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    return Saturate(quotient);
}
