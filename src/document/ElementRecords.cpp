/*
 * Copies elements by writing each to a record in memory and reading it back through the factory.
 * The copies are then scaled to zoom 1 and, for transfer, wrapped as a design file with one side.
 * Reading such bytes goes through the ordinary design reader, so the same checks apply.
 */
#include "ElementRecords.h"

#include "DesignFile.h"
#include "model/ControlFactory.h"
#include "model/ControlTracker.h"
#include "platform/Archive.h"

std::unique_ptr<CControlRect> CopyOfElement(const CControlRect& element, const ControlFactory& factory)
{
    Archive record;
    element.Store(record);
    Archive in(record.Data());
    // The type code leads the record: reading it picks the class and leaves the archive where Load
    // continues. The factory must know the element's type.
    std::unique_ptr<CControlRect> copy = factory.Create(in.ReadInt32());
    copy->Load(in);
    copy->m_rect = element.m_rect;
    copy->_nZoom = element._nZoom;
    // What the record has no room for travels with a design file's block, not with the record.
    copy->_Properties.textSettings = element._Properties.textSettings;
    return copy;
}

DesignSide CopiesAtZoomOne(const std::vector<const CControlRect*>& elements, int zoom, const ControlFactory& factory)
{
    DesignSide copies;
    for (const CControlRect* element : elements) {
        std::unique_ptr<CControlRect> copy = CopyOfElement(*element, factory);
        // The caller's zoom replaces the copied one, as the starting point for scaling.
        copy->_nZoom = zoom;
        copy->ScaleToZoom(1);
        copies.elements.Add(std::move(copy));
    }
    return copies;
}

DesignSide SideAtZoomOne(const DesignSide& side, int zoom, const ControlFactory& factory)
{
    const auto elements = side.elements.Elements();
    DesignSide copy = CopiesAtZoomOne({elements.begin(), elements.end()}, zoom, factory);
    copy.guide = side.guide;
    return copy;
}

QByteArray ElementsAsRecords(const std::vector<const CControlRect*>& elements, int zoom, const ControlFactory& factory)
{
    // Copies brought to zoom 1 are written; the elements themselves stay as they are.
    return DesignFileBytes(CopiesAtZoomOne(elements, zoom, factory), nullptr, 1);
}

Result<std::vector<std::unique_ptr<CControlRect>>> ElementsFromRecords(const QByteArray& records,
                                                                       const ControlFactory& factory)
{
    // Serial numbers start from 0 on every call, and the counter is then dropped.
    std::int32_t serial = 0;
    Result<DesignFileContents> read = ReadDesignFile(records, factory, serial);
    if (!read.Ok())
        return read.Error();
    // Only the front's elements are handed on; header, face and back are discarded.
    return std::move((*read).front.elements);
}
