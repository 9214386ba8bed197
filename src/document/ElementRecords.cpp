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
    std::unique_ptr<CControlRect> copy = factory.Create(in.ReadInt32());
    copy->Load(in);
    copy->m_rect = element.m_rect;
    copy->_nZoom = element._nZoom;
    // What the record has no room for travels with a design file's block, not with the record.
    copy->_Properties.textSettings = element._Properties.textSettings;
    return copy;
}

QByteArray ElementsAsRecords(const std::vector<const CControlRect*>& elements, int zoom, const ControlFactory& factory)
{
    // Copies brought to zoom 1 are written; the elements themselves stay as they are.
    CControlTracker copies;
    for (const CControlRect* element : elements) {
        std::unique_ptr<CControlRect> copy = CopyOfElement(*element, factory);
        copy->_nZoom = zoom;
        copy->ScaleToZoom(1);
        copies.Add(std::move(copy));
    }
    return DesignFileBytes(copies, 1);
}

Result<std::vector<std::unique_ptr<CControlRect>>> ElementsFromRecords(const QByteArray& records,
                                                                       const ControlFactory& factory)
{
    std::int32_t serial = 0;
    Result<DesignFileContents> read = ReadDesignFile(records, factory, serial);
    if (!read.Ok())
        return read.Error();
    return std::move((*read).elements);
}
