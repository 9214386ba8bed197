#pragma once
// Every element kind a card can hold. By type code, as the design reader asks, with the
// construction defaults and the type code set; and by insert tool, as a click on the canvas
// asks, with each tool's creation values.

#include "model/ControlFactory.h"

#include <QPoint>
#include <QSize>
#include <vector>

class ElementFactory : public ControlFactory {
public:
    // What a click at `click` with the insert tool creates, on a card of `card` pixels at
    // `zoom`: one element, or for the QSO grid tool the grid and its six fields. Elements are at
    // the zoom (their _nZoom set); the grid tool takes its serial number from nextSerial. An
    // unknown tool creates nothing.
    std::vector<std::unique_ptr<CControlRect>> CreateForTool(int tool, QPoint click, int zoom, QSize card,
                                                             std::int32_t& nextSerial) const;
    // A log field showing the ADIF field `field` of the contact, where a click at `click` puts
    // a QSO field, and printed at the size of the QSO fields: as wide as the field's values run
    // (see FieldSamples.h), shrinking the longer ones to fit, on a clear background.
    std::vector<std::unique_ptr<CControlRect>> CreateLogField(const QString& field, QPoint click, int zoom) const;

    // One shared instance: the factory has no state.
    static const ElementFactory& Instance();

protected:
    std::unique_ptr<CControlRect> Make(std::int32_t type) const override;

private:
    std::vector<std::unique_ptr<CControlRect>> CreateQsoGridGroup(int zoom, QSize card) const;
};
