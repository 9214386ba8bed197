#pragma once
// What Print Qsos to QSLs prints, asked before the printer is: the loaded contacts in a table
// with a check box each, filtered ("Not yet sent", a date range, a call search) and ordered ("As
// in the log", "By call sign", "Bureau order", or by a column's header); where the cards go
// (the card stock, found by a search among some two thousand and offered only where its cells
// take the design's face, the start position on a partly used sheet, whether cards are fitted into the
// printer's printable area, the printer offsets and a calibration page to find them, whether
// blank cards fill the rest of the last sheet);
// which sides of the cards print ("Front", "Back" onto cards whose fronts came printed, "Both
// sides") and, for both, whether the printer turns the sheets itself (about which edge) or the
// user puts them back for the backs (the printer putting them face down or up), with the backs'
// own offsets; whether contacts with one station share a card; how the cards go out (for the log
// of sent cards). It counts the cards and pages, and prints exactly the checked contacts shown, in
// the order shown.

#include "ContactChoice.h"
#include "document/PrintRunOptions.h"
#include "print/CardStockList.h"
#include "print/CardStocks.h"
#include "print/StockSearch.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class ContactTableModel;
class Qsos;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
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
    // The design's sides as the dialog offers them: a design without a back prints its front only.
    // rows: how many contacts a card can show for each choice of sides (DesignContactRows).
    struct DesignSides {
        bool hasBack = false;
        std::array<int, 3> rows{1, 1, 1};
    };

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
    // The design's sides, with the sides chosen to start with (the front where it has no back).
    void SetDesignSides(const DesignSides& sides, Sides initial);
    // What the printer makes of a stock's paper (its PDF page), for the note on fitting the cards
    // and on paper the printer cannot take. Unset: the PDF page's own printable area.
    void SetPaperCheck(std::function<PaperCheck(const QPageLayout&)> check);

private:
    QWidget* MakeContactsPart(const Qsos& qsos);
    QWidget* MakeCardsPart(const PrintRunOptions& initial);
    void ShowContacts();
    // The sheet's choices the layout leaves open: the start position and filling the last sheet.
    void ShowSheetChoices();
    // The choices of a run of both sides, offered only for one, and the contacts a card shows.
    void ShowSidesChoices();
    void MakeSidesRows(QFormLayout& form, QWidget* part, const PrintRunOptions& initial);
    // The contacts a card can show with the sides chosen.
    int DesignRows() const;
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
    DesignSides m_sides;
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
    QLabel* m_rowsNote = nullptr;
    QFormLayout* m_cardsForm = nullptr;
    QComboBox* m_sidesBox = nullptr;
    QWidget* m_bothRow = nullptr;
    QComboBox* m_twoSided = nullptr;
    QComboBox* m_flip = nullptr;
    QComboBox* m_faceDown = nullptr;
    QWidget* m_backOffsetsRow = nullptr;
    QDoubleSpinBox* m_backOffsetX = nullptr;
    QDoubleSpinBox* m_backOffsetY = nullptr;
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
