#pragma once
// The canvas: the one view of the main window. It paints the session's card with its grid and the
// design's elements through an off-screen buffer, turns mouse clicks into selections, drags and
// new elements, and runs the commands that edit and arrange the elements and choose its tools.
// The session's own commands (files, templates, the log, the preview, printing) run in
// SessionCommands.

#include "CanvasServices.h"
#include "GridWidgets.h"
#include "SelectTool.h"
#include "actions/CommandTable.h"
#include "document/RenderCard.h"
#include "document/Session.h"
#include "model/MevTracker.h"
#include "platform/Color.h"
#include "ui/clipboard/DesignClipboard.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Dc;
class InsertStepCommand;
struct RectChange;

class CChildView : public QWidget, public CursorHost, public CommandTarget {
    Q_OBJECT

public:
    static constexpr COLORREF kBackground = 0xFFFAFF;
    static constexpr COLORREF kGridColor = 0xFA8080;
    // Room around the card inside the window.
    static constexpr int kMargin = 20;
    // How far the arrow keys move the selection, and with Shift.
    static constexpr int kNudgeNear = 1;
    static constexpr int kNudgeFar = 10;
    // How far beyond the window a moving group is drawn ahead.
    static constexpr int kDragReach = 2000;

    // The session outlives the canvas.
    explicit CChildView(Session& session, CanvasServices services = {}, QWidget* parent = nullptr);
    ~CChildView() override;

    Session& GetSession() { return m_session; }
    Design& GetDesign() { return m_design; }
    const Design& GetDesign() const { return m_design; }
    // What a click does while no insert tool is chosen, and the drag that follows it.
    const SelectTool& GetSelectTool() const { return m_select; }

    // Paints the area `clip` of the canvas (background, grid, elements) onto `target`.
    void OnDraw(QPainter& target, const QRect& clip);
    void DrawCardGrid(Dc& dc) const;
    // What lies under the card's elements: the background of the area, the grid, and the name of
    // the side shown below the card's corner, for a design with two sides.
    void DrawBackdrop(QPainter& painter, const QRect& area) const;
    void DrawSideName(QPainter& painter) const;

    // Opens the element's property sheet (nothing for kinds without one); a confirmed sheet is
    // one step of the history.
    void ShowProperties(const CControlRect* element);

    // The tool the next click uses: 0 selects, otherwise the type code of the element it creates.
    int Tool() const;
    // The largest zoom at which the whole face shows in the window, at least 1.
    int FittingZoom() const;

    // CursorHost
    QPoint MousePosition() const override { return m_mousePosition; }
    void SetCursorShape(Qt::CursorShape shape) override { setCursor(shape); }

    // CommandTarget: the card's commands, as the command table gives them to the canvas.
    bool OnCommand(int id) override;
    void Describe(CommandContext& context) const override;

    QSize sizeHint() const override;

signals:
    // A message for the status bar (for example why nothing could be pasted).
    void statusMessage(const QString& text);
    // Something a command's enabled or checked state or its text depends on has changed.
    void commandStatesChanged();
    // One local file was dropped on the card at point; the session's commands open it or place it.
    void fileDropped(const QString& path, QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnDesignChanged();
    // A click with an insert tool: the new element goes on the card, selected, at its creation
    // size. A drag before the button is released draws it in the dragged rectangle instead (a
    // line from the press to the release point); a QSO grid, made with its fields, is moved.
    void InsertAt(QPoint point, Qt::KeyboardModifiers modifiers);
    // The button is released (or Escape pressed) while a new element is being drawn.
    void FinishDrawing(bool cancelled);
    // The dotted frame of a drag, black on white so that it shows on any card.
    static void DrawDragFrame(QPainter& painter, const Rect& outline);
    void BeginDragFeedback();
    void DrawMovingLayer(const DragStrategy& drag);
    // The drag's frame and layers go; the canvas shows the card as it is.
    void DropDragFeedback();
    void EndDrag(bool cancelled);
    // Does a command made with m_insertStep as its parent: as part of the insert step while one
    // is open, else as a step of its own on the history.
    void Perform(QUndoCommand* command);
    void PushRectChanges(std::vector<RectChange> changes, const QString& text);
    void UpdateHoverCursor();
    // How the canvas draws the card: with the previewed contact bound, as printing binds it, and
    // with the outlines and selection marks of design time. A card with several contact rows
    // shows the previewed contact and the next ones with the same station, as a print run that
    // groups them does; `group` holds them while the card is drawn.
    RenderOptions CanvasRendering(std::vector<const QSO*>& group) const;

    // Command handlers.
    void OnDelete();
    void OnAlign(int command);
    void OnArrangeOrder(int command);
    void OnCenter(int command);
    void OnSelectAll();
    void OnShowSide(Side side);
    void OnBackSide(int command);
    void OnGuidePicture();
    void OnRemoveGuidePicture();
    class DesignClipboard Clipboard();
    // Chooses the insert tool of the command's row; false when the user cancelled choosing a log
    // field.
    bool ChooseTool(const CommandRow& tool);

    Session& m_session;
    Design& m_design;
    // The face shown last: another face shown is zoomed to fit the window.
    CardFace m_shownFace;
    GridWidgets m_gridWidgets{m_design, *this};
    // The row of the insert tool the next click uses; null selects. A log field whose name the
    // user chose keeps the name beside it.
    const CommandRow* m_tool = nullptr;
    QString m_logField;
    SelectTool m_select{m_design};
    QPoint m_mousePosition;
    // While a drag runs: the card as it was when the drag began (without the elements a move
    // carries along), painted under the moving elements and the drag's frame.
    QImage m_dragBackground;
    // While a group moves: the moving elements on a clear layer, and where it lay at the start.
    QImage m_dragLayer;
    // While a group moves: the unselected elements it carries along.
    std::vector<const CControlRect*> m_carried;
    QPoint m_dragLayerAt;
    // A click with a tool is one step of the history together with the drag and the property
    // sheet that follow it, pushed when the button is released and the sheet closed; the element
    // whose sheet opens then.
    std::unique_ptr<InsertStepCommand> m_insertStep;
    const CControlRect* m_propertiesAfterDrag = nullptr;
    // While the button is down after a click with an insert tool: where it went down, where the
    // mouse is, and whether it moved far enough to draw the new element.
    struct Drawing {
        const CControlRect* element;
        QPoint from;
        QPoint to;
        bool started = false;
    };
    std::optional<Drawing> m_drawing;
    // The real dialogs, for the services left unset.
    std::unique_ptr<UserPrompts> m_dialogPrompts;
    std::unique_ptr<PropDialogs> m_qtPropDialogs;
    CanvasServices m_services;
    DesignClipboard::PasteTrail m_pasteTrail;
};
