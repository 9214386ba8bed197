#pragma once
// The program's window: the ribbon across the top, the canvas as the client area and a
// status bar. Every command from the ribbon, the quick-access toolbar, the drop-down menus
// and the keys is one action of the frame's CommandActions; the command table says whether
// the canvas, the session's commands, the frame (looks and support commands) or the
// application object runs it.

#include "CommandActions.h"
#include "CommandRouter.h"
#include "LookManager.h"
#include "actions/CommandTarget.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class CMevQSLPrintApp;
class KeyTips;
class QLabel;
class Ribbon;

// What the frame needs of the canvas and the session it shows: the widget, created as the
// frame's child, the target that runs the canvas's commands and the one that runs the
// session's.
struct CanvasParts {
    CanvasParts() = default;
    CanvasParts(QWidget* w, CommandTarget* canvasCommands, CommandTarget* sessionCommands = nullptr,
                std::function<bool()> close = {})
        : widget(w), canvas(canvasCommands), session(sessionCommands), mayClose(std::move(close))
    {
    }

    QWidget* widget = nullptr;
    CommandTarget* canvas = nullptr;
    CommandTarget* session = nullptr;
    // Asked before the window closes; false keeps it open (the user cancelled saving).
    std::function<bool()> mayClose;
};
using CanvasFactory = std::function<CanvasParts(QWidget* parent)>;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CMevQSLPrintApp& app);
    ~CMainFrame() override;

    // Creates the canvas, the ribbon and the status bar and applies the saved look. False
    // when the canvas could not be made; the window must not be shown then.
    bool Create(const CanvasFactory& makeCanvas);

    Ribbon* GetRibbon() const { return m_ribbon; }
    QWidget* View() const { return m_view; }
    QLabel* StatusPane() const { return m_statusPane; }
    KeyTips* GetKeyTips() const { return m_keyTips.get(); }
    const LookManager& Looks() const { return m_looks; }
    // The commands' actions; null before Create.
    const CommandActions* Actions() const { return m_actions.get(); }

    // Runs a command as a click on its button would; false when nothing ran.
    bool RouteCommand(int command);
    // Who runs each command: the targets the command table's rows name.
    const CommandRouter& Router() const { return m_router; }

    void OnApplicationLook(int look);

    // CommandTarget: the looks 210..220 and the support commands.
    bool OnCommand(int id) override;
    void Describe(CommandContext& context) const override;

public slots:
    // Works out every command's state now and shows it on every button, menu entry and key;
    // only what changed is touched.
    void UpdateCommandUI();
    // The same once the current event is done; many calls before then make one refresh. For
    // whoever changes what the rules read (the canvas after a change of the design, the
    // selection, the clipboard or the log).
    void ScheduleCommandUIUpdate();
    // The canvas's right-click menu: the editing commands' actions.
    void AddCanvasMenu(QWidget* canvas);

    // A passing message on the status bar beside the product pane.
    void ShowStatusMessage(const QString& text);
    // The number of loaded contacts, at the status bar's right end for as long as it holds.
    void ShowQsoCount(int count);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CreateStatusBar();
    void ShowStatusText();

    CMevQSLPrintApp& m_app;
    std::function<bool()> m_mayClose;
    CommandRouter m_router;
    std::unique_ptr<CommandActions> m_actions;
    LookManager m_looks;
    Ribbon* m_ribbon = nullptr;
    QWidget* m_view = nullptr;
    QLabel* m_statusPane = nullptr;
    QLabel* m_statusMessage = nullptr;
    QLabel* m_qsoCount = nullptr;
    QString m_passingMessage;
    QString m_statusTip;
    std::unique_ptr<KeyTips> m_keyTips;
    bool m_updatePending = false;
};
