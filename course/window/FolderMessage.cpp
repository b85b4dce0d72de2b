#include "FolderMessage.h"

#include <QPalette>

FolderMessage::FolderMessage(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("FolderMessage"));
    setWordWrap(true);
    setFrameShape(QFrame::StyledPanel);
    setMargin(6);
    // Dark text on pale yellow, whatever the desktop's theme, as the rest of the window.
    setAutoFillBackground(true);
    QPalette notice = palette();
    notice.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));
    notice.setColor(QPalette::WindowText, Qt::black);
    setPalette(notice);
    hide();
}

void FolderMessage::say(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}
