#pragma once
// The list windows of the design's grid elements. A grid is shown as a real list in report view,
// a child of the canvas lying over the element's rectangle; the design keeps the grid's columns
// and knows nothing of the window. On every change of the design the lists follow: one is made
// for each grid that appears (loaded, inserted, brought back by undo), moved to its grid's
// rectangle at the current zoom, and closed when its grid leaves the card.

#include <QObject>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>

class Design;
class GridControl;
class QTableWidget;

class GridWidgets : public QObject {
    Q_OBJECT
public:
    GridWidgets(const Design& design, QWidget& canvas);
    ~GridWidgets() override;

    // Makes, places and closes the lists to match the design.
    void Sync();

private:
    struct Shown {
        // The grid's serial number: a grid made later at the address of a deleted one has
        // another, and gets a list of its own columns.
        std::int32_t serial;
        std::unique_ptr<QTableWidget> list;
    };

    std::unique_ptr<QTableWidget> MakeList(const GridControl& grid) const;

    const Design& m_design;
    QWidget& m_canvas;
    std::map<const GridControl*, Shown> m_lists;
};
