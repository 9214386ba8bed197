#include "ChildView.h"

#include "DesignSettings.h"
#include "MevMemDC.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"
#include "platform/CommandIds.h"
#include "platform/Dc.h"
#include "platform/DialogPrompts.h"
#include "qso/AdifLoad.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>

CChildView::CChildView(QWidget* parent)
    : QWidget(parent), m_dialogPrompts(std::make_unique<DialogPrompts>(this)), m_prompts(m_dialogPrompts.get())
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted from the off-screen buffer; no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_design, &Design::changed, this, &CChildView::OnDesignChanged);
}

CChildView::~CChildView() = default;

void CChildView::OnDesignChanged()
{
    updateGeometry();
    update();
    emit commandStatesChanged();
}

QSize CChildView::sizeHint() const { return m_design.CardSize() + QSize(20, 20); }

void CChildView::OpenLastDesign()
{
    const QString path = DesignSettings::LastFileOpened();
    if (path.isEmpty())
        return;
    QString error;
    if (!OpenDesign(path, &error))
        emit statusMessage(error);
}

bool CChildView::OpenDesign(const QString& path, QString* error)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> failure = m_design.Load(path);
    QGuiApplication::restoreOverrideCursor();
    if (failure) {
        *error = *failure;
        return false;
    }
    DesignSettings::SetLastFileOpened(path);
    return true;
}

void CChildView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    OnDraw(painter, event->rect());
}

void CChildView::OnDraw(QPainter& target, const QRect& clip)
{
    MEV_CLASS::MevMemDC buffer(target, clip);
    {
        Dc dc(buffer.Painter());
        dc.FillSolidRect(Rect::FromQRect(clip), kBackground);
        DrawCardGrid(dc);
    }
    RenderCard(m_design, buffer.Painter(), RenderOptions{});
}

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

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePosition = event->position().toPoint();
    for (const auto& element : m_design.Elements().Elements()) {
        if (element->SetHitCursor(this, element->HitTest(m_mousePosition)))
            return;
    }
    unsetCursor();
}

bool CChildView::HandlesCommand(int id) const
{
    switch (id) {
    case cmd::ZoomIn:
    case cmd::ZoomOut:
    case cmd::EditUndo:
    case cmd::EditRedo:
    case cmd::LoadQsosAdif:
    case cmd::PrintQsos:
        return true;
    default:
        return false;
    }
}

void CChildView::OnCommand(int id)
{
    switch (id) {
    case cmd::ZoomIn: m_design.SetZoom(2); break;
    case cmd::ZoomOut: m_design.SetZoom(1); break;
    case cmd::EditUndo: m_design.UndoStack().undo(); break;
    case cmd::EditRedo: m_design.UndoStack().redo(); break;
    case cmd::LoadQsosAdif: OnLoadQsosAdif(); break;
    default: break;
    }
}

void CChildView::UpdateCommand(int id, CommandState& state) const
{
    const QUndoStack& history = m_design.UndoStack();
    switch (id) {
    case cmd::EditUndo:
        state.enabled = history.canUndo();
        state.text = state.enabled ? tr("Undo %1").arg(history.undoText()) : tr("Undo");
        break;
    case cmd::EditRedo:
        state.enabled = history.canRedo();
        state.text = state.enabled ? tr("Redo %1").arg(history.redoText()) : tr("Redo");
        break;
    case cmd::PrintQsos: state.enabled = m_Qsos.GetCount() > 0; break;
    default: break;
    }
}

void CChildView::OnLoadQsosAdif()
{
    const QString path = m_prompts->OpenFileName(tr("Open"), m_documentsFolder,
                                                 QStringLiteral("ADIF (*.ADI *.adi);;All Files (*)"));
    if (path.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const AdifLoadResult result = LoadAdifInto(m_Qsos, path);
    QGuiApplication::restoreOverrideCursor();
    m_prompts->Message(result.message, QCoreApplication::applicationName(), UserPrompts::Buttons::Ok,
                       result.ok ? UserPrompts::Icon::Information : UserPrompts::Icon::Error);
    emit commandStatesChanged();
}
