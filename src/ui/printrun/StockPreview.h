#pragma once
// A card stock's page drawn small: the paper, and each cell outlined and numbered in printing
// order, with a line along the card's top edge so that a turned card shows as turned.

#include "document/CardStock.h"

#include <QWidget>

class StockPreview : public QWidget {
    Q_OBJECT

public:
    explicit StockPreview(QWidget* parent = nullptr);

    void SetStock(const CardStock& stock);
    QSize sizeHint() const override { return {260, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardStock m_stock;
};
