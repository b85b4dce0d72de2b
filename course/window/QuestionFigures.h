#pragma once

#include "ItemAnalysis.h"

#include <QFutureWatcher>
#include <QObject>

#include <vector>

class ClassTableModel;

// The item analysis with its upper and lower groups, worked out beside the window's thread
// from a copy of the class (ranking every chapter's participants takes longer than a frame
// in a large class), which the job makes itself while the table holds its changes back.
// One job at a time: asked again while one runs, it takes the class anew once that job
// ends, so the figures shown are never more than one job behind.
class QuestionFigures : public QObject
{
    Q_OBJECT

public:
    explicit QuestionFigures(const ClassTableModel &model, QObject *parent = nullptr);
    ~QuestionFigures() override;

    // Works the figures out for the class as it is now.
    void refresh();
    // Whether a job runs or is asked for: the figures shown may not be the class's yet.
    bool isWorking() const { return m_working; }

Q_SIGNALS:
    void ready(const std::vector<QuestionStatistics> &questions);

private:
    void start();

    const ClassTableModel &m_model;
    QFutureWatcher<std::vector<QuestionStatistics>> m_watcher;
    bool m_working = false; // until the job's end has been handled here
    bool m_again = false;
};
