#pragma once
// The canvas inside a scrolling area: a window smaller than the card (zoom 2 is 1100 by 700
// pixels) shows scroll bars instead of cutting the card off. Only the view onto the canvas moves;
// the canvas's own coordinates stay those of the card.

#include <QScrollArea>

class CChildView;

class CanvasArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CanvasArea(CChildView* view, QWidget* parent = nullptr);
    CChildView* View() const { return m_view; }

private:
    CChildView* m_view;
};
