#include "ChildView.h"

#include "MevMemDC.h"
#include "document/Arrange.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/commands/ChangePropertiesCommand.h"
#include "document/commands/InsertStepCommand.h"
#include "document/commands/NudgeCommand.h"
#include "document/commands/SetRectsCommand.h"
#include "fields/AdifQuery.h"
#include "model/ControlRect.h"
#include "platform/Dc.h"
#include "platform/DialogPrompts.h"
#include "print/CardGroups.h"
#include "props/PropDialogs.h"
#include "props/PropertySheet.h"
#include "props/PropertySheetFactory.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>

namespace {
// The kinds whose property sheet opens when they have just been created with a tool.
bool OpensSheetWhenCreated(int tool)
{
    // The first test is a range over type codes, so a kind whose code lies between enmText and
    // enumComputed opens its sheet too.
    return (tool >= enmText && tool <= enumComputed) || tool == enumOutlinedText || IsQsoFieldType(tool);
}

}  // namespace

CChildView::CChildView(Session& session, CanvasServices services, QWidget* parent)
    : QWidget(parent), m_session(session), m_design(session.GetDesign()), m_services(std::move(services))
{
    if (!m_services.prompts) {
        m_dialogPrompts = std::make_unique<DialogPrompts>(this);
        m_services.prompts = m_dialogPrompts.get();
    }
    if (!m_services.propDialogs) {
        m_qtPropDialogs = std::make_unique<QtPropDialogs>();
        m_services.propDialogs = m_qtPropDialogs.get();
    }
    if (!m_services.runSheet)
        m_services.runSheet = [](PropertySheet& sheet) { return sheet.exec() == QDialog::Accepted; };
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted from the off-screen buffer; no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    connect(&m_design, &Design::changed, this, &CChildView::OnDesignChanged);
    connect(&m_session, &Session::previewChanged, this, qOverload<>(&QWidget::update));
    connect(&m_session, &Session::stationChanged, this, qOverload<>(&QWidget::update));
    // Paste follows what the clipboard holds, from this program or any other.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CChildView::commandStatesChanged);
    OnDesignChanged();
}

CChildView::~CChildView() = default;

void CChildView::OnDesignChanged()
{
    // The design changed under a drag (an undo by its key, another zoom): what the drag holds
    // may be gone, so the drag ends as an Escape ends it.
    if (m_select.Drag()) {
        DropDragFeedback();
        m_select.Cancel();
    }
    // Another face (a label opened, made or chosen, or the card again after one) is shown as large
    // as the window takes it: a label is far smaller than the card, and the card at a label's
    // zoom far larger. SetZoom comes back here with the face already shown.
    if (m_design.Face() != std::exchange(m_shownFace, m_design.Face())) {
        m_design.SetZoom(FittingZoom());
        return;
    }
    // The card never shrinks out of reach: a window smaller than the card scrolls.
    setMinimumSize(sizeHint());
    update();
    emit commandStatesChanged();
}

// The card starts at the canvas origin, so the whole margin lies to the right and below: a card of
// 1100 by 700 asks for 1120 by 720.
QSize CChildView::sizeHint() const { return m_design.CardSize() + QSize(kMargin, kMargin); }

void CChildView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_drawing) {
        OnDraw(painter, event->rect());
        if (!m_drawing->started)
            return;
        // The rectangle being drawn; for a line, the line itself.
        if (m_drawing->element->_nType == enumLine) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::white, 3));
            painter.drawLine(m_drawing->from, m_drawing->to);
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawLine(m_drawing->from, m_drawing->to);
        } else {
            DrawDragFrame(painter,
                          Rect{m_drawing->from.x(), m_drawing->from.y(), m_drawing->to.x(), m_drawing->to.y()});
        }
        return;
    }
    const DragStrategy* drag = m_select.Drag();
    if (!drag || m_dragBackground.isNull()) {
        OnDraw(painter, event->rect());
        return;
    }
    painter.drawImage(QPoint(0, 0), m_dragBackground);
    if (const std::optional<QPoint> by = drag->MovedBy())
        painter.drawImage(m_dragLayerAt + *by, m_dragLayer);
    // The frame the drag leaves when the button is released.
    DrawDragFrame(painter, drag->Outline());
}

void CChildView::DrawDragFrame(QPainter& painter, const Rect& outline)
{
    // The mouse may have gone up or left of the starting point, which leaves the edges swapped.
    Rect frame = outline;
    frame.Normalize();
    // A one-pixel pen is centred on its path, so the half pixels keep the line inside the frame:
    // left 10 and width 10 give a path from 10.5 to 19.5, which covers pixels 10 to 19.
    const QRectF box(frame.left + 0.5, frame.top + 0.5, double(frame.Width()) - 1.0, double(frame.Height()) - 1.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(box);
}

void CChildView::OnDraw(QPainter& target, const QRect& clip)
{
    MEV_CLASS::MevMemDC buffer(target, clip);
    DrawBackdrop(buffer.Painter(), clip);
    std::vector<const QSO*> group;
    RenderCard(m_design, buffer.Painter(), CanvasRendering(group));
}

void CChildView::DrawBackdrop(QPainter& painter, const QRect& area) const
{
    {
        Dc dc(painter);
        dc.FillSolidRect(Rect::FromQRect(area), kBackground);
        DrawCardGrid(dc);
    }
    DrawSideName(painter);
}

void CChildView::DrawSideName(QPainter& painter) const
{
    if (!m_design.HasBack())
        return;
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kMargin * 3 / 4);
    painter.setFont(font);
    painter.setPen(ColorFromRef(kGridColor).darker(160));
    const QSize card = m_design.CardSize();
    painter.drawText(QRect(0, card.height(), card.width(), kMargin), Qt::AlignLeft | Qt::AlignVCenter,
                     SideName(m_design.ShownSide()));
    painter.restore();
}

RenderOptions CChildView::CanvasRendering(std::vector<const QSO*>& group) const
{
    // The side shown with its guide picture, which only the canvas draws.
    RenderOptions options;
    const int index = m_session.PreviewContact();
    if (index >= 0) {
        const Qsos& log = m_session.Log();
        const int rows = DesignContactRows(m_design, m_design.ShownSide());
        group.clear();
        for (int i = index; i < std::min(log.GetCount(), index + rows); ++i)
            group.push_back(&log.GetAt(i));
        // Drawn as printed, but with the outlines and selection marks of design time.
        options = PrintedCard(GroupContacts(group, rows).front(), &m_session.Station());
        options.printing = false;
    }
    options.side = m_design.ShownSide();
    options.guide = true;
    return options;
}

// Draws grid lines every 100 canvas pixels, then the border and the centre lines over them. The
// spacing does not follow the zoom, and the pen and background colour are put back at the end.
void CChildView::DrawCardGrid(Dc& dc) const
{
    const int w = m_design.CardSize().width();
    const int h = m_design.CardSize().height();
    const COLORREF oldBack = dc.SetBkColor(0xFFFFFF);
    const Pen oldPen = dc.SelectPen({PS_DOT, 1, kGridColor});
    auto line = [&dc](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    // Starts at 100 and stops short of the width, so no grid line falls on the border: a width of
    // 1100 gives lines at 100 to 1000.
    for (int x = 100; x < w; x += 100)
        line(x, 0, x, h);
    for (int y = 100; y < h; y += 100)
        line(0, y, w, y);

    dc.SelectPen({PS_SOLID, 1, kGridColor});
    dc.MoveTo(0, 0);
    dc.LineTo(w, 0);
    dc.LineTo(w, h);
    dc.LineTo(0, h);
    dc.LineTo(0, 0);

    dc.SelectPen({PS_DASH, 1, kGridColor});
    line(w / 2, 0, w / 2, h);
    line(0, h / 2, w, h / 2);

    dc.SelectPen(oldPen);
    dc.SetBkColor(oldBack);
}

void CChildView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The right-click menu acts on what was clicked: an element outside the selection
        // becomes the selection.
        const CControlTracker& list = m_design.Elements();
        const CControlRect* hit = list.HitElement(event->position().toPoint());
        if (hit && !list.IsSelected(hit))
            m_design.SelectOnly(hit);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_mousePosition = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    if (m_tool) {
        InsertAt(m_mousePosition, event->modifiers());
        if (m_drawing)
            return;
    } else {
        m_select.Press(m_mousePosition, event->modifiers());
    }
    BeginDragFeedback();
    if (!m_select.Drag())
        EndDrag(false);
}

void CChildView::InsertAt(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const InsertTool& insert = std::exchange(m_tool, nullptr)->insert;
    // The field the user chose belongs to the tool that asked for it, not to a tool chosen later.
    const QString logField =
        insert.choosesLogField ? std::exchange(m_logField, {}) : QString::fromLatin1(insert.logField);
    const int tool = insert.element;
    const ElementFactory& factory = m_design.Factory();
    auto made = logField.isEmpty()
                    ? factory.CreateForTool(tool, point, m_design.Zoom(), m_design.CardSize(), m_design.NextSerial())
                    : factory.CreateLogField(logField, point, m_design.Zoom());
    if (made.empty())
        return;
    if (made.size() == 1)
        made.front()->m_rect = SettleInGrid(m_design.Elements(), *made.front(), made.front()->m_rect, point);
    m_insertStep = std::make_unique<InsertStepCommand>(m_design, std::move(made), insert.step.Translated());
    m_propertiesAfterDrag = OpensSheetWhenCreated(tool) ? m_insertStep->Inserted().front() : nullptr;
    if (m_insertStep->Inserted().size() == 1)
        m_drawing = Drawing{m_insertStep->Inserted().front(), point, point};
    else
        m_select.Press(point, modifiers);
}

void CChildView::FinishDrawing(bool cancelled)
{
    const Drawing drawing = *std::exchange(m_drawing, std::nullopt);
    if (drawing.started && !cancelled) {
        Rect drawn{drawing.from.x(), drawing.from.y(), drawing.to.x(), drawing.to.y()};
        // A line runs from its rectangle's first corner to the second, so it keeps the direction
        // it was drawn in.
        if (drawing.element->_nType != enumLine)
            drawn.Normalize();
        drawn = SettleInGrid(m_design.Elements(), *drawing.element, drawn, Centre(drawn));
        PushRectChanges({{drawing.element, drawing.element->m_rect, drawn}}, tr("Draw"));
    }
    EndDrag(false);
    update();
}

void CChildView::BeginDragFeedback()
{
    const DragStrategy* drag = m_select.Drag();
    if (!drag)
        return;
    if (const std::optional<Qt::CursorShape> cursor = drag->Cursor())
        setCursor(*cursor);
    else
        unsetCursor();
    // The card without what the drag carries along, painted once; every step of the drag only
    // adds the moving elements and the frame on top.
    const qreal ratio = devicePixelRatioF();
    m_dragBackground = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_dragBackground.setDevicePixelRatio(ratio);
    QPainter painter(&m_dragBackground);
    MEV_CLASS::MevMemDC buffer(painter, rect());
    DrawBackdrop(buffer.Painter(), rect());
    std::vector<const QSO*> group;
    RenderOptions still = CanvasRendering(group);
    if (drag->MovedBy()) {
        m_carried = CarriedBySelection(m_design.Elements());
        still.elements = RenderOptions::Elements::Unselected;
        still.carried = m_carried;
        DrawMovingLayer(*drag);
    }
    RenderCard(m_design, buffer.Painter(), still);
    update();  // the drag's frame shows from the press on
}

void CChildView::DrawMovingLayer(const DragStrategy& drag)
{
    // The moving elements, with their selection marks, drawn once on a clear layer that every
    // step of the drag only shifts: a group of hundreds of elements follows the mouse at once.
    // The layer holds the window and a good way around it, where the group may come from.
    const Rect frame = drag.Outline();
    QRect area = QRect(QPoint(frame.left, frame.top), QSize(frame.Width(), frame.Height())).normalized();
    area = area.intersected(rect().adjusted(-kDragReach, -kDragReach, kDragReach, kDragReach));
    const qreal ratio = devicePixelRatioF();
    m_dragLayerAt = area.topLeft();
    m_dragLayer = QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_dragLayer.setDevicePixelRatio(ratio);
    m_dragLayer.fill(Qt::transparent);
    QPainter painter(&m_dragLayer);
    painter.translate(-area.topLeft());
    std::vector<const QSO*> group;
    RenderOptions moving = CanvasRendering(group);
    moving.elements = RenderOptions::Elements::Selected;
    moving.carried = m_carried;
    RenderCard(m_design, painter, moving);
}

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePosition = event->position().toPoint();
    if (m_drawing) {
        m_drawing->to = m_mousePosition;
        if ((m_drawing->to - m_drawing->from).manhattanLength() >= QApplication::startDragDistance())
            m_drawing->started = true;
        update();
        return;
    }
    if (m_select.Drag()) {
        m_select.DragTo(m_mousePosition);
        update();
        return;
    }
    UpdateHoverCursor();
}

// The first element in the list that accepts the hit sets the cursor through the CursorHost
// interface; if none does, the canvas falls back to its default cursor.
void CChildView::UpdateHoverCursor()
{
    for (const auto& element : m_design.Elements().Elements()) {
        if (element->SetHitCursor(this, element->HitTest(m_mousePosition)))
            return;
    }
    unsetCursor();
}

void CChildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mousePosition = event->position().toPoint();
    if (m_drawing) {
        m_drawing->to = m_mousePosition;
        FinishDrawing(false);
        return;
    }
    m_select.DragTo(m_mousePosition);
    EndDrag(false);
}

void CChildView::keyPressEvent(QKeyEvent* event)
{
    const CControlTracker& list = m_design.Elements();
    if (m_drawing) {
        // Escape keeps the new element at its creation size, as a plain click leaves it.
        if (event->key() == Qt::Key_Escape)
            FinishDrawing(true);
        return;
    }
    if (m_select.Drag()) {
        if (event->key() == Qt::Key_Escape)
            EndDrag(true);
        return;
    }
    // The arrow keys move the selection by one canvas pixel, with Shift by ten; a burst of
    // presses is one step of the history. With nothing selected they scroll the window.
    const int step = (event->modifiers() & Qt::ShiftModifier) ? kNudgeFar : kNudgeNear;
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left: by = {-step, 0}; break;
    case Qt::Key_Right: by = {step, 0}; break;
    case Qt::Key_Up: by = {0, -step}; break;
    case Qt::Key_Down: by = {0, step}; break;
    default: break;
    }
    if (by.isNull() || list.Selection().empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::vector<RectChange> changes = WithGridContents(list, MoveSelection(list, by.x(), by.y()));
    if (!changes.empty())
        m_design.UndoStack().push(new NudgeCommand(m_design, std::move(changes), m_services.clock()));
}

void CChildView::focusOutEvent(QFocusEvent* event)
{
    // Another window took the mouse and keyboard: the drag is lost, as a lost capture is.
    if (m_drawing)
        FinishDrawing(true);
    else if (m_select.Drag())
        EndDrag(true);
    QWidget::focusOutEvent(event);
}

void CChildView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts exactly one local file; dropEvent makes the same test again before it hands the path
    // to the file commands.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void CChildView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    emit fileDropped(urls.front().toLocalFile(), event->position().toPoint());
}

void CChildView::DropDragFeedback()
{
    m_dragBackground = QImage();
    m_dragLayer = QImage();
    m_carried.clear();
    update();
}

void CChildView::EndDrag(bool cancelled)
{
    // The drag's frame and layers go before the design says it changed, so the repaint shows the
    // card as it now is.
    DropDragFeedback();
    if (cancelled) {
        m_select.Cancel();
    } else {
        DragStep step = m_select.Finish();
        PushRectChanges(std::move(step.changes), step.text);
    }
    UpdateHoverCursor();
    if (const CControlRect* created = std::exchange(m_propertiesAfterDrag, nullptr))
        ShowProperties(created);
    if (m_insertStep)
        m_design.UndoStack().push(m_insertStep.release());
}

// With a step open, the command is already a child of it and is deleted with it, so only its redo
// has to run here. Otherwise push runs redo and takes ownership. A command made without the parent
// would leak in the first case.
void CChildView::Perform(QUndoCommand* command)
{
    if (m_insertStep)
        command->redo();
    else
        m_design.UndoStack().push(command);
}

void CChildView::PushRectChanges(std::vector<RectChange> changes, const QString& text)
{
    // No changes, no command: a click that moves nothing leaves no empty step on the history.
    if (!changes.empty())
        Perform(new SetRectsCommand(m_design, std::move(changes), text, m_insertStep.get()));
}

void CChildView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const CControlRect* target = m_design.Elements().HitElement(event->position().toPoint());
    if (!target)
        return;
    m_design.SelectOnly(target);
    ShowProperties(target);
}

void CChildView::ShowProperties(const CControlRect* element)
{
    if (!element)
        return;
    // The sheet edits a copy; the element changes only through a command, so the change is one
    // step of the history.
    ControlProperties edited = element->_Properties;
    const std::vector<QUERY> queries{AdifQuery(m_session.Log())};
    std::unique_ptr<PropertySheet> sheet =
        MakePropertySheet(element->_nType, edited, queries, *m_services.propDialogs, *m_services.prompts, this);
    if (!sheet)
        return;
    const bool confirmed = m_services.runSheet(*sheet);
    sheet.reset();

    using State = ChangePropertiesCommand::State;
    const State before = State::Of(*element);
    State after = before;
    std::optional<QString> problem;
    if (confirmed) {
        auto confirmation = ChangePropertiesCommand::Confirm(m_design, *element, edited);
        after = std::move(confirmation.after);
        problem = std::move(confirmation.problem);
    } else if (edited.lf != before.record.lf || edited.ImagePath != before.record.ImagePath) {
        // A font chosen with a Font button and a picture chosen with the browse button are taken
        // at once, even when the sheet is then cancelled; they still are a change to save.
        after.record.lf = edited.lf;
        after.record.ImagePath = edited.ImagePath;
    } else {
        return;
    }
    Perform(
        new ChangePropertiesCommand(m_design, element, before, std::move(after), tr("Properties"), m_insertStep.get()));
    if (problem)
        m_services.prompts->Message(*problem, QCoreApplication::applicationName(), UserPrompts::Buttons::Ok,
                                    UserPrompts::Icon::Warning);
}
