#pragma once

#include <QMap>
#include <QTreeWidget>

// The "Nicht auswertbar" tab: every file that could not be used, with its reason.
class UnusableTab : public QTreeWidget
{
    Q_OBJECT

public:
    explicit UnusableTab(QWidget *parent = nullptr);

    // Unusable files and their reasons, by file.
    void showUnusable(const QMap<QString, QString> &unusable);
};
