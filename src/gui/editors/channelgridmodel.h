#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The channel grid's content: column 0 the channel number of each row (the
// row header), column 1 its frequency text. Row r of the grid (1-based) is
// model row r - 1.
class ChannelGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kNumberColumn = 0;
    static constexpr int kFrequencyColumn = 1;

    using QAbstractTableModel::QAbstractTableModel;

    // A new row count; every cell is empty afterwards.
    void setRows(int rows);
    int rows() const { return int(m_cells.size()); }
    void setHeadings(const QString &number, const QString &frequency);

    // Every frequency cell at once: row r from cells[r - 1], "" where there is none.
    void setCells(const std::vector<QString> &cells);
    void setCell(int row, const QString &text);
    QString cell(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_cells;
    QString m_numberHeading;
    QString m_frequencyHeading;
};
