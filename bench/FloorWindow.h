#pragma once

#include <QWidget>

#include <functional>

// The floors' main window: a bare window that, once its first painting is done, opens what
// comes next, as the programs open their first dialog once their main window is up.
class FloorWindow : public QWidget
{
public:
    FloorWindow(const QSize &size, std::function<void()> next);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_next;
};
