#pragma once

#include "ParticipantFilter.h"

#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;

// The "Teilnehmer" tab: a row per usable file, and the filter and group choice that select
// the participants for the table, the figures and the exports alike.
class ParticipantsTab : public QWidget
{
    Q_OBJECT

public:
    // `rows` is the sorting proxy over the class table.
    explicit ParticipantsTab(QAbstractItemModel *rows, QWidget *parent = nullptr);

    ParticipantFilter filter() const;
    // The class's groups (ClassResults::groups()) to choose from; without a subfolder among
    // them the choice hides.
    void setGroups(const QStringList &groups);
    bool hasGroups() const;

Q_SIGNALS:
    void filterChanged(const ParticipantFilter &filter);
    // Double-click or Enter on a row, as an index of the proxy.
    void participantActivated(const QModelIndex &row);

private:
    QLineEdit *m_filter;
    QLabel *m_groupLabel;
    QComboBox *m_group;
    QTableView *m_table;
};
