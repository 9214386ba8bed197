#pragma once
// The busy card the canvas benchmarks draw: 200 text boxes, rectangles and lines at zoom 2, with
// every border kind, spread over the card; every `selectEvery`-th one selected.

#include "document/Design.h"
#include "document/ElementFactory.h"

inline void FillBusyCard(Design& design, int selectEvery)
{
    const int kinds[] = {enmText, enumRect, enumLine};
    for (int i = 0; i < 200; ++i) {
        auto element = ElementFactory::Instance().Create(kinds[i % 3]);
        element->_nZoom = 2;
        const int x = (i * 37) % 960, y = (i * 53) % 640;
        element->m_rect = {x, y, x + 140, y + 32};
        element->_Properties.Text = QStringLiteral("CQ DX %1").arg(i);
        element->_Properties.BorderType = i % 6;
        const CControlRect* added = design.AddWithoutHistory(std::move(element));
        if (i % selectEvery == 0)
            design.Select(added);
    }
}
