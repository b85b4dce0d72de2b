#include "FloorTiming.h"

#include "ModalTiming.h"
#include "TableRow.h"
#include "WindowFloor.h"

#include <QDialog>
#include <QPushButton>

#include <optional>

namespace {

constexpr int WarmUpRuns = 2;
constexpr double Limit = 1.1;
const QString FloorName = QStringLiteral("WindowFloor");

} // namespace

namespace FloorTiming {

Pair collect(QAbstractButton *opener, const QString &windowName, int runs)
{
    std::optional<WindowFloor> floor;
    ModalTiming::untilPainted(opener, windowName, [&floor](QDialog *window) {
        floor.emplace(window);
        window->reject();
    });

    // Never shown: clicking it is all the floor needs, as the real button's click is.
    QWidget *parent = opener->window();
    QPushButton floorOpener(parent);
    QObject::connect(&floorOpener, &QPushButton::clicked, parent, [&floor, parent] {
        const std::unique_ptr<QDialog> dialog = floor->build(parent, FloorName);
        dialog->exec();
    });

    const auto openWindow = [&] { return ModalTiming::untilPainted(opener, windowName); };
    const auto openFloor = [&] { return ModalTiming::untilPainted(&floorOpener, FloorName); };
    for (int i = 0; i < WarmUpRuns; ++i) {
        openWindow();
        openFloor();
    }
    // Alternating, so a slow phase of the machine weighs on both alike.
    Pair pair;
    for (int i = 0; i < runs; ++i) {
        pair.window.add(openWindow());
        pair.floor.add(openFloor());
    }
    return pair;
}

void printRows(const std::string &windowMeasure, const Pair &pair)
{
    TableRow::withinFrame(windowMeasure, pair.window.medianMs()).print();
    TableRow::floorOf(pair.floor.medianMs(), pair.window.medianMs(), Limit).print();
}

} // namespace FloorTiming
