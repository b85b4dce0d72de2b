#pragma once

#include <QLabel>

// The bar above the tabs that says, once and inside the window, that the class folder
// cannot be reached; hidden while there is nothing to say.
class FolderMessage : public QLabel
{
    Q_OBJECT

public:
    explicit FolderMessage(QWidget *parent = nullptr);

    // Shows the text, or hides the bar where it is empty.
    void say(const QString &text);
};
