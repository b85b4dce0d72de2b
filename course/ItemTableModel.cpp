#include "ItemTableModel.h"

#include "ClassResults.h"
#include "ItemRanking.h"
#include "QuestionCatalogue.h"

ItemTableModel::ItemTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    setResults(ClassResults());
}

void ItemTableModel::setResults(const ClassResults &results)
{
    std::vector<QuestionStatistics> questions = results.questions();
    const bool first = m_questions.empty();
    if (first)
        beginResetModel();
    m_questions = std::move(questions);
    // The questions stay in their rows, so a selection survives new figures.
    if (first)
        endResetModel();
    else
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int ItemTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_questions.size());
}

int ItemTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QuestionStatistics &question = m_questions[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case QuestionColumn:
            return QStringLiteral("Kapitel %1, Frage %2").arg(question.chapter).arg(question.question);
        case ParticipantsColumn:
            return QString::number(question.participants);
        case FacilityColumn:
            return facilityText(question);
        default:
            return discriminationText(question);
        }
    }
    if (role == SortRole) {
        // Questions nobody answered sort after every other, in either direction's end.
        switch (index.column()) {
        case QuestionColumn:
            return index.row();
        case ParticipantsColumn:
            return question.participants;
        case FacilityColumn:
            return question.facility().value_or(1000.0);
        default:
            return question.discrimination.value_or(1000.0);
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() != QuestionColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole)
        return QuestionCatalogue::chapterTitle(question.chapter);
    return {};
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case QuestionColumn:
        return QStringLiteral("Frage");
    case ParticipantsColumn:
        return QStringLiteral("Teilnehmer");
    case FacilityColumn:
        return QStringLiteral("Lösungsquote");
    default:
        return QStringLiteral("Trennschärfe");
    }
}
