/*
 * Serves the chapter figures to a table view as a flat, read-only table. setResults() works out
 * all rows anew, and the shared column definitions supply both cells and headers, so the two stay
 * in step.
 */
#include "ChapterTableModel.h"

#include "ClassColumns.h"
#include "ClassResults.h"
#include "ColumnModel.h"
#include "QuestionCatalogue.h"

ChapterTableModel::ChapterTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    setResults(ClassResults());
}

void ChapterTableModel::setResults(const ClassResults &results)
{
    // The rows change only between the two reset calls, since views drop their indexes and
    // selection there.
    beginResetModel();
    m_rows = ClassColumns::chapterRows(results);
    endResetModel();
}

int ChapterTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChapterTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ClassColumns::chapters().size());
}

QVariant ChapterTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ChapterFigures &row = m_rows[std::size_t(index.row())];
    // AllChapters is 0, not a chapter number, so it gets its own text instead of a catalogue
    // title.
    if (role == Qt::ToolTipRole && index.column() == 0)
        return row.chapter == AllChapters ? QStringLiteral("Wer alle sechs Kapitel bestätigt hat")
                                          : QuestionCatalogue::chapterTitle(row.chapter);
    return ColumnModel::data(ClassColumns::chapters()[std::size_t(index.column())], row, role);
}

QVariant ChapterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnModel::headerData(ClassColumns::chapters(), section, role);
}
