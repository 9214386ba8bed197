#include "ChildView.h"

#include "CardControlFactory.h"
#include "DesignSettings.h"
#include "MevMemDC.h"
#include "platform/CommandIds.h"
#include "model/ControlRect.h"
#include "platform/Archive.h"
#include "platform/Dc.h"
#include "platform/UserPrompts.h"
#include "qso/AdifLoad.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>

CChildView::CChildView(QWidget* parent)
    : QWidget(parent),
      m_Tracker(CardControlFactory::Instance()),
      m_dialogPrompts(std::make_unique<DialogPrompts>(this)),
      m_prompts(m_dialogPrompts.get())
{
    m_Tracker.m_pView = this;
    UpdateCardSize();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted from the off-screen buffer; no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CChildView::~CChildView() = default;

void CChildView::UpdateCardSize()
{
    m_nCardWidth = int(double(kCardWidth) * m_nZoom);
    m_nCardHeight = kCardHeight * m_nZoom;
    updateGeometry();
}

void CChildView::AdoptFileZoom(int zoom)
{
    // Only the number: the card and the stored rectangles stay as they are until the zoom is set.
    m_nZoom = zoom;
}

void CChildView::SetZoom(int zoom)
{
    m_nZoom = zoom;
    m_Tracker.SetZoomFactor(zoom);
    UpdateCardSize();
    update();
}

QSize CChildView::sizeHint() const { return QSize(m_nCardWidth + 20, m_nCardHeight + 20); }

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("The design %1 could not be opened: %2.").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = tr("The design %1 could not be read: %2.").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    file.close();

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    try {
        Archive ar(bytes);
        m_Tracker.Serialize(ar);
    } catch (const ArchiveError& e) {
        *error = tr("The design %1 is damaged: %2.").arg(QFileInfo(path).fileName(), e.Describe());
        ok = false;
    }
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        return false;

    // Designs are edited at the zoom they were stored at: 1.
    m_strFileName = path;
    SetZoom(1);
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
    Dc dc(buffer.Painter());
    dc.FillSolidRect(Rect::FromQRect(clip), kBackground);
    DrawCardGrid(dc);
    m_Tracker.Draw(dc, false);
}

void CChildView::DrawCardGrid(Dc& dc) const
{
    const int w = m_nCardWidth;
    const int h = m_nCardHeight;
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
    for (const auto& element : m_Tracker.m_arrRectangles) {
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
    case cmd::ZoomIn: SetZoom(2); break;
    case cmd::ZoomOut: SetZoom(1); break;
    case cmd::LoadQsosAdif: OnLoadQsosAdif(); break;
    default: break;
    }
}

void CChildView::UpdateCommand(int id, CommandState& state) const
{
    if (id == cmd::PrintQsos)
        state.enabled = m_Qsos.GetCount() > 0;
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
}
