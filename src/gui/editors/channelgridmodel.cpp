/*
 * Keeps one frequency string per grid row in m_cells and derives the number column from the row
 * index, so only setRows changes the row count and the other setters just overwrite text. The grid
 * rows passed to setCell and cell are 1-based and map to m_cells[row - 1], while model indexes
 * stay 0-based.
 */
#include "gui/editors/channelgridmodel.h"

#include <QApplication>
#include <QPalette>

void ChannelGridModel::setRows(int rows)
{
    beginResetModel();
    // A negative count gives zero rows; the row count changes, so this is a full model reset.
    m_cells = QStringList(qsizetype(std::max(rows, 0)));
    endResetModel();
}

void ChannelGridModel::setHeadings(const QString &number, const QString &frequency)
{
    m_numberHeading = number;
    m_frequencyHeading = frequency;
    Q_EMIT headerDataChanged(Qt::Horizontal, kNumberColumn, kFrequencyColumn);
}

void ChannelGridModel::setCells(const std::vector<QString> &cells)
{
    // Extra input cells are ignored and missing ones become empty; for example, 3 rows and 2 cells
    // leave row 3 as "".
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        m_cells[i] = std::size_t(i) < cells.size() ? cells[std::size_t(i)] : QString();
    // A single dataChanged covers the whole frequency column; it is skipped when there are no
    // rows, because index(-1, …) would be invalid.
    if (!m_cells.isEmpty())
        Q_EMIT dataChanged(index(0, kFrequencyColumn), index(rows() - 1, kFrequencyColumn));
}

void ChannelGridModel::setCell(int row, const QString &text)
{
    // Row 0, negative rows and rows past the end are ignored.
    if (row < 1 || row > rows())
        return;
    m_cells[row - 1] = text;
    const QModelIndex changed = index(row - 1, kFrequencyColumn);
    Q_EMIT dataChanged(changed, changed);
}

QString ChannelGridModel::cell(int row) const
{
    // QList::value returns an empty string for an out-of-range row, so cell(0) gives "".
    return m_cells.value(row - 1);
}

int ChannelGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int ChannelGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ChannelGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows())
        return {};
    const bool number = index.column() == kNumberColumn;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The number column shows row + 1, so model row 0 reads "1".
        return number ? QString::number(index.row() + 1) : m_cells.at(index.row());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // Button colours make the number column look like a row header.
        return number ? QVariant(QApplication::palette().button()) : QVariant();
    case Qt::ForegroundRole:
        return number ? QVariant(QApplication::palette().buttonText()) : QVariant();
    default:
        return {};
    }
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return section == kNumberColumn ? m_numberHeading : m_frequencyHeading;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex &index) const
{
    // The number column is a header: it never becomes the current cell.
    if (!index.isValid() || index.column() == kNumberColumn)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
