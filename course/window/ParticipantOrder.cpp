/*
 * Compares two source rows by the chosen column, taking file names through the model's sort keys
 * and other columns as numbers. noteFigures() may be called before a large sort; the noted figures
 * are then used instead of the model's, so they hold only while the rows stay as they are.
 */
#include "ParticipantOrder.h"

#include "ClassColumns.h"
#include "ClassTableModel.h"
#include "FileNameOrder.h"

#include <cmath>
#include <limits>

ParticipantOrder::ParticipantOrder(const ClassTableModel &model, int column, Qt::SortOrder order)
    : m_model(&model), m_column(column), m_order(order)
{
}

void ParticipantOrder::noteFigures()
{
    if (m_column <= ClassTableModel::FileColumn)
        return;
    // Collected apart from m_figures, because figure() reads from that as soon as it is not empty.
    std::vector<double> figures(m_model->results().results().size());
    for (std::size_t row = 0; row < figures.size(); ++row)
        figures[row] = figure(int(row));
    m_figures = std::move(figures);
}

double ParticipantOrder::figure(int row) const
{
    if (!m_figures.empty())
        return m_figures[std::size_t(row)];
    const QVariant key = ClassColumns::participants()[std::size_t(m_column)].sortKey(
        m_model->results().results()[std::size_t(row)]);
    return key.isNull() ? std::numeric_limits<double>::quiet_NaN() : key.toDouble();
}

bool ParticipantOrder::operator()(int left, int right) const
{
    if (m_column < 0)
        return left < right;
    if (m_column == ClassTableModel::FileColumn) {
        // Every file has a name of its own, so two rows never compare equal here.
        const auto &results = m_model->results().results();
        const auto before = [&](int a, int b) {
            return fileNameKeyLess(m_model->fileSortKey(a), results[std::size_t(a)].file,
                                   m_model->fileSortKey(b), results[std::size_t(b)].file);
        };
        return m_order == Qt::AscendingOrder ? before(left, right) : before(right, left);
    }
    const double a = figure(left);
    const double b = figure(right);
    // Settled before the direction is looked at: figures 3, none, 5 in rows 0, 1, 2 give 2, 0, 1
    // when descending. NaN would also break the consistent order std::sort needs.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) != std::isnan(b) ? std::isnan(b) : left < right;
    if (a != b)
        return m_order == Qt::AscendingOrder ? a < b : a > b;
    return left < right;
}
