#pragma once
// The grid: a table of query data with one column per column record. This program has no query
// data, so a grid shows its columns only and prints only its border. Grids come from stored
// designs; their record keeps a second properties record as a fixed 228-byte block.

#include "model/ControlRect.h"

#include <array>
#include <vector>

struct ColumnProperties {
    std::int32_t HorzAlign = 0;  // list column format; 0 is left
    QString Title;
    QString Field;
    std::int32_t Width = 50;
    // The title and field slots of the stored column block, kept as read so that a design
    // written back is the file it came from.
    std::array<char, 8> storedSlots{};
};

class GridControl : public CControlRect {
public:
    static constexpr int kBlockSize = 228;
    static constexpr int kColumnBlockSize = 16;

    // A new grid at the rectangle with the serial number id: two left-aligned columns "1 Column"
    // and "2 Column", 50 pixels wide, and the list's settings copied from the element's.
    void CreateGrid(const Rect& rect, int id);

    void Store(Archive& ar) const override;
    void Load(Archive& ar) override;
    const char* ClassName() const override { return "GridControl"; }

    std::int32_t m_nColumns = 0;
    std::vector<ColumnProperties> m_arrColumns;
    ControlProperties m_ListProperties;

private:
    void DecodeBlock();
    std::array<char, kBlockSize> EncodeBlock() const;

    // The block as read; its slots without meaning are written back unchanged.
    std::array<char, kBlockSize> m_storedBlock{};
};
