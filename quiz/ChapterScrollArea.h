#pragma once

#include <QScrollArea>

// A vertical scroll area that keeps the focused control fully in view, scrolling by the
// least amount needed whenever the focus moves, by keyboard or by mouse.
class ChapterScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ChapterScrollArea(QWidget *content, QWidget *parent = nullptr);
    ~ChapterScrollArea() override;

    // Puts the control at the top edge of the view.
    void scrollToTop(const QWidget *control);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void followFocus(QWidget *focused);

    QMetaObject::Connection m_focusConnection;
};
