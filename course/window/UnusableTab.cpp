#include "UnusableTab.h"

#include <QHeaderView>

UnusableTab::UnusableTab(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("UnusableList"));
    setAccessibleName(QStringLiteral("Nicht auswertbare Dateien"));
    setRootIsDecorated(false);
    setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Grund")});
    // The name takes the room it needs (scrolling sideways if need be), the reason the rest.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
}

void UnusableTab::showUnusable(const QMap<QString, QString> &unusable)
{
    clear();
    QList<QTreeWidgetItem *> items;
    for (auto it = unusable.cbegin(); it != unusable.cend(); ++it)
        items.append(new QTreeWidgetItem(QStringList{it.key(), it.value()}));
    addTopLevelItems(items);
}
