#pragma once
// The logical-font description every element carries: five 32-bit fields, eight byte fields
// and a face name of at most 31 characters, with the meaning GDI gives them.

#include <QString>
#include <cstdint>

struct LogFont {
    std::int32_t lfHeight = 0;  // < 0: character height in pixels; > 0: cell height
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;

    static constexpr int kFaceNameCapacity = 32;  // UTF-16 units, terminator included

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// No text anybody prints is taller than a few cards. Font heights from a damaged design are held
// to this many pixels, so that Qt never lays out glyphs millions of pixels tall and every
// measured extent stays far inside the integer range.
constexpr int kMaxFontPixelHeight = 4096;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
