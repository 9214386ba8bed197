#pragma once
// The design file: three integers (version, zoom, element count), then one record per element in
// drawing order. Each element reads and writes its own record; this is the rest of the file.

#include "platform/Result.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

class CControlRect;
class CControlTracker;
class ControlFactory;

// The three numbers a design file starts with, as the file holds them.
struct DesignFileHeader {
    std::int32_t version = 0;
    std::int32_t zoom = 0;   // that of the canvas the file was written from
    std::int32_t count = 0;  // records, unknown ones included
};

// What a design file holds.
struct DesignFileContents {
    DesignFileHeader header;
    // In drawing order, each laid out at zoom 1 (Layout), as read.
    std::vector<std::unique_ptr<CControlRect>> elements;
};

inline constexpr std::int32_t kDesignFileVersion = 12;

// Reads a whole design file, or says what is wrong with it and where: never half a design. Grid,
// rectangle, text-art and QSO grid elements take serial numbers from nextSerial.
Result<DesignFileContents> ReadDesignFile(const QByteArray& bytes, const ControlFactory& factory,
                                          std::int32_t& nextSerial);

// The design file of the list's elements, as they are, with `zoom` in its header.
QByteArray DesignFileBytes(const CControlTracker& list, std::int32_t zoom);
