#pragma once
// The drags of the select tool, one small strategy each, from the button press to its release:
// moving the selected group, resizing one element from a handle, and the rubber band. A strategy
// follows the mouse and says what the canvas shows meanwhile; it changes nothing in the design
// until it is finished, so a drag that is cancelled leaves nothing behind.

#include "model/ControlTracker.h"
#include "platform/RectTracker.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <Qt>
#include <optional>
#include <vector>

class Design;

// What a finished drag changes: the rectangles, as one step of the history of that name; no
// change at all is no step.
struct DragStep {
    std::vector<RectChange> changes;
    QString text;
};

class DragStrategy {
    Q_DECLARE_TR_FUNCTIONS(DragStrategy)

public:
    virtual ~DragStrategy() = default;

    virtual void DragTo(QPoint point) = 0;
    // The frame the drag shows where the mouse has taken it.
    virtual Rect Outline() const = 0;
    // The cursor while the drag runs; none for the arrow.
    virtual std::optional<Qt::CursorShape> Cursor() const = 0;
    // How far the selected elements have gone, for the drag that carries them; none for a drag
    // that leaves them where they are until it is finished.
    virtual std::optional<QPoint> MovedBy() const { return std::nullopt; }
    // The drag ends where the mouse left it.
    virtual DragStep Finish(Design& design) = 0;
};

// The selected elements move together, dragged by a frame around all of them; a QSO grid takes
// the fields lying in it along, and fields put down in a grid settle in it.
class MoveStrategy : public DragStrategy {
public:
    // The frame is this much larger than the group on every side.
    static constexpr int kGroupFrame = 5;

    // The selection must not be empty.
    MoveStrategy(const CControlTracker& list, QPoint from);

    void DragTo(QPoint point) override { m_frame.TrackTo(point); }
    Rect Outline() const override { return m_frame.m_rect; }
    std::optional<Qt::CursorShape> Cursor() const override { return Qt::PointingHandCursor; }
    std::optional<QPoint> MovedBy() const override;
    DragStep Finish(Design& design) override;

private:
    // The smallest rectangle holding every selected element.
    Rect m_group;
    CRectTracker m_frame;
};

// One element's handle follows the mouse: the element is never turned inside out and never made
// smaller than its minimum size.
class ResizeStrategy : public DragStrategy {
public:
    // `handle` is the element's hit code at the point, one of its eight handles.
    ResizeStrategy(const CControlRect& element, QPoint from, int handle);

    void DragTo(QPoint point) override { m_sized.TrackTo(point); }
    Rect Outline() const override { return m_sized.m_rect; }
    std::optional<Qt::CursorShape> Cursor() const override;
    DragStep Finish(Design& design) override;

private:
    const CControlRect& m_element;
    CRectTracker m_sized;
};

// A band from the press to the mouse, drawn either way; finished, it adds every element lying
// wholly inside it to the selection.
class RubberBandStrategy : public DragStrategy {
public:
    explicit RubberBandStrategy(QPoint from);

    void DragTo(QPoint point) override { m_band.TrackTo(point); }
    Rect Outline() const override { return m_band.m_rect; }
    std::optional<Qt::CursorShape> Cursor() const override { return std::nullopt; }
    DragStep Finish(Design& design) override;

private:
    CRectTracker m_band;
};
