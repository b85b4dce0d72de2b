#pragma once

#include <QScrollArea>

// A frameless scroll area, scrolling both ways as needed, that keeps the focused control
// fully in view, scrolling by the least amount needed whenever the focus moves, by
// keyboard or by mouse.
class FocusScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FocusScrollArea(QWidget *content, QWidget *parent = nullptr);
    ~FocusScrollArea() override;

    // Puts the control at the top edge of the view.
    void scrollToTop(const QWidget *control);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void followFocus(QWidget *focused);

    QMetaObject::Connection m_focusConnection;
};
