/*
 * Copies elements by writing them to an Archive and reading them back, and turns whole lists into
 * design-file bytes and back. Writing goes through CopyOfElement, so the caller's elements are
 * never rescaled; reading goes through a temporary CControlTracker, whose elements are then handed
 * over.
 */
#include "ElementRecords.h"

#include "model/ControlFactory.h"
#include "model/ControlTracker.h"
#include "platform/Archive.h"

std::unique_ptr<CControlRect> CopyOfElement(const CControlRect& element, const ControlFactory& factory)
{
    Archive record;
    element.Store(record);
    Archive in(record.Data());
    // The record begins with the type code. Reading it here picks the class and leaves the archive
    // at the point where Load goes on.
    std::unique_ptr<CControlRect> copy = factory.Create(in.ReadInt32());
    copy->Load(in);
    copy->m_rect = element.m_rect;
    copy->_nZoom = element._nZoom;
    return copy;
}

QByteArray ElementsAsRecords(const std::vector<const CControlRect*>& elements, int zoom, const ControlFactory& factory)
{
    Archive ar;
    ar.WriteInt32(CControlTracker::kFileVersion);
    ar.WriteInt32(1);
    ar.WriteInt32(std::int32_t(elements.size()));
    for (const CControlRect* element : elements) {
        // A copy brought to zoom 1 is written; the element itself stays as it is.
        std::unique_ptr<CControlRect> copy = CopyOfElement(*element, factory);
        // ScaleToZoom starts from the element's own zoom, so that must first be the zoom its
        // rectangle is at: a left edge of 40 at zoom 2 is written as 20.
        copy->_nZoom = zoom;
        CControlTracker::ScaleToZoom(*copy, 1);
        copy->Store(ar);
    }
    return ar.Data();
}

std::optional<std::vector<std::unique_ptr<CControlRect>>> ElementsFromRecords(const QByteArray& records,
                                                                              const ControlFactory& factory)
{
    CControlTracker list(factory);
    std::int32_t serial = 0;
    try {
        Archive ar(records);
        list.Load(ar, serial);
    } catch (const ArchiveError&) {
        // Elements read before the fault are destroyed with the local list.
        return std::nullopt;
    }
    std::vector<std::unique_ptr<CControlRect>> elements;
    // Taking the front element each time keeps the file's order and passes ownership to the
    // vector.
    while (list.Count() > 0)
        elements.push_back(list.Remove(list.At(0)));
    return elements;
}
