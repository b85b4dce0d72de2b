#pragma once

#include <QWidget>

class ClassResults;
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

    void refresh(const ClassResults &results);

private:
    void showQuestion(const QModelIndex &proxyIndex);

    ItemTableModel *m_items;
    QSortFilterProxyModel *m_itemProxy;
    QTableView *m_itemTable;
    QLabel *m_questionCaption;
    QTableWidget *m_optionTable;
    QTextBrowser *m_explanations;
};
