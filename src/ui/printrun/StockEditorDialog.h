#pragma once
// The user's own card stocks: a list of them beside the fields of the one chosen (name, paper,
// cell size, columns and rows, margins, pitch, turned, kind) and a preview of its page with the
// cells numbered as they print. A new stock starts as a copy of any stock, built-in or one's
// own. OK is offered only while every stock prints and the one shown takes the design's face;
// what is wrong is said below the fields.

#include "print/CardStockList.h"
#include "print/StockFit.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class StockPreview;

class StockEditorDialog : public QDialog {
    Q_OBJECT

public:
    // stocks: every stock, whose own ones are edited; current: the stock to show first; faceMm:
    // the design's face.
    StockEditorDialog(const CardStockList& stocks, const QString& current,
                      const QSizeF& faceMm = StockFit::CardFaceMm(), QWidget* parent = nullptr);

    const std::vector<CardStock>& OwnStocks() const { return m_own; }
    // The own stock shown last; empty when none is.
    QString CurrentName() const;

private:
    QWidget* MakeFields();
    void ShowList();
    void ShowStock(int row);
    void ReadFields();
    void ShowProblem();
    void AddCopy();
    void Remove();

    std::vector<CardStock> m_builtIn;
    std::vector<CardStock> m_own;
    QSizeF m_faceMm;
    int m_row = -1;
    bool m_showing = false;

    QListWidget* m_list = nullptr;
    QComboBox* m_copyFrom = nullptr;
    QPushButton* m_remove = nullptr;
    QWidget* m_fields = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_paper = nullptr;
    QCheckBox* m_landscape = nullptr;
    QDoubleSpinBox* m_pageWidth = nullptr;
    QDoubleSpinBox* m_pageHeight = nullptr;
    QDoubleSpinBox* m_cellWidth = nullptr;
    QDoubleSpinBox* m_cellHeight = nullptr;
    QSpinBox* m_columns = nullptr;
    QSpinBox* m_rows = nullptr;
    QDoubleSpinBox* m_marginLeft = nullptr;
    QDoubleSpinBox* m_marginTop = nullptr;
    QDoubleSpinBox* m_pitchAcross = nullptr;
    QDoubleSpinBox* m_pitchDown = nullptr;
    QCheckBox* m_turned = nullptr;
    QComboBox* m_kind = nullptr;
    StockPreview* m_preview = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};
