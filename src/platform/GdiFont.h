#pragma once
// A font made from a LogFont with GDI's meaning of its fields. Creating one only records the
// description; the Qt font is resolved once, when it is first drawn with.

#include "LogFont.h"

#include <QFont>
#include <optional>

class GdiFont {
public:
    GdiFont() = default;

    // CreateFontIndirect: always succeeds, as a font description can always be matched.
    bool CreateFontIndirect(const LogFont& lf);
    void DeleteObject();
    bool IsNull() const { return !m_lf.has_value(); }

    // The matching Qt font: a negative height is the character (em) height in pixels, a
    // positive one the cell height (ascent + descent), zero the default size.
    QFont ToQFont() const;

private:
    std::optional<LogFont> m_lf;
    mutable std::optional<QFont> m_resolved;
};
