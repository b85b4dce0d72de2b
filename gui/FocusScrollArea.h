#pragma once

#include <QScrollArea>

// A frameless scroll area, scrolling both ways as needed, that keeps the focused control
// fully in view, scrolling by the least amount needed whenever the focus moves, by
// keyboard or by mouse. A control in a group kept together brings its whole group into
// view, where the group fits.
class FocusScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FocusScrollArea(QWidget *content, QWidget *parent = nullptr);
    ~FocusScrollArea() override;

    // Whichever of the controls has the focus, all of them are to be seen together (a
    // question's caption with its tick boxes). Holds for any FocusScrollArea the controls
    // come to lie in, also one a small screen puts around them later.
    static void keepInViewTogether(const QList<QWidget *> &group);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void followFocus(QWidget *focused);
    QRect inContent(const QWidget *control) const;

    QMetaObject::Connection m_focusConnection;
};
