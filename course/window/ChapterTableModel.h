#pragma once

#include "ChapterFigures.h"

#include <QAbstractTableModel>

#include <vector>

class ClassResults;

// The figures per chapter and for Gesamt, with the columns of the chapter CSV
// (ClassColumns::chapters()).
class ChapterTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ChapterTableModel(QObject *parent = nullptr);

    void setResults(const ClassResults &results);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ChapterFigures> m_rows;
};
