/*
 * Builds the tab's filter row and table, and turns the two inputs into one ParticipantFilter.
 * Typing in the text field or choosing a group emits filterChanged() with a freshly read filter(),
 * so no copy of the filter is kept that could grow stale. setGroups() brings the combo box in line
 * with the class while holding its signals back. The combo box is itself the record of the known
 * groups, with "Alle" at index 0 and the groups from index 1.
 */
#include "ParticipantsTab.h"

#include "ClassTableModel.h"
#include "TableViews.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

ParticipantsTab::ParticipantsTab(QAbstractItemModel *rows, QWidget *parent)
    : QWidget(parent), m_filter(new QLineEdit), m_groupLabel(new QLabel(QStringLiteral("&Gruppe:"))),
      m_group(new QComboBox), m_table(newTableView("ClassTable", QStringLiteral("Ergebnisse der Teilnehmer")))
{
    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(QStringLiteral("&Filter:"));
    m_filter->setObjectName(QStringLiteral("Filter"));
    m_filter->setAccessibleName(QStringLiteral("Filter nach Dateiname"));
    m_filter->setPlaceholderText(QStringLiteral("Teil des Dateinamens"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    // Subfolders are groups (a class each, say); one of them can be shown on its own.
    m_group->setObjectName(QStringLiteral("Group"));
    m_group->setAccessibleName(QStringLiteral("Gruppe (Unterordner)"));
    m_group->addItem(QStringLiteral("Alle"));
    m_groupLabel->setBuddy(m_group);
    filterRow->addWidget(m_groupLabel);
    filterRow->addWidget(m_group);
    // Hidden until setGroups() brings in a list for which hasGroups() is true.
    m_groupLabel->hide();
    m_group->hide();
    layout->addLayout(filterRow);

    // Connected only now, as adding "Alle" to the empty box above already changed its current
    // index.
    const auto announce = [this] { Q_EMIT filterChanged(filter()); };
    connect(m_filter, &QLineEdit::textChanged, this, announce);
    connect(m_group, &QComboBox::currentIndexChanged, this, announce);

    // The model comes before the header calls below, which need its columns to exist as sections.
    m_table->setModel(rows);
    m_table->horizontalHeader()->setSectionResizeMode(ClassTableModel::FileColumn, QHeaderView::Stretch);
    for (int column = 1; column < rows->columnCount(); ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The figures' widths from a few rows, as a figure is never wider than "100 %".
    m_table->horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    m_table->sortByColumn(ClassTableModel::FileColumn, Qt::AscendingOrder);
    connect(m_table, &QAbstractItemView::activated, this, &ParticipantsTab::participantActivated);
    layout->addWidget(m_table, 1);
    setFocusProxy(m_table);
}

ParticipantFilter ParticipantsTab::filter() const
{
    // Index 0 is "Alle" and passes an empty group instead of that word. A folder that is itself
    // named "Alle" stands at a later index and is still passed by name.
    return {m_filter->text(), m_group->currentIndex() > 0 ? m_group->currentText() : QString()};
}

void ParticipantsTab::setGroups(const QStringList &groups)
{
    QStringList shown;
    for (int index = 1; index < m_group->count(); ++index)
        shown.append(m_group->itemText(index));
    if (groups == shown)
        return;
    // Even inserting an entry above the chosen one shifts its index and would emit
    // currentIndexChanged, though the choice is the same.
    const QSignalBlocker blocker(m_group);
    // Both lists stand in the same order, and groups mostly only come as a class comes in:
    // then the new ones are put in their places (filling a list of a thousand anew takes
    // longer than a frame).
    if (std::includes(groups.cbegin(), groups.cend(), shown.cbegin(), shown.cend(), inGroupOrder)) {
        // With A and C shown and A, B, C wanted: A matches item 1, B differs from C at item 2 and
        // is inserted there, and C then matches item 3. The chosen entry stays chosen.
        for (qsizetype index = 0; index < groups.size(); ++index)
            if (index + 1 >= m_group->count() || m_group->itemText(int(index + 1)) != groups.at(index))
                m_group->insertItem(int(index + 1), groups.at(index));
    } else {
        // The choice is carried over by name, as indexes mean nothing after clear(). If the group
        // is gone, findText() gives -1 and qMax turns that into 0, "Alle".
        const QString current = m_group->currentIndex() > 0 ? m_group->currentText() : QString();
        m_group->clear();
        m_group->addItem(QStringLiteral("Alle"));
        m_group->addItems(groups);
        m_group->setCurrentIndex(qMax(0, m_group->findText(current)));
    }
    // Must follow the changes above, because hasGroups() reads the combo box.
    m_groupLabel->setVisible(hasGroups());
    m_group->setVisible(hasGroups());
}

bool ParticipantsTab::hasGroups() const
{
    QStringList groups;
    for (int index = 1; index < m_group->count(); ++index)
        groups.append(m_group->itemText(index));
    return hasSubfolderGroups(groups);
}
