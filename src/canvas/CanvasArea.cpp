#include "CanvasArea.h"

#include "ChildView.h"

CanvasArea::CanvasArea(CChildView* view, QWidget* parent) : QScrollArea(parent), m_view(view)
{
    setFrameShape(QFrame::NoFrame);
    // The canvas fills a larger window and never gets smaller than the card and its margin.
    setWidgetResizable(true);
    setWidget(view);
    setFocusProxy(view);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, ColorFromRef(CChildView::kBackground));
    viewport()->setPalette(palette);
}
