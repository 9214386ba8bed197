#include "GridWidgets.h"

#include "document/Design.h"
#include "fields/GridControl.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {
// The list column formats a column record stores: 0 left, 1 right, 2 centre.
Qt::Alignment ColumnAlignment(std::int32_t format)
{
    switch (format & 3) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
}  // namespace

GridWidgets::GridWidgets(const Design& design, QWidget& canvas) : m_design(design), m_canvas(canvas)
{
    connect(&design, &Design::changed, this, &GridWidgets::Sync);
    Sync();
}

GridWidgets::~GridWidgets() = default;

void GridWidgets::Sync()
{
    std::map<const GridControl*, Shown> kept;
    for (const auto& element : m_design.Elements().Elements()) {
        const auto* grid = dynamic_cast<const GridControl*>(element);
        if (!grid)
            continue;
        // Only grids found in the design are looked at; a key left over from a grid that is
        // gone is never followed.
        auto found = m_lists.find(grid);
        Shown shown;
        if (found != m_lists.end() && found->second.serial == grid->_nID)
            shown = std::move(found->second);
        else
            shown = {grid->_nID, MakeList(*grid)};
        Rect place = grid->m_rect;
        place.Normalize();
        shown.list->setGeometry(place.ToQRect());
        kept.emplace(grid, std::move(shown));
    }
    // The lists of grids no longer on the card close here.
    m_lists = std::move(kept);
}

std::unique_ptr<QTableWidget> GridWidgets::MakeList(const GridControl& grid) const
{
    const auto columns = int(grid.m_arrColumns.size());
    auto list = std::make_unique<QTableWidget>(1, columns, &m_canvas);
    list->setObjectName(QStringLiteral("grid %1").arg(grid._nID));
    list->verticalHeader()->hide();
    list->setShowGrid(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setStretchLastSection(false);
    list->horizontalHeader()->setHighlightSections(false);
    // The widths are the grid's stored ones; the list has no way to hand a changed width back.
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < columns; ++i) {
        const ColumnProperties& column = grid.m_arrColumns[std::size_t(i)];
        auto header = std::make_unique<QTableWidgetItem>(column.Title);
        header->setTextAlignment(ColumnAlignment(column.HorzAlign));
        list->setHorizontalHeaderItem(i, header.release());
        list->setColumnWidth(i, column.Width);
    }
    GdiFont font;
    font.CreateFontIndirect(grid._Properties.lf);
    list->setFont(font.ToQFont());
    list->show();
    return list;
}
