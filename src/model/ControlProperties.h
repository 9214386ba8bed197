#pragma once
// The one settings record every element carries. Each kind uses only some of its fields, but
// all of them are stored, in a fixed order, with every element of a design file. A field added
// here is also added to the rows of PropertyFields.cpp, which store, load and list it; the text
// settings at its end are the exception (see there).

#include "platform/Color.h"
#include "platform/LogFont.h"
#include "platform/Rect.h"
#include "qso/DateStyle.h"

#include <QString>
#include <cstdint>

class Archive;

enum BorderKind : std::int32_t {
    BorderNone = 0,
    BorderSingleLine = 1,
    BorderDoubleLine = 2,
    BorderSunken = 3,
    BorderRaised = 4,
    BorderRoundRect = 5,
};

struct ControlProperties {
    ControlProperties();
    friend bool operator==(const ControlProperties&, const ControlProperties&) = default;

    QString Text = QStringLiteral("None");
    COLORREF TextColor = 0x000000;
    COLORREF BackColor = 0xFFFFFF;
    LogFont lf;
    std::uint32_t TextFormat = 0x20;  // DT_SINGLELINE, left, top
    std::int32_t BorderType = BorderNone;
    COLORREF LineColor = 0x000000;
    COLORREF FillColor = 0xFFFFFF;
    std::int32_t LineSize = 1;
    QString ImagePath;
    std::int32_t bOriginalSize = 0;
    Rect rcCode;
    QString QueryName;
    ARGB ArtTextColor1 = 0xFF000000;
    ARGB ArtTextColor2 = 0xFF000000;
    ARGB ArtOutlineColor1 = 0xFF000000;
    ARGB ArtOutlineColor2 = 0xFF000000;
    std::int32_t ArtOutlineThickness1 = 0;
    std::int32_t ArtOutlineThickness2 = 0;
    std::int32_t ArtEffect = 0;
    std::int32_t ArtShadowThickness = 0;
    ARGB ArtShadowColor = 0xFF000000;
    std::int32_t ArtShadowOffsetX = 0;
    std::int32_t ArtShadowOffsetY = 0;
    std::int32_t ArtSpare = 0;
    bool bArtShadow = false;
    bool bArtDiffusedShadow = false;
    bool bArtGradient = false;
    bool bArtExtruded = false;
    bool bSetAsBackground = false;
    std::int32_t iImageSizeInBytes = 0;
    std::int32_t iTransparency = 10;
    std::int32_t bMonochrome = 0;

    // Settings of the text kinds that element records of old have no room for: the design file
    // keeps them in a block of its own after the records (document/ElementSettings.h), for the
    // elements that use them, so that every other design keeps its bytes.
    struct TextSettings {
        // The font is made smaller, down to half its size and never below 5 points printed,
        // until the text shown fits the element (see model/TextFit.h).
        bool shrinkToFit = false;
        // How the element writes the dates it shows.
        DateStyle dateStyle = DateStyle::AsLogged;

        friend bool operator==(const TextSettings&, const TextSettings&) = default;
    };
    TextSettings textSettings;

    // The stored block: every field in the order of StoredPropertyFields (PropertyFields.h).
    // (The font itself is made from lf whenever an element draws.)
    void Store(Archive& ar) const;
    void Load(Archive& ar);

    static LogFont DefaultLogFont();
};

// MulDiv as GDI rounds it: a * b / c, rounded half away from zero.
int MulDiv(int a, int b, int c);
