#pragma once
// Elements as design-file records, to travel through the clipboard (to this program or another
// one running) or to be duplicated: the bytes of a design file holding just these elements, at
// zoom 1 as design files are, pictures included.

#include "DesignSide.h"
#include "platform/Result.h"

#include <QByteArray>
#include <memory>
#include <vector>

class CControlRect;
class ControlFactory;

// A separate element holding what the given one holds: its record, its rectangle at its zoom and,
// for a picture, its picture.
std::unique_ptr<CControlRect> CopyOfElement(const CControlRect& element, const ControlFactory& factory);

// Copies of the elements, in the order given, brought from `zoom` to zoom 1: a side without a guide
// picture.
DesignSide CopiesAtZoomOne(const std::vector<const CControlRect*>& elements, int zoom, const ControlFactory& factory);
// A copy of the side, its elements brought from `zoom` to zoom 1, its guide picture the same.
DesignSide SideAtZoomOne(const DesignSide& side, int zoom, const ControlFactory& factory);

// The elements as a design file, in the order given; `zoom` is the one their rectangles are at.
QByteArray ElementsAsRecords(const std::vector<const CControlRect*>& elements, int zoom, const ControlFactory& factory);

// The elements the records hold, at zoom 1, or what is wrong with bytes that are no design records
// (data from another program, or cut short): never half of them.
Result<std::vector<std::unique_ptr<CControlRect>>> ElementsFromRecords(const QByteArray& records,
                                                                       const ControlFactory& factory);
