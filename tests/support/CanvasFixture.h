#pragma once
// The canvas as its tests drive it: shown on the offscreen screen at a zoom, its message boxes
// answered, its property sheets counted and cancelled unless a test says otherwise, and elements
// put on the card directly.

#include "AnsweredServices.h"
#include "FakePrompts.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"

#include <QTest>
#include <functional>

struct CanvasFixture {
    Session session;
    FakePrompts prompts;
    int sheets = 0;
    // The log field the user picks when asked for one, and the fields offered the last time.
    std::optional<QString> logField;
    QStringList offeredFields;
    // The guide picture the user confirms when asked for one (none: Cancel), and the one the
    // side had the last time the user was asked.
    std::optional<GuidePicture> guideToPick;
    std::optional<GuidePicture> offeredGuide;
    // The canvas's clock: a test moves it on instead of waiting.
    std::int64_t now = 0;
    CChildView view{session, Services()};

    explicit CanvasFixture(int zoom = 1)
    {
        view.GetDesign().SetZoom(zoom);
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
    }
    CanvasServices Services()
    {
        CanvasServices services = AnsweredServices(prompts);
        services.clock = [this] { return now; };
        services.chooseLogField = [this](const QStringList& fields) {
            offeredFields = fields;
            return logField;
        };
        services.chooseGuide = [this](const std::optional<GuidePicture>& current) {
            offeredGuide = current;
            return guideToPick;
        };
        services.runSheet = [this](PropertySheet&) {
            ++sheets;
            return false;
        };
        return services;
    }
    Design& design() { return view.GetDesign(); }
    const CControlTracker& list() { return design().Elements(); }

    // An element of the kind, set up before it goes on the card.
    const CControlRect* Add(int type, const Rect& rect, const std::function<void(CControlRect&)>& setUp = {})
    {
        auto element = design().Factory().Create(type);
        element->m_rect = rect;
        element->_nZoom = design().Zoom();
        if (setUp)
            setUp(*element);
        return design().AddWithoutHistory(std::move(element));
    }
    // The selection as list indices, in the order the elements were selected.
    QList<int> Selected()
    {
        QList<int> indices;
        for (const CControlRect* element : list().Selection())
            indices << list().IndexOf(element);
        return indices;
    }
    void Select(const QList<int>& indices)
    {
        design().ClearSelection();
        for (int i : indices)
            design().Select(list().At(i));
    }
};
