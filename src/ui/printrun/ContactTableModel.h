#pragma once
// The loaded contacts as the print-run dialog lists them: the contacts a filter lets through, in
// the order chosen, each with a check box that says whether it is printed. The list holds only
// the contacts' numbers and one check per contact, and draws only the rows on screen, so that a
// log of 200,000 contacts opens at once.
//
// A check belongs to its contact, not to its row: filtering or sorting keeps it.

#include <QAbstractTableModel>

#include <vector>

class Qsos;
struct QSO;

class ContactTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Call, Date, Time, Band, Mode, Rst, QslSent, QslRcvd, QslVia, ColumnCount };

    // Every contact checked; none shown until SetRows.
    explicit ContactTableModel(const Qsos& qsos, QObject* parent = nullptr);

    // The contacts shown, by their index in the list, in the order shown.
    void SetRows(std::vector<int> rows);
    const std::vector<int>& Rows() const { return m_rows; }
    // Sorts the rows shown by a column; rows alike keep their order.
    void SortByColumn(int column, Qt::SortOrder order);

    // The checked contacts among those shown, in the order shown.
    std::vector<const QSO*> CheckedShown() const;
    int CheckedShownCount() const;
    // Checks or clears every contact shown.
    void CheckShown(bool checked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A check changed, by a click or for every row shown.
    void checksChanged();

private:
    QString Text(const QSO& contact, int column) const;

    const Qsos& m_qsos;
    std::vector<int> m_rows;
    std::vector<char> m_checked;  // per contact
};
