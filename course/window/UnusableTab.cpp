#include "UnusableTab.h"

UnusableTab::UnusableTab(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("UnusableList"));
    setAccessibleName(QStringLiteral("Nicht auswertbare Dateien"));
    setRootIsDecorated(false);
    setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Grund")});
}

void UnusableTab::showUnusable(const QMap<QString, QString> &unusable)
{
    clear();
    QList<QTreeWidgetItem *> items;
    for (auto it = unusable.cbegin(); it != unusable.cend(); ++it)
        items.append(new QTreeWidgetItem(QStringList{it.key(), it.value()}));
    addTopLevelItems(items);
}
