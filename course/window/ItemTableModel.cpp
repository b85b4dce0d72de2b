/*
 * Holds one statistics record per question and serves it as a flat table whose cells come from the
 * shared question columns, apart from a tooltip and a bold font decided here. The first filling
 * resets the model, later ones replace the figures in place.
 */
#include "ItemTableModel.h"

#include "ClassResults.h"
#include "ClassColumns.h"
#include "QuestionCatalogue.h"

#include <QFont>

ItemTableModel::ItemTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    // An empty class supplies the questions, so the rows stand before any file is read.
    setQuestions(ClassResults().questions());
}

// After the first call the questions must come in the same number and order, because only changed
// data is announced, not rows that come or go.
void ItemTableModel::setQuestions(std::vector<QuestionStatistics> questions)
{
    const bool first = m_questions.empty();
    if (first)
        beginResetModel();
    m_questions = std::move(questions);
    // The questions stay in their rows, so a selection survives new figures.
    if (first)
        endResetModel();
    else
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ItemTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_questions.size());
}

int ItemTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ClassColumns::questions().size());
}

QVariant ItemTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QuestionStatistics &question = m_questions[std::size_t(index.row())];
    if (role == Qt::ToolTipRole && index.column() == ClassColumns::QuestionName)
        return QuestionCatalogue::chapterTitle(question.chapter);
    if (role == Qt::FontRole && !question.hint().isEmpty()) {
        // A question with a hint stands out in the list.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return ColumnModel::data(ClassColumns::questions()[std::size_t(index.column())], question, role);
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnModel::headerData(ClassColumns::questions(), section, role);
}
