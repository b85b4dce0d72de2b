#pragma once

#include "ItemAnalysis.h"

#include <QWidget>

#include <vector>

class ItemTableModel;
class QLabel;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;
class QTextBrowser;

// The "Fragen" tab: the item analysis, hardest question first, beside the chosen question's
// options with their key, how often each was ticked, and their explanations.
class QuestionsTab : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionsTab(QWidget *parent = nullptr);

    void showQuestions(std::vector<QuestionStatistics> questions);

private:
    void showQuestion(const QModelIndex &proxyIndex);

    ItemTableModel *m_items;
    QSortFilterProxyModel *m_itemProxy;
    QTableView *m_itemTable;
    QLabel *m_questionCaption;
    QTableWidget *m_optionTable;
    QTextBrowser *m_explanations;
};
