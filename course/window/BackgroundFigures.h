#pragma once

#include "GroupColumns.h"
#include "ItemAnalysis.h"

#include <QFutureWatcher>
#include <QObject>

#include <vector>

class ClassTableModel;

// The figures that take longer than a frame in a large class, worked out beside the window's
// thread from a copy of the class that the job makes itself while the table holds its changes
// back: the item analysis with its upper and lower groups (every chapter's participants
// ranked), and, where asked for, the figures of every group. One job at a time: asked again
// while one runs, it takes the class anew once that job ends, so the figures shown are never
// more than one job behind.
class BackgroundFigures : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundFigures(const ClassTableModel &model, QObject *parent = nullptr);
    ~BackgroundFigures() override;

    // Works the figures out for the class as it is now, the groups' too where `withGroups`.
    void refresh(bool withGroups);
    // Whether a job runs or is asked for: the figures shown may not be the class's yet.
    bool isWorking() const { return m_working; }

    struct Figures {
        std::vector<QuestionStatistics> questions;
        std::vector<GroupColumns::Row> groups; // where asked for
        bool withGroups = false;
    };

Q_SIGNALS:
    void questionsReady(const std::vector<QuestionStatistics> &questions);
    void groupsReady(const std::vector<GroupColumns::Row> &groups);

private:
    void start();

    const ClassTableModel &m_model;
    QFutureWatcher<Figures> m_watcher;
    bool m_working = false; // until the job's end has been handled here
    bool m_again = false;
    bool m_withGroups = false; // what the next job works out
};
