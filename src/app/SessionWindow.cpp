/*
 * Builds the canvas and the command object over one session, then joins them to the frame by
 * signals. Make creates and connects everything; Parts then packs the same pointers for the frame,
 * so it belongs after Make.
 */
#include "SessionWindow.h"

#include "canvas/CanvasArea.h"
#include "canvas/ChildView.h"
#include "ui/session/SessionCommands.h"

SessionWindow SessionWindow::Make(CMainFrame& frame, Session& session, CanvasServices canvasServices,
                                  SessionServices sessionServices)
{
    SessionWindow window;
    auto* commands = new SessionCommands(session, frame, std::move(sessionServices), &frame);
    auto* canvas = new CChildView(session, std::move(canvasServices));
    window.area = new CanvasArea(canvas, &frame);
    window.canvas = canvas;
    window.commands = commands;
    QObject::connect(canvas, &CChildView::fileDropped, commands, &SessionCommands::Drop);
    QObject::connect(canvas, &CChildView::statusMessage, &frame, &CMainFrame::ShowStatusMessage);
    QObject::connect(commands, &SessionCommands::statusMessage, &frame, &CMainFrame::ShowStatusMessage);
    QObject::connect(canvas, &CChildView::commandStatesChanged, &frame, &CMainFrame::ScheduleCommandUIUpdate);
    QObject::connect(commands, &SessionCommands::commandStatesChanged, &frame, &CMainFrame::ScheduleCommandUIUpdate);
    QObject::connect(commands, &SessionCommands::titleChanged, &frame, &QWidget::setWindowTitle);
    QObject::connect(&session, &Session::logChanged, &frame, &CMainFrame::ShowQsoCount);
    // The connection above carries only later title changes, so the title as it stands now is set
    // once directly.
    frame.setWindowTitle(commands->Title());
    return window;
}

CanvasParts SessionWindow::Parts() const
{
    SessionCommands* session = commands;
    // The lambda copies the commands pointer instead of capturing this, so it still works after
    // this struct is copied or gone, as long as the commands live.
    return CanvasParts{area, canvas, session, [session] { return session->MaySaveChanges(); }};
}
