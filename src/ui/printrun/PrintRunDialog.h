#pragma once
// What Print Qsos to QSLs prints, asked before the printer is: the loaded contacts in a table
// with a check box each, filtered ("Not yet sent", a date range, a call search) and ordered ("As
// in the log", "By call sign", "Bureau order", or by a column's header); where the cards go
// (the card stock, found by a search among some two thousand and offered only where its cells
// take the design's face, the start position on a partly used sheet, whether cards are fitted into the
// printer's printable area, the printer offsets and a calibration page to find them, whether
// blank cards fill the rest of the last sheet);
// whether contacts with one station share a card; how the cards go out (for the log of sent
// cards). It
// counts the cards and pages, and prints exactly the checked contacts shown, in the order shown.

#include "ContactChoice.h"
#include "document/PrintRunOptions.h"
#include "print/CardStockList.h"
#include "print/CardStocks.h"
#include "print/StockSearch.h"

#include <QDialog>

#include <functional>
#include <vector>

class ContactTableModel;
class Qsos;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPageLayout;
class QPushButton;
class QSpinBox;
class QTableView;
class SentViaBox;
struct QSO;
enum class QslRoute;

class PrintRunDialog : public QDialog {
    Q_OBJECT

public:
    // designRows: how many contacts the design's cards can show (its highest contact row).
    // initial: the options the dialog starts with (the printer offsets as last used).
    PrintRunDialog(const Qsos& qsos, int designRows, const PrintRunOptions& initial, QWidget* parent = nullptr);
    ~PrintRunDialog() override;

    PrintRunOptions Options() const;
    // The filter and order shown; SetChoice shows another, as a run left it.
    ContactChoice Choice() const;
    void SetChoice(const ContactChoice& choice);
    // The contacts to print: those checked among those shown, in the order shown.
    std::vector<const QSO*> Contacts() const;
    // How the cards go out, which the log of sent cards says; SetSentVia shows another.
    QslRoute SentVia() const;
    void SetSentVia(QslRoute via);

    // What the "Print Calibration Page..." button does with the options shown.
    void SetCalibration(std::function<void(const PrintRunOptions&)> print) { m_calibrate = std::move(print); }
    // What the "Export Pictures…" button next to Print does with the contacts and options
    // shown; the dialog stays open. Without it the button is hidden.
    void SetExportPictures(std::function<void()> exportPictures);

    // The stocks to choose from, the built-in ones until set, and the file "Edit stocks…" keeps
    // the user's own in.
    void SetStocks(CardStockList stocks, const QString& path);
    // The design's face in millimetres, which the stocks offered must take; the card's until set.
    void SetFace(const QSizeF& faceMm);
    // What the printer makes of a stock's paper (its PDF page), for the note on fitting the cards
    // and on paper the printer cannot take. Unset: the PDF page's own printable area.
    void SetPaperCheck(std::function<PaperCheck(const QPageLayout&)> check);

private:
    QWidget* MakeContactsPart(const Qsos& qsos);
    QWidget* MakeCardsPart(const PrintRunOptions& initial);
    void ShowContacts();
    // The sheet's choices the layout leaves open: the start position and filling the last sheet.
    void ShowSheetChoices();
    void SortByHeader(int column);
    void SortBy(int column, Qt::SortOrder order);
    void ShowSummary();
    void ShowStocks();
    // The stocks the search finds for the face, and why those found that do not fit are not
    // offered.
    void SearchStocks();
    void EditStocks();
    const CardStock& ChosenStock() const;
    // What the chosen stock's cards look like on the printer's paper; empty when they print whole.
    QString StockNote(bool* printable) const;

    const Qsos& m_qsos;
    int m_designRows;
    ContactTableModel* m_model = nullptr;
    QCheckBox* m_onlyUnsent = nullptr;
    QCheckBox* m_dateRange = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLineEdit* m_call = nullptr;
    QComboBox* m_order = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_layout = nullptr;
    CardStockList m_stocks;
    QString m_stocksPath;
    QString m_chosenStock;
    QSizeF m_faceMm;
    StockSearch m_search;
    QLineEdit* m_stockSearch = nullptr;
    QLabel* m_searchNote = nullptr;
    QCheckBox* m_fit = nullptr;
    QLabel* m_stockNote = nullptr;
    std::function<PaperCheck(const QPageLayout&)> m_checkPaper;
    QSpinBox* m_start = nullptr;
    QCheckBox* m_group = nullptr;
    QSpinBox* m_groupMax = nullptr;
    QCheckBox* m_fill = nullptr;
    QDoubleSpinBox* m_offsetX = nullptr;
    QDoubleSpinBox* m_offsetY = nullptr;
    SentViaBox* m_sentVia = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_export = nullptr;
    // The header column the rows are sorted by, -1 for the order box's order.
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::function<void(const PrintRunOptions&)> m_calibrate;
    std::function<void()> m_exportPictures;
};
