#pragma once

#include "ColumnModel.h"
#include "ItemAnalysis.h"

#include <QAbstractTableModel>

#include <vector>

// The item analysis: one row per question of the six chapters, in chapter order, its
// columns those of the report (ClassColumns::questions()); the window's proxy puts the
// hardest first.
class ItemTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = ColumnModel::SortRole;

    explicit ItemTableModel(QObject *parent = nullptr);

    void setQuestions(std::vector<QuestionStatistics> questions);
    const QuestionStatistics &question(int row) const { return m_questions[std::size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<QuestionStatistics> m_questions;
};
