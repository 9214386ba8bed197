#pragma once
// The frame's client: the canvas in its scrolling area over the session, and the session's
// commands, both made as the frame's children and wired to it. Their status messages reach the
// status bar, the commands' states are worked out again when either says something changed, the
// window's title follows the design, the status bar counts the loaded log, and a file dropped on
// the card reaches the session's commands.

#include "MainFrame.h"
#include "canvas/CanvasServices.h"
#include "ui/session/SessionServices.h"

class CChildView;
class QWidget;
class Session;
class SessionCommands;

struct SessionWindow {
    // All three are the frame's; null until made.
    QWidget* area = nullptr;  // the scrolling area the canvas lies in
    CChildView* canvas = nullptr;
    SessionCommands* commands = nullptr;

    // The session outlives the frame.
    static SessionWindow Make(CMainFrame& frame, Session& session, CanvasServices canvasServices,
                              SessionServices sessionServices);
    // What the frame's Create takes: the scrolling area, the two command targets and the
    // question before the window closes.
    CanvasParts Parts() const;
};
