/*
 * Feeds the table of contacts from two vectors: the log indexes of the rows shown, and one check
 * flag for each contact of the log. A filter or a sort replaces the first vector alone, through
 * SetRows, so the flags, looked up by log index, outlast both. The view reads through data() and
 * sets a check through setData(); new rows and new checks end in checksChanged, on which the
 * dialog counts again. The log is held by reference and the flags are sized once, so it must
 * outlive the model and keep its contacts in place.
 */
#include "ContactTableModel.h"

#include "qso/ContactSelection.h"
#include "qso/Qsos.h"

#include <QLocale>

#include <algorithm>

namespace {
// Translated where shown, by tr() of the model: the marks file them under its context.
// clang-format off
const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("ContactTableModel", "Call"),     QT_TRANSLATE_NOOP("ContactTableModel", "Date"),
    QT_TRANSLATE_NOOP("ContactTableModel", "UTC"),      QT_TRANSLATE_NOOP("ContactTableModel", "Band"),
    QT_TRANSLATE_NOOP("ContactTableModel", "Mode"),     QT_TRANSLATE_NOOP("ContactTableModel", "RST"),
    QT_TRANSLATE_NOOP("ContactTableModel", "QSL Sent"), QT_TRANSLATE_NOOP("ContactTableModel", "QSL Rcvd"),
    QT_TRANSLATE_NOOP("ContactTableModel", "QSL Via"),
};
// clang-format on

// A date and time sort as the log writes them, YYYYMMDD and HHMM[SS]; the shown 15Mar2024 would
// sort by day.
QString DateKey(const QSO& contact) { return contact.Field(u"QSO_DATE") + u' ' + contact.Field(u"TIME_ON"); }
}  // namespace

ContactTableModel::ContactTableModel(const Qsos& qsos, QObject* parent)
    : QAbstractTableModel(parent), m_qsos(qsos), m_checked(size_t(qsos.GetCount()), 1)
{
}

void ContactTableModel::SetRows(std::vector<int> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    // Sent though no flag changed: other rows shown mean another set of checked contacts to print.
    emit checksChanged();
}

void ContactTableModel::SortByColumn(int column, Qt::SortOrder order)
{
    std::vector<QString> keys(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QSO& contact = m_qsos.GetAt(m_rows[i]);
        // Made once a row, not in every comparison; the upper case makes the sort ignore case.
        keys[i] = column == Date ? DateKey(contact) : Text(contact, column).toUpper();
    }
    std::vector<size_t> positions(m_rows.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    // Positions are sorted, as the keys lie by position: rows {7, 2, 5} with keys K1A, DL1, G3X
    // give positions {1, 2, 0} and so rows {2, 5, 7}.
    std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
        // Descending swaps the operands; negating the comparison would call equal keys less than
        // each other, which stable_sort does not allow.
        return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    std::vector<int> sorted;
    sorted.reserve(m_rows.size());
    for (size_t i : positions)
        sorted.push_back(m_rows[i]);
    SetRows(std::move(sorted));
}

// The pointers lead into the log itself, so they hold only while its contacts stay where they are.
std::vector<const QSO*> ContactTableModel::CheckedShown() const
{
    std::vector<const QSO*> contacts;
    for (int row : m_rows)
        if (m_checked[size_t(row)])
            contacts.push_back(&m_qsos.GetAt(row));
    return contacts;
}

int ContactTableModel::CheckedShownCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [this](int row) { return m_checked[size_t(row)] != 0; }));
}

// Contacts the filter hides keep their flags.
void ContactTableModel::CheckShown(bool checked)
{
    for (int row : m_rows)
        m_checked[size_t(row)] = checked;
    // Without rows the last row would be -1, which gives no valid index.
    if (!m_rows.empty())
        emit dataChanged(index(0, Call), index(int(m_rows.size()) - 1, Call), {Qt::CheckStateRole});
    emit checksChanged();
}

int ContactTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ContactTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ContactTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const int contact = m_rows[size_t(index.row())];
    if (role == Qt::CheckStateRole && index.column() == Call)
        return m_checked[size_t(contact)] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole)
        return Text(m_qsos.GetAt(contact), index.column());
    return {};
}

bool ContactTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != Call || index.row() >= int(m_rows.size()))
        return false;
    // Goes through m_rows to the contact's own flag, since a sort can put the contact in another
    // row.
    m_checked[size_t(m_rows[size_t(index.row())])] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checksChanged();
    return true;
}

Qt::ItemFlags ContactTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Call)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ContactTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bound keeps kHeaders, which has one caption for each of the nine columns, from being
    // read past its end.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tr(kHeaders[section]);
}

QString ContactTableModel::Text(const QSO& contact, int column) const
{
    switch (column) {
    case Call: return contact.Call;
    case Date: {
        // The dialog's dates are the user's; the card prints its own form (15Mar2024).
        const QDate day = QsoDate(contact);
        // A date that cannot be read shows as the contact holds it.
        return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : contact.Date;
    }
    case Time: return contact.Time;
    case Band: return contact.Field(u"BAND");
    case Mode: return contact.Mode;
    case Rst: return contact.RstSent;
    case QslSent: return contact.Field(u"QSL_SENT");
    case QslRcvd: return contact.Field(u"QSL_RCVD");
    case QslVia: return contact.Field(u"QSL_VIA");
    default: return {};
    }
}
