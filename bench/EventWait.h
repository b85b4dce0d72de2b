#pragma once

#include <functional>

// Turning the event loop between and before measured runs.
namespace EventWait {

// Processes events until `done` holds; aborts the run after ten seconds.
void until(const std::function<bool()> &done, const char *what);

// Processes events for a while, so what one run left behind (closing windows, repaints
// of the window below) is handled before the next run starts its clock.
void settle(int milliseconds = 20);

} // namespace EventWait
