#pragma once
// The program as a user starts it, in a temporary environment: the real frame with the real
// canvas and the session's commands, their message boxes and file dialogs answered, and a
// property sheet that opens cancelled as the user would close it.

#include "AppTestSupport.h"
#include "FakePrompts.h"
#include "app/CommandActions.h"
#include "app/SessionWindow.h"
#include "canvas/ChildView.h"
#include "document/ElementFactory.h"
#include "document/Session.h"
#include "document/commands/InsertElementsCommand.h"

#include <QAction>
#include <QTest>
#include <functional>
#include <memory>

struct RealApp {
    TempEnvironment env;
    RecordingOpener opener;
    FakePrompts prompts;
    Session session;
    std::unique_ptr<CMevQSLPrintApp> app;
    CChildView* view = nullptr;

    // beforeStart: what the settings hold from an earlier run, written before the program starts.
    explicit RealApp(const std::function<void()>& beforeStart = {})
    {
        if (beforeStart)
            beforeStart();
        app = std::make_unique<CMevQSLPrintApp>(opener, env.Documents());
        const bool ok = app->InitInstance([this](QWidget* parent) {
            CanvasServices canvasServices;
            canvasServices.prompts = &prompts;
            // A sheet that opens is cancelled, as the user would close it.
            canvasServices.runSheet = [](PropertySheet&) { return false; };
            SessionServices sessionServices;
            sessionServices.prompts = &prompts;
            const SessionWindow window = SessionWindow::Make(*static_cast<CMainFrame*>(parent), session,
                                                             std::move(canvasServices), std::move(sessionServices));
            view = window.canvas;
            return window.Parts();
        });
        Q_ASSERT(ok);
        Q_UNUSED(ok);
        Frame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        Frame()->UpdateCommandUI();
    }
    CMainFrame* Frame() const { return app->MainFrame(); }
    bool Enabled(int command) const { return Frame()->Actions()->Action(command)->isEnabled(); }
    CControlRect* Insert(int type, const Rect& rect)
    {
        Design& design = view->GetDesign();
        std::vector<std::unique_ptr<CControlRect>> made;
        made.push_back(design.Factory().Create(type));
        made.back()->m_rect = rect;
        made.back()->_nZoom = design.Zoom();
        CControlRect* added = made.back().get();
        design.UndoStack().push(new InsertElementsCommand(design, std::move(made), QStringLiteral("Insert")));
        return added;
    }
};
